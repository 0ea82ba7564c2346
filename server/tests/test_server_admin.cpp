// quintara-server's commands besides serving, as a moderator runs them on a
// running server's SQLite database: admin (a player's scores, hiding and
// showing again, the log, and its refusals) and backup.

#include "server_client.h"
#include "upload_fixtures.h"
#include "upload_pages.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace UploadPages;

namespace {

// Runs `statement` on the SQLite file at `path`; the first value, if any.
QVariant execSqlite(const QString& path, const QString& statement, const QVariantList& values = {})
{
    // The fixed connection name lets each call add and then remove its own QSqlDatabase entry. The
    // inner braces destroy db and query before removeDatabase, because Qt warns about, and keeps,
    // a connection that is still in use when it is removed.
    const QString name = QStringLiteral("admin-test");
    QVariant first;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // qFatal ends the whole test run, so a bad path or statement fails loudly instead of
        // returning an empty value that a later comparison might accept.
        if (!db.open())
            qFatal("cannot open %s", qPrintable(path));
        QSqlQuery query(db);
        query.prepare(statement);
        // Values are bound in order to the statement's '?' placeholders, so a player name or key
        // is passed as data and never becomes part of the SQL text.
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec())
            qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        // Only the first column of the first row is returned. A statement with no rows, such as an
        // INSERT, gives an invalid QVariant, which toInt turns into 0.
        if (query.next())
            first = query.value(0);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return first;
}

} // namespace

// Each test function runs against its own server process and its own SQLite file. init starts the
// server on a fresh path, the test uploads or inserts rows, and then it runs the admin or backup
// command as a separate process on that same file. While the server runs, the test also reads the
// file directly through execSqlite, and cleanup stops the server afterwards.
class TestServerAdmin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsAPlayersScores();
    void hidesAndShowsAgainWithTheLog();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();
    void showsStoredTextSafely();
    void backupWhileServing();
    void backupRefusals();
    void refusesADatabaseOfAnotherUser();

private:
    CommandResult admin(const QStringList& arguments)
    {
        return RunServerCommand(QStringList{QStringLiteral("admin"), QStringLiteral("--database"),
                                            QStringLiteral("sqlite:") + m_database}
                                + arguments);
    }
    void uploadGames();

    // One temporary directory lives for the whole test object. Each test function gets its own
    // subdirectory inside it, and backup targets and links are made there too.
    QTemporaryDir m_dir;
    QString m_database;
    // Held by pointer so cleanup can stop and reset it. refusesADatabaseOfAnotherUser stops it
    // early, before it changes the file's owner.
    std::unique_ptr<ServerProcess> m_server;
    ServerClient m_client;
};

void TestServerAdmin::init()
{
    QVERIFY(m_dir.isValid());
    // The current test function names the subdirectory, for example
    // <dir>/listsAPlayersScores/scores.db. Rows left by one function therefore never reach the
    // next.
    m_database = m_dir.filePath(QStringLiteral("%1/scores.db").arg(QTest::currentTestFunction()));
    m_server = std::make_unique<ServerProcess>();
    QString error;
    // A one-second refresh lets the server soon pick up the hides the admin command writes. The
    // QTRY waits below allow up to 20 seconds for that.
    QVERIFY2(m_server->start({QStringLiteral("--database"), QStringLiteral("sqlite:") + m_database,
                              QStringLiteral("--refresh-seconds"), QStringLiteral("1")},
                             &error),
             qPrintable(error));
}

void TestServerAdmin::cleanup()
{
    // QtTest runs cleanup after every test function, even one that failed, so no server outlives
    // its test.
    if (m_server)
        QVERIFY(m_server->stop());
    m_server.reset();
}

void TestServerAdmin::uploadGames()
{
    // Three records are sent: Anna's finished Training game, Anna's unfinished Knockout game and
    // Bob's finished Training game.
    const HttpReply reply = m_client.upload(
        m_server->base(),
        Upload::formBody(Upload::text(
            {Upload::record(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"),
                            {9000, 8000}),
             Upload::record(QStringLiteral("Knockout"), QStringLiteral("08-03-2009 10:00:00"), QStringLiteral("Anna"),
                            {0, 0, 0}, false),
             Upload::record(QStringLiteral("Training"), QStringLiteral("09-03-2009 10:00:00"), QStringLiteral("Bob"),
                            {7000})})));
    // counts(3, 3, 0, 0, 0) reads received 3, stored 3, already known 0, without a score 0,
    // rejected 0. This is the same order the server's upload log line uses.
    QCOMPARE(summaryOf(reply.body), counts(3, 3, 0, 0, 0));
}

