#include "support/engine_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace BassLayout;

class TestTraining : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void wholeGameAsksTwentyFiveNames()
    {
        f->startAndCountDown(GameMode::Training, 29);
        QCOMPARE(e().logText(), QStringLiteral("START!"));
        double expectedTotal = 0;
        int asked = 29;
        for (int round = 1; round <= 25; ++round) {
            QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: %1").arg(26 - round));
            QCOMPARE(e().AskedName(), ButtonNames[asked]);
            QCOMPARE(e().chordColour(), GameEngine::ChordColour::Normal);
            f->clock.advanceSeconds(1.5);
            e().clickButton(asked);
            expectedTotal += Points::CalculatePoints(asked, 1.5);
            QCOMPARE(e().AskedName(), QStringLiteral("OK"));
            QCOMPARE(e().chordColour(), GameEngine::ChordColour::Answered);
            QCOMPARE(e().TimeLeft(), 0.0);
            asked = 20 + round % 20; // bass-row buttons, all in play
            f->random.pushButton(asked);
            f->ticks(1);
        }
        QCOMPARE(e().logText(), QStringLiteral("TOTAL SCORE: %1").arg(expectedTotal));
        QCOMPARE(e().pointsText(), QStringLiteral("Points: %1").arg(expectedTotal));
        QVERIFY(e().startEnabled());
        QVERIFY(!e().playTimer().isActive());
        QVERIFY(!e().recording());

        const QStringList lines = f->recordLines();
        const QStringList added = entriesOf(lines, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        double sum = 0;
        for (const QString& line : added)
            sum += line.split(QStringLiteral(" --- ")).at(4).toDouble();
        QCOMPARE(sum, expectedTotal);
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- %1").arg(expectedTotal)});
        QCOMPARE(lines.size(), 6 + 25 + 1);
    }

    void correctClickOnSameNameInAnotherRow()
    {
        f->startAndCountDown(GameMode::Training, 33); // "E" in the bass row
        f->clock.advanceSeconds(2.0);
        e().clickButton(9); // counterbass "E"
        const double points = Points::CalculatePoints(9, 2.0);
        QVERIFY(points > Points::CalculatePoints(33, 2.0)); // the counterbass bonus counts
        QCOMPARE(e().TotalPoints(), points);
        QCOMPARE(e().logText(), Points::ratePointsLine(qint16(points), QStringLiteral("E")));
        const QStringList added = entriesOf(f->recordLines(), QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first(), QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- E --- 9 --- %1")
                                    .arg(points));
    }

    void wrongAndRepeatedClicksScoreNothing()
    {
        f->startAndCountDown(GameMode::Training, 29);
        e().clickButton(30); // "G": wrong
        QCOMPARE(e().TotalPoints(), 0.0);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().face(30), Face::Pressed);
        f->clock.advanceSeconds(1.5);
        e().clickButton(29);
        QCOMPARE(e().TotalPoints(), 8500.0);
        QCOMPARE(e().logText(), QStringLiteral("Good - 8500 points for C"));
        f->clock.advanceSeconds(0.5);
        e().clickButton(29); // after "OK"
        QCOMPARE(e().TotalPoints(), 8500.0);
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")).size(), 1);
    }

    void clicksDuringCountdownAreIgnored()
    {
        e().start();
        f->ticks(50);
        e().clickButton(29);
        QCOMPARE(e().AskedName(), QStringLiteral("-"));
        QCOMPARE(e().TotalPoints(), 0.0);
        QCOMPARE(e().face(29), Face::RedButtonPressed); // the press still shows
        QCOMPARE(f->recordLines().size(), 6);
    }

    void roundThatRunsOutIsMissedAndFlashes()
    {
        f->startAndCountDown(GameMode::Training, 52); // "AM"
        f->random.pushButton(30);
        f->ticks(99);
        QCOMPARE(e().AskedName(), QStringLiteral("AM"));
        f->ticks(1);
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for AM!"));
        QCOMPARE(e().AskedName(), QStringLiteral("G"));
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 24"));
        QCOMPARE(e().FlashingButton(), QStringLiteral("AM"));
        QCOMPARE(e().FlashTimeLeft(), 2000.0);
        QVERIFY(e().flashTimer().isActive());
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")),
                 QStringList{QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- AM --- 0 --- 0")});
    }

    void everyRoundMissedTotalsZero()
    {
        f->startAndCountDown(GameMode::Training, 29);
        f->ticks(25 * 100);
        QCOMPARE(e().logText(), QStringLiteral("TOTAL SCORE: 0"));
        QVERIFY(e().startEnabled());
        const QStringList lines = f->recordLines();
        const QStringList added = entriesOf(lines, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        for (const QString& line : added)
            QVERIFY(line.endsWith(QStringLiteral(" --- 0 --- 0")));
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- 0")});
    }

    void drawsOnlyButtonsInPlay_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QList<float>>("draws");
        QTest::addColumn<QString>("asked");
        // r * 119 rounded: 0 -> button 0, 0.9999 -> button 119.
        QTest::newRow("hardest takes button 0") << 0 << QList<float>{0.0f} << "Db";
        QTest::newRow("hardest takes button 119") << 0 << QList<float>{0.9999f} << "A#Dim";
        QTest::newRow("easy skips outer columns")
            << 3 << QList<float>{0.0f, 0.9999f, ScriptedRandomSource::forButton(14), 
                                 ScriptedRandomSource::forButton(73)} << "Em";
    }
    void drawsOnlyButtonsInPlay()
    {
        QFETCH(int, difficulty);
        QFETCH(QList<float>, draws);
        QFETCH(QString, asked);
        e().chooseDifficulty(difficulty);
        f->random.queue.append(0.5f);
        e().start();
        f->random.queue.append(draws);
        f->ticks(100);
        QCOMPARE(e().AskedName(), asked);
        QVERIFY(f->random.queue.isEmpty());
    }

    void pressShowsEveryButtonOfTheNameUntilRelease()
    {
        e().chooseDifficulty(2); // columns 4..15: buttons 5 and 29 in play, 17 grey
        e().clickButton(29);
        QCOMPARE(e().face(29), Face::RedButtonPressed);
        QCOMPARE(e().face(5), Face::Pressed);
        QCOMPARE(e().face(17), Face::GrayButton);
        for (int i = 0; i < ButtonCount; ++i) {
            if (i != 29 && i != 5)
                QCOMPARE(e().face(i), restingFace(i, isInPlay(i, 2)));
        }
        e().clickButton(33);
        QCOMPARE(e().face(33), Face::picEPressed);
        QCOMPARE(e().face(9), Face::Pressed);
        e().releasePressedButtons();
        for (int i = 0; i < ButtonCount; ++i)
            QCOMPARE(e().face(i), restingFace(i, isInPlay(i, 2)));
    }

    void pointerGoesHomeAfterClicksAndRounds()
    {
        int requests = 0;
        connect(&e(), &GameEngine::pointerHomeRequested, this, [&] { ++requests; });
        e().clickButton(3);
        QCOMPARE(requests, 1);
        f->startAndCountDown(GameMode::Training, 29);
        QCOMPARE(requests, 2); // the first round
    }

    void recordOfStoppedCountdownHasSixLines()
    {
        e().chooseDifficulty(1);
        e().start();
        f->ticks(30);
        e().stop();
        const QStringList lines = f->recordLines();
        QCOMPARE(lines, (QStringList{QStringLiteral("K"), QStringLiteral("07032026140509.ats"),
                                     QStringLiteral("USERNAME --- Ada"),
                                     QStringLiteral("TIMESTAMP --- 07-03-2026 14:05:09"),
                                     QStringLiteral("GAMEMODE --- Training"),
                                     QStringLiteral("DIFFICULTY --- Hard (96)")}));
        QCOMPARE(QFileInfo(e().recordPath()).absolutePath(),
                 QDir(f->dataRoot.path()).filePath(QStringLiteral("Training")));
    }

    void unrecordableGamePlaysOn()
    {
        // A data root that is a regular file: no folder can be made under it.
        const QString blocker = QDir(f->dataRoot.path()).filePath(QStringLiteral("file"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        e().setDataRoot(blocker);
        e().start();
        QVERIFY(e().logText().startsWith(QStringLiteral("PREPARE TO START! (not recorded: ")));
        QVERIFY(!e().recording());
        f->random.pushButton(29);
        f->ticks(100);
        f->clock.advanceSeconds(1.5);
        e().clickButton(29);
        QCOMPARE(e().logText(), QStringLiteral("Good - 8500 points for C"));
        QVERIFY(!e().startEnabled());
    }
};

QTEST_GUILESS_MAIN(TestTraining)
#include "test_training.moc"
