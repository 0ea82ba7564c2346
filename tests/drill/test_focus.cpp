// Focus games through the engine: the names come from the player's boxes,
// every Training and Focus answer moves them, they are kept per player in
// the data root and rebuilt from the records when they are missing.
#include "drill/focus_store.h"
#include "midi/sound_answer.h"
#include "scores_local/score_scan.h"
#include "support/engine_fixture.h"
#include "support/record_fixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace BassLayout;

namespace {

// The boxes as the rules say, kept by the test from the answers it gives.
struct ExpectedBox
{
    int box = 1;
    QDate due;
};

void expectAnswer(QMap<QString, ExpectedBox>& boxes, const QString& name, bool quick, QDate day)
{
    const auto found = boxes.constFind(name);
    if (!quick)
        boxes[name] = {1, day.addDays(1)};
    else if (found == boxes.cend())
        boxes[name] = {2, day.addDays(2)};
    else if (found->due <= day) {
        const int box = std::min(found->box + 1, 5);
        boxes[name] = {box, day.addDays(1 << (box - 1))};
    }
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }
    QString root() const { return f->engine->dataRoot(); }

    int nearestInPlay(const QString& name)
    {
        return ButtonSounds::nearestNamed(name, [this](int i) { return e().buttonEnabled(i); });
    }

    // Answers the round on the screen: quickly (1 s), slowly (5 s) or not at
    // all (the round runs out); each answer a few seconds after the last.
    void answer(char how)
    {
        f->wallClock.time = f->wallClock.time.addSecs(4);
        if (how == 'm') {
            f->ticks(100);
            return;
        }
        f->clock.advanceSeconds(how == 'q' ? 1.0 : 5.0);
        e().clickButton(nearestInPlay(e().AskedName()));
        f->ticks(1);
    }

