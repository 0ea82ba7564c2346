// One record file read as the local scan reads it. The first byte picks the
// game mode; the rest is the file.
#include "records/record_reader.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const GameMode mode = GameMode::all()[data[0] % GameMode::Count];
    const QByteArray content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const RecordVerdict verdict = CheckRecord(content, QStringLiteral("07032026140509.ats"), mode);
    // An accepted record always has what the table shows.
    if (verdict.accepted() && verdict.entry.shownName().isNull() && !verdict.entry.playerName.isNull())
        __builtin_trap();
    return 0;
}
