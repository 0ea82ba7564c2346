#include "support/engine_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace BassLayout;

// When the game engine asks for a button to be heard.
class TestEngineSound : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

    static QList<int> indexes(const QSignalSpy& spy)
    {
        QList<int> found;
        for (const QList<QVariant>& arguments : spy)
            found.append(arguments.first().toInt());
        return found;
    }
    int rightChoice()
    {
        for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
            if (e().choiceCaption(k) == e().AskedName())
                return k;
        }
        return -1;
    }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void pressSoundsInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("index");
        QTest::newRow("free play") << int(GameMode::Training) << false << 49;
        QTest::newRow("free play, reverse training chosen")
            << int(GameMode::ReverseTraining) << false << 5;
        QTest::newRow("training, countdown") << int(GameMode::Training) << true << 109;
        QTest::newRow("knockout, countdown") << int(GameMode::Knockout) << true << 0;
        QTest::newRow("reverse training, countdown")
            << int(GameMode::ReverseTraining) << true << 119;
    }
    void pressSoundsInEveryMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, started);
        QFETCH(int, index);
        e().chooseGameMode(mode);
        if (started)
            e().start();
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        e().clickButton(index);
        QCOMPARE(indexes(sounded), QList<int>{index});
    }

    void rightAndWrongPressesSoundOnce_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("training") << int(GameMode::Training);
        QTest::newRow("knockout") << int(GameMode::Knockout);
    }
    void rightAndWrongPressesSoundOnce()
    {
        QFETCH(int, mode);
        f->startAndCountDown(mode, 49); // asks "CM"
        QCOMPARE(e().AskedName(), QStringLiteral("CM"));
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        e().clickButton(40);  // wrong
        e().releasePressedButtons();
        f->random.pushButton(29);
        e().clickButton(49);  // right
        QCOMPARE(indexes(sounded), (QList<int>{40, 49}));
    }

    void pressNotShownSoundsNothing()
    {
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        e().chooseDifficulty(3);
        QVERIFY(!e().buttonEnabled(0));
        e().clickButton(0); // grey
        e().chooseDifficulty(0);
        e().showHint();
        e().clickButton(29); // hint captions showing
        e().clickButton(-1);
        e().clickButton(ButtonCount);
        QVERIFY(sounded.isEmpty());
    }

    void reverseTrainingAsksByEarEachRound()
    {
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        f->startAndCountDown(GameMode::ReverseTraining, 33); // "E"
        QCOMPARE(indexes(sounded), QList<int>{33});

        // A wrong answer sounds nothing; the next question is heard.
        const int right = rightChoice();
        e().chooseAnswer(right == 0 ? 1 : 0);
        QCOMPARE(sounded.size(), 1);
        f->random.pushButton(109);
        e().clockTick();
        QCOMPARE(indexes(sounded), (QList<int>{33, 109}));

        // The right answer is heard, then the next question.
        f->clock.advanceSeconds(1.0);
        e().chooseAnswer(rightChoice());
        QCOMPARE(sounded.size(), 3);
        QCOMPARE(ButtonNames[indexes(sounded).last()], QStringLiteral("CDim"));
        f->random.pushButton(49);
        e().clockTick();
        QCOMPARE(indexes(sounded).last(), 49);
        QCOMPARE(e().AskedName(), QStringLiteral("CM"));
    }

    void reverseTrainingSoundsEveryQuestionOnceAndNoneAfterTheLast()
    {
        QSignalSpy sounded(&e(), &GameEngine::buttonSounded);
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        int rounds = 1;
        while (!e().startEnabled()) {
            QVERIFY2(rounds <= GameEngine::TrainingRounds, "the game ended after its rounds");
            QCOMPARE(sounded.size(), rounds);
            QCOMPARE(ButtonNames[indexes(sounded).last()], e().AskedName());
            QVERIFY(e().flashTimer().isActive());
            f->ticks(100); // time runs out: the next round
            ++rounds;
        }
        QCOMPARE(sounded.size(), GameEngine::TrainingRounds);
    }

    void noticeIsAddedToTheMessageLine()
    {
        QSignalSpy changed(&e(), &GameEngine::changed);
        e().addNotice(QStringLiteral("no sound: no audio device"));
        QCOMPARE(e().logText(),
                 QStringLiteral("Welcome to Quintara! (no sound: no audio device)"));
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEngineSound)
#include "test_engine_sound.moc"
