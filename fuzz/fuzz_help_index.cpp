// The help index as the main window reads it.
#include "info/help_index.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HelpIndex index = HelpIndex::parse(bytes, QStringLiteral("/nonexistent-help-folder"));
    for (int p = -1; p <= index.count(); ++p) {
        const int shown = index.shownPosition(p);
        if (shown >= index.count())
            __builtin_trap(); // a position outside the list
        (void)index.topicPath(p);
    }
    (void)index.titles();
    return 0;
}
