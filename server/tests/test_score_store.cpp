// The score store, the same cases on SQLite and on a throw-away PostgreSQL
// cluster.

#include "score_store.h"
#include "upload_reader.h"

#include "pg_cluster.h"
#include "upload_fixtures.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

// Runs every store case once per backend: SQLite files in a temporary folder, and databases on a
// PostgreSQL cluster that the test case starts. Each case opens a store through
// CreateSqlScoreStore on a database of its own. Where the store's own methods cannot show a
// result, such as a schema version, a journal mode or a stored reason, the case reads the database
// directly with execRaw. Cluster problems turn the PostgreSQL rows into skips or failures, while
// the SQLite rows still run.
class TestScoreStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Starts the cluster once for all cases; the cluster is stopped again in cleanupTestCase.
    void initTestCase();
    void cleanupTestCase();
    // Each _data slot adds the same backend column through backends(), so each case runs as a
    // "sqlite" row and a "postgresql" row.
    void storesOnceAndLoads_data() { backends(); }
    void storesOnceAndLoads();
    void failedBatchStoresNothing_data() { backends(); }
    void failedBatchStoresNothing();
    void failedUploadLeavesTheOthers_data() { backends(); }
    void failedUploadLeavesTheOthers();
    void reopenKeepsScores_data() { backends(); }
    void reopenKeepsScores();
    void hiddenScoresStayStored_data() { backends(); }
    void hiddenScoresStayStored();
    void moderationIsLoggedAndCounted_data() { backends(); }
    void moderationIsLoggedAndCounted();
    void migratesTheFirstSchema_data() { backends(); }
    void migratesTheFirstSchema();
    // Has no _data slot: it works on a SQLite file only and builds its own url, so it cannot use
    // freshDatabase(), which fetches the backend column.
    void noticesItsFileRemovedOrReplaced();

private:
    // Adds the backend column and its two rows; it is called from within each _data slot.
    void backends();
    // A fresh, empty database of the row's backend; skips the row when
    // PostgreSQL is not installed.
    std::optional<DatabaseUrl> freshDatabase();
    // Runs one statement on a connection of its own, not the store's, and hands back the first
    // column of the first row when asked for it.
    bool execRaw(const DatabaseUrl& url, const QString& statement, QVariant* firstValue = nullptr);

    // Shared by every PostgreSQL row. Each row makes a new database on it rather than a new
    // cluster.
    PgCluster m_pg;
    // Why the cluster did not start, or why a database could not be made. It goes into the skip or
    // failure message.
    QString m_pgProblem;
    // Set by start() when PostgreSQL is not installed: only then are PostgreSQL rows skipped
    // instead of failed.
    bool m_pgMissing = false;
    // Holds the SQLite databases of all rows, each in a subfolder of its own.
    QTemporaryDir m_dir;
    // Counts the databases made so far, so each row gets a name no other row uses.
    int m_databases = 0;
};

namespace {

// Writes a record with the upload fixtures and reads it back with ReadUploadedRecord. The content
// key, mode, entry and seconds then come out of the reader, not out of hand-set fields. A fixture
// the reader does not accept ends the whole run through qFatal.
ScoreStore::NewScore newScore(const QString& mode, const QString& started, const QString& player,
                              const QList<int>& points, bool finished = true)
{
    const UploadedRecord record = ReadUploadedRecord(Upload::record(mode, started, player, points, finished));
    if (record.outcome != UploadedRecord::Outcome::Accepted)
        qFatal("fixture record not accepted: %s", qPrintable(record.reason));
    // The braces follow NewScore's field order: content key, game mode, entry, then seconds.
    return {record.contentKey, record.gameMode, record.entry, record.dateSeconds};
}

} // namespace

void TestScoreStore::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A failed start only warns. The SQLite rows need no cluster, and each PostgreSQL row decides
    // for itself between skip and failure in FRESH_DATABASE.
    if (!m_pg.start(&m_pgProblem, &m_pgMissing))
        qWarning("PostgreSQL cluster not started: %s", qPrintable(m_pgProblem));
}

void TestScoreStore::cleanupTestCase()
{
    m_pg.stop();
}

void TestScoreStore::backends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