void TestServerAdmin::listsAPlayersScores()
{
    uploadGames();
    const CommandResult listed = admin({QStringLiteral("scores"), QStringLiteral("Anna")});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.err));
    const QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The output has a heading, a column header and one row per stored score. Anna has two scores,
    // so there are four lines; Bob's game is not listed.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Player \"Anna\": 2 stored scores"));
    QVERIFY(lines[1].simplified().startsWith(QStringLiteral("ID MODE TIME STAMP SCORE FINISHED UPLOADED STATE")));
    // The expression captures mode, stamp, score, finished and state. It skips the id and the
    // upload time, which differ from run to run.
    static const QRegularExpression row(
        QStringLiteral("^\\s+\\d+  (\\S+)\\s+(\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d)\\s+(\\d+)\\s+(yes|no)\\s+"
                       "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC\\s+(.*)$"));
    QStringList seen;
    for (const QString& line : lines.mid(2)) {
        const QRegularExpressionMatch match = row.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // Joining the captures with '|' gives one comparable string per row, for example
        // "Training|07-03-2009 14:05:09|17000|yes|listed".
        seen.append(match.capturedTexts().mid(1).join(QLatin1Char('|')));
    }
    // The Training score is the sum of its values (9000 + 8000 = 17000). The unfinished Knockout
    // record with three values is expected as 3, with "no" under FINISHED.
    QCOMPARE(seen, (QStringList{QStringLiteral("Training|07-03-2009 14:05:09|17000|yes|listed"),
                                QStringLiteral("Knockout|08-03-2009 10:00:00|3|no|listed")}));
    // An unknown player is not an error: the command exits with 0 and reports zero stored scores.
    const CommandResult nobody = admin({QStringLiteral("scores"), QStringLiteral("Nobody")});
    QCOMPARE(nobody.exitCode, 0);
    QCOMPARE(nobody.out, QStringLiteral("Player \"Nobody\": 0 stored scores\n"));
}

