// The button chart as data, without painting it: each arrow's half-tone count,
// tag and note, the half tones between buttons anywhere on the keyboard as
// the sound module reads the names, the lines below the keyboard and the
// chart's captions.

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
    void halfTonesBetweenButtons_data();
    void halfTonesBetweenButtons();
    void twelveNotesAgreeWithTheSoundModule();
    void rootsOfNames_data();
    void rootsOfNames();
    void linesBelowTheKeyboard();
    void captions();
};

void TestButtonChart::stepsWithTheirLabels_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("halfTones");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<QString>("note");

    const QString fifths = QString::fromUtf8(
        "Along the bass row one button to the left adds 5 half tones (A \u2192 D); one to the right "
        "takes 5 half tones away, or said the other way, adds 7 half tones (A \u2192 E).");
    QTest::newRow("bass A, one to the left") << 32 << 31 << Colour::Fifth << 5 << "+5" << fifths;
    QTest::newRow("bass A, one to the right")
        << 32 << 33 << Colour::Fifth << -5 << QString::fromUtf8("\u22125") << fifths;
    QTest::newRow("bass Db, two to the right")
        << 24 << 26 << Colour::WholeTone << 2 << "+2"
        << QString::fromUtf8("Two buttons to the right add 2 half tones, a whole tone (Db \u2192 Eb).");
    QTest::newRow("top F, down and to the left")
        << 16 << 35 << Colour::HalfTone << 1 << "+1"
        << QString::fromUtf8("From the top row, one button down and to the left adds 1 half tone (F \u2192 F#).");
    QTest::newRow("top Eb, down and to the right")
        << 2 << 22 << Colour::Third << -4 << QString::fromUtf8("\u22124")
        << QString::fromUtf8("From the top row, one button down and to the right takes 4 half tones away "
                             "(Eb \u2192 B): each top-row note is a major third above the bass note below it.");
}

void TestButtonChart::stepsWithTheirLabels()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Colour, colour);
    QFETCH(int, halfTones);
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
    QCOMPARE(drawn->halfTones, halfTones);
    QCOMPARE(drawn->badge, badge);
    QCOMPARE(drawn->note, note);
    QCOMPARE((ButtonChart::halfTonesUp(from, to) - halfTones + 12) % 12, 0);
}

void TestButtonChart::halfTonesBetweenButtons_data()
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

void TestButtonChart::halfTonesBetweenButtons()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, up);
    QCOMPARE(ButtonChart::halfTonesUp(from, to), up);
    QCOMPARE(ButtonChart::halfTonesUp(to, from), (12 - up) % 12);
}

void TestButtonChart::twelveNotesAgreeWithTheSoundModule()
{
    // The table counts from A; the sound module counts pitch classes from C.
    const auto& notes = ButtonChart::twelveNotes();
    for (int n = 0; n < ButtonChart::NoteCount; ++n) {
        for (const QString& name : notes[n]) {
            QCOMPARE(Voicing::pitchClassOf(name), (n + 9) % 12);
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
    QCOMPARE(colours, (QList<Colour>{Colour::Chord, Colour::Fifth, Colour::WholeTone, Colour::HalfTone,
                                     Colour::Third, Colour::Text}));
    QCOMPARE(texts.first(), QStringLiteral("The bass row repeats downward: beneath each bass note lie its "
                                           "major, minor, seventh and diminished chords (C: CM, Cm, C7, CDim)."));
    QCOMPARE(texts.first(), chart.chordColumn().note);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(texts[k], chart.steps()[k].note);
    QCOMPARE(texts.last(), QStringLiteral("Each step also works backwards, with the opposite sign."));
}

void TestButtonChart::captions()
{
    const ButtonChart chart;
    QCOMPARE(chart.title(), QStringLiteral("The Stradella bass keyboard"));
    QCOMPARE(chart.subtitle(), QStringLiteral("120 buttons in 6 rows; the 20 columns follow the circle of fifths"));
    QCOMPARE(chart.homeLegend(), QStringLiteral("home button C"));
    QCOMPARE(chart.markedLegend(), QStringLiteral("marked buttons Eb and E"));
    QCOMPARE(chart.noteTableHeading(), QStringLiteral("The twelve notes, numbered from A"));
}

QTEST_GUILESS_MAIN(TestButtonChart)
#include "test_button_chart.moc"