// Needs the current row's backend column, so it may only be called from a data-driven test
// function.
std::optional<DatabaseUrl> TestScoreStore::freshDatabase()
{
    QFETCH(QString, backend);
    // With the counter, the first call gives store_test_1, the next store_test_2, and so on. No
    // two rows share a database, even though the cluster and temporary folder last for the whole
    // run.
    const QString name = QStringLiteral("store_test_%1").arg(++m_databases);
    if (backend == QLatin1String("sqlite")) {
        DatabaseUrl url;
        url.kind = DatabaseUrl::Kind::Sqlite;
        url.path = m_dir.filePath(name + QStringLiteral("/scores.db"));  // the folder is created by the store
        return url;
    }
    // nullopt tells FRESH_DATABASE that no database could be had. It then reports m_pgProblem.
    if (!m_pg.running())
        return std::nullopt;
    QString error;
    // A failure here leaves m_pgMissing false, so the row fails instead of skipping.
    std::optional<DatabaseUrl> url = m_pg.createDatabase(name, &error);
    if (!url)
        qWarning("cannot create a PostgreSQL database: %s", qPrintable(error));
    return url;
}

bool TestScoreStore::execRaw(const DatabaseUrl& url, const QString& statement, QVariant* firstValue)
{
    // The same name is used on each call. The connection is removed at the end, so the next call
    // can add it again.
    const QString connection = QStringLiteral("raw");
    bool ok = false;
    {
        // The url picks the Qt driver, so the same statement runs against either backend.
        QSqlDatabase db = QSqlDatabase::addDatabase(url.driverName(), connection);
        if (url.kind == DatabaseUrl::Kind::Sqlite) {
            db.setDatabaseName(url.path);
        } else {
            db.setHostName(url.host);
            db.setPort(url.port);
            db.setUserName(url.user);
            db.setPassword(url.password);
            db.setDatabaseName(url.databaseName);
        }
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(statement);
            if (!ok)
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
            // firstValue is left unchanged when the statement fails or returns no row.
            if (ok && firstValue && query.next())
                *firstValue = query.value(0);
        }
        db.close();
    }
    // A failed open also ends here, with ok still false.
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

// A macro and not a function, because QSKIP and QFAIL return from the test function they are
// written in. The PostgreSQL row is skipped only when the cluster reported PostgreSQL as not
// installed. Any other missing database fails the row.
#define FRESH_DATABASE(url)                                                                          \
    std::optional<DatabaseUrl> url = freshDatabase();                                                \
    if (!url) {                                                                                      \
        QFETCH(QString, backend);                                                                    \
        if (backend == QLatin1String("postgresql") && m_pgMissing)                                   \
            QSKIP(qPrintable(QStringLiteral("PostgreSQL store not tested: ") + m_pgProblem));        \
        QFAIL(qPrintable(QStringLiteral("no database: ") + m_pgProblem));                            \
    }

