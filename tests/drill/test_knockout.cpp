#include "support/engine_fixture.h"

#include <QTest>

using namespace BassLayout;

class TestKnockout : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

    // Answers the asked name on its first button after `seconds`; the next
    // draw asks `next`.
    void answer(double seconds, int next)
    {
        f->random.pushButton(next);
        f->clock.advanceSeconds(seconds);
        e().clickButton(buttonsNamed(e().AskedName()).last());
    }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void firstAnswerBuysBonusAndAsksNextAtOnce()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        QCOMPARE(e().logText(), QStringLiteral("START!"));
        QCOMPARE(e().TimeLeft(), 10000.0);
        QCOMPARE(e().pointsText(), QStringLiteral("Points: 0"));
        f->ticks(15);
        answer(1.5, 55); // "F#M"
        QCOMPARE(e().AskedName(), QStringLiteral("F#M"));
        QCOMPARE(e().logText(), QStringLiteral("Good - +8.5 seconds for F#M"));
        QCOMPARE(e().pointsText(), QStringLiteral("Points: -"));
        QCOMPARE(e().roundsText(), QStringLiteral("Rounds Played: 1"));
        QCOMPARE(e().TimeLeft(), 8500.0 + 8500.0);
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")),
                 QStringList{QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- C --- 29 --- 0")});
    }

    void bonusShrinksByATenthPerRound_data()
    {
        QTest::addColumn<int>("answered");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("log");
        QTest::addColumn<double>("bonus");
        QTest::newRow("51st answer after 1.5 s") << 50 << 1.5 << "Rookie - +3.5 seconds for C" << 3.5;
        QTest::newRow("p = 1 at round 20 leaves the line") << 20 << 12.0 << "" << -2.0;
        QTest::newRow("hundredths: 1.23 s gives 8.77") << 0 << 1.23 << "Good - +8.77 seconds for C" << 8.77;
        // Decimal halves, which a binary double puts a hair off the middle.
        QTest::newRow("8.505 goes down to the even 8.50") << 0 << 1.495 << "Good - +8.5 seconds for C" << 8.5;
        QTest::newRow("8.495 goes up to the even 8.50") << 0 << 1.505 << "Good - +8.5 seconds for C" << 8.5;
        QTest::newRow("0.545 goes down to 0.54") << 0 << 9.455 << "MISSED - +0.54 seconds for C" << 0.54;
        QTest::newRow("2.305 after 5 rounds goes down to 2.30")
            << 5 << 7.195 << "Bad - +2.3 seconds for C" << 2.3;
    }
    void bonusShrinksByATenthPerRound()
    {
        QFETCH(int, answered);
        QFETCH(double, seconds);
        QFETCH(QString, log);
        QFETCH(double, bonus);
        f->startAndCountDown(GameMode::Knockout, 29);
        for (int k = 0; k < answered; ++k)
            answer(0.0, 29);
        QCOMPARE(e().roundsText(), QStringLiteral("Rounds Played: %1").arg(answered));
        const QString before = e().logText();
        const double timeBefore = e().TimeLeft();
        answer(seconds, 29);
        QCOMPARE(e().logText(), log.isEmpty() ? before : log);
        QCOMPARE(e().TimeLeft(), timeBefore + bonus * 1000);
        QCOMPARE(e().pointsText(), QStringLiteral("Points: -"));
    }

    void negativeBonusCanEndTheGameAtNextTick()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        for (int k = 0; k < 20; ++k)
            answer(0.0, 29);
        f->ticks(1000); // burn down to almost nothing
        QVERIFY(e().TimeLeft() > 0);
        while (e().TimeLeft() > 1000)
            f->ticks(1);
        answer(12.0, 29); // p = 1: bonus -2 s
        QVERIFY(e().TimeLeft() <= 0);
        QVERIFY(!e().startEnabled());
        f->ticks(1);
        QVERIFY(e().startEnabled());
        QCOMPARE(e().logText(), QStringLiteral("Game Over, you played 21 rounds."));
    }

    void runningOutWithNoAnswerTotalsZero()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        f->ticks(100);
        QCOMPARE(e().logText(), QStringLiteral("Game Over, you played 0 rounds."));
        QVERIFY(e().startEnabled());
        const QStringList lines = f->recordLines();
        QVERIFY(entriesOf(lines, QStringLiteral("ADDSCORE")).isEmpty());
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- 0")});
    }

    void totalIsTheNumberOfAnswers()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        for (int k = 0; k < 7; ++k)
            answer(0.5, 20 + k);
        f->ticks(100000);
        QVERIFY(e().startEnabled());
        QCOMPARE(e().logText(), QStringLiteral("Game Over, you played 7 rounds."));
        const QStringList lines = f->recordLines();
        QCOMPARE(entriesOf(lines, QStringLiteral("ADDSCORE")).size(), 7);
        for (const QString& line : entriesOf(lines, QStringLiteral("ADDSCORE")))
            QVERIFY(line.endsWith(QStringLiteral(" --- 0")));
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- 7")});
    }

    void wrongClickCostsOnlyTime()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        f->ticks(3);
        e().clickButton(30);
        QCOMPARE(e().TimeLeft(), 9700.0);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().roundsText(), QStringLiteral("Rounds Played: 0"));
    }

    void stoppedGameHasEntriesAndNoTotal()
    {
        f->startAndCountDown(GameMode::Knockout, 29);
        answer(1.0, 29);
        answer(1.0, 29);
        e().stop();
        const QStringList lines = f->recordLines();
        QCOMPARE(entriesOf(lines, QStringLiteral("ADDSCORE")).size(), 2);
        QVERIFY(entriesOf(lines, QStringLiteral("TOTALSCORE")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKnockout)
#include "test_knockout.moc"
