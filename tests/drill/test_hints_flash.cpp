#include "support/engine_fixture.h"

#include <QTest>

using namespace BassLayout;

class TestHintsFlash : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

    // One letter per flashing button per tick: L lit, D dark (resting), E end.
    QString flashSequence(int button)
    {
        QString seq;
        while (e().flashTimer().isActive()) {
            e().flashTick();
            const Face face = e().face(button);
            if (!e().flashTimer().isActive())
                seq += QLatin1Char('E');
            else
                seq += face == Face::PicFlashingButton ? QLatin1Char('L') : QLatin1Char('D');
        }
        return seq;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void hintCountsDownAndShowsNamesInPlay_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("shown");
        QTest::newRow("Hardest (120)") << 0 << 120;
        QTest::newRow("Easy (48)") << 3 << 48;
    }
    void hintCountsDownAndShowsNamesInPlay()
    {
        QFETCH(int, difficulty);
        QFETCH(int, shown);
        e().chooseDifficulty(difficulty);
        e().showHint();
        QCOMPARE(e().hintCaption(), QStringLiteral("Hint (5)"));
        QVERIFY(!e().hintEnabled());
        QVERIFY(e().hintTimer().isActive());
        int visible = 0;
        for (int i = 0; i < ButtonCount; ++i) {
            QCOMPARE(e().hintCaptionVisible(i), isInPlay(i, difficulty));
            visible += e().hintCaptionVisible(i) ? 1 : 0;
        }
        QCOMPARE(visible, shown);
        QStringList captions;
        for (int s = 0; s < 5; ++s) {
            e().hintTick();
            captions << e().hintCaption();
        }
        QCOMPARE(captions, (QStringList{"Hint (4)", "Hint (3)", "Hint (2)", "Hint (1)", "Hint"}));
        QVERIFY(e().hintEnabled());
        QVERIFY(!e().hintTimer().isActive());
        for (int i = 0; i < ButtonCount; ++i)
            QVERIFY(!e().hintCaptionVisible(i));
        // It can be asked again at once.
        e().showHint();
        QCOMPARE(e().hintCaption(), QStringLiteral("Hint (5)"));
    }

    void clicksIgnoredDuringHintWhileClockRuns()
    {
        f->startAndCountDown(GameMode::Training, 29);
        int pointerMoves = 0;
        connect(&e(), &GameEngine::pointerHomeRequested, this, [&] { ++pointerMoves; });
        e().showHint();
        e().clickButton(29);
        QCOMPARE(e().face(29), Face::RedButtonUnPressed);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(pointerMoves, 0);
        f->ticks(20);
        QCOMPARE(e().TimeLeft(), 8000.0);
        f->random.pushButton(30);
        f->ticks(80); // the round runs out under the hint
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for C!"));
    }

    void choicesIgnoredDuringHint()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        e().showHint();
        for (int k = 0; k < GameEngine::ChoiceCount; ++k)
            e().chooseAnswer(k);
        QCOMPARE(e().TimeLeft(), 10000.0);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
    }

    void trainingMissFlashesTwoSeconds()
    {
        f->startAndCountDown(GameMode::Training, 30); // "G": buttons 6, 18, 30
        f->random.pushButton(29);
        f->ticks(100);
        QCOMPARE(e().FlashingButton(), QStringLiteral("G"));
        QCOMPARE(flashSequence(30), QStringLiteral("DLDLDLDE"));
        QCOMPARE(e().face(30), Face::UnPressed);
        QCOMPARE(e().face(6), Face::UnPressed);
    }

    void reverseQuestionFlashesTenSeconds()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 30);
        e().stop(); // keep the clock out of it
        QCOMPARE(e().FlashTimeLeft(), 0.0);
        QCOMPARE(flashSequence(30), QStringLiteral("E")); // Stop ends it at the next tick

        f->startAndCountDown(GameMode::ReverseTraining, 30);
        const QString seq = flashSequence(30);
        QCOMPARE(seq.size(), 40);
        QCOMPARE(seq, QString(QStringLiteral("DL")).repeated(19) + QStringLiteral("DE"));
    }

    void greyButtonOfTheNameLightsAndGoesGreyAgain()
    {
        e().chooseDifficulty(3); // button 6 ("G", column 6) in play; 18 grey
        f->startAndCountDown(GameMode::Training, 30);
        f->random.pushButton(29);
        f->ticks(100);
        e().flashTick(); // dark
        QCOMPARE(e().face(18), Face::GrayButton);
        e().flashTick(); // lit
        QCOMPARE(e().face(18), Face::PicFlashingButton);
        QCOMPARE(e().face(30), Face::PicFlashingButton);
        while (e().flashTimer().isActive())
            e().flashTick();
        QCOMPARE(e().face(18), Face::GrayButton);
        QCOMPARE(e().face(30), Face::UnPressed);
    }

    void darkTicksGiveSpecialButtonsTheirFacesBack()
    {
        // Reverse Training asks "C" (home button 29), then "G": the new round
        // shows C's buttons plain until the first dark tick.
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        e().flashTick(); // dark
        e().flashTick(); // lit
        QCOMPARE(e().face(29), Face::PicFlashingButton);
        e().chooseAnswer(0 == 0 ? 0 : 1);
        f->random.pushButton(30);
        f->ticks(1);
        QCOMPARE(e().FlashingButton(), QStringLiteral("G"));
        QCOMPARE(e().face(29), Face::UnPressed); // plain until the first dark tick
        e().flashTick();
        QCOMPARE(e().face(29), Face::RedButtonUnPressed);

        // A pressed special button is put back by a dark tick too.
        e().showHint();
        for (int s = 0; s < 5; ++s)
            e().hintTick();
        e().clickButton(33);
        QCOMPARE(e().face(33), Face::picEPressed);
        e().flashTick(); // lit
        e().flashTick(); // dark
        QCOMPARE(e().face(33), Face::picEUnPressed);
    }

    // Whichever buttons the player marks, they rest, press and flash with
    // their own faces, and every dark tick gives them back; a marked button
    // out of play keeps its greyed mark.
    void markedButtonsKeepTheirFacesThroughPlay_data()
    {
        QTest::addColumn<int>("choice");
        QTest::newRow("Eb and E") << int(ButtonMarks::EbAndE);
        QTest::newRow("Ab and E") << int(ButtonMarks::AbAndE);
        QTest::newRow("C only") << int(ButtonMarks::COnly);
    }
    void markedButtonsKeepTheirFacesThroughPlay()
    {
        QFETCH(int, choice);
        const ButtonMarks marks = ButtonMarks::fromIndex(choice);
        e().setButtonMarks(marks);
        e().chooseDifficulty(3);
        for (int i = 0; i < ButtonCount; ++i) {
            QCOMPARE(e().face(i), restingFace(i, isInPlay(i, 3), marks));
            QCOMPARE(e().buttonEnabled(i), isInPlay(i, 3));
        }
        if (marks.choice() == ButtonMarks::AbAndE)
            QCOMPARE(e().face(25), Face::GrayMarkedButton);

        // A missed "E" flashes bass E (33, marked but for "C only") for two
        // seconds; dark ticks give every marked button its resting face.
        f->startAndCountDown(GameMode::Training, 33);
        f->random.pushButton(29);
        f->ticks(100);
        QCOMPARE(e().FlashingButton(), QStringLiteral("E"));
        QString seq;
        while (e().flashTimer().isActive()) {
            e().flashTick();
            if (e().face(33) == Face::PicFlashingButton) {
                seq += QLatin1Char('L');
            } else {
                QCOMPARE(e().face(33), restingFace(33, true, marks));
                seq += QLatin1Char('D');
            }
            for (int i = 0; i < ButtonCount; ++i) {
                if (ButtonNames[i] != QLatin1String("E"))
                    QCOMPARE(e().face(i), restingFace(i, isInPlay(i, 3), marks));
            }
        }
        QCOMPARE(seq, QStringLiteral("DLDLDLDD"));

        // A pressed marked button is put back by a dark tick too.
        e().stop();
        for (int marked : marks.buttons() + QList<int>{HomeButton}) {
            if (!e().buttonEnabled(marked))
                continue;
            e().clickButton(marked);
            QCOMPARE(e().face(marked), pressedFace(marked, marks));
            e().releasePressedButtons();
            QCOMPARE(e().face(marked), restingFace(marked, true, marks));
        }
        e().clickButton(26); // Eb: marked only in the first choice
        QCOMPARE(e().face(26), pressedFace(26, marks));
        f->startAndCountDown(GameMode::Training, 30);
        f->random.pushButton(29);
        f->ticks(100);
        e().flashTick(); // dark
        QCOMPARE(e().face(26), marks.isMarked(26) ? Face::picEUnPressed : Face::Pressed);
    }

    void releaseResetsLitButtons()
    {
        f->startAndCountDown(GameMode::Training, 30);
        f->random.pushButton(29);
        f->ticks(100);
        e().flashTick();
        e().flashTick();
        QCOMPARE(e().face(30), Face::PicFlashingButton);
        e().releasePressedButtons();
        QCOMPARE(e().face(30), Face::UnPressed);
        e().flashTick(); // dark
        e().flashTick(); // lit again
        QCOMPARE(e().face(30), Face::PicFlashingButton);
    }
};

QTEST_GUILESS_MAIN(TestHintsFlash)
#include "test_hints_flash.moc"