void TestScoreStore::storesOnceAndLoads()
{
    FRESH_DATABASE(url);
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));

    const ScoreStore::NewScore anna = newScore(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                               QStringLiteral("Zoë 東京 'Anna'"), {40, 60});
    const ScoreStore::NewScore bob = newScore(QStringLiteral("Training"), QStringLiteral("08-03-2009 10:00:00"),
                                              QStringLiteral("Bob"), {7}, false);
    const ScoreStore::NewScore kim = newScore(QStringLiteral("Knockout"), QStringLiteral("09-03-2009 11:00:00"),
                                              QStringLiteral("Kim"), {0, 0});
    // Three scores in two modes in one batch. Each id is the new row's id and comes back in batch
    // order.
    std::optional<QList<qint64>> ids = store->storeScores({anna, bob, kim}, &error);
    QVERIFY2(ids, qPrintable(error));
    QCOMPARE(ids->size(), 3);
    // The ids rise with batch order: anna < bob < kim.
    QVERIFY((*ids)[0] > 0 && (*ids)[1] > (*ids)[0] && (*ids)[2] > (*ids)[1]);

    // The same record again, also twice within one batch, is stored once.
    const ScoreStore::NewScore dora = newScore(QStringLiteral("Training"), QStringLiteral("10-03-2009 10:00:00"),
                                               QStringLiteral("Dora"), {9});
    // bob and anna are known from the first batch, and dora appears twice in this one.
    std::optional<QList<qint64>> again = store->storeScores({bob, dora, dora, anna}, &error);
    QVERIFY2(again, qPrintable(error));
    // 0 marks a record already stored: bob here, then the second dora at index 2 and anna at index
    // 3. Only the first dora, at index 1, gets a new id, above kim's.
    QCOMPARE((*again)[0], qint64(0));
    QVERIFY((*again)[1] > (*ids)[2]);
    QCOMPARE((*again)[2], qint64(0));
    QCOMPARE((*again)[3], qint64(0));

    std::optional<QList<StoredScore>> training = store->loadScores(QStringLiteral("Training"), &error);
    QVERIFY2(training, qPrintable(error));
    QCOMPARE(training->size(), 3);
    // The test does not rely on the order loadScores returns. Sorted by id, the list is anna, bob,
    // dora.
    std::sort(training->begin(), training->end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    const StoredScore& first = training->at(0);
    QCOMPARE(first.id, (*ids)[0]);
    QCOMPARE(first.gameMode, QStringLiteral("Training"));
    QCOMPARE(first.entry.playerName, QStringLiteral("Zoë 東京 'Anna'"));
    // Anna's points {40, 60} come back as a score of 100.
    QCOMPARE(first.entry.score, 100);
    QCOMPARE(first.entry.date, QStringLiteral("07-03-2009 14:05:09"));
    // The record name comes from the start stamp: "07-03-2009 14:05:09" gives
    // "07032009140509.ats".
    QCOMPARE(first.entry.fileName, QStringLiteral("07032009140509.ats"));
    QCOMPARE(first.dateSeconds, TimestampToSeconds(first.entry.date));
    QVERIFY(first.entry.finished);
    // bob was made with finished set to false.
    QVERIFY(!training->at(1).entry.finished);
    QCOMPARE(training->at(2).entry.playerName, QStringLiteral("Dora"));

    std::optional<QList<StoredScore>> knockout = store->loadScores(QStringLiteral("Knockout"), &error);
    // Kim's points {0, 0} are expected back as a score of 2.
    QVERIFY(knockout && knockout->size() == 1 && knockout->first().entry.score == 2);
    // A mode with no scores gives an empty list, not an error; the optional is used unchecked.
    QVERIFY(store->loadScores(QStringLiteral("Reverse Training"), &error)->isEmpty());

    const std::optional<QHash<QString, ScoreStore::ModeState>> states = store->modeStates(&error);
    QVERIFY2(states, qPrintable(error));
    // Training holds anna, bob and dora, so its count is 3. Its highest id is dora's, again[1].
    // Knockout holds only kim.
    QCOMPARE(states->value(QStringLiteral("Training")), (ScoreStore::ModeState{3, (*again)[1]}));
    QCOMPARE(states->value(QStringLiteral("Knockout")), (ScoreStore::ModeState{1, (*ids)[2]}));
    QVERIFY(!states->contains(QStringLiteral("Reverse Training")));
}

void TestScoreStore::failedBatchStoresNothing()
{
    FRESH_DATABASE(url);
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));
    const ScoreStore::NewScore good = newScore(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                               QStringLiteral("Anna"), {5});
    ScoreStore::NewScore broken = newScore(QStringLiteral("Training"), QStringLiteral("08-03-2009 14:05:09"),
                                           QStringLiteral("Bob"), {6});
    broken.contentKey = QByteArray();  // NULL breaks the NOT NULL rule after the good row went in
    // The good score comes first in the batch, so the failure happens after a row was written.
    QVERIFY(!store->storeScores({good, broken}, &error));
    QVERIFY(!error.isEmpty());
    // The store rolls back the whole batch: not even the good row is left.
    QVERIFY(store->loadScores(QStringLiteral("Training"), &error)->isEmpty());
    // The store stays usable, and the good score can come again.
    const std::optional<QList<qint64>> ids = store->storeScores({good}, &error);
    QVERIFY2(ids && ids->first() > 0, qPrintable(error));
    QCOMPARE(store->loadScores(QStringLiteral("Training"), &error)->size(), 1);
}