    QJsonObject players() const
    {
        QFile file(FocusStore::filePath(root()));
        return file.open(QIODevice::ReadOnly)
                   ? QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("players")).toObject()
                   : QJsonObject();
    }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void gameAsksTheNamesOfTheBoxes()
    {
        // Kept boxes: two names due today, one slow, one known.
        FocusSchedule kept(f->wallClock);
        const QDate today = f->wallClock.time.date();
        kept.recordAnswer(QStringLiteral("Bbm"), std::nullopt, today.addDays(-1));   // box 1, due
        kept.recordAnswer(QStringLiteral("E"), 1.0, today.addDays(-2));              // box 2, due
        kept.recordAnswer(QStringLiteral("F#7"), 6.0, today);                        // slow
        kept.recordAnswer(QStringLiteral("C"), 1.0, today);                          // known
        QVERIFY(FocusStore::save(root(), QStringLiteral("Ada"), kept));

        e().chooseDifficulty(3);  // Easy (48): E, Bbm and C in play, F#7 not
        e().chooseGameMode(GameMode::Focus);
        e().start();
        const QStringList names = e().focusNames();
        QCOMPARE(names.size(), 25);
        QCOMPARE(names.mid(0, 2), (QStringList{"Bbm", "E"}));
        QVERIFY(!names.contains(QStringLiteral("F#7")));
        QCOMPARE(names.count(QStringLiteral("C")), 0);  // 44 names in play: the known one waits
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 25);

        // The rounds ask them in that order, as Training asks a name.
        f->ticks(100);
        for (int round = 0; round < 25; ++round) {
            QCOMPARE(e().AskedName(), names[round]);
            QCOMPARE(e().chordText(), names[round]);
            QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: %1").arg(25 - round));
            answer('q');
        }
        QVERIFY(e().startEnabled());
        QVERIFY(QFileInfo(e().recordPath()).absolutePath().endsWith(QStringLiteral("/Focus")));
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")).size(), 25);
        QCOMPARE(ScanGameMode(root(), GameMode::Focus).entries.size(), 1);  // ranked at home
    }

    void answersMoveTheBoxesAndAreKept()
    {
        f->startAndCountDown(GameMode::Training, 29);  // "C"
        f->clock.advanceSeconds(1.0);
        e().clickButton(29);
        QCOMPARE(e().focusSchedule()->box(QStringLiteral("C")), 2);
        f->random.pushButton(67);  // "Bbm"
        f->ticks(1);
        QCOMPARE(e().AskedName(), QStringLiteral("Bbm"));
        f->random.pushButton(30);  // "G", after Bbm runs out
        f->ticks(100);
        QCOMPARE(e().focusSchedule()->box(QStringLiteral("Bbm")), 1);
        QCOMPARE(e().AskedName(), QStringLiteral("G"));
        f->clock.advanceSeconds(5.0);  // slowly
        e().clickButton(30);
        QCOMPARE(e().focusSchedule()->box(QStringLiteral("G")), 1);
        QCOMPARE(e().focusSchedule()->state(QStringLiteral("G"))->recent, QList<double>{5.0});
        e().stop();

        // Kept after every answer, under the player's name.
        const FocusSchedule kept = FocusSchedule::fromJson(players().value(QStringLiteral("Ada")).toObject(),
                                                           f->wallClock);
        QCOMPARE(kept, *e().focusSchedule());
        QCOMPARE(kept.metNames(), (QStringList{"Bbm", "C", "G"}));

        // Ear Training, Knockout and Reverse Training answers leave them alone.
        e().setSoundAudible(true);
        f->startAndCountDown(GameMode::EarTraining, 31);  // "D"
        answer('q');
        e().stop();
        QVERIFY(!players().value(QStringLiteral("Ada")).toObject().contains(QStringLiteral("D")));
    }

    void playersKeepTheirOwnBoxesInOneFile_data()
    {
        QTest::addColumn<QString>("player");
        QTest::newRow("plain") << "Bo";
        QTest::newRow("path in the name") << "../../outside/x";
        QTest::newRow("slashes and dots") << "a/b\\c/..";
        QTest::newRow("empty") << "";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë & Co");
    }
    void playersKeepTheirOwnBoxesInOneFile()
    {
        QFETCH(QString, player);
        // The data root inside an empty folder, to see that nothing lands beside it.
        e().setDataRoot(f->dataRoot.filePath(QStringLiteral("data")));
        f->startAndCountDown(GameMode::Training, 29);
        answer('q');
        e().stop();
        e().setPlayerName(player);
        f->wallClock.time = f->wallClock.time.addSecs(60);
        f->startAndCountDown(GameMode::Focus, 0);
        for (int round = 0; round < 3; ++round)
            answer('q');
        e().stop();

        const QJsonObject kept = players();
        QCOMPARE(kept.keys().size(), 2);
        QCOMPARE(kept.value(QStringLiteral("Ada")).toObject().keys(), QStringList{"C"});
        QCOMPARE(kept.value(player).toObject().keys().size(), 3);
        // Nothing besides the one file and the mode folders: no name made a path.
        QStringList files;
        QDirIterator it(f->dataRoot.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QStringLiteral(".ats")))
                files << QDir(f->dataRoot.path()).relativeFilePath(path);
        }
        QCOMPARE(files, QStringList{QStringLiteral("data/") + QString::fromLatin1(FocusStore::FileName)});
    }

    void boxesThatCannotBeKeptAreToldInFocusOnly_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("told");
        QTest::newRow("focus") << int(GameMode::Focus) << true;
        QTest::newRow("training") << int(GameMode::Training) << false;
    }
    void boxesThatCannotBeKeptAreToldInFocusOnly()
    {
        QFETCH(int, mode);
        QFETCH(bool, told);
        // A data root that is a regular file: nothing can be written under it.
        const QString blocker = f->dataRoot.filePath(QStringLiteral("file"));
        Fixture::writeFile(blocker, "x");
        e().setDataRoot(blocker);
        e().chooseGameMode(mode);
        e().start();
        QVERIFY(e().gameRunning());
        QCOMPARE(e().logText().contains(QStringLiteral("(Focus boxes not kept: ")), told);
        QCOMPARE(e().logText().count(QStringLiteral("Focus boxes")), told ? 1 : 0);
        f->ticks(100);
        f->clock.advanceSeconds(1.0);
        e().clickButton(nearestInPlay(e().AskedName()));
        QVERIFY(e().focusSchedule()->box(e().focusSchedule()->metNames().value(0)) > 0);  // kept in memory
    }

    void boxesRebuiltFromTheRecords()
    {
        // A week of Training and Focus games kept along the way, and one of
        // another player's.
        for (int day = 0; day < 7; ++day) {
            f->wallClock.time = QDateTime(QDate(2026, 3, 2 + day), QTime(19, 0));
            e().chooseGameMode(day % 2 ? GameMode::Focus : GameMode::Training);
            e().start();
            f->ticks(100);
            for (int round = 0; round < 25; ++round)
                answer("qqsqmqq"[(round + day) % 7]);
            QVERIFY(e().startEnabled());
        }
        e().setPlayerName(QStringLiteral("Bo"));
        f->startAndCountDown(GameMode::Training, 29);
        answer('m');
        e().stop();
        e().setPlayerName(QStringLiteral("Ada"));

        const FocusSchedule kept = FocusStore::read(root(), QStringLiteral("Ada"), f->wallClock);
        QCOMPARE(kept.metNames().size() > 10, true);
        // All-miss games left in NoScore by the local scan still count.
        ScanGameMode(root(), GameMode::Training);
        ScanGameMode(root(), GameMode::Focus);

        QVERIFY(QFile::remove(FocusStore::filePath(root())));
        bool rebuilt = false;
        QCOMPARE(FocusStore::read(root(), QStringLiteral("Ada"), f->wallClock, &rebuilt), kept);
        QVERIFY(rebuilt);
        QVERIFY(!QFileInfo::exists(FocusStore::filePath(root())));  // read() only reads

        // A game start rebuilds and keeps them; a damaged file counts as missing.
        f->wallClock.time = f->wallClock.time.addDays(1);
        e().chooseGameMode(GameMode::Focus);
        e().start();
        QCOMPARE(*e().focusSchedule(), kept);
        e().stop();
        QCOMPARE(FocusStore::read(root(), QStringLiteral("Ada"), f->wallClock, &rebuilt), kept);
        QVERIFY(!rebuilt);
        QCOMPARE(FocusStore::read(root(), QStringLiteral("Bo"), f->wallClock).box(QStringLiteral("C")), 1);
        Fixture::writeFile(FocusStore::filePath(root()), "{\"players\": [1, 2");
        QCOMPARE(FocusStore::read(root(), QStringLiteral("Ada"), f->wallClock, &rebuilt), kept);
        QVERIFY(rebuilt);
    }

    void monthOfDailyGamesFollowsTheSchedule()
    {
        // The player misses three names every time and answers the others
        // quickly: one Focus game a day for a month, draws from the fixed
        // seed of the scripted random source.
        const QSet<QString> hard{"Bbm", "EDim", "F#"};
        QMap<QString, ExpectedBox> expected;
        QMap<QString, int> lastAsked;  // day a name was last asked
        QList<int> dueCounts;
        QMap<QString, QList<int>> climbs;  // days a name went up a box
        e().chooseDifficulty(3);
        const QDate first(2026, 3, 1);
        for (int day = 0; day < 30; ++day) {
            const QDate today = first.addDays(day);
            f->wallClock.time = QDateTime(today, QTime(18, 0));
            QStringList due;
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                if (it->due <= today)
                    due << it.key();
            }
            f->random.queue.append(0.5f);
            e().chooseGameMode(GameMode::Focus);
            e().start();
            const QStringList names = e().focusNames();
            // The due names come first, lowest box first; where there are
            // more than a game asks, those left for tomorrow are in no lower box.
            const qsizetype asksDue = std::min<qsizetype>(due.size(), 25);
            for (qsizetype k = 0; k < asksDue; ++k) {
                QVERIFY2(due.contains(names[k]), qPrintable(names.join(u' ')));
                if (k > 0)
                    QVERIFY(expected[names[k - 1]].box <= expected[names[k]].box);
            }
            for (const QString& waiting : due) {
                if (!names.contains(waiting))
                    QVERIFY(expected[waiting].box >= expected[names[asksDue - 1]].box);
            }
            dueCounts << int(due.size());

            f->ticks(100);
            for (int round = 0; round < 25; ++round) {
                const QString asked = e().AskedName();
                QCOMPARE(asked, names[round]);
                const bool quick = !hard.contains(asked);
                answer(quick ? 'q' : 'm');
                const int before = expected.value(asked).box;
                expectAnswer(expected, asked, quick, today);
                if (expected[asked].box > before)
                    climbs[asked] << day;
                lastAsked[asked] = day;
            }
            // The engine's boxes are the rules' boxes.
            const FocusSchedule& boxes = *e().focusSchedule();
            QCOMPARE(boxes.metNames(), expected.keys());
            for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
                QCOMPARE(boxes.box(it.key()), it->box);
                QCOMPARE(boxes.state(it.key())->due, it->due);
            }
        }

        // After a month: the missed names sit in box 1 and were asked daily
        // once met; the 41 other names of Easy (48) have climbed to box 5,
        // never sooner than each box's interval allows.
        const FocusSchedule& boxes = *e().focusSchedule();
        for (const QString& name : hard) {
            QCOMPARE(boxes.box(name), 1);
            QCOMPARE(lastAsked.value(name), 29);
        }
        QStringList dueText;
        for (int n : dueCounts)
            dueText << QString::number(n);
        const auto counts = boxes.boxCounts();
        qInfo("names due each day: %s; boxes at the end: %d %d %d %d %d", qPrintable(dueText.join(u' ')),
              counts[0], counts[1], counts[2], counts[3], counts[4]);
        QCOMPARE(boxes.boxCounts(), (std::array<int, 5>{3, 0, 0, 0, 41}));
        int onTime = 0;
        for (auto it = climbs.cbegin(); it != climbs.cend(); ++it) {
            const QList<int>& days = it.value();
            QCOMPARE(days.size(), 4);  // into boxes 2, 3, 4 and 5
            for (qsizetype k = 1; k < days.size(); ++k)
                QVERIFY(days[k] - days[k - 1] >= FocusSchedule::intervalDays(int(k) + 1));
            onTime += days == QList<int>{0, 2, 6, 14} ? 1 : 0;
            QVERIFY(expected[it.key()].due > first.addDays(29));
        }
        // Met quickly on the first day and asked on each due day: boxes 2, 3,
        // 4, 5 on days 1, 3, 7 and 15.
        QVERIFY(onTime > 0);
        // And the records alone tell the same.
        QCOMPARE(FocusStore::rebuild(root(), QStringLiteral("Ada"), f->wallClock), boxes);
    }
};

QTEST_GUILESS_MAIN(TestFocus)
#include "test_focus.moc"
