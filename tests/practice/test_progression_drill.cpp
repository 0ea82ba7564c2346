// The Progressions drill: the buttons of each change in order, times from
// the previous button, wrong buttons, the keys around the circle and the
// progressions one after another, answers by sound, and the practice log.
#include "practice_fixture.h"

#include "practice/practice_log.h"

#include <QTest>

using namespace BassLayout;
using namespace Practice;
using State = Practice::StepState;

namespace {

QStringList namesOf(const QList<int>& buttons)
{
    QStringList names;
    for (int b : buttons)
        names.append(ButtonNames[b]);
    return names;
}

} // namespace

class TestProgressionDrill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first key: the title, the changes shown with their numerals and
    // fingers, and the buttons asked, bass then chord.
    void asksEachChangeBassThenChord_data()
    {
        QTest::addColumn<int>("progression");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("numerals");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("I-IV-V7-I") << int(Progression::OneFourFiveOne) << QStringLiteral("Key of C: I\u2013IV\u2013V7\u2013I")
                                   << QStringList{"I", "IV", "V7", "I"}
                                   << QStringList{"C", "CM", "F", "FM", "G", "G7", "C", "CM"};
        QTest::newRow("I-vi-ii-V7") << int(Progression::OneSixTwoFive)
                                    << QStringLiteral("Key of C: I\u2013vi\u2013ii\u2013V7")
                                    << QStringList{"I", "vi", "ii", "V7"}
                                    << QStringList{"C", "CM", "A", "Am", "D", "Dm", "G", "G7"};
        QTest::newRow("i-iv-V7-i") << int(Progression::MinorOneFourFiveOne)
                                   << QStringLiteral("Key of Am: i\u2013iv\u2013V7\u2013i")
                                   << QStringList{"i", "iv", "V7", "i"}
                                   << QStringList{"A", "Am", "D", "Dm", "E", "E7", "A", "Am"};
    }
    void asksEachChangeBassThenChord()
    {
        QFETCH(int, progression);
        QFETCH(QString, title);
        QFETCH(QStringList, numerals);
        QFETCH(QStringList, buttons);
        ProgressionRun run{Progression(progression)};
        run.drill.start();
        QCOMPARE(run.drill.title(), title);
        QCOMPARE(namesOf(run.drill.stepButtons()), buttons);
        const QList<Column> columns = run.drill.columns();
        QCOMPARE(columns.size(), 4);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(columns[k].heading, numerals[k]);
            QCOMPARE(columns[k].steps.size(), 2);
            QCOMPARE(columns[k].steps[0].name, buttons[2 * k]);
            QCOMPARE(columns[k].steps[0].finger, 3);
            QCOMPARE(columns[k].steps[1].name, buttons[2 * k + 1]);
            QCOMPARE(columns[k].steps[1].finger, 2);
        }
        QCOMPARE(columns[0].steps[0].state, State::Now);
        QCOMPARE(columns[0].steps[1].state, State::Waiting);
        if (isMinor(Progression(progression)))
            QCOMPARE(run.drill.hintText(), QStringLiteral("Am, relative minor of C: 3 columns right, minor row"));
    }

    // Each button's time counts from the previous button played right, the
    // first of a session having none; across keys too.
    void timesCountFromThePreviousButton()
    {
        ProgressionRun run;
        run.drill.start();
        const QList<int> gaps{4000, 900, 650, 1200, 500, 800, 700, 620, 1500, 710};
        for (int gap : gaps)
            run.playNext(gap);
        QCOMPARE(run.drill.keyColumn(), nextKeyColumn(HomeKeyColumn, Direction::TowardFlats));
        QCOMPARE(run.drill.step(), 2);
        QCOMPARE(run.drill.timeText(), QLocale().toString(0.71, 'f', 2));
        run.drill.stop();
        const QList<PracticeLog::Result> results = run.drill.session().results;
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[0].key, QStringLiteral("C"));
        QCOMPARE(results[0].steps, 8);
        QCOMPARE(results[0].right, 8);
        QCOMPARE(results[0].timesMs, gaps.mid(1, 7));
        QCOMPARE(results[1].key, QStringLiteral("F"));
        QCOMPARE(results[1].timesMs, gaps.mid(8));
        QCOMPARE(run.drill.pointsText(), QStringLiteral("Right first time: 10 of 10"));
    }

    // A wrong button is told and the same button asked again; once found it
    // counts, but not as right the first time.
    void aWrongButtonIsAskedAgain()
    {
        ProgressionRun run;
        run.drill.start();
        run.playNext(1000);
        run.playNext(500);
        run.clock.now += 300;
        run.drill.clickButton(buttonAt(Bass, HomeKeyColumn + 1)); // G for F
        QCOMPARE(run.drill.logText(), QStringLiteral("That was G: play F"));
        QCOMPARE(run.drill.step(), 2);
        run.playNext(400);
        QCOMPARE(run.drill.columns()[1].steps[0].state, State::Fumbled);
        QCOMPARE(run.drill.columns()[1].steps[1].state, State::Now);
        run.clock.now += 200;
        run.drill.clickButton(buttonAt(Seventh, HomeKeyColumn - 1)); // F7 for FM
        run.drill.stop();
        const PracticeLog::Result result = run.drill.session().results.value(0);
        QCOMPARE(result.steps, 4);  // three found, one tried and not found
        QCOMPARE(result.right, 2);
        QCOMPARE(result.timesMs, (QList<int>{500, 700}));
    }

    // Twelve keys one column toward the flats, C to G, then the next
    // progression from C; every key's buttons those of the progression there.
    void goesRoundTheKeysThenOn()
    {
        ProgressionRun run;
        run.drill.start();
        QStringList keys;
        for (int key = 0; key < KeyCount; ++key) {
            keys.append(run.drill.title().section(QLatin1Char(':'), 0, 0));
            QCOMPARE(run.drill.statusText(), QStringLiteral("Key %1 of 12").arg(key + 1));
            QList<int> expected;
            for (const Change& c : progressionChanges(Progression::OneFourFiveOne, run.drill.keyColumn()))
                expected << c.bass << c.chord;
            QCOMPARE(run.drill.stepButtons(), expected);
            for (int step = 0; step < 8; ++step)
                run.playNext(600);
        }
        QCOMPARE(keys, (QStringList{"Key of C", "Key of F", "Key of Bb", "Key of Eb", "Key of Ab", "Key of Db",
                                    "Key of F#", "Key of B", "Key of E", "Key of A", "Key of D", "Key of G"}));
        QCOMPARE(run.drill.progression(), Progression::OneSixTwoFive);
        QCOMPARE(run.drill.keyColumn(), HomeKeyColumn);
        QCOMPARE(run.drill.logText(), QStringLiteral("All twelve keys! Now I\u2013vi\u2013ii\u2013V7"));
        run.playNext(600);
        run.drill.stop();
        const QList<PracticeLog::Result> results = run.drill.session().results;
        QCOMPARE(results.size(), 13);
        QCOMPARE(results.last().item, QStringLiteral("I-vi-ii-V7"));
        QCOMPARE(results.last().key, QStringLiteral("C"));
        QCOMPARE(results.last().steps, 1);
        QCOMPARE(PracticeLog::read(run.dataRoot.path()).sessions.value(0), run.drill.session());
    }

    // Played on the instrument, by sound: the chord in any spelling (Gb for
    // F#), timed by its first note's arrival.
    void answersBySound()
    {
        ProgressionRun run(Progression::MinorOneFourFiveOne);
        run.drill.start();
        run.clock.now += 1000;
        run.drill.answerBySound({ButtonSounds::soundOf(buttonAt(Bass, 12)), run.clock.now}); // A
        run.clock.now += 900;
        run.drill.answerBySound({ButtonSounds::soundOf(buttonAt(Minor, 0)), run.clock.now - 40}); // Am, far left
        QCOMPARE(run.drill.step(), 2);
        run.drill.answerBySound({ButtonSounds::soundOf(buttonAt(Major, 9)), run.clock.now}); // CM, wrong
        QCOMPARE(run.drill.logText(), QStringLiteral("That was CM: play D"));
        run.drill.stop();
        QCOMPARE(run.drill.session().results.value(0).key, QStringLiteral("Am"));
        QCOMPARE(run.drill.session().results.value(0).timesMs, QList<int>{860});
    }
};

QTEST_GUILESS_MAIN(TestProgressionDrill)
#include "test_progression_drill.moc"
