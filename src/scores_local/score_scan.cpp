#include "scores_local/score_scan.h"

#include "scores_local/quarantine.h"

#include <QDir>

#include <algorithm>

QStringList RecordFiles(const QString& folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.ats")}, QDir::Files,
                                               QDir::Unsorted);
    std::sort(files.begin(), files.end());
    return files;
}

ScanResult ScanGameMode(const QString& dataRoot, GameMode gameMode)
{
    ScanResult result;
    result.folder = gameMode.folder(dataRoot);
    if (!QDir(result.folder).exists()) {
        result.folderCreated = QDir().mkpath(result.folder);
        return result;
    }

    // A record moved away never changes the verdict on any other record, so
    // one pass in file order moves the same files, in the same order, and
    // keeps the same records as starting over after every move.
    for (const QString& fileName : RecordFiles(result.folder)) {
        RecordVerdict verdict = ReadRecord(result.folder, fileName, gameMode);
        switch (verdict.outcome) {
        case RecordVerdict::Outcome::Accepted:
            result.entries.append(std::move(verdict.entry));
            break;
        case RecordVerdict::Outcome::Corrupted:
            if (QuarantineCorrupted(dataRoot, fileName, gameMode, verdict.reason))
                result.corrupted.append({fileName, verdict.reason});
            else
                result.skipped.append(fileName);
            break;
        case RecordVerdict::Outcome::NoScore:
            if (QuarantineNoScore(dataRoot, fileName, gameMode))
                result.noScore.append(fileName);
            else
                result.skipped.append(fileName);
            break;
        }
    }
    return result;
}
