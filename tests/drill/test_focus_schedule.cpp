// The Leitner boxes of Focus: how answers move names, when names are due,
// the order a Focus game asks them in, and how the boxes are kept.
#include "drill/focus_schedule.h"
#include "support/scripted_seams.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

const QDate Day0(2026, 3, 2);
constexpr double Miss = -1;  // in the answer lists: a missed round

using Answers = QList<QPair<int, double>>;  // day after Day0, seconds (or Miss)

void play(FocusSchedule& schedule, const QString& name, const Answers& answers)
{
    for (const auto& [day, seconds] : answers)
        schedule.recordAnswer(name, seconds == Miss ? std::nullopt : std::optional<double>(seconds),
                              Day0.addDays(day));
}

} // namespace

class TestFocusSchedule : public QObject
{
    Q_OBJECT

    ScriptedWallClock m_clock;

private Q_SLOTS:
    void init() { m_clock.time = QDateTime(Day0, QTime(18, 0)); }

    void answersMoveTheName_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("dueAfter");  // days after Day0

        QTest::newRow("new, quick") << Answers{{0, 1.2}} << 2 << 2;
        QTest::newRow("new, slow") << Answers{{0, 4.0}} << 1 << 1;
        QTest::newRow("new, missed") << Answers{{0, Miss}} << 1 << 1;
        QTest::newRow("quick on the bar") << Answers{{0, 3.0}} << 2 << 2;
        QTest::newRow("just over the bar") << Answers{{0, 3.001}} << 1 << 1;
        QTest::newRow("up a box each time it is due")
            << Answers{{0, 1}, {2, 1}, {6, 1}, {14, 1}} << 5 << 30;
        QTest::newRow("box 5 is the last") << Answers{{0, 1}, {2, 1}, {6, 1}, {14, 1}, {30, 1}} << 5 << 46;
        QTest::newRow("asked late still moves up one") << Answers{{0, 1}, {9, 1}} << 3 << 13;
        QTest::newRow("quick before due keeps box and day") << Answers{{0, 1}, {1, 0.5}} << 2 << 2;
        QTest::newRow("slow sends box 4 back") << Answers{{0, 1}, {2, 1}, {6, 1}, {8, 5.5}} << 1 << 9;
        QTest::newRow("miss before due sends back too") << Answers{{0, 1}, {2, 1}, {3, Miss}} << 1 << 4;
        QTest::newRow("twice in a day after a miss") << Answers{{0, Miss}, {0, 1}} << 1 << 1;
        QTest::newRow("back up from box 1") << Answers{{0, Miss}, {1, 2}, {3, 2}} << 3 << 7;
    }
    void answersMoveTheName()
    {
        QFETCH(Answers, answers);
        QFETCH(int, box);
        QFETCH(int, dueAfter);
        FocusSchedule schedule(m_clock);
        play(schedule, QStringLiteral("Bbm"), answers);
        QCOMPARE(schedule.box(QStringLiteral("Bbm")), box);
        QCOMPARE(schedule.state(QStringLiteral("Bbm"))->due, Day0.addDays(dueAfter));
        QVERIFY(!schedule.isDue(QStringLiteral("Bbm"), Day0.addDays(dueAfter - 1)));
        QVERIFY(schedule.isDue(QStringLiteral("Bbm"), Day0.addDays(dueAfter)));
        QCOMPARE(schedule.box(QStringLiteral("C")), 0);  // never met
        QVERIFY(!schedule.isDue(QStringLiteral("C"), Day0.addDays(100)));
    }

    void intervalsDoubleFromOneDay()
    {
        QCOMPARE((QList<int>{FocusSchedule::intervalDays(1), FocusSchedule::intervalDays(2),
                             FocusSchedule::intervalDays(3), FocusSchedule::intervalDays(4),
                             FocusSchedule::intervalDays(5)}),
                 (QList<int>{1, 2, 4, 8, 16}));
    }

    void typicalTimeIsTheMedianOfTheLatestAnswers()
    {
        FocusSchedule schedule(m_clock);
        play(schedule, QStringLiteral("G"), {{0, 9}, {0, 1}, {0, 2}, {0, Miss}, {0, 4}, {0, 1.5}});
        const FocusSchedule::NameState* g = schedule.state(QStringLiteral("G"));
        QCOMPARE(g->recent, (QList<double>{1, 2, 10, 4, 1.5}));  // the first answer has gone
        QCOMPARE(g->typicalSeconds(), 2.0);
        play(schedule, QStringLiteral("G"), {{0, 3}});
        QCOMPARE(schedule.state(QStringLiteral("G"))->typicalSeconds(), 3.0);
    }

    void dueNamesLowestBoxFirstThenLongestWaiting()
    {
        FocusSchedule schedule(m_clock);
        play(schedule, QStringLiteral("D"), {{-10, 1}, {-8, 1}, {-4, 1}});  // box 4, due day 4
        play(schedule, QStringLiteral("A"), {{-3, 1}});                      // box 2, due day -1
        play(schedule, QStringLiteral("E"), {{-1, 1}});                      // box 2, due day 1
        play(schedule, QStringLiteral("B"), {{-1, Miss}});                   // box 1, due today
        play(schedule, QStringLiteral("F"), {{-2, Miss}});                   // box 1, due day -1
        play(schedule, QStringLiteral("Ab"), {{-2, 1}});                     // box 2, due today
        QCOMPARE(schedule.dueToday(), (QStringList{"F", "B", "A", "Ab"}));
        QCOMPARE(schedule.dueNames(Day0.addDays(4)), (QStringList{"F", "B", "A", "Ab", "E", "D"}));
        QCOMPARE(schedule.boxCounts(), (std::array<int, 5>{2, 3, 0, 1, 0}));
    }

    void gameAsksDueThenSlowThenNewThenTheRest()
    {
        FocusSchedule schedule(m_clock);
        play(schedule, QStringLiteral("Eb"), {{-2, 1}});       // due today, box 2
        play(schedule, QStringLiteral("Bb"), {{-1, Miss}});    // due today, box 1
        play(schedule, QStringLiteral("CM"), {{0, 6}});        // slow, not due
        play(schedule, QStringLiteral("Gm"), {{0, 4}, {0, 5}, {0, 4}});  // slow (4 s), not due
        play(schedule, QStringLiteral("F"), {{0, 1}});         // quick, not due
        play(schedule, QStringLiteral("C"), {{0, 2}});         // quick, not due
        play(schedule, QStringLiteral("A7"), {{-1, 1}});       // not in play: never asked
        const QStringList inPlay{"C", "F", "Bb", "Eb", "CM", "Gm", "G", "D", "Am", "C"};
        SeededRandomSource random(7);

        const QStringList game = schedule.drawGame(inPlay, random, 9);
        QCOMPARE(game.mid(0, 4), (QStringList{"Bb", "Eb", "CM", "Gm"}));
        QCOMPARE(QSet<QString>(game.begin() + 4, game.begin() + 7), (QSet<QString>{"G", "D", "Am"}));
        QCOMPARE(game.mid(7), (QStringList{"C", "F"}));

        // More rounds than names: again from the top, never the same name twice in a row.
        const QStringList long_ = schedule.drawGame(inPlay, random, 25, QStringLiteral("Bb"));
        QCOMPARE(long_.size(), 25);
        QVERIFY(!long_.contains(QStringLiteral("A7")));
        QVERIFY(long_.first() != QStringLiteral("Bb"));
        for (qsizetype i = 1; i < long_.size(); ++i)
            QVERIFY2(long_[i] != long_[i - 1], qPrintable(long_.join(u' ')));
        QCOMPARE(QSet<QString>(long_.begin(), long_.end()), QSet<QString>(inPlay.begin(), inPlay.end()));
    }

    void newNamesComeInRandomOrder()
    {
        FocusSchedule schedule(m_clock);
        const QStringList inPlay{"C", "G", "D", "A", "E", "B", "F", "Bb"};
        SeededRandomSource first(1), second(2);
        const QStringList a = schedule.drawGame(inPlay, first, 8);
        const QStringList b = schedule.drawGame(inPlay, second, 8);
        QCOMPARE(QSet<QString>(a.begin(), a.end()), QSet<QString>(inPlay.begin(), inPlay.end()));
        QVERIFY(a != b);
        SeededRandomSource again(1);
        QCOMPARE(schedule.drawGame(inPlay, again, 8), a);  // the same seed, the same game
    }

    void fewNamesStillNeverTwiceInARow_data()
    {
        QTest::addColumn<QStringList>("inPlay");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("possible");
        QTest::newRow("two names") << QStringList{"C", "G"} << "C" << true;
        QTest::newRow("three names") << QStringList{"C", "G", "D"} << "" << true;
        QTest::newRow("one name") << QStringList{"C"} << "C" << false;
    }
    void fewNamesStillNeverTwiceInARow()
    {
        QFETCH(QStringList, inPlay);
        QFETCH(QString, previous);
        QFETCH(bool, possible);
        FocusSchedule schedule(m_clock);
        SeededRandomSource random(3);
        const QStringList game = schedule.drawGame(inPlay, random, 25, previous);
        QCOMPARE(game.size(), 25);
        bool repeats = game.first() == previous;
        for (qsizetype i = 1; i < game.size(); ++i)
            repeats = repeats || game[i] == game[i - 1];
        QCOMPARE(repeats, !possible);
        QVERIFY(schedule.drawGame({}, random, 25).isEmpty());
    }

    void keptAsJsonAndReadBack()
    {
        FocusSchedule schedule(m_clock);
        play(schedule, QStringLiteral("Bbm"), {{0, 1.25}, {2, Miss}});
        play(schedule, QStringLiteral("F#7"), {{1, 2.5}});
        const QJsonObject json = schedule.toJson();
        QCOMPARE(json.value(QStringLiteral("Bbm")).toObject(),
                 (QJsonObject{{"box", 1}, {"due", "2026-03-05"}, {"recent", QJsonArray{1.25, 10}}}));
        QCOMPARE(FocusSchedule::fromJson(json, m_clock), schedule);
    }

    void damagedEntriesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("box 0") << QByteArray(R"({"box": 0, "due": "2026-03-05", "recent": []})");
        QTest::newRow("box 6") << QByteArray(R"({"box": 6, "due": "2026-03-05", "recent": []})");
        QTest::newRow("box as text") << QByteArray(R"({"box": "2", "due": "2026-03-05", "recent": []})");
        QTest::newRow("no due day") << QByteArray(R"({"box": 2, "recent": []})");
        QTest::newRow("not a day") << QByteArray(R"({"box": 2, "due": "2026-02-30", "recent": []})");
        QTest::newRow("time as text") << QByteArray(R"({"box": 2, "due": "2026-03-05", "recent": ["1"]})");
        QTest::newRow("negative time") << QByteArray(R"({"box": 2, "due": "2026-03-05", "recent": [-1]})");
        QTest::newRow("not an object") << QByteArray(R"([2, "2026-03-05"])");
    }
    void damagedEntriesAreLeftOut()
    {
        QFETCH(QByteArray, entry);
        const QByteArray text = R"({"C": {"box": 3, "due": "2026-03-09", "recent": [1, 2]}, "G": )" + entry
                                + R"(, "X#m": {"box": 2, "due": "2026-03-05", "recent": []}})";
        const FocusSchedule schedule = FocusSchedule::fromJson(QJsonDocument::fromJson(text).object(), m_clock);
        QCOMPARE(schedule.metNames(), QStringList{"C"});  // "X#m" is no name of the keyboard
        QCOMPARE(schedule.box(QStringLiteral("C")), 3);
    }
};

QTEST_GUILESS_MAIN(TestFocusSchedule)
#include "test_focus_schedule.moc"
