// The score store alone: fills a fresh SQLite (or the given) store with
// --entries scores per mode, then stores uploads of 50 new scores, several
// uploads per transaction as the server does under load, and prints the
// CPU time and wall time per upload. Asserts nothing.

#include "records/game_mode.h"
#include "score_store.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int PerUpload = 50;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ScoreStore::NewScore makeScore(qint64 index)
{
    ScoreStore::NewScore score;
    // Keys as the server makes them: hex SHA-256, so in no order at all.
    score.contentKey = QCryptographicHash::hash(QByteArray::number(index), QCryptographicHash::Sha256).toHex();
    score.gameMode = GameMode::rankedOnlineTexts()[int(index % GameMode::rankedOnlineTexts().size())];
    score.entry.fileName = QStringLiteral("01012009000000.ats");
    score.entry.playerName = QStringLiteral("Player %1").arg(index % 700);
    score.entry.date = QStringLiteral("01-01-2009 10:%1:%2").arg(index % 60, 2, 10, QLatin1Char('0')).arg(index / 60 % 60, 2, 10, QLatin1Char('0'));
    score.entry.score = int(index * 7919 % 1000);
    score.entry.finished = true;
    score.dateSeconds = 1230800000 + index;
    return score;
}

QList<QList<ScoreStore::NewScore>> makeUploads(qint64 first, int uploads)
{
    QList<QList<ScoreStore::NewScore>> made;
    for (int u = 0; u < uploads; ++u) {
        QList<ScoreStore::NewScore> scores;
        for (int r = 0; r < PerUpload; ++r)
            scores.append(makeScore(first + qint64(u) * PerUpload + r));
        made.append(scores);
    }
    return made;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("CPU time of the score store per upload."));
    parser.addHelpOption();
    const QCommandLineOption entriesOption(QStringLiteral("entries"), QStringLiteral("Entries per mode (10000)."),
                                           QStringLiteral("N"), QStringLiteral("10000"));
    const QCommandLineOption databaseOption(QStringLiteral("database"),
                                            QStringLiteral("Store (default: a fresh SQLite file)."),
                                            QStringLiteral("URL"));
    parser.addOptions({entriesOption, databaseOption});
    parser.process(app);
    const int entries = std::clamp(parser.value(entriesOption).toInt(), 50, 1000000);

    QTemporaryDir dir;
    const QString database = parser.isSet(databaseOption)
        ? parser.value(databaseOption)
        : QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("scores.db"));
    QString error;
    const std::optional<DatabaseUrl> url = DatabaseUrl::parse(database, dir.filePath(QStringLiteral("scores.db")),
                                                            qEnvironmentVariable("PGPASSWORD"), &error);
    if (!url) {
        std::fprintf(stderr, "bench_score_store: %s\n", qPrintable(error));
        return 1;
    }
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    if (!store->open(&error)) {
        std::fprintf(stderr, "bench_score_store: %s\n", qPrintable(error));
        return 1;
    }

    const int fillUploads = entries * 3 / PerUpload;
    const QList<QList<ScoreStore::NewScore>> fill = makeUploads(0, fillUploads);
    for (qsizetype u = 0; u < fill.size(); u += 16)
        store->storeUploads(fill.mid(u, 16), &error);
    std::printf("store %s, %d entries per mode\n", database.startsWith(QLatin1String("sqlite:")) ? "SQLite" : "PostgreSQL",
                entries);

    qint64 next = qint64(fillUploads) * PerUpload;
    for (int together : {1, 4, 16}) {
        constexpr int Uploads = 240;
        const QList<QList<ScoreStore::NewScore>> uploads = makeUploads(next, Uploads);
        next += qint64(Uploads) * PerUpload;
        const double cpu = cpuMs();
        const double wall = wallMs();
        for (qsizetype u = 0; u < uploads.size(); u += together) {
            if (!store->storeUploads(uploads.mid(u, together), &error)) {
                std::fprintf(stderr, "bench_score_store: %s\n", qPrintable(error));
                return 1;
            }
        }
        std::printf("%2d uploads of 50 per transaction: %.3f ms CPU, %.3f ms wall per upload\n", together,
                    (cpuMs() - cpu) / Uploads, (wallMs() - wall) / Uploads);
    }
    return 0;
}
