// The upload pipeline of the score service (check, store, publish, answer)
// on a store kept in memory, which a test can hold and make fail.

#include "score_service.h"
#include "upload_pipeline/uploads_in_hand.h"
#include "upload_reader.h"

#include "upload_fixtures.h"

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace {

// What a test sees of the store, shared with the store the service owns.
struct StoreControl
{
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;  // storeUploads() waits while set
    bool held = false;     // a storeUploads() call is waiting
    QSet<QString> failingPlayers;  // an upload with a score of theirs fails
    QList<int> transactionSizes;   // uploads per storeUploads() call
};

class MemoryStore final : public ScoreStore
{
public:
    explicit MemoryStore(std::shared_ptr<StoreControl> control)
        : m_control(std::move(control))
    {
    }

    bool open(QString*) override { return true; }
    bool readScores(const QString& gameMode, const EachScore& each, QString*) override
    {
        for (const StoredScore& score : std::as_const(m_rows)) {
            if (score.gameMode == gameMode)
                each(StoredScore(score), m_hidden.contains(score.id));
        }
        return true;
    }
    bool readContentKeys(const EachKey& each, QString*) override
    {
        for (const QByteArray& key : std::as_const(m_keys))
            each(key);
        return true;
    }
    std::optional<QHash<QString, ModeState>> modeStates(QString*) override
    {
        QHash<QString, ModeState> states;
        for (const StoredScore& score : std::as_const(m_rows)) {
            ModeState& state = states[score.gameMode];
            ++state.count;
            state.maxId = std::max(state.maxId, score.id);
        }
        return states;
    }
    std::optional<qint64> hideChanges(QString*) override { return m_hideChanges; }
    std::optional<QSet<QString>> hiddenPlayers(QString*) override { return QSet<QString>(); }
    std::optional<qint64> hideScores(const QList<HiddenScore>& scores, const QString&, QString*) override
    {
        for (const HiddenScore& score : scores)
            m_hidden.insert(score.id);
        return ++m_hideChanges;
    }

    std::optional<QList<UploadOutcome>> storeUploads(const QList<QList<NewScore>>& uploads, QString*) override
    {
        std::unique_lock lock(m_control->mutex);
        m_control->held = m_control->holding;
        m_control->changed.notify_all();
        m_control->changed.wait(lock, [this] { return !m_control->holding; });
        m_control->held = false;
        m_control->transactionSizes.append(int(uploads.size()));
        QList<UploadOutcome> outcomes;
        for (const QList<NewScore>& scores : uploads) {
            UploadOutcome outcome;
            const bool fails = std::any_of(scores.begin(), scores.end(), [this](const NewScore& score) {
                return m_control->failingPlayers.contains(score.entry.playerName);
            });
            if (fails) {
                outcome.error = QStringLiteral("the disk is on fire");
            } else {
                QList<qint64> ids;
                for (const NewScore& score : scores) {
                    if (m_keys.contains(score.contentKey)) {
                        ids.append(0);
                        continue;
                    }
                    m_keys.insert(score.contentKey);
                    m_rows.append({++m_lastId, score.gameMode, score.entry, score.dateSeconds});
                    ids.append(m_lastId);
                }
                outcome.ids = ids;
            }
            outcomes.append(outcome);
        }
        return outcomes;
    }

private:
    std::shared_ptr<StoreControl> m_control;
    QList<StoredScore> m_rows;
    QSet<QByteArray> m_keys;
    QSet<qint64> m_hidden;
    qint64 m_hideChanges = 0;
    qint64 m_lastId = 0;
};

QByteArray record(const QString& player, int second, int points = 5)
{
    const QString started = QStringLiteral("07-03-2009 14:05:%1").arg(second, 2, 10, QLatin1Char('0'));
    return Upload::record(QStringLiteral("Training"), started, player, {points});
}

// Submits uploads and keeps what they are answered, and which players the
// tables held at the moment of each answer.
class Uploader
{
public:
    explicit Uploader(ScoreService& service)
        : m_service(service)
    {
    }

    void submit(const QString& name, const QByteArray& body)
    {
        auto owned = std::make_shared<QByteArray>(body);
        ScoreService::UploadJob job;
        job.body = QByteArrayView(*owned);
        job.keepAlive = owned;
        job.client = name;
        job.done = [this, name](UploadResult result) {
            std::lock_guard lock(m_mutex);
            m_results[name] = result;
            m_playersAtAnswer[name] = m_players;
        };
        m_service.submitUpload(std::move(job));
    }

    // Called by the service with every new set of tables.
    void published(const std::shared_ptr<const PublishedTables>& tables)
    {
        QSet<QString> players;
        for (const auto& table : tables->tables) {
            for (qsizetype i = 0; i < table->size(); ++i)
                players.insert(table->entry(i).playerName);
        }
        std::lock_guard lock(m_mutex);
        m_players = players;
    }

    UploadResult result(const QString& name)
    {
        std::lock_guard lock(m_mutex);
        return m_results.at(name);
    }
    bool answered(const QString& name)
    {
        std::lock_guard lock(m_mutex);
        return m_results.count(name) != 0;
    }
    QSet<QString> playersAtAnswer(const QString& name)
    {
        std::lock_guard lock(m_mutex);
        return m_playersAtAnswer.at(name);
    }

private:
    ScoreService& m_service;
    std::mutex m_mutex;
    std::map<QString, UploadResult> m_results;
    std::map<QString, QSet<QString>> m_playersAtAnswer;
    QSet<QString> m_players;
};

// Makes the store's next transaction wait until releaseStore().
void holdStore(StoreControl& control)
{
    std::lock_guard lock(control.mutex);
    control.holding = true;
}

// Whether a storeUploads() call came to wait within ten seconds (it does not
// when the upload that should reach the store was refused on the way).
bool waitUntilHeld(StoreControl& control)
{
    std::unique_lock lock(control.mutex);
    return control.changed.wait_for(lock, std::chrono::seconds(10), [&control] { return control.held; });
}

// The most a test waits for the service to answer what it has in hand.
constexpr std::chrono::seconds IdleWait(30);

void releaseStore(StoreControl& control)
{
    {
        std::lock_guard lock(control.mutex);
        control.holding = false;
    }
    control.changed.notify_all();
}

// Lets the store go and stops the service when a test ends, however it
// ends: a failed check must not leave the writer waiting for ever.
struct StopAtEnd
{
    StoreControl& control;
    ScoreService& service;
    ~StopAtEnd()
    {
        releaseStore(control);
        service.stop();
    }
};

} // namespace