// Uploads stored together share one transaction, but each is all or
// nothing: the one that fails is left out and the others are kept.
void TestScoreStore::failedUploadLeavesTheOthers()
{
    FRESH_DATABASE(url);
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));
    // The day sets both the stamp and the points, so each player's record here is distinct, except
    // Anna's, which is made twice with day 10.
    const auto score = [](const QString& player, int day) {
        return newScore(QStringLiteral("Training"), QStringLiteral("%1-03-2009 14:05:09").arg(day),
                        player, {day});
    };
    ScoreStore::NewScore broken = score(QStringLiteral("Carl"), 12);
    broken.contentKey = QByteArray();
    // Three uploads in one call; the second holds the broken score after Bob's.
    const std::optional<QList<ScoreStore::UploadOutcome>> outcomes = store->storeUploads(
        {{score(QStringLiteral("Anna"), 10)},
         {score(QStringLiteral("Bob"), 11), broken},
         {score(QStringLiteral("Dora"), 13), score(QStringLiteral("Anna"), 10)}},
        &error);
    QVERIFY2(outcomes, qPrintable(error));
    QCOMPARE(outcomes->size(), 3);
    QVERIFY(outcomes->at(0).ids && outcomes->at(0).ids->first() > 0);
    // The second upload fails as a whole, so Bob's good score is not kept either. That is why Bob
    // can be stored at the end.
    QVERIFY(!outcomes->at(1).ids);
    QVERIFY(!outcomes->at(1).error.isEmpty());
    // Dora is new; Anna's record came in the first upload of the same transaction.
    QVERIFY(outcomes->at(2).ids && outcomes->at(2).ids->at(0) > 0);
    // Anna's record from the first upload counts as known: its id is 0.
    QCOMPARE(outcomes->at(2).ids->at(1), 0);

    const std::optional<QList<StoredScore>> stored = store->loadScores(QStringLiteral("Training"), &error);
    QVERIFY2(stored, qPrintable(error));
    QStringList players;
    for (const StoredScore& score : *stored)
        players.append(score.entry.playerName);
    players.sort();
    // Anna appears once and Bob and Carl not at all.
    QCOMPARE(players, QStringList({"Anna", "Dora"}));
    // The transaction is over: the store takes the next uploads.
    QVERIFY2(store->storeScores({score(QStringLiteral("Bob"), 11)}, &error), qPrintable(error));
}

void TestScoreStore::reopenKeepsScores()
{
    FRESH_DATABASE(url);
    QString error;
    {
        std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
        QVERIFY2(store->open(&error), qPrintable(error));
        QVERIFY(store->storeScores({newScore(QStringLiteral("Reverse Training"), QStringLiteral("07-03-2009 14:05:09"),
                                             QStringLiteral("Anna"), {5})},
                                   &error));
    }
    {
        std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
        QVERIFY2(store->open(&error), qPrintable(error));  // the schema exists: nothing to migrate
        const auto scores = store->loadScores(QStringLiteral("Reverse Training"), &error);
        QVERIFY(scores && scores->size() == 1);
        QCOMPARE(scores->first().entry.playerName, QStringLiteral("Anna"));
    }
    QVariant value;
    // Reopening added no second version row.
    QVERIFY(execRaw(*url, QStringLiteral("SELECT COUNT(*) FROM schema_version"), &value));
    QCOMPARE(value.toInt(), 1);
    if (url->kind == DatabaseUrl::Kind::Sqlite) {
        // The store leaves a SQLite database in write-ahead logging mode.
        QVERIFY(execRaw(*url, QStringLiteral("PRAGMA journal_mode"), &value));
        QCOMPARE(value.toString().toLower(), QStringLiteral("wal"));
    }
    // A database written by a newer server is left alone.
    QVERIFY(execRaw(*url, QStringLiteral("INSERT INTO schema_version (version) VALUES (99)")));
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QVERIFY(!store->open(&error));
    QVERIFY2(error.contains(QLatin1String("99")), qPrintable(error));
}

