// The choice of marked buttons: which buttons each choice marks, the faces
// they give, and how a choice is named and remembered.

#include "keyboard/bass_layout.h"
#include "keyboard/button_marks.h"
#include "keyboard/faces.h"

#include <QTest>

using namespace BassLayout;

class TestButtonMarks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachChoiceMarksItsButtons_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        QTest::newRow("Eb and E") << int(ButtonMarks::EbAndE) << QList<int>{26, 33} << QStringList{"Eb", "E"}
                                  << "Eb and E";
        QTest::newRow("Ab and E") << int(ButtonMarks::AbAndE) << QList<int>{25, 33} << QStringList{"Ab", "E"}
                                  << "Ab and E";
        QTest::newRow("C only") << int(ButtonMarks::COnly) << QList<int>{} << QStringList{} << "C only";
    }
    void eachChoiceMarksItsButtons()
    {
        QFETCH(int, choice);
        QFETCH(QList<int>, buttons);
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        const ButtonMarks marks = ButtonMarks::fromIndex(choice);
        QCOMPARE(marks.index(), choice);
        QCOMPARE(marks.buttons(), buttons);
        QStringList marked;
        for (int i : marks.buttons()) {
            QCOMPARE(rowOf(i), int(Bass));
            marked << ButtonNames[i];
        }
        QCOMPARE(marked, names);
        for (int i = 0; i < ButtonCount; ++i) {
            QCOMPARE(marks.isMarked(i), buttons.contains(i));
            QCOMPARE(marks.isSpecial(i), i == HomeButton || buttons.contains(i));
        }
        QCOMPARE(marks.text(), text);
        // Remembered by fixed words, read back to the same choice.
        QCOMPARE(ButtonMarks::fromSettingsValue(marks.settingsValue()), marks);
    }

    void defaultIsEbAndEInPlayEverywhere()
    {
        const ButtonMarks marks;
        QCOMPARE(marks.choice(), ButtonMarks::EbAndE);
        QCOMPARE(marks.buttons(), (QList<int>{MarkedButtonLow, MarkedButtonHigh}));
        for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty) {
            for (int i : marks.buttons())
                QVERIFY(isInPlay(i, difficulty));
        }
        // Ab, four columns left of C, is out of play at Easy (48).
        QVERIFY(!isInPlay(ButtonMarks(ButtonMarks::AbAndE).buttons().first(), 3));
    }

    void unknownChoicesFallBack()
    {
        QCOMPARE(ButtonMarks::fromSettingsValue(QStringLiteral("Ab and F")), std::nullopt);
        QCOMPARE(ButtonMarks::fromSettingsValue(QString()), std::nullopt);
        QCOMPARE(ButtonMarks::fromIndex(-1), ButtonMarks());
        QCOMPARE(ButtonMarks::fromIndex(ButtonMarks::ChoiceCount), ButtonMarks());
    }

    // Home red, marked ringed (greyed out of play), every other plain or grey.
    void facesFollowTheMarks_data() { eachChoiceMarksItsButtons_data(); }
    void facesFollowTheMarks()
    {
        QFETCH(int, choice);
        QFETCH(QList<int>, buttons);
        const ButtonMarks marks = ButtonMarks::fromIndex(choice);
        for (int i = 0; i < ButtonCount; ++i) {
            for (bool inPlay : {true, false}) {
                Face resting = inPlay ? Face::UnPressed : Face::GrayButton;
                Face pressed = Face::Pressed;
                if (i == HomeButton) {
                    resting = Face::RedButtonUnPressed;
                    pressed = Face::RedButtonPressed;
                } else if (buttons.contains(i)) {
                    resting = inPlay ? Face::picEUnPressed : Face::GrayMarkedButton;
                    pressed = Face::picEPressed;
                }
                QCOMPARE(restingFace(i, inPlay, marks), resting);
                QCOMPARE(pressedFace(i, marks), pressed);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestButtonMarks)
#include "test_button_marks.moc"
