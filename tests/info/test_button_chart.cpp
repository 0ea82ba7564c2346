// The button chart as data, without painting it: each arrow's interval, tag
// and note, the semitones between buttons anywhere on the keyboard as the
// sound module reads the names, the lines below the keyboard and the chart's
// captions.

#include "info/button_chart.h"
#include "keyboard/bass_layout.h"
#include "sound/voicing.h"

#include <QTest>

using namespace BassLayout;
using Colour = ButtonChart::Colour;

class TestButtonChart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsWithTheirLabels_data();
    void stepsWithTheirLabels();
    void semitonesBetweenButtons_data();
    void semitonesBetweenButtons();
    void twelveNotesAgreeWithTheSoundModule();
    void rootsOfNames_data();
    void rootsOfNames();
    void linesBelowTheKeyboard();
    void captions();
    void marksOfThePlayersInstrument_data();
    void marksOfThePlayersInstrument();
};

void TestButtonChart::stepsWithTheirLabels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("semitones");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("note");

    // Each note leads with the musical step, then its count of semitones.
    const QString fifths = QString::fromUtf8(
        "Along the bass row, the circle of fifths, one button right is a fifth up (+7, A \u2192 E); "
        "one button left is a fourth up (+5, A \u2192 D).");
    QTest::newRow("bass A, one to the right: a fifth up") << 32 << 33 << Colour::Fifth << 7 << "+7" << fifths;
    QTest::newRow("bass A, one to the left: a fourth up") << 32 << 31 << Colour::Fifth << 5 << "+5" << fifths;
    QTest::newRow("bass Db, two to the right: a whole tone up")
        << 24 << 26 << Colour::WholeTone << 2 << "+2"
        << QString::fromUtf8("Two buttons right is a whole tone up (+2, Db \u2192 Eb): two fifths up, less an octave.");
    QTest::newRow("counterbass E to bass F: a semitone up")
        << 9 << 28 << Colour::Semitone << 1 << "+1"
        << QString::fromUtf8("From a counterbass button, the bass button down and to the left is a semitone up "
                             "(+1, counterbass E \u2192 bass F).");
    QTest::newRow("bass C to counterbass E: a major third up")
        << 29 << 9 << Colour::Third << 4 << "+4"
        << QString::fromUtf8("From a bass button, the counterbass button up and to the left is a major third up "
                             "(+4, bass C \u2192 counterbass E).");
}

void TestButtonChart::stepsWithTheirLabels()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Colour, colour);
    QFETCH(int, semitones);
    QFETCH(QString, badge);
    QFETCH(QString, note);

    const ButtonChart chart;
    QCOMPARE(chart.steps().size(), 5);
    const ButtonChart::Step* drawn = nullptr;
    for (const ButtonChart::Step& step : chart.steps()) {
        if (step.from == from && step.to == to)
            drawn = &step;
    }
    QVERIFY2(drawn, "the chart draws this step");
    QCOMPARE(drawn->colour, colour);
    QCOMPARE(drawn->semitones, semitones);
    QCOMPARE(drawn->badge, badge);
    QCOMPARE(drawn->note, note);
    QCOMPARE(ButtonChart::semitonesUp(from, to), semitones);
    // No note speaks of half tones; the note numbers count from C.
    QVERIFY(!drawn->note.contains(QStringLiteral("half tone")));
}

void TestButtonChart::semitonesBetweenButtons_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("up");

    QTest::newRow("C to its major chord") << HomeButton << HomeButton + 20 << 0;
    QTest::newRow("C to its diminished chord") << HomeButton << HomeButton + 80 << 0;
    QTest::newRow("C to G, right along the bass row") << HomeButton << HomeButton + 1 << 7;
    QTest::newRow("C to F, left along the bass row") << HomeButton << HomeButton - 1 << 5;
    QTest::newRow("C to the E above it") << HomeButton << HomeButton - 20 << 4;
    QTest::newRow("A to A#, across the octave") << 32 << 15 << 1;
    QTest::newRow("Bb down to A") << 27 << 32 << 11;
    QTest::newRow("Gb to F#, one note by two names") << 23 << 35 << 0;
    QTest::newRow("BbDim chord to bass Bb") << 107 << 27 << 0;
    QTest::newRow("E7 chord to Am chord") << 93 << 72 << 5;
}

void TestButtonChart::semitonesBetweenButtons()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, up);
    QCOMPARE(ButtonChart::semitonesUp(from, to), up);
    QCOMPARE(ButtonChart::semitonesUp(to, from), (12 - up) % 12);
}

