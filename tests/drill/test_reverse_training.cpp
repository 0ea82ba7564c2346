#include "sound/voicing.h"
#include "support/engine_fixture.h"

#include <QSet>
#include <QTest>

using namespace BassLayout;

class TestReverseTraining : public QObject
{
    Q_OBJECT

    std::unique_ptr<EngineFixture> f;
    GameEngine& e() { return f->e(); }

    int rightChoice() const
    {
        for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
            if (f->engine->choiceCaption(k) == f->engine->AskedName())
                return k;
        }
        return -1;
    }
    int wrongChoice() const { return rightChoice() == 0 ? 1 : 0; }

private Q_SLOTS:
    void init() { f = std::make_unique<EngineFixture>(); }

    void countdownKeepsChoicesDisabled()
    {
        e().chooseGameMode(GameMode::ReverseTraining);
        e().start();
        for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
            QCOMPARE(e().choiceCaption(k), QStringLiteral("-"));
            QVERIFY(!e().choiceEnabled(k));
        }
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 26"));
        f->ticks(100);
        QCOMPARE(e().logText(), QStringLiteral("START!"));
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 25"));
        for (int k = 0; k < GameEngine::ChoiceCount; ++k)
            QVERIFY(e().choiceEnabled(k));
    }

    void choicesOfferTheAskedNameExactlyOnce()
    {
        for (int difficulty : {0, 3}) {
            e().chooseDifficulty(difficulty);
            f->startAndCountDown(GameMode::ReverseTraining, 33); // "E": three buttons
            for (int round = 0; round < 25 && !e().startEnabled(); ++round) {
                int right = 0;
                QSet<QString> offered;
                for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
                    const QString caption = e().choiceCaption(k);
                    right += caption == e().AskedName() ? 1 : 0;
                    const QList<int> buttons = buttonsNamed(caption);
                    QVERIFY(!buttons.isEmpty());
                    bool anyInPlay = false;
                    for (int b : buttons)
                        anyInPlay = anyInPlay || isInPlay(b, difficulty);
                    QVERIFY2(anyInPlay, qPrintable(caption));
                    offered.insert(caption);
                }
                QCOMPARE(right, 1);
                // Wrong answers are distinct buttons, so a name repeats at most
                // as often as buttons carry it (counterbass and bass share names).
                QVERIFY(offered.size() >= 16 / 3);
                f->ticks(100); // time out: next round
            }
            e().stop();
        }
    }

    void rightAnswerPlaceFollowsTheDraw()
    {
        e().chooseGameMode(GameMode::ReverseTraining);
        f->random.queue.append(0.5f);
        e().start();
        f->random.pushButton(29);
        // 16 wrong-answer draws: buttons 40..55 (none named "C").
        for (int b = 40; b < 56; ++b)
            f->random.pushButton(b);
        f->random.queue.append(7.0f / 15.0f); // place 7
        f->ticks(100);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().choiceCaption(7), QStringLiteral("C"));
        QCOMPARE(e().choiceCaption(6), ButtonNames[46]);
        QCOMPARE(e().choiceCaption(8), ButtonNames[48]);
        QVERIFY(f->random.queue.isEmpty());
    }

    void askedNameIsNeverAWrongAnswer()
    {
        e().chooseGameMode(GameMode::ReverseTraining);
        f->random.queue.append(0.5f);
        e().start();
        f->random.pushButton(33); // "E"
        // Draws of the other "E" buttons and a repeated button are passed over.
        for (int b : {9, 21, 33, 40, 40, 41})
            f->random.pushButton(b);
        f->ticks(100);
        QCOMPARE(e().choiceCaption(0), ButtonNames[40]);
        QCOMPARE(e().choiceCaption(1), ButtonNames[41]);
    }

    // Another spelling of the answer's sound is passed over like the answer.
    void otherSpellingIsNeverAWrongAnswer_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("sameSound");
        QTest::newRow("GbM asked, F#M drawn") << 43 << 55;
        QTest::newRow("Gb asked, F# drawn") << 23 << 35;
        QTest::newRow("counterbass Db asked, bass C# drawn") << 0 << 36;
        QTest::newRow("Ebm asked, D#m drawn") << 66 << 78;
        QTest::newRow("AbDim asked, G#Dim drawn") << 105 << 117;
    }
    void otherSpellingIsNeverAWrongAnswer()
    {
        QFETCH(int, asked);
        QFETCH(int, sameSound);
        QVERIFY(ButtonNames[asked] != ButtonNames[sameSound]);
        e().chooseGameMode(GameMode::ReverseTraining);
        f->random.queue.append(0.5f);
        e().start();
        f->random.pushButton(asked);
        f->random.pushButton(sameSound);
        for (int b = 80; b < 96; ++b) // seventh chords: none sounds like the asked buttons
            f->random.pushButton(b);
        f->random.queue.append(15.0f / 15.0f - 1e-6f); // the right answer on place 15
        f->ticks(100);
        QCOMPARE(e().AskedName(), ButtonNames[asked]);
        QCOMPARE(e().choiceCaption(0), ButtonNames[80]);
        QCOMPARE(e().choiceCaption(14), ButtonNames[94]);
        QCOMPARE(e().choiceCaption(15), ButtonNames[asked]);
        QVERIFY(f->random.queue.isEmpty());
    }

    // Whole games on seeded draws at every difficulty: no wrong choice ever
    // sounds like the answer, and the answer stands once among the choices.
    void noWrongChoiceSoundsLikeTheAnswer_data()
    {
        QTest::addColumn<int>("difficulty");
        for (int difficulty = 0; difficulty < DifficultyCount; ++difficulty)
            QTest::newRow(qPrintable(DifficultyTexts[difficulty])) << difficulty;
    }
    void noWrongChoiceSoundsLikeTheAnswer()
    {
        QFETCH(int, difficulty);
        int roundsWithAnotherSpellingInPlay = 0;
        for (quint32 seed = 1; seed <= 12; ++seed) {
            f->random.fallbackSource = SeededRandomSource(seed);
            e().chooseDifficulty(difficulty);
            e().chooseGameMode(GameMode::ReverseTraining);
            e().start();
            f->ticks(100);
            for (int round = 0; round < GameEngine::TrainingRounds; ++round) {
                const QString asked = e().AskedName();
                const QList<int> sound = Voicing::pitchClassesOfName(asked);
                QVERIFY(!sound.isEmpty());
                int right = 0;
                for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
                    const QString caption = e().choiceCaption(k);
                    if (caption == asked) {
                        ++right;
                        continue;
                    }
                    QVERIFY2(Voicing::pitchClassesOfName(caption) != sound,
                             qPrintable(QStringLiteral("%1 offered for %2").arg(caption, asked)));
                }
                QCOMPARE(right, 1);
                for (int i = 0; i < ButtonCount; ++i) {
                    if (isInPlay(i, difficulty) && ButtonNames[i] != asked
                        && Voicing::pitchClassesOfName(ButtonNames[i]) == sound) {
                        ++roundsWithAnotherSpellingInPlay;
                        break;
                    }
                }
                f->ticks(100); // time out: the next round
            }
            QVERIFY(e().startEnabled());
        }
        // From Starter (72) up both spellings of some sounds are in play, and
        // the games above met them; Easy (48) has one spelling of each.
        if (difficulty < 3)
            QVERIFY(roundsWithAnotherSpellingInPlay > 10);
        else
            QCOMPARE(roundsWithAnotherSpellingInPlay, 0);
    }

    void correctChoiceScoresByTimeAlone()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 0); // counterbass: no bonus here
        f->clock.advanceSeconds(2.3);
        e().chooseAnswer(rightChoice());
        QCOMPARE(e().TotalPoints(), 7700.0);
        QCOMPARE(e().logText(), QStringLiteral("Good - 7700 points for Db"));
        QCOMPARE(e().AskedName(), QStringLiteral("-"));
        for (int k = 0; k < GameEngine::ChoiceCount; ++k)
            QVERIFY(!e().choiceEnabled(k));
        QCOMPARE(e().TimeLeft(), 0.0);
        f->ticks(1);
        QCOMPARE(e().logText(), QStringLiteral("Good - 7700 points for Db")); // nothing missed
        QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: 24"));
    }

    void wrongChoiceEndsTheRoundAsMissed()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        const QString asked = e().AskedName();
        e().chooseAnswer(wrongChoice());
        QCOMPARE(e().TimeLeft(), 0.0);
        f->ticks(1);
        QCOMPARE(e().logText(), QStringLiteral("MISSED - No points for %1!").arg(asked));
        QCOMPARE(entriesOf(f->recordLines(), QStringLiteral("ADDSCORE")),
                 QStringList{QStringLiteral("ADDSCORE --- 07-03-2026 14:05:09 --- C --- 0 --- 0")});
    }

    void keyboardClicksNeverAnswer()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        e().clickButton(29);
        QCOMPARE(e().AskedName(), QStringLiteral("C"));
        QCOMPARE(e().TotalPoints(), 0.0);
        QCOMPARE(e().face(29), Face::RedButtonPressed);
    }

    void questionFlashesForTheWholeRound()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        QCOMPARE(e().FlashingButton(), QStringLiteral("C"));
        QCOMPARE(e().FlashTimeLeft(), 10000.0);
        QVERIFY(e().flashTimer().isActive());
    }

    void twentyFiveRoundsThenTheTotal()
    {
        f->startAndCountDown(GameMode::ReverseTraining, 29);
        double total = 0;
        for (int round = 1; round <= 25; ++round) {
            QCOMPARE(e().roundsText(), QStringLiteral("Remaining rounds: %1").arg(26 - round));
            f->clock.advanceSeconds(1.0 + round / 10.0);
            const int k = rightChoice();
            e().chooseAnswer(k);
            total += Points::CalculatePoints(29, 1.0 + round / 10.0);
            f->ticks(1);
        }
        QCOMPARE(e().logText(), QStringLiteral("TOTAL SCORE: %1").arg(total));
        QVERIFY(e().startEnabled());
        const QStringList lines = f->recordLines();
        const QStringList added = entriesOf(lines, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        double sum = 0;
        for (const QString& line : added) {
            const QStringList fields = line.split(QStringLiteral(" --- "));
            QVERIFY(fields.at(3).toInt() >= 0 && fields.at(3).toInt() < 16);
            sum += fields.at(4).toDouble();
        }
        QCOMPARE(sum, total);
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- %1").arg(total)});
        // The last draw's choices stay on the panel and do nothing.
        e().chooseAnswer(0);
        QCOMPARE(e().TotalPoints(), total);
    }
};

QTEST_GUILESS_MAIN(TestReverseTraining)
#include "test_reverse_training.moc"
