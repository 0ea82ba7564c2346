// An upload text as the score server splits and checks it.
#include "upload_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype covered = 0;
    for (QByteArrayView record : SplitUpload(text)) {
        // Every piece lies inside the text, in order.
        if (record.data() < text.data() || record.data() + record.size() > text.data() + text.size()
            || record.data() - text.data() < covered)
            __builtin_trap();
        covered = record.data() - text.data() + record.size();
        const UploadedRecord checked = ReadUploadedRecord(record);
        if (checked.outcome == UploadedRecord::Outcome::Accepted && !GameMode::fromText(checked.gameMode))
            __builtin_trap();
    }
    return 0;
}
