// Two real servers on one database, PostgreSQL (through a throw-away
// cluster) or one SQLite file: each takes uploads, and both serve the same
// tables within their refresh interval; what a moderator hides or shows
// again, on the database both use, both honour, even a hide undone within
// one interval.

#include "pg_cluster.h"
#include "server_client.h"
#include "upload_fixtures.h"
#include "upload_pages.h"

#include <QRegularExpression>
#include <QtTest>

using namespace UploadPages;

namespace {

// How long a change may take to reach both servers: a refresh interval of
// one second, with room for a busy machine.
constexpr int ReachBothMs = 20000;

} // namespace

class TestSharedDatabase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void uploadsThroughEitherReachBoth_data() { backends(); }
    void uploadsThroughEitherReachBoth();
    void hidesReachBoth_data() { backends(); }
    void hidesReachBoth();

private:
    void backends();
    // Two servers on one fresh database of the row's backend, refreshing
    // every second; false when PostgreSQL is missing (the row is skipped).
    bool startPair(QString* problem);
    // Runs quintara-server admin on the pair's database.
    CommandResult admin(const QStringList& arguments)
    {
        return RunServerCommand(QStringList{QStringLiteral("admin"), QStringLiteral("--database"), m_database,
                                            QStringLiteral("--by"), QStringLiteral("test")}
                                + arguments);
    }
    // The id of `player`'s score dated `date`, from "admin scores".
    qint64 scoreId(const QString& player, const QString& date);
    // Both servers serve `expected` as the table of `mode`.
    bool bothServe(const QString& mode, const QByteArray& expected)
    {
        return m_client.table(m_first->base(), mode) == expected && m_client.table(m_second->base(), mode) == expected;
    }

    PgCluster m_pg;
    QString m_pgProblem;
    bool m_pgMissing = false;
    QTemporaryDir m_dir;
    int m_databases = 0;
    QString m_database;
    // Made anew for every row.
    std::unique_ptr<ServerProcess> m_first;
    std::unique_ptr<ServerProcess> m_second;
    ServerClient m_client;
};

void TestSharedDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (!m_pg.start(&m_pgProblem, &m_pgMissing))
        qWarning("PostgreSQL cluster not started: %s", qPrintable(m_pgProblem));
}

void TestSharedDatabase::cleanupTestCase()
{
    m_first.reset();
    m_second.reset();
    m_pg.stop();
}

void TestSharedDatabase::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

bool TestSharedDatabase::startPair(QString* problem)
{
    QFETCH(QString, backend);
    m_first = std::make_unique<ServerProcess>();
    m_second = std::make_unique<ServerProcess>();
    const QString name = QStringLiteral("shared_%1").arg(++m_databases);
    if (backend == QLatin1String("postgresql")) {
        if (!m_pg.running()) {
            *problem = m_pgProblem;
            return false;
        }
        const std::optional<DatabaseUrl> url = m_pg.createDatabase(name, problem);
        if (!url)
            return false;
        m_database = QStringLiteral("postgresql://%1:%2@127.0.0.1:%3/%4")
                         .arg(url->user, url->password)
                         .arg(url->port)
                         .arg(name);
    } else {
        m_database = QStringLiteral("sqlite:") + m_dir.filePath(name + QStringLiteral("/scores.db"));
    }
    const QStringList arguments{QStringLiteral("--database"), m_database, QStringLiteral("--refresh-seconds"),
                                QStringLiteral("1"), QStringLiteral("--upload-rate"), QStringLiteral("0")};
    return m_first->start(arguments, problem) && m_second->start(arguments, problem);
}

#define START_PAIR()                                                                                 \
    do {                                                                                             \
        QString problem;                                                                             \
        if (!startPair(&problem)) {                                                                  \
            QFETCH(QString, backend);                                                                \
            if (backend == QLatin1String("postgresql") && m_pgMissing)                               \
                QSKIP(qPrintable(QStringLiteral("PostgreSQL not tested: ") + problem));              \
            QFAIL(qPrintable(QStringLiteral("the servers did not start: ") + problem));              \
        }                                                                                            \
    } while (false)