// Every change is told, listed and logged; doing a change twice changes
// nothing; a score shown again that breaks the rules is said to be hidden again.
void TestServerAdmin::hidesAndShowsAgainWithTheLog()
{
    uploadGames();
    const QString training = QStringLiteral("Training");
    // Before any hide, both Training scores are public, ranked 17000 then 7000.
    QCOMPARE(m_client.table(m_server->base(), training),
             QByteArray("LOADED\n1 --- 17000 --- Anna --- 07-03-2009 14:05:09\n2 --- 7000 --- Bob --- 09-03-2009 10:00:00\n"));
    // The id is read straight from the scores table, because the upload reply does not show it.
    const qint64 bobId = execSqlite(m_database, QStringLiteral("SELECT id FROM scores WHERE player = 'Bob'")).toLongLong();

    CommandResult done = admin({QStringLiteral("hide-score"), QString::number(bobId), QStringLiteral("--reason"),
                                QStringLiteral("bot"), QStringLiteral("--by"), QStringLiteral("mia")});
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.out, QStringLiteral("Score %1 hidden.\n").arg(bobId));
    // Hiding a score that is already hidden changes nothing and writes no log entry. The log
    // checked below holds Bob's hide only once, with the first reason, "bot".
    done = admin({QStringLiteral("hide-score"), QString::number(bobId), QStringLiteral("--reason"), QStringLiteral("x")});
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.out, QStringLiteral("Score %1 was hidden already; nothing changed.\n").arg(bobId));
    // The public table changes only after the server reads the hide on a refresh, hence the timed
    // retry.
    QTRY_COMPARE_WITH_TIMEOUT(m_client.table(m_server->base(), training),
                              QByteArray("LOADED\n1 --- 17000 --- Anna --- 07-03-2009 14:05:09\n"), 20000);
    const CommandResult listed = admin({QStringLiteral("scores"), QStringLiteral("Bob")});
    // In the player's listing, the state column shows the hide together with its reason.
    QVERIFY2(listed.out.trimmed().endsWith(QStringLiteral("hidden: bot")), qPrintable(listed.out));

    done = admin({QStringLiteral("hide-player"), QStringLiteral("Anna"), QStringLiteral("--reason"),
                  QStringLiteral("shared account"), QStringLiteral("--by"), QStringLiteral("mia")});
    // Hiding a player covers the scores already stored (Anna has two) and any uploaded later.
    QCOMPARE(done.out, QStringLiteral("Player \"Anna\" hidden, with 2 stored score(s) and any to come.\n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client.table(m_server->base(), training), QByteArray("LOADED\n"), 20000);
    QVERIFY(admin({QStringLiteral("scores"), QStringLiteral("Anna")})
                .out.contains(QStringLiteral("the player is hidden since ")));

    // A stored score no game can reach, which the server hides by itself:
    // shown again, it is hidden again at the server's next reading.
    const QByteArray key = QCryptographicHash::hash("cheat", QCryptographicHash::Sha256).toHex();
    // The row is written straight into the table, bypassing every upload check, so only the
    // server's periodic reading can find and hide it. A hex SHA-256 digest fills content_key.
    execSqlite(m_database,
               QStringLiteral("INSERT INTO scores (content_key, game_mode, record_name, player, stamp, stamp_seconds, "
                              "score, finished, uploaded_at) VALUES (?, 'Training', '10032009100000.ats', 'Carl', "
                              "'10-03-2009 10:00:00', 1236679200, 10000000, 1, 1)"),
               {QString::fromLatin1(key)});
    const QString cheatId = execSqlite(m_database, QStringLiteral("SELECT id FROM scores WHERE player = 'Carl'")).toString();
    // This waits until the server's own check has written exactly one hidden_scores row for Carl's
    // score.
    QTRY_VERIFY_WITH_TIMEOUT(execSqlite(m_database, QStringLiteral("SELECT COUNT(*) FROM hidden_scores WHERE score_id = ?"),
                                        {cheatId})
                                     .toInt()
                                 == 1,
                             20000);
    // unhide-score succeeds (exit code 0) but warns, because the score still breaks the upload
    // rule quoted in its output.
    done = admin({QStringLiteral("unhide-score"), cheatId, QStringLiteral("--reason"), QStringLiteral("try"),
                  QStringLiteral("--by"), QStringLiteral("mia")});
    QCOMPARE(done.exitCode, 0);
    QCOMPARE(done.out, QStringLiteral("Score %1 shown again.\nIt breaks the upload rules (Score 10000000 higher than a "
                                      "game can reach (437600)): the servers will hide it again.\n")
                           .arg(cheatId));
    // The server's next reading hides the score again, leaving one hidden_scores row for that id
    // once more.
    QTRY_VERIFY_WITH_TIMEOUT(execSqlite(m_database, QStringLiteral("SELECT COUNT(*) FROM hidden_scores WHERE score_id = ?"),
                                        {cheatId})
                                     .toInt()
                                 == 1,
                             20000);
    // Carl never shows in the table, because his score is hidden again, and Anna is still hidden
    // as a player.
    QCOMPARE(m_client.table(m_server->base(), training), QByteArray("LOADED\n"));

    done = admin({QStringLiteral("unhide-player"), QStringLiteral("Anna"), QStringLiteral("--reason"),
                  QStringLiteral("appeal"), QStringLiteral("--by"), QStringLiteral("mia")});
    // Showing Anna again brings back her Training score; her Knockout score belongs to another
    // table.
    QCOMPARE(done.out, QStringLiteral("Player \"Anna\" shown again.\n"));
    QTRY_COMPARE_WITH_TIMEOUT(m_client.table(m_server->base(), training),
                              QByteArray("LOADED\n1 --- 17000 --- Anna --- 07-03-2009 14:05:09\n"), 20000);

    // The log, newest first: the server's own hides too, by "upload rules".
    const CommandResult log = admin({QStringLiteral("log")});
    // The log is read without --limit, so all six changes made above are expected.
    QCOMPARE(log.exitCode, 0);
    // Each entry is one line, so splitting on newlines gives one element per logged change.
    QStringList entries = log.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& entry : entries) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d UTC  ")).match(entry).hasMatch(),
                 qPrintable(entry));
        // Each line starts with a 25-character stamp: "YYYY-MM-DD HH:MM:SS UTC" is 23 characters,
        // plus two spaces. The stamp is cut off so that the rest can be compared exactly.
        entry = entry.mid(25);
    }
    const QString rules = QStringLiteral("Score 10000000 higher than a game can reach (437600)");
    // Newest first, the server's two automatic hides of Carl's score are logged "by upload rules",
    // on either side of the moderator's unhide. The repeated hide of Bob's score is absent.
    QCOMPARE(entries, (QStringList{QStringLiteral("unhide player \"Anna\" by mia: appeal"),
                                   QStringLiteral("hide score %1 by upload rules: %2").arg(cheatId, rules),
                                   QStringLiteral("unhide score %1 by mia: try").arg(cheatId),
                                   QStringLiteral("hide score %1 by upload rules: %2").arg(cheatId, rules),
                                   QStringLiteral("hide player \"Anna\" by mia: shared account"),
                                   QStringLiteral("hide score %1 by mia: bot").arg(bobId)}));
    // --limit 2 keeps only the two newest entries, one line each.
    QCOMPARE(admin({QStringLiteral("log"), QStringLiteral("--limit"), QStringLiteral("2")})
                 .out.count(QLatin1Char('\n')),
             2);
}