// Hidden scores are read as hidden and still known as stored records;
// hiding one again changes nothing.
void TestScoreStore::hiddenScoresStayStored()
{
    FRESH_DATABASE(url);
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));
    const std::optional<QList<qint64>> ids = store->storeScores(
        {newScore(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"), {5}),
         newScore(QStringLiteral("Training"), QStringLiteral("08-03-2009 14:05:09"), QStringLiteral("Bob"), {6}),
         newScore(QStringLiteral("Knockout"), QStringLiteral("09-03-2009 14:05:09"), QStringLiteral("Carl"), {0})},
        &error);
    QVERIFY2(ids, qPrintable(error));
    const std::optional<qint64> before = store->hideChanges(&error);
    QVERIFY2(before, qPrintable(error));
    // One HiddenScore, made of Bob's id and a reason. The call returns the new count of hide
    // changes.
    const std::optional<qint64> hidden =
        store->hideScores({{ids->at(1), QStringLiteral("Player name longer than 40 characters")}},
                          QStringLiteral("upload rules"), &error);
    QVERIFY2(hidden, qPrintable(error));
    // One change counts once: the count goes up by exactly 1.
    QCOMPARE(*hidden, *before + 1);
    // Hiding it again changes nothing, and counts no change.
    QCOMPARE(store->hideScores({{ids->at(1), QStringLiteral("again")}}, QStringLiteral("upload rules"), &error),
             hidden);

    QList<std::pair<QString, bool>> read;
    // readScores still yields hidden scores, with their flag set. loadScores below leaves them
    // out.
    QVERIFY2(store->readScores(
                 QStringLiteral("Training"),
                 [&read](StoredScore&& score, bool hidden) { read.append({score.entry.playerName, hidden}); }, &error),
             qPrintable(error));
    std::sort(read.begin(), read.end());
    QCOMPARE(read, (QList<std::pair<QString, bool>>{{QStringLiteral("Anna"), false}, {QStringLiteral("Bob"), true}}));
    const std::optional<QList<StoredScore>> listed = store->loadScores(QStringLiteral("Training"), &error);
    QVERIFY(listed && listed->size() == 1 && listed->first().entry.playerName == QLatin1String("Anna"));
    // All three content keys remain, Bob's hidden one and Carl's Knockout one included. That is
    // why Bob's record is known again below.
    QCOMPARE(store->loadContentKeys(&error)->size(), 3);

    const std::optional<QHash<QString, ScoreStore::ModeState>> states = store->modeStates(&error);
    QVERIFY2(states, qPrintable(error));
    // The hidden Bob still counts in Training's state: the count is 2 and the highest id is his.
    QCOMPARE(states->value(QStringLiteral("Training")), (ScoreStore::ModeState{2, ids->at(1)}));
    QCOMPARE(states->value(QStringLiteral("Knockout")), (ScoreStore::ModeState{1, ids->at(2)}));
    QVariant reason;
    QVERIFY(execRaw(*url, QStringLiteral("SELECT reason FROM hidden_scores"), &reason));
    QCOMPARE(reason.toString(), QStringLiteral("Player name longer than 40 characters"));
    // The record is still a stored one.
    const std::optional<QList<qint64>> again = store->storeScores(
        {newScore(QStringLiteral("Training"), QStringLiteral("08-03-2009 14:05:09"), QStringLiteral("Bob"), {6})}, &error);
    // An id of 0 means already stored, not stored anew.
    QVERIFY(again && again->first() == 0);
}