class TestScoreService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uploadsStoredTogetherAreAnsweredEachOnItsOwn();
    void fullQueueAnswersBusy();
    void uploadsInHandLimits_data();
    void uploadsInHandLimits();
};

// Uploads checked while the store is busy go into one transaction; each is
// answered for itself (a failing one fails alone, one with nothing new needs
// no store), and only once the tables hold what it stored.
void TestScoreService::uploadsStoredTogetherAreAnsweredEachOnItsOwn()
{
    auto control = std::make_shared<StoreControl>();
    control->failingPlayers = {QStringLiteral("Faye")};
    Uploader* uploader = nullptr;
    ScoreService service(std::make_unique<MemoryStore>(control), 3600,
                         [&uploader](std::shared_ptr<const PublishedTables> tables) {
                             if (uploader)
                                 uploader->published(tables);
                         });
    Uploader client(service);
    uploader = &client;
    const StopAtEnd stopAtEnd{*control, service};
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));

    holdStore(*control);
    client.submit(QStringLiteral("first"), Upload::formBody(Upload::text({record(QStringLiteral("Anna"), 1)})));
    QVERIFY2(waitUntilHeld(*control), "the first upload reached the store within 10 s");
    // While the first upload is being stored, the others queue behind it.
    client.submit(QStringLiteral("new"), Upload::formBody(Upload::text({record(QStringLiteral("Bob"), 2)})));
    client.submit(QStringLiteral("not a form"), "uploaddata=%zz");
    client.submit(QStringLiteral("known"), Upload::formBody(Upload::text({record(QStringLiteral("Anna"), 1)})));
    client.submit(QStringLiteral("failing"), Upload::formBody(Upload::text(
                                                 {record(QStringLiteral("Carl"), 3), record(QStringLiteral("Faye"), 4)})));
    client.submit(QStringLiteral("new and repeated"),
                  Upload::formBody(Upload::text({record(QStringLiteral("Dora"), 5), record(QStringLiteral("Bob"), 2),
                                                 record(QStringLiteral("Dora"), 5)})));
    // The checker is done with them all before the store is let go.
    QTRY_COMPARE_WITH_TIMEOUT(service.checkedWaiting(), 5, 10000);
    releaseStore(*control);
    QVERIFY2(service.waitUntilIdle(IdleWait), "every upload was answered within 30 s");

    QCOMPARE(control->transactionSizes.first(), 1);
    // The four uploads with scores not yet stored when they were read, in one
    // transaction ("known" repeats the first, which was still being stored).
    QCOMPARE(control->transactionSizes.mid(1), QList<int>({4}));

    const UploadResult first = client.result(QStringLiteral("first"));
    QCOMPARE(first.status, UploadResult::Status::Completed);
    QCOMPARE(first.summary.stored, 1);

    const UploadResult added = client.result(QStringLiteral("new"));
    QCOMPARE(added.status, UploadResult::Status::Completed);
    QCOMPARE(added.summary.stored, 1);

    QCOMPARE(client.result(QStringLiteral("not a form")).status, UploadResult::Status::Malformed);

    const UploadResult known = client.result(QStringLiteral("known"));
    QCOMPARE(known.status, UploadResult::Status::Completed);
    QCOMPARE(known.summary.stored, 0);
    QCOMPARE(known.summary.known, 1);

    const UploadResult failing = client.result(QStringLiteral("failing"));
    QCOMPARE(failing.status, UploadResult::Status::StoreFailed);

    // Bob's record came in "new", stored in the same transaction; Dora's twice in this one.
    const UploadResult mixed = client.result(QStringLiteral("new and repeated"));
    QCOMPARE(mixed.status, UploadResult::Status::Completed);
    QCOMPARE(mixed.summary.received, 3);
    QCOMPARE(mixed.summary.stored, 1);
    QCOMPARE(mixed.summary.known, 2);

    // Each upload was answered with its scores already in the tables, and
    // nothing of the failed one ever got there.
    QVERIFY(client.playersAtAnswer(QStringLiteral("first")).contains(QStringLiteral("Anna")));
    QVERIFY(client.playersAtAnswer(QStringLiteral("new")).contains(QStringLiteral("Bob")));
    QVERIFY(client.playersAtAnswer(QStringLiteral("new and repeated")).contains(QStringLiteral("Dora")));
    const QSet<QString> last = client.playersAtAnswer(QStringLiteral("new and repeated"));
    QVERIFY(!last.contains(QStringLiteral("Carl")));
    QVERIFY(!last.contains(QStringLiteral("Faye")));
}