// Each row gives the admin arguments, the expected exit code and the message expected after the
// "quintara-server: " prefix. A usage mistake gives exit code 2; a well-formed request for a
// missing score gives 1.
void TestServerAdmin::refusesWhatItCannotDo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::newRow("no command") << QStringList{} << 2 << "no command given";
    QTest::newRow("unknown command") << QStringList{"delete", "Anna"} << 2 << "unknown command \"delete\"";
    QTest::newRow("hiding without a reason") << QStringList{"hide-player", "Anna"} << 2 << "hide-player needs --reason";
    // A reason of only spaces counts as no reason, so the command refuses it just as if --reason
    // were missing.
    QTest::newRow("a blank reason") << QStringList{"hide-score", "1", "--reason", "  "} << 2
                                    << "hide-score needs --reason";
    // An id must be digits only. Text after a number is refused whole, and the message quotes it
    // back.
    QTest::newRow("an id that is no number") << QStringList{"hide-score", "1; DROP TABLE scores", "--reason", "x"} << 2
                                             << "a score's id is a number from 1, not \"1; DROP TABLE scores\"";
    QTest::newRow("no such score") << QStringList{"unhide-score", "424242", "--reason", "x"} << 1 << "no score 424242";
    QTest::newRow("two players") << QStringList{"scores", "Anna", "Bob"} << 2 << "scores wants one argument";
    // --limit must be 1 or more; 0 is refused as a usage mistake.
    QTest::newRow("a log entry count of 0") << QStringList{"log", "--limit", "0"} << 2 << "--limit wants a number from 1";
}