// Hiding and showing again a score or a player: each change logged with its
// reason and actor and counted once, so a hide undone again is still seen;
// the tables' reading leaves out what is hidden.
void TestScoreStore::moderationIsLoggedAndCounted()
{
    FRESH_DATABASE(url);
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    std::unique_ptr<ModerationStore> moderation = CreateSqlModerationStore(*url);
    QString error;
    QVERIFY2(store->open(&error) && moderation->open(&error), qPrintable(error));
    const std::optional<QList<qint64>> ids = store->storeScores(
        {newScore(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"), QStringLiteral("Anna"), {5}),
         newScore(QStringLiteral("Knockout"), QStringLiteral("08-03-2009 14:05:09"), QStringLiteral("Anna"), {0}),
         newScore(QStringLiteral("Training"), QStringLiteral("09-03-2009 14:05:09"), QStringLiteral("Bob"), {6})},
        &error);
    QVERIFY2(ids, qPrintable(error));
    // Calls value() on the loaded list, so a load that fails throws instead of giving an empty
    // list.
    auto listed = [&](const QString& mode) {
        QStringList players;
        const std::optional<QList<StoredScore>> scores = store->loadScores(mode, &error);
        for (const StoredScore& score : scores.value())
            players.append(score.entry.playerName);
        players.sort();
        return players;
    };
    using Change = ModerationStore::Change;
    // The baseline for the change counts below, since the store's own counter need not start at 0.
    const qint64 start = store->hideChanges(&error).value();

    // ids->at(2) is Bob's Training score.
    QCOMPARE(moderation->hideScore(ids->at(2), QStringLiteral("impossible run"), QStringLiteral("mod"), &error),
             Change::Done);
    QCOMPARE(moderation->hideScore(ids->at(2), QStringLiteral("again"), QStringLiteral("mod"), &error),
             Change::AlreadyThus);
    // An id that names no score gives NotFound.
    QCOMPARE(moderation->hideScore(999999, QStringLiteral("none"), QStringLiteral("mod"), &error), Change::NotFound);
    QCOMPARE(listed(QStringLiteral("Training")), QStringList{QStringLiteral("Anna")});
    QCOMPARE(moderation->unhideScore(ids->at(2), QStringLiteral("appeal upheld"), QStringLiteral("mod"), &error),
             Change::Done);
    QCOMPARE(moderation->unhideScore(ids->at(2), QStringLiteral("again"), QStringLiteral("mod"), &error),
             Change::AlreadyThus);
    QCOMPARE(listed(QStringLiteral("Training")), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob")}));
    // A hide and its undoing leave the tables as they were, but are two changes.
    QCOMPARE(store->hideChanges(&error), start + 2);

    QCOMPARE(moderation->hidePlayer(QStringLiteral("Anna"), QStringLiteral("cheats"), QStringLiteral("mod"), &error),
             Change::Done);
    QCOMPARE(moderation->hidePlayer(QStringLiteral("Anna"), QStringLiteral("cheats"), QStringLiteral("mod"), &error),
             Change::AlreadyThus);
    QCOMPARE(listed(QStringLiteral("Training")), QStringList{QStringLiteral("Bob")});
    QVERIFY(listed(QStringLiteral("Knockout")).isEmpty());
    // hiddenPlayers comes from the score store, while the hide was made through the moderation
    // store on the same database.
    QCOMPARE(store->hiddenPlayers(&error), (QSet<QString>{QStringLiteral("Anna")}));
    const auto hidden = moderation->playerHidden(QStringLiteral("Anna"), &error);
    QVERIFY2(hidden && *hidden, qPrintable(error));
    QCOMPARE((*hidden)->reason, QStringLiteral("cheats"));
    // Her scores stay stored, and her new ones are read as hidden too.
    QCOMPARE(moderation->playerScores(QStringLiteral("Anna"), &error)->size(), 2);
    // A score of a hidden player is still stored. listed() below shows it is held back from the
    // tables.
    QVERIFY(store->storeScores({newScore(QStringLiteral("Training"), QStringLiteral("10-03-2009 14:05:09"),
                                         QStringLiteral("Anna"), {7})},
                               &error));
    QCOMPARE(listed(QStringLiteral("Training")), QStringList{QStringLiteral("Bob")});
    QCOMPARE(moderation->unhidePlayer(QStringLiteral("Anna"), QStringLiteral("served"), QStringLiteral("mod"), &error),
             Change::Done);
    QCOMPARE(moderation->unhidePlayer(QStringLiteral("Anna"), QStringLiteral("served"), QStringLiteral("mod"), &error),
             Change::AlreadyThus);
    // Anna is back with her two Training scores: the first one and the one stored while she was
    // hidden.
    QCOMPARE(listed(QStringLiteral("Training")),
             (QStringList{QStringLiteral("Anna"), QStringLiteral("Anna"), QStringLiteral("Bob")}));
    // Two score changes and two player changes since start.
    QCOMPARE(store->hideChanges(&error), start + 4);

    // Asks for up to 10 entries, newest first. Only the four Done changes appear, so AlreadyThus
    // and NotFound calls leave nothing in the log.
    const std::optional<QList<ModerationStore::LogEntry>> log = moderation->moderationLog(10, &error);
    QVERIFY2(log, qPrintable(error));
    QStringList lines;
    for (const ModerationStore::LogEntry& entry : *log) {
        // at is in seconds since the epoch and must lie within ten minutes of now.
        QVERIFY(qAbs(entry.at - QDateTime::currentSecsSinceEpoch()) < 600);
        lines.append(entry.action + QLatin1Char(' ') + entry.target + QStringLiteral(": ") + entry.reason
                     + QStringLiteral(" (") + entry.actor + QLatin1Char(')'));
    }
    QCOMPARE(lines, (QStringList{QStringLiteral("unhide player Anna: served (mod)"),
                                 QStringLiteral("hide player Anna: cheats (mod)"),
                                 QStringLiteral("unhide score %1: appeal upheld (mod)").arg(ids->at(2)),
                                 QStringLiteral("hide score %1: impossible run (mod)").arg(ids->at(2))}));
    // The limit caps the number of entries returned.
    QCOMPARE(moderation->moderationLog(1, &error)->size(), 1);
}

// A database of the first schema, as the first servers made it, is taken on.
void TestScoreStore::migratesTheFirstSchema()
{
    FRESH_DATABASE(url);
    // No store has opened this database yet, and the store is what makes the folder. The raw
    // connection needs the folder to exist before it can make the file.
    if (url->kind == DatabaseUrl::Kind::Sqlite)
        QDir().mkpath(QFileInfo(url->path).absolutePath());
    // Each backend has its own form of an auto-numbered key, so the old table is built in the
    // row's dialect.
    const QString id = url->kind == DatabaseUrl::Kind::Sqlite ? QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT")
                                                              : QStringLiteral("id BIGSERIAL PRIMARY KEY");
    QVERIFY(execRaw(*url, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")));
    QVERIFY(execRaw(*url, QStringLiteral("INSERT INTO schema_version (version) VALUES (1)")));
    QVERIFY(execRaw(*url, QStringLiteral("CREATE TABLE scores (%1, content_key VARCHAR(64) NOT NULL UNIQUE, "
                                         "game_mode TEXT NOT NULL, record_name TEXT NOT NULL, player TEXT NOT NULL, "
                                         "stamp TEXT NOT NULL, stamp_seconds BIGINT, score INTEGER NOT NULL, "
                                         "finished INTEGER NOT NULL, uploaded_at BIGINT NOT NULL)")
                                .arg(id)));
    // The old row has NULL stamp_seconds and a 64-character key that fits the old VARCHAR(64)
    // column.
    QVERIFY(execRaw(*url, QStringLiteral("INSERT INTO scores (content_key, game_mode, record_name, player, stamp, "
                                         "stamp_seconds, score, finished, uploaded_at) VALUES ('%1', 'Training', "
                                         "'07032009140509.ats', 'Anna', '07-03-2009 14:05:09', NULL, 5, 1, 1)")
                                .arg(QString(64, QLatin1Char('a')))));
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(*url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));
    QVariant version;
    QVERIFY(execRaw(*url, QStringLiteral("SELECT MAX(version) FROM schema_version"), &version));
    // Opening brought the database up to ScoreSchemaVersion.
    QCOMPARE(version.toInt(), ScoreSchemaVersion);
    const std::optional<QList<StoredScore>> scores = store->loadScores(QStringLiteral("Training"), &error);
    QVERIFY2(scores && scores->size() == 1, qPrintable(error));
    // The migrated row can be hidden and then drops out of loadScores, so moderation works on the
    // upgraded database.
    QVERIFY2(store->hideScores({{scores->first().id, QStringLiteral("test")}}, QStringLiteral("test"), &error),
             qPrintable(error));
    QVERIFY(store->loadScores(QStringLiteral("Training"), &error)->isEmpty());
}

// A SQLite store whose file goes away (or is swapped for another) says so;
// what it would store then is lost to the next start.
void TestScoreStore::noticesItsFileRemovedOrReplaced()
{
    // A folder of its own under m_dir, outside the store_test_ numbering.
    const QString folder = m_dir.filePath(QStringLiteral("file_identity"));
    DatabaseUrl url;
    url.kind = DatabaseUrl::Kind::Sqlite;
    url.path = folder + QStringLiteral("/scores.db");
    std::unique_ptr<ScoreStore> store = CreateSqlScoreStore(url);
    QString error;
    QVERIFY2(store->open(&error), qPrintable(error));
    QVERIFY(store->storeScores({newScore(QStringLiteral("Training"), QStringLiteral("07-03-2009 14:05:09"),
                                         QStringLiteral("Anna"), {5})},
                               &error));
    // No problem while the file the store opened is still in place.
    QCOMPARE(store->fileProblem(), std::nullopt);
    // A copy is kept so that a file with the same content can later be put back at the path.
    QVERIFY(QFile::copy(url.path, url.path + QStringLiteral(".copy")));
    QVERIFY(QFile::remove(url.path));
    // Removal is noticed and reported with the path.
    QCOMPARE(store->fileProblem(), std::optional<QString>(QStringLiteral("the database file %1 was removed").arg(url.path)));
    // The file back at the path holds the same content but is another file, and it is reported as
    // replaced. The check therefore does not go by content.
    QVERIFY(QFile::rename(url.path + QStringLiteral(".copy"), url.path));
    QCOMPARE(store->fileProblem(),
             std::optional<QString>(QStringLiteral("the database file %1 was replaced").arg(url.path)));
}

QTEST_GUILESS_MAIN(TestScoreStore)
#include "test_score_store.moc"
