// Ear Training: rounds asked by sound, answered on any button that makes it.
#include "midi/sound_answer.h"
#include "scores_local/score_scan.h"
#include "support/engine_fixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace BassLayout;

namespace {

QList<int> indexes(const QSignalSpy& spy)
{
    QList<int> found;
    for (const QList<QVariant>& arguments : spy)
        found.append(arguments.first().toInt());
    return found;
}

// Every button that sounds like button `index`.
QList<int> soundingLike(int index)
{
    QList<int> alike;
    for (int i = 0; i < ButtonCount; ++i) {
        if (ButtonSounds::soundOf(i) == ButtonSounds::soundOf(index))
            alike.append(i);
    }
    return alike;
}

} // namespace

class TestEarTraining : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

    // An Ear Training game with sound on, through the countdown: the first
    // round sounds button `first`.
    void startGame(int first)
    {
        e().setSoundAudible(true);
        f->startAndCountDown(GameMode::EarTraining, first);
    }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void withoutSoundStartSaysSoAndWaits_data()
    {
        QTest::addColumn<QString>("whyNot");
        QTest::addColumn<QString>("message");
        QTest::newRow("Sound unticked") << "tick Sound" << "Ear Training needs sound: tick Sound";
        QTest::newRow("no reason given") << "" << "Ear Training needs sound: sound is off";
    }
    void withoutSoundStartSaysSoAndWaits()
    {
        QFETCH(QString, whyNot);
        QFETCH(QString, message);
        e().setSoundAudible(false, whyNot);
        e().chooseGameMode(GameMode::EarTraining);
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        e().start();
        QCOMPARE(e().logText(), message);
        QVERIFY(e().startEnabled());
        QVERIFY(!e().playTimer().isActive());
        QVERIFY(!e().recording());
        QVERIFY(!QDir(GameMode(GameMode::EarTraining).folder(f->dataRoot.path())).exists());
        QVERIFY(sounded.isEmpty());

        // The other modes need no sound.
        e().chooseGameMode(GameMode::Training);
        e().start();
        QVERIFY(e().gameRunning());
    }

    void roundSoundsTheButtonAndHidesItsName()
    {
        e().setSoundAudible(true);
        e().chooseGameMode(GameMode::EarTraining);
        f->random.queue.append(0.5f);
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        e().start();
        QVERIFY(!e().repeatEnabled()); // nothing to repeat in the countdown
        e().repeatSound();
        f->random.pushButton(43); // "GbM"
        f->ticks(100);
        QCOMPARE(indexes(sounded), QList<int>{43});
        QCOMPARE(e().logText(), QStringLiteral("START!"));
        QCOMPARE(e().AskedName(), QStringLiteral("GbM"));
        QCOMPARE(e().askedButton(), 43);
        QCOMPARE(e().chordText(), QStringLiteral("\u266A"));
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 25"));
        QVERIFY(e().repeatVisible());
        QVERIFY(e().repeatEnabled());
        // Training shows the name it asks and has no Repeat.
        e().stop();
        e().chooseGameMode(GameMode::Training);
        QVERIFY(!e().repeatVisible());
        f->startAndCountDown(GameMode::Training, 43);
        QCOMPARE(e().chordText(), QStringLiteral("GbM"));
        QVERIFY(!e().repeatEnabled());
    }

    void repeatSoundsAgainAndCostsNothing()
    {
        startGame(29);
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        f->ticks(30);
        f->clock.advanceSeconds(3.0);
        const QString log = e().logText();
        e().repeatSound();
        e().repeatSound();
        QCOMPARE(indexes(sounded), (QList<int>{29, 29}));
        QCOMPARE(e().TimeLeft(), 7000.0); // the clock ran on, and only the clock
        QCOMPARE(e().TotalPoints(), 0.0);
        QCOMPARE(e().logText(), log);
        QVERIFY(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")).isEmpty());

        // The answer time counts from the question, not from the repeat.
        e().clickButton(29);
        QCOMPARE(e().TotalPoints(), Points::CalculatePoints(29, 3.0));
        QVERIFY(!e().repeatEnabled());
        sounded.clear();
        e().repeatSound(); // answered: nothing left to repeat
        QVERIFY(sounded.isEmpty());
    }

    void buttonsThatSoundAlikeAreRight_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");
        QTest::newRow("the button itself") << 49 << 49 << true;
        QTest::newRow("bass C, counterbass C") << 29 << 5 << true;
        QTest::newRow("bass C, counterbass C far right") << 29 << 17 << true;
        QTest::newRow("bass A, bass A of the other column") << 20 << 32 << true;
        QTest::newRow("bass Gb, bass F#") << 23 << 35 << true;
        QTest::newRow("bass Gb, counterbass F#") << 23 << 11 << true;
        QTest::newRow("GbM, F#M") << 43 << 55 << true;
        QTest::newRow("Db7, C#7") << 84 << 96 << true;
        QTest::newRow("CM, Cm") << 49 << 69 << false;
        QTest::newRow("C, CM") << 29 << 49 << false;
        QTest::newRow("C, G") << 29 << 30 << false;
        QTest::newRow("Am, CM: two notes alike") << 72 << 49 << false;
    }
    void buttonsThatSoundAlikeAreRight()
    {
        QFETCH(int, asked);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        startGame(asked);
        const QString name = ButtonNames[asked];
        f->clock.advanceSeconds(2.0);
        e().clickButton(clicked);
        const QStringList added = entriesOf(f->recordLines(), QStringLiteral("ADDSCORE"));
        if (right) {
            const double points = Points::CalculatePoints(clicked, 2.0);
            QCOMPARE(e().AskedName(), QStringLiteral("OK"));
            QCOMPARE(e().chordText(), QStringLiteral("OK"));
            QCOMPARE(e().chordColour(), GameEngine::ChordColour::Answered);
            QCOMPARE(e().TotalPoints(), points);
            QCOMPARE(e().logText(), Points::ratePointsLine(qint16(points), name));
            // The drawn name, as the round asked it, and the button clicked.
            QCOMPARE(added, QStringList{QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- %1 --- %2 --- %3")
                                            .arg(name)
                                            .arg(clicked)
                                            .arg(points)});
            return;
        }
        // One answer a round: a wrong one ends it, and another click is too late.
        QCOMPARE(e().TimeLeft(), 0.0);
        QVERIFY(!e().repeatEnabled());
        e().clickButton(asked);
        QCOMPARE(e().TotalPoints(), 0.0);
        QVERIFY(added.isEmpty());
        f->random.pushButton(29);
        f->ticks(1);
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for %1!").arg(name));
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")),
                 QStringList{QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- %1 --- 0 --- 0").arg(name)});
        QCOMPARE(e().FlashingButton(), name);
        QCOMPARE(e().flashingButtons(), soundingLike(asked));
        QCOMPARE(e().askedButton(), 29);
        QVERIFY(e().repeatEnabled());
    }

    void timeOutFlashesEveryButtonOfTheSound()
    {
        startGame(23); // bass "Gb"
        f->random.pushButton(30);
        f->ticks(100);
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for Gb!"));
        const QList<int> alike{11, 23, 35}; // counterbass F#, bass Gb, bass F#
        QCOMPARE(e().flashingButtons(), alike);
        QCOMPARE(e().FlashTimeLeft(), 2000.0);
        e().flashTick();
        e().flashTick(); // 1500: lit
        for (int i = 0; i < ButtonCount; ++i)
            QCOMPARE(e().face(i) == Face::PicFlashingButton, alike.contains(i));
        while (e().flashTimer().isActive())
            e().flashTick();
        for (int i : alike)
            QCOMPARE(e().face(i), Face::UnPressed);
    }

    void soundPlayedOnTheInstrumentAnswers()
    {
        startGame(23); // "Gb"
        f->clock.advanceSeconds(1.0);
        // F# played: right, on the nearest button of that sound.
        e().answerBySound({ButtonSounds::soundOf(35), f->clock.now});
        const int nearest = ButtonSounds::nearestSounding(ButtonSounds::soundOf(23),
                                                          [this](int i) { return e().buttonEnabled(i); });
        QCOMPARE(e().AskedName(), QStringLiteral("OK"));
        QCOMPARE(e().TotalPoints(), Points::CalculatePoints(nearest, 1.0));

        // A wrong sound ends the next round as a wrong click does.
        f->random.pushButton(29);
        f->ticks(1);
        e().answerBySound({ButtonSounds::soundOf(30), f->clock.now});
        QCOMPARE(e().TimeLeft(), 0.0);
        f->random.pushButton(29);
        f->ticks(1);
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for C!"));

        // Played before the question was asked: pressed, no answer.
        const qint64 early = f->clock.now - 1;
        e().answerBySound({ButtonSounds::soundOf(29), early});
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().TimeLeft(), 10000.0);
    }

    void wholeGameIsRecordedAndRankedAsEarTraining()
    {
        startGame(29);
        double total = 0;
        int asked = 29;
        for (int round = 1; round <= 25; ++round) {
            QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: %1").arg(26 - round));
            f->clock.advanceSeconds(1.5);
            if (round % 5 == 0) {
                e().clickButton(asked == 30 ? 31 : 30); // wrong
            } else {
                const int alike = soundingLike(asked).last();
                e().clickButton(alike);
                total += Points::CalculatePoints(alike, 1.5);
            }
            asked = 20 + (round * 7) % 20;
            f->random.pushButton(asked);
            f->ticks(1);
        }
        QVERIFY(e().startEnabled());
        QCOMPARE(e().logText(), QStringLiteral("TOTAL SCORE: %1").arg(total));
        QVERIFY(QFileInfo(e().recordPath()).absolutePath().endsWith(QStringLiteral("/Ear Training")));
        const QStringList lines = f->recordLines();
        QCOMPARE(lines.value(4), QStringLiteral("GAMEMODE --- Ear Training"));
        QCOMPARE(entriesOf(lines, QStringLiteral("ADDSCORE")).size(), 25);
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- %1").arg(total)});

        // The local high scores take it, scored by its points.
        const ScanResult scan = ScanGameMode(f->dataRoot.path(), GameMode::EarTraining);
        QCOMPARE(scan.entries.size(), 1);
        QVERIFY(scan.corrupted.isEmpty());
        QCOMPARE(scan.entries[0].score, int(total));
        QCOMPARE(scan.entries[0].playerName, QStringLiteral("Ada"));
    }
};

QTEST_GUILESS_MAIN(TestEarTraining)
#include "test_ear_training.moc"