void TestServerAdmin::refusesWhatItCannotDo()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    // Runs against the database of the server started in init, so any refused command that wrote
    // something would show up in its tables.
    const CommandResult result = admin(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // The message must be the first line of stderr. Anything after it is allowed.
    QVERIFY2(result.err.startsWith(QStringLiteral("quintara-server: ") + error + QLatin1Char('\n')), qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    // Nothing was changed, and a mistyped database is not made.
    QCOMPARE(execSqlite(m_database, QStringLiteral("SELECT COUNT(*) FROM moderation_log")).toInt(), 0);
    const QString missing = m_dir.filePath(QStringLiteral("mistyped/scores.db"));
    // The directory in this path does not exist. admin must refuse with exit code 2 and create
    // neither the directory nor the file.
    const CommandResult elsewhere = RunServerCommand(
        {QStringLiteral("admin"), QStringLiteral("--database"), QStringLiteral("sqlite:") + missing, QStringLiteral("log")});
    QCOMPARE(elsewhere.exitCode, 2);
    QVERIFY2(elsewhere.err.contains(QStringLiteral("no database file ") + missing), qPrintable(elsewhere.err));
    QVERIFY(!QFileInfo::exists(missing));
}

// Names and reasons from the store reach a terminal as text, never as
// control sequences (older servers took names the field rules now refuse).
void TestServerAdmin::showsStoredTextSafely()
{
    // The name holds control characters that the upload field rules refuse, so the row is inserted
    // with SQL directly.
    const QString player = QStringLiteral("Eve\x1b]2;owned\x07\u202E");
    const QByteArray key = QCryptographicHash::hash("eve", QCryptographicHash::Sha256).toHex();
    execSqlite(m_database,
               QStringLiteral("INSERT INTO scores (content_key, game_mode, record_name, player, stamp, stamp_seconds, "
                              "score, finished, uploaded_at) VALUES (?, 'Training', '07032009140509.ats', ?, "
                              "'07-03-2009 14:05:09', 1236434709, 10, 1, 1)"),
               {QString::fromLatin1(key), player});
    const CommandResult listed = admin({QStringLiteral("scores"), player});
    QCOMPARE(listed.exitCode, 0);
    // Each control character is expected as a \x{..} escape of its code in hex, inside the quotes.
    QVERIFY2(listed.out.startsWith(QStringLiteral("Player \"Eve\\x{1b}]2;owned\\x{7}\\x{202e}\": 1 stored score\n")),
             qPrintable(listed.out));
    // The raw characters must be absent everywhere in the output, not just in the heading.
    QVERIFY(!listed.out.contains(QChar(0x1b)) && !listed.out.contains(QChar(0x202E)));
}

// A copy made while the server stores uploads holds every upload answered
// before it, passes SQLite's check, is its owner's alone, and serves as a
// database; the target path is a file name, whatever it holds.
void TestServerAdmin::backupWhileServing()
{
    uploadGames();
    // The target name holds quotes and SQL text, so the backup must take it as a plain file name,
    // and the original's scores must remain.
    const QString target = m_dir.filePath(QStringLiteral("it's a copy'; DROP TABLE scores;--.db"));
    // Uploads go on while the copy is made.
    QList<QByteArray> more;
    QStringList bases;
    // Eight single-record bodies are built, each stamped one more day after 01-01-2015 with score
    // 100 + i, so none repeats another. bases names the same server once per body.
    for (int i = 0; i < 8; ++i) {
        more.append(Upload::formBody(Upload::text({Upload::record(
            QStringLiteral("Training"), RecordFormat::timestamp(Upload::at(QStringLiteral("01-01-2015 10:00:00")).addDays(i)),
            QStringLiteral("More"), {100 + i})})));
        bases.append(m_server->base());
    }
    QProcess backup;
    // Started without waiting, so the copy runs while uploadAll sends the eight bodies.
    backup.start(ServerProcess::program(), {QStringLiteral("backup"), QStringLiteral("--database"),
                                            QStringLiteral("sqlite:") + m_database, QStringLiteral("--to"), target});
    // Each concurrent upload must still be stored: counts(1, 1, 0, 0, 0).
    for (const HttpReply& reply : m_client.uploadAll(bases, more))
        QCOMPARE(summaryOf(reply.body), counts(1, 1, 0, 0, 0));
    // The uploads' event loop may already have seen the copy end.
    QVERIFY2(backup.state() == QProcess::NotRunning || backup.waitForFinished(60000),
             "the backup did not end within a minute");
    // A crash or a signal would give CrashExit; only a normal exit with code 0 passes.
    QCOMPARE(backup.exitStatus(), QProcess::NormalExit);
    QCOMPARE(backup.exitCode(), 0);
    // On failure, the backup's stderr is printed to help find the cause.
    QVERIFY2(QString::fromUtf8(backup.readAllStandardOutput()).contains(QStringLiteral("integrity check of the copy: ok")),
             qPrintable(QString::fromUtf8(backup.readAllStandardError())));

    struct stat status{};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    // The permission bits must be exactly 0600, so only the owner may read or write the copy.
    QCOMPARE(status.st_mode & 0777, mode_t(0600));
    // The three games stored before it are in the copy, and the original is whole.
    const int copied = execSqlite(target, QStringLiteral("SELECT COUNT(*) FROM scores")).toInt();
    // The copy holds at least the three games stored before it started and at most all eleven. How
    // many of the eight concurrent uploads it caught depends on timing, while the original holds 3
    // + 8 = 11.
    QVERIFY2(copied >= 3 && copied <= 11, qPrintable(QString::number(copied)));
    QCOMPARE(execSqlite(m_database, QStringLiteral("SELECT COUNT(*) FROM scores")).toInt(), 11);

    ServerProcess fromCopy;
    QString error;
    // The copy must work as a server database on its own and serve the same Training ranking.
    QVERIFY2(fromCopy.start({QStringLiteral("--database"), QStringLiteral("sqlite:") + target}, &error), qPrintable(error));
    QVERIFY(m_client.table(fromCopy.base(), QStringLiteral("Training"))
                .startsWith("LOADED\n1 --- 17000 --- Anna --- 07-03-2009 14:05:09\n2 --- 7000 --- Bob --- "));
    QVERIFY(fromCopy.stop());
}

void TestServerAdmin::backupRefusals()
{
    // The target already exists, holding bytes that are not a database.
    const QString existing = m_dir.filePath(QStringLiteral("existing.db"));
    Fixture::writeFile(existing, "keep me");
    CommandResult result = RunServerCommand({QStringLiteral("backup"), QStringLiteral("--database"),
                                             QStringLiteral("sqlite:") + m_database, QStringLiteral("--to"), existing});
    QCOMPARE(result.exitCode, 1);
    // An existing target is refused with exit code 1, and its contents stay "keep me".
    QVERIFY2(result.err.contains(QStringLiteral("cannot create ") + existing), qPrintable(result.err));
    QCOMPARE(Fixture::readFile(existing), QByteArray("keep me"));

    // A link at the target is not followed.
    const QString linked = m_dir.filePath(QStringLiteral("link.db"));
    // link.db points at a file that does not exist. The backup must fail without following the
    // link, so elsewhere.db is never made.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("elsewhere.db")), linked));
    result = RunServerCommand({QStringLiteral("backup"), QStringLiteral("--database"),
                               QStringLiteral("sqlite:") + m_database, QStringLiteral("--to"), linked});
    QCOMPARE(result.exitCode, 1);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("elsewhere.db"))));

    // A PostgreSQL URL is refused with exit code 2, and the message points to pg_dump.
    result = RunServerCommand({QStringLiteral("backup"), QStringLiteral("--database"),
                               QStringLiteral("postgresql://quintara@127.0.0.1:5432/scores"), QStringLiteral("--to"),
                               m_dir.filePath(QStringLiteral("pg.db"))});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("for PostgreSQL use pg_dump")), qPrintable(result.err));
    // Without --to the command has no target, so it exits with code 2.
    result = RunServerCommand({QStringLiteral("backup"), QStringLiteral("--database"), QStringLiteral("sqlite:") + m_database});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.err.contains(QStringLiteral("backup needs --to FILE")), qPrintable(result.err));
}