void TestButtonChart::twelveNotesAgreeWithTheSoundModule()
{
    // The table and the sound module both count from C.
    const auto& notes = ButtonChart::twelveNotes();
    for (int n = 0; n < ButtonChart::NoteCount; ++n) {
        for (const QString& name : notes[n]) {
            QCOMPARE(Voicing::pitchClassOf(name), n);
            QCOMPARE(ButtonChart::noteNumber(name), n + 1);
            QCOMPARE(ButtonChart::noteNumber(name + QStringLiteral("Dim")), n + 1);
        }
    }
    QCOMPARE(ButtonChart::noteNumber(QStringLiteral("Cmaj9")), 0);  // no button of that kind
}

void TestButtonChart::rootsOfNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("root");

    QTest::newRow("note") << "Bb" << "Bb";
    QTest::newRow("flat with Dim") << "BbDim" << "Bb";
    QTest::newRow("natural with M") << "BM" << "B";
    QTest::newRow("sharp with m") << "F#m" << "F#";
    QTest::newRow("natural with 7") << "C7" << "C";
    QTest::newRow("flat with m") << "Ebm" << "Eb";
    QTest::newRow("no note") << "Xm" << "";
    QTest::newRow("empty") << "" << "";
}

void TestButtonChart::rootsOfNames()
{
    QFETCH(QString, name);
    QFETCH(QString, root);
    QCOMPARE(ButtonChart::rootOf(name), root);
}

void TestButtonChart::linesBelowTheKeyboard()
{
    const ButtonChart chart;
    const QList<ButtonChart::NoteLine> lines = chart.noteLines();
    QList<Colour> colours;
    QStringList texts;
    for (const ButtonChart::NoteLine& line : lines) {
        colours << line.colour;
        texts << line.text;
    }
    // The two fifths share one line.
    QCOMPARE(colours, (QList<Colour>{Colour::Chord, Colour::Fifth, Colour::WholeTone, Colour::Semitone,
                                     Colour::Third, Colour::Text}));
    QCOMPARE(texts.first(), QStringLiteral("Each column slants down to the right and holds the chords built on its "
                                           "bass note: beneath bass C lie CM, Cm, C7 and CDim."));
    QCOMPARE(texts.first(), chart.chordColumn().note);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(texts[k], chart.steps()[k].note);
    QCOMPARE(texts.last(), QStringLiteral("Each step also works backwards: the same interval down."));
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QStringLiteral("half tone")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("repeats")), qPrintable(text));
    }
}

void TestButtonChart::captions()
{
    const ButtonChart chart;
    QCOMPARE(chart.title(), QStringLiteral("The Stradella bass keyboard"));
    QCOMPARE(chart.subtitle(), QStringLiteral("On the instrument the picture's right is up, toward the chin, "
                                              "and the top row is the one nearest the bellows."));
    QCOMPARE(chart.homeLegend(), QStringLiteral("home button C"));
    QCOMPARE(chart.markedLegend(), QStringLiteral("marked buttons Eb and E"));
    QCOMPARE(chart.noteTableHeading(), QStringLiteral("The twelve notes, numbered from C"));
}

void TestButtonChart::marksOfThePlayersInstrument_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("legend");
    QTest::newRow("Eb and E") << int(ButtonMarks::EbAndE) << QList<int>{26, 33} << "marked buttons Eb and E";
    QTest::newRow("Ab and E") << int(ButtonMarks::AbAndE) << QList<int>{25, 33} << "marked buttons Ab and E";
    QTest::newRow("C only") << int(ButtonMarks::COnly) << QList<int>{} << "";
}

void TestButtonChart::marksOfThePlayersInstrument()
{
    QFETCH(int, choice);
    QFETCH(QList<int>, marked);
    QFETCH(QString, legend);
    const ButtonChart chart(ButtonMarks::fromIndex(choice));
    QCOMPARE(chart.markedLegend(), legend);
    QCOMPARE(chart.homeLegend(), QStringLiteral("home button C"));
    for (const ButtonChart::Key& key : chart.keys()) {
        const Face expected = key.index == HomeButton      ? Face::RedButtonUnPressed
                              : marked.contains(key.index) ? Face::picEUnPressed
                                                           : Face::UnPressed;
        QCOMPARE(key.face, expected);
    }
}

QTEST_GUILESS_MAIN(TestButtonChart)
#include "test_button_chart.moc"
