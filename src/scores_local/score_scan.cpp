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

ModeScan::ModeScan(const QString& dataRoot, GameMode gameMode)
    : m_dataRoot(dataRoot), m_gameMode(gameMode)
{
    m_result.folder = gameMode.folder(dataRoot);
    if (!QDir(m_result.folder).exists()) {
        m_result.folderCreated = QDir().mkpath(m_result.folder);
        return;
    }
    m_files = RecordFiles(m_result.folder);
}

bool ModeScan::step(int count)
{
    // A record moved away never changes the verdict on any other record, so
    // one pass in file order moves the same files, in the same order, and
    // keeps the same records as starting over after every move.
    for (int i = 0; i < count && !done(); ++i) {
        const QString& fileName = m_files[m_next++];
        RecordVerdict verdict = ReadRecord(m_result.folder, fileName, m_gameMode);
        switch (verdict.outcome) {
        case RecordVerdict::Outcome::Accepted:
            m_result.entries.append(std::move(verdict.entry));
            break;
        case RecordVerdict::Outcome::Corrupted:
            if (QuarantineCorrupted(m_dataRoot, fileName, m_gameMode, verdict.reason))
                m_result.corrupted.append({fileName, verdict.reason});
            else
                m_result.skipped.append(fileName);
            break;
        case RecordVerdict::Outcome::NoScore:
            if (QuarantineNoScore(m_dataRoot, fileName, m_gameMode))
                m_result.noScore.append(fileName);
            else
                m_result.skipped.append(fileName);
            break;
        }
    }
    return done();
}

ScanResult ScanGameMode(const QString& dataRoot, GameMode gameMode)
{
    ModeScan scan(dataRoot, gameMode);
    while (!scan.step(1000)) {
    }
    return scan.result();
}