// Files SQLite makes beside a database belong to whoever opened it: made by
// root, the service could no longer open its own database.
void TestServerAdmin::refusesADatabaseOfAnotherUser()
{
    // Only root can give a file to another user, so the test is skipped for anyone else.
    if (::geteuid() != 0)
        QSKIP("only root can give the database to another user here");
    QVERIFY(m_server->stop());
    // Only the owner changes; gid_t(-1) leaves the group as it is, as POSIX chown defines.
    QCOMPARE(::chown(QFile::encodeName(m_database).constData(), 65534, gid_t(-1)), 0);  // nobody
    // Both admin and backup must refuse a database file owned by another user.
    for (const QStringList& command : {QStringList{QStringLiteral("admin"), QStringLiteral("--database"),
                                                   QStringLiteral("sqlite:") + m_database, QStringLiteral("log")},
                                       QStringList{QStringLiteral("backup"), QStringLiteral("--database"),
                                                   QStringLiteral("sqlite:") + m_database, QStringLiteral("--to"),
                                                   m_dir.filePath(QStringLiteral("copy-of-another.db"))}}) {
        const CommandResult result = RunServerCommand(command);
        // Exit code 2, with a message telling the operator to run the command as the file's owner.
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(QStringLiteral(": run this as that user (runuser -u ")), qPrintable(result.err));
    }
    // Neither command opened the database far enough for SQLite to create a -wal file beside it,
    // and backup made no copy.
    QVERIFY(!QFileInfo::exists(m_database + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("copy-of-another.db"))));
}

QTEST_MAIN(TestServerAdmin)
#include "test_server_admin.moc"
