// Builds a folder of N Training records (every tenth one bad, in five kinds)
// in a temporary folder, then prints how long it takes merely to read the
// files and how long the local high-score scan takes over them.
//
//   bench_scan [N]     N defaults to 5000

#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "records/record_writer.h"
#include "scores_local/score_scan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr GameMode Mode = GameMode::Training;

QString addScore(const QDateTime& when, int points)
{
    return RecordFormat::addScoreLine(when, QStringLiteral("Bbm"), 29, points);
}

// One record; `kind` 0 is a sound finished game, 1..5 are the bad kinds.
bool writeRecord(const QString& root, const QDateTime& started, int phrase, int kind)
{
    RecordWriter writer;
    if (!writer.open(root, {QStringLiteral("Bench Player"), Mode, QStringLiteral("Hard (96)")},
                     phrase, started, started))
        return false;
    QDateTime when = started.addSecs(10);
    switch (kind) {
    case 0:  // 25 rounds and the total
    case 2:  // ... then copied under another name
    case 1: {  // ... then its key-id line replaced
        int total = 0;
        for (int round = 0; round < 25; ++round) {
            when = when.addSecs(1 + round % 3);
            const int points = round % 7 == 0 ? 0 : 50 + (round * 37) % 150;
            total += points;
            writer.writeLine(addScore(when, points));
        }
        writer.writeLine(RecordFormat::totalScoreLine(total));
        break;
    }
    case 3:  // two answers in one second with the same points
        writer.writeLine(addScore(when, 80));
        writer.writeLine(addScore(when, 80));
        break;
    case 4:  // an answer earlier than the one before
        writer.writeLine(addScore(when, 80));
        writer.writeLine(addScore(when.addSecs(-5), 60));
        break;
    case 5:  // stopped during the countdown: no score
        break;
    }
    writer.close();

    const QString path = writer.filePath();
    if (kind == 1) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        QByteArray key = "beef";
        while (KeyIds().contains(QString::fromLatin1(key)))
            key[0] = char(key[0] + 1);
        bytes.replace(0, 4, key);
        file.seek(0);
        file.write(bytes);
    } else if (kind == 2) {
        const QString copied = Mode.folder(root) + QLatin1Char('/')
            + RecordFormat::fileName(started.addSecs(1));
        return QFile::rename(path, copied);
    }
    return true;
}

double perSecond(int count, qint64 nanoseconds)
{
    return nanoseconds > 0 ? count * 1e9 / double(nanoseconds) : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 5000;
    if (argc > 1) {
        bool ok = false;
        count = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || count < 1) {
            std::fprintf(stderr, "usage: %s [number of records, default 5000]\n", argv[0]);
            return 2;
        }
    }
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    InitKeyIds();

    QElapsedTimer timer;
    timer.start();
    const QDateTime first(QDate(2023, 1, 1), QTime(8, 0, 0));
    int bad = 0;
    for (int i = 0; i < count; ++i) {
        // Records 97 s apart, so a copy one second on never meets another name.
        const int kind = i % 10 == 9 ? 1 + (i / 10) % 5 : 0;
        bad += kind != 0;
        if (!writeRecord(root.path(), first.addSecs(qint64(i) * 97), i % PassPhraseCount, kind)) {
            std::fprintf(stderr, "cannot write record %d\n", i);
            return 1;
        }
    }
    const qint64 buildNs = timer.nsecsElapsed();

    const QString folder = Mode.folder(root.path());
    timer.restart();
    qint64 bytes = 0;
    const QStringList files = RecordFiles(folder);
    for (const QString& name : files) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    const qint64 readNs = timer.nsecsElapsed();

    timer.restart();
    const ScanResult scan = ScanGameMode(root.path(), Mode);
    const qint64 scanNs = timer.nsecsElapsed();

    timer.restart();
    const ScanResult again = ScanGameMode(root.path(), Mode);
    const qint64 againNs = timer.nsecsElapsed();

    std::printf("records:      %lld files (%d bad), %.1f MB, built in %.1f s\n",
                qint64(files.size()), bad, bytes / 1e6, buildNs / 1e9);
    std::printf("plain read:   %8.1f ms  %9.0f records/s\n", readNs / 1e6,
                perSecond(int(files.size()), readNs));
    std::printf("scan:         %8.1f ms  %9.0f records/s  (%.2fx the plain read)\n", scanNs / 1e6,
                perSecond(int(files.size()), scanNs), double(scanNs) / double(qMax<qint64>(readNs, 1)));
    std::printf("              accepted %lld, to Corrupted %lld, to NoScore %lld, skipped %lld\n",
                qint64(scan.entries.size()), qint64(scan.corrupted.size()),
                qint64(scan.noScore.size()), qint64(scan.skipped.size()));
    std::printf("second scan:  %8.1f ms  %9.0f records/s  (nothing left to move, %lld accepted)\n",
                againNs / 1e6, perSecond(int(again.entries.size()), againNs),
                qint64(again.entries.size()));
    return 0;
}