// Uploads in hand are limited: past the limit an upload is answered Busy at
// once, and the ones taken are all answered when the store moves again.
void TestScoreService::fullQueueAnswersBusy()
{
    auto control = std::make_shared<StoreControl>();
    ScoreService service(std::make_unique<MemoryStore>(control), 3600, [](auto) {});
    Uploader client(service);
    const StopAtEnd stopAtEnd{*control, service};
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));

    holdStore(*control);
    client.submit(QStringLiteral("0"), Upload::formBody(Upload::text({record(QStringLiteral("Anna"), 0)})));
    QVERIFY2(waitUntilHeld(*control), "the first upload reached the store within 10 s");
    const QByteArray body = Upload::formBody(Upload::text({record(QStringLiteral("Bob"), 1)}));
    for (int i = 1; i < ScoreService::MaxPendingUploads; ++i)
        client.submit(QString::number(i), body);
    for (int i = 0; i < ScoreService::MaxPendingUploads; ++i)
        QVERIFY(!client.answered(QString::number(i)));

    client.submit(QStringLiteral("one too many"), body);
    QVERIFY(client.answered(QStringLiteral("one too many")));
    QCOMPARE(client.result(QStringLiteral("one too many")).status, UploadResult::Status::Busy);

    releaseStore(*control);
    QVERIFY2(service.waitUntilIdle(IdleWait), "every upload was answered within 30 s");
    for (int i = 0; i < ScoreService::MaxPendingUploads; ++i)
        QCOMPARE(client.result(QString::number(i)).status, UploadResult::Status::Completed);
    QCOMPARE(client.result(QStringLiteral("1")).summary.stored + client.result(QStringLiteral("2")).summary.stored, 1);
}

void TestScoreService::uploadsInHandLimits_data()
{
    // Limits of 3 uploads and 100 waiting bytes. `waiting`: bodies taken and
    // not yet checked; `checking`: bodies the checker has taken.
    QTest::addColumn<QList<int>>("waiting");
    QTest::addColumn<QList<int>>("checking");
    QTest::addColumn<int>("answered");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("body");
    QTest::addColumn<bool>("taken");
    QTest::newRow("nothing in hand, a body over the byte limit")
        << QList<int>{} << QList<int>{} << 0 << false << 150 << true;
    QTest::newRow("a body that fits beside a waiting one")
        << QList<int>{60} << QList<int>{} << 0 << false << 40 << true;
    QTest::newRow("a body past the byte limit beside a waiting one")
        << QList<int>{60} << QList<int>{} << 0 << false << 41 << false;
    QTest::newRow("an empty body waits, a body over the byte limit")
        << QList<int>{0} << QList<int>{} << 0 << false << 150 << false;
    QTest::newRow("bodies being checked do not count")
        << QList<int>{} << QList<int>{60, 60} << 0 << false << 100 << true;
    QTest::newRow("three uploads in hand")
        << QList<int>{1} << QList<int>{1, 1} << 0 << false << 1 << false;
    QTest::newRow("one of three answered")
        << QList<int>{} << QList<int>{1, 1, 1} << 1 << false << 1 << true;
    QTest::newRow("closed")
        << QList<int>{} << QList<int>{} << 0 << true << 1 << false;
}

// Uploads are taken into hand only within both limits; the byte limit counts
// only the bodies that wait to be checked, and lets one body of any size in
// when none waits.
void TestScoreService::uploadsInHandLimits()
{
    QFETCH(QList<int>, waiting);
    QFETCH(QList<int>, checking);
    QFETCH(int, answered);
    QFETCH(bool, closed);
    QFETCH(int, body);
    QFETCH(bool, taken);
    UploadsInHand inHand(3, 100);
    for (int bytes : std::as_const(checking)) {
        QVERIFY(inHand.take(bytes));
        inHand.checkingStarted(bytes);
    }
    for (int bytes : std::as_const(waiting))
        QVERIFY(inHand.take(bytes));
    inHand.answered(answered);
    if (closed)
        inHand.close();
    QCOMPARE(inHand.take(body), taken);
}

QTEST_GUILESS_MAIN(TestScoreService)
#include "test_score_service.moc"
