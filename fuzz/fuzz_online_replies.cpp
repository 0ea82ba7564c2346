// The two table replies of the score server as the online window reads them,
// and the completion page of an upload. The first byte picks which.
#include "scores_online/online_replies.h"
#include "scores_online/upload_text.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0: {
        const AllScoresReply reply = ParseAllScores(text);
        (void)reply;
        break;
    }
    case 1:
        for (const OwnEntry& entry : ParseMyScores(text)) {
            (void)entry;
        }
        (void)OwnEntryRank(text);
        break;
    default:
        (void)CompletionMessageLines(text);
        break;
    }
    return 0;
}
