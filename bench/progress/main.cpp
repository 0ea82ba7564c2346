// Writes a year of practice (N records over the three modes, one in fifty
// damaged) into a temporary data root, then prints how long the progress
// figures take: the one read-only pass over the records, and the figures the
// window shows drawn from it (the 120 buttons, the weakest names, the score
// series of every mode and difficulty).
//
//   bench_progress [N] [DIR]
//
// N defaults to 10000. With DIR the records are written there, or, when DIR
// already holds records, read as they are; without it a temporary folder is
// used and removed.

#include "practice_year.h"

#include "progress/progress_model.h"
#include "records/pass_phrases.h"
#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace Progress;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int count = 10000;
    if (argc > 1) {
        bool ok = false;
        count = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || count < 1) {
            std::fprintf(stderr, "usage: %s [number of records, default 10000]\n", argv[0]);
            return 2;
        }
    }
    QTemporaryDir temporary;
    QString root = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    if (argc <= 2 && !temporary.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    InitKeyIds();

    auto recordFiles = [&root](qint64* bytes) {
        int files = 0;
        QDirIterator it(root, {QStringLiteral("*.ats")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++files;
            *bytes += it.fileInfo().size();
        }
        return files;
    };
    qint64 bytes = 0;
    if (recordFiles(&bytes) == 0) {
        QElapsedTimer timer;
        timer.start();
        PracticeYear::Player player(20240101);
        const PracticeYear::Summary written =
            player.writeYear(root, count, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 50);
        const qint64 buildNs = timer.nsecsElapsed();
        if (written.records != count) {
            std::fprintf(stderr, "could write only %d records\n", written.records);
            return 1;
        }
        recordFiles(&bytes);
        std::printf("records:   %d (%d entries, %d unfinished, %d damaged), %.1f MB, written in %.1f s\n",
                    written.records, written.entries, written.unfinished, written.damaged, bytes / 1e6,
                    buildNs / 1e9);
    } else {
        std::printf("records:   %.1f MB already in %s\n", bytes / 1e6, qPrintable(root));
    }

    // For comparison: the bare reading of every file, and the record check
    // alone (what the local high scores do per record, without moving).
    QElapsedTimer timer;
    timer.start();
    QList<std::pair<QString, QByteArray>> contents[GameMode::Count];
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        const QString folder = GameMode::all()[mode].folder(root);
        for (const QString& name : RecordFiles(folder)) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                contents[mode].append({name, file.readAll()});
        }
    }
    const qint64 plainNs = timer.nsecsElapsed();
    timer.restart();
    int accepted = 0;
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        for (const auto& [name, bytes] : contents[mode])
            accepted += CheckRecord(bytes, name, GameMode::all()[mode]).accepted();
    }
    const qint64 checkNs = timer.nsecsElapsed();
    contents[0].clear(), contents[1].clear(), contents[2].clear();
    std::printf("plain read %7.1f ms, record check alone %7.1f ms (%d accepted)\n", plainNs / 1e6,
                checkNs / 1e6, accepted);

    for (int run = 1; run <= 3; ++run) {
        timer.restart();
        const ProgressReport report = ReadProgress(root);
        const qint64 readNs = timer.nsecsElapsed();

        timer.restart();
        const auto buttons = report.buttons(Games::All);
        const QList<NameFigures> weakest = report.weakestNames(Games::All);
        int plotted = 0;
        for (int mode = 0; mode < GameMode::Count; ++mode) {
            for (const QString& difficulty : BassLayout::DifficultyTexts)
                plotted += int(report.scores(mode, difficulty).games.size());
        }
        const qint64 figuresNs = timer.nsecsElapsed();

        std::printf("run %d:     read %7.1f ms + figures %6.1f ms = %7.1f ms  "
                    "(%d files, %d counted, %d refused, %d games plotted)\n",
                    run, readNs / 1e6, figuresNs / 1e6, (readNs + figuresNs) / 1e6,
                    report.recordFiles(), report.countedRecords(), report.ignoredRecords(), plotted);
        if (run == 1) {
            int asked = 0;
            for (const NameFigures& n : report.names())
                asked += n.asked;
            std::printf("           %d rounds asked; weakest: ", asked);
            for (const NameFigures& n : weakest)
                std::printf("%s ", qPrintable(n.name));
            std::printf("\n           home button: asked %d, %.1f %% answered, median %.3f s over %d times\n",
                        buttons[29].asked, 100.0 * buttons[29].answeredShare(), buttons[29].time.seconds,
                        buttons[29].time.count);
        }
    }
    return 0;
}