qint64 TestSharedDatabase::scoreId(const QString& player, const QString& date)
{
    const CommandResult listed = admin({QStringLiteral("scores"), player});
    const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+\\S.*\\s%1\\s").arg(QRegularExpression::escape(date)),
                                 QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = row.match(listed.out);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

// Uploads go to both servers at once, many of them into one SQLite file
// from two processes: every one is acknowledged, stored once, and listed by
// both servers.
void TestSharedDatabase::uploadsThroughEitherReachBoth()
{
    START_PAIR();
    constexpr int Uploads = 24;
    QStringList bases;
    QList<QByteArray> bodies;
    QByteArray expected = "LOADED\n";
    for (int i = 0; i < Uploads; ++i) {
        // Scores falling with the date, so the table order is the upload order.
        const QString started = RecordFormat::timestamp(Upload::at(QStringLiteral("01-03-2020 10:00:00")).addSecs(600 * i));
        const QString player = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        bodies.append(Upload::formBody(Upload::text({Upload::record(QStringLiteral("Training"), started, player,
                                                                    {9000 - 10 * i})})));
        bases.append(i % 2 ? m_second->base() : m_first->base());
        expected += QStringLiteral("%1 --- %2 --- %3 --- %4\n").arg(i + 1).arg(9000 - 10 * i).arg(player, started).toUtf8();
    }
    const QList<HttpReply> replies = m_client.uploadAll(bases, bodies);
    for (const HttpReply& reply : replies) {
        QVERIFY2(reply.status == 200, qPrintable(reply.errorText));
        QCOMPARE(summaryOf(reply.body), counts(1, 1, 0, 0, 0));
    }
    QTRY_VERIFY_WITH_TIMEOUT(bothServe(QStringLiteral("Training"), expected), ReachBothMs);
    // Sent again to the other server: known there, stored nothing twice.
    const HttpReply again = m_client.upload(m_second->base(), bodies[0]);
    QCOMPARE(summaryOf(again.body), counts(1, 0, 1, 0, 0));
    QVERIFY(m_first->stop());
    QVERIFY(m_second->stop());
}

// A moderator hides a score, then a player, shows the score again at once,
// and last the player: both servers follow every step, new uploads of the
// hidden player included.
void TestSharedDatabase::hidesReachBoth()
{
    START_PAIR();
    const QString annaDate = QStringLiteral("07-03-2009 14:05:09");
    const QString bobDate = QStringLiteral("08-03-2009 10:00:00");
    const QByteArray anna = Upload::record(QStringLiteral("Training"), annaDate, QStringLiteral("Anna"), {9000});
    const QByteArray bob = Upload::record(QStringLiteral("Training"), bobDate, QStringLiteral("Bob"), {8000});
    QCOMPARE(summaryOf(m_client.upload(m_first->base(), Upload::formBody(Upload::text({anna}))).body),
             counts(1, 1, 0, 0, 0));
    QCOMPARE(summaryOf(m_client.upload(m_second->base(), Upload::formBody(Upload::text({bob}))).body),
             counts(1, 1, 0, 0, 0));
    const QByteArray annaLine = "--- 9000 --- Anna --- 07-03-2009 14:05:09\n";
    const QByteArray bobLine = "--- 8000 --- Bob --- 08-03-2009 10:00:00\n";
    const QByteArray both = "LOADED\n1 " + annaLine + "2 " + bobLine;
    QTRY_VERIFY_WITH_TIMEOUT(bothServe(QStringLiteral("Training"), both), ReachBothMs);

    const qint64 annaId = scoreId(QStringLiteral("Anna"), annaDate);
    QVERIFY(annaId > 0);
    CommandResult done = admin({QStringLiteral("hide-score"), QString::number(annaId), QStringLiteral("--reason"),
                                QStringLiteral("an impossible run")});
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
    QTRY_VERIFY_WITH_TIMEOUT(bothServe(QStringLiteral("Training"), "LOADED\n1 " + bobLine), ReachBothMs);

    // Hiding a player and showing the score again, within one refresh
    // interval: what is hidden changes, though as many scores are hidden.
    done = admin({QStringLiteral("hide-player"), QStringLiteral("Bob"), QStringLiteral("--reason"),
                  QStringLiteral("shares an account")});
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
    done = admin({QStringLiteral("unhide-score"), QString::number(annaId), QStringLiteral("--reason"),
                  QStringLiteral("the run was checked")});
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
    QTRY_VERIFY_WITH_TIMEOUT(bothServe(QStringLiteral("Training"), "LOADED\n1 " + annaLine), ReachBothMs);

    // A hidden player's new game is stored, and listed by neither server.
    const QString later = QStringLiteral("09-03-2009 10:00:00");
    const QByteArray bobAgain = Upload::record(QStringLiteral("Training"), later, QStringLiteral("Bob"), {9500});
    QCOMPARE(summaryOf(m_client.upload(m_second->base(), Upload::formBody(Upload::text({bobAgain}))).body),
             counts(1, 1, 0, 0, 0));
    QCOMPARE(m_client.table(m_second->base(), QStringLiteral("Training")), "LOADED\n1 " + annaLine);
    QTest::qWait(2500);  // past both servers' next refresh
    QVERIFY(bothServe(QStringLiteral("Training"), "LOADED\n1 " + annaLine));

    done = admin({QStringLiteral("unhide-player"), QStringLiteral("Bob"), QStringLiteral("--reason"),
                  QStringLiteral("appeal")});
    QVERIFY2(done.exitCode == 0, qPrintable(done.err));
    QTRY_VERIFY_WITH_TIMEOUT(
        bothServe(QStringLiteral("Training"),
                  "LOADED\n1 --- 9500 --- Bob --- 09-03-2009 10:00:00\n2 " + annaLine + "3 " + bobLine),
        ReachBothMs);
    QVERIFY(m_first->stop());
    QVERIFY(m_second->stop());
}

QTEST_MAIN(TestSharedDatabase)
#include "test_shared_database.moc"
