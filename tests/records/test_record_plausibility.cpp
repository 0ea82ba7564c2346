// What the score server takes as a game a person played: every game the
// engine writes passes, in every mode and difficulty, at the edges of what
// it can write; forged and damaged records are refused, each with its reason.

#include "midi/sound_answer.h"
#include "records/record_plausibility.h"

#include "records/record_reader.h"
#include "support/engine_fixture.h"
#include "support/record_fixtures.h"

#include <QFileInfo>
#include <QTest>

#include <functional>

using namespace BassLayout;

namespace {

// Seconds of a "dd-MM-yyyy HH:mm:ss" text, as the checks count them.
qint64 secondsOf(const QString& stamp)
{
    return TimestampToSeconds(stamp).value();
}

// The checker's clock for the engine's games (played on 07-03-2026).
const qint64 Now = secondsOf(QStringLiteral("08-03-2026 12:00:00"));

// A game on the engine with its scripted seams, the answer clock and the
// wall clock going on together, and the game clock ticking every 100 ms of it.
class Game
{
public:
    Game(GameMode mode, int difficulty, const QList<int>& draws = {})
    {
        f.engine->chooseGameMode(mode.index());
        f.engine->chooseDifficulty(difficulty);
        f.engine->setSoundAudible(true);  // Ear Training asks by sound
        f.random.queue.append(0.5f);  // the pass phrase
        for (int button : draws)
            f.random.pushButton(button);
        f.engine->start();
        advance(10000);  // the countdown
    }

    GameEngine& e() { return *f.engine; }
    bool running() const { return f.engine->gameRunning(); }

    // Lets `ms` milliseconds pass.
    void advance(int ms)
    {
        while (ms > 0) {
            const int step = std::min(ms, 100 - m_sinceTick);
            f.clock.now += step;
            f.wallClock.time = f.wallClock.time.addMSecs(step);
            m_sinceTick += step;
            ms -= step;
            if (m_sinceTick == 100) {
                m_sinceTick = 0;
                f.engine->clockTick();
            }
        }
    }
    // Until the next tick, which starts the next round after an answer.
    void toNextTick() { advance(100 - m_sinceTick); }

    // The in-play button of the asked name that scores most, or the first.
    int buttonOfAskedName(bool most = true) const
    {
        int chosen = -1;
        for (int i : buttonsNamed(f.engine->AskedName())) {
            if (!f.engine->buttonEnabled(i))
                continue;
            if (chosen < 0 || (most && Plausibility::MaxPoints(i) > Plausibility::MaxPoints(chosen)))
                chosen = i;
        }
        return chosen;
    }
    // Ear Training: an in-play button that sounds like the asked name, one of
    // another name when `otherName` and there is one.
    int buttonSoundingLikeAskedName(bool otherName) const
    {
        int chosen = -1;
        const QString asked = f.engine->AskedName();
        for (int i = 0; i < ButtonCount; ++i) {
            if (!f.engine->buttonEnabled(i) || ButtonSounds::soundOf(i) != ButtonSounds::soundOfName(asked))
                continue;
            if (chosen < 0 || (otherName && ButtonNames[i] != asked && ButtonNames[chosen] == asked))
                chosen = i;
        }
        return chosen;
    }
    int choiceOfAskedName() const
    {
        for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
            if (f.engine->choiceCaption(k) == f.engine->AskedName())
                return k;
        }
        return -1;
    }

    QByteArray recordBytes() const { return Fixture::readFile(f.engine->recordPath()); }
    QString recordName() const { return QFileInfo(f.engine->recordPath()).fileName(); }

    EngineFixture f;

private:
    int m_sinceTick = 0;
};

// How a round is played: answered after `ms` (on the button, or the choice,
// of most points), missed by letting it run out (-1), or, in Reverse
// Training, a wrong choice (-2).
using Plan = std::function<int(int round)>;

void playRounds(Game& game, const Plan& plan, int stopAfter = -1)
{
    for (int round = 0; game.running(); ++round) {
        QVERIFY2(round < 100, "the game ended after its rounds");
        if (round == stopAfter) {
            game.e().stop();
            return;
        }
        const int ms = plan(round);
        if (ms == -1) {
            game.advance(10000);
            continue;
        }
        game.advance(ms);
        if (game.e().gameMode() == GameMode::ReverseTraining) {
            const int right = game.choiceOfAskedName();
            game.e().chooseAnswer(ms == -2 ? (right + 1) % GameEngine::ChoiceCount : right);
        } else if (game.e().gameMode() == GameMode::EarTraining) {
            game.e().clickButton(game.buttonSoundingLikeAskedName(round % 2 == 1));
        } else {
            game.e().clickButton(game.buttonOfAskedName());
        }
        game.toNextTick();
    }
}

// Knockout: answers after `ms` each until the clock runs out, or stopped
// after `stopAfter` answers.
void playKnockout(Game& game, int ms, bool most = true, int stopAfter = -1)
{
    for (int k = 0; game.running(); ++k) {
        QVERIFY2(k < 100000, "the Knockout clock ran out");
        if (k == stopAfter) {
            game.e().stop();
            return;
        }
        game.advance(ms);
        if (game.running())
            game.e().clickButton(game.buttonOfAskedName(most));
    }
}

QString describe(const std::optional<PlausibilityProblem>& problem)
{
    return problem ? problem->reason : QString();
}

// A record made by hand: the header the game writes, then `entries`.
struct Forged
{
    QString mode = QStringLiteral("Training");
    QString started = QStringLiteral("07-03-2026 14:05:09");
    QString stamp;       // the TIMESTAMP; the start unless given
    QString recordName;  // the name line; from the start unless given
    QString difficulty = QStringLiteral("Easy (48)");
    QStringList entries;
    std::optional<QString> total;

    QString startedPlus(int seconds) const
    {
        return RecordFormat::timestamp(Fixture::at(started).addSecs(seconds));
    }
    // An answer line `seconds` after the start.
    QString answer(int seconds, const QString& name, int index, qint64 points) const
    {
        return RecordFormat::addScoreLine(Fixture::at(started).addSecs(seconds), name, index, points);
    }
    QByteArray bytes() const
    {
        QStringList lines{recordName.isEmpty() ? Fixture::nameAt(started) : recordName,
                          RecordFormat::userNameLine(QStringLiteral("Anna")),
                          QStringLiteral("TIMESTAMP --- ") + (stamp.isEmpty() ? started : stamp),
                          RecordFormat::gameModeLine(mode), RecordFormat::difficultyLine(difficulty)};
        lines += entries;
        if (total)
            lines << QStringLiteral("TOTALSCORE --- ") + *total;
        return Fixture::scrambled(lines);
    }
};

// `count` answers of "C" on button 29 from 11 s after the start, `perSecond`
// in each second, of `points` each.
QStringList answersOfC(const Forged& record, int count, int perSecond, qint64 points = 5000)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << record.answer(11 + k / perSecond, QStringLiteral("C"), 29, points);
    return lines;
}

} // namespace

class TestRecordPlausibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enginesGamesPass_data();
    void enginesGamesPass();
    void knockoutAtItsLongestPasses();
    void forgedRecordsAreRefused_data();
    void forgedRecordsAreRefused();
    void earTrainingTakesAnyButtonThatSoundsAlike();
    void storedScores_data();
    void storedScores();
};

void TestRecordPlausibility::enginesGamesPass_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<Plan>("plan");
    QTest::addColumn<int>("stopAfter");  // rounds (Knockout: answers) before Stop; -1: to the end

    // Rounds answered at once (the most points a button gives) between
    // rounds answered at the last moment, 9.999 s after they were asked;
    // the first answer is the first moment after the countdown.
    const Plan edges = [](int round) { return round % 2 == 0 ? 0 : 9999; };
    // As fast as a person answers one round after the other (never to the
    // millisecond alike: equal points in one second are a double line).
    const Plan fastest = [](int round) { return 200 + round % 4 * 20; };
    // Answered, missed and (Reverse Training) chosen wrongly in turn.
    const Plan mixed = [](int round) { return round % 3 == 0 ? 1500 : round % 3 == 1 ? -1 : -2; };
    const Plan allMissed = [](int) { return -1; };
    const QStringList difficulties{"hardest", "hard", "starter", "easy"};
    for (GameMode mode : {GameMode::Training, GameMode::ReverseTraining, GameMode::EarTraining}) {
        for (int d = 0; d < DifficultyCount; ++d) {
            const QString where = mode.text() + QLatin1Char(' ') + difficulties[d];
            QTest::addRow("%s: answers at once and at the edge", qPrintable(where)) << mode.index() << d << edges << -1;
            QTest::addRow("%s: at a person's fastest", qPrintable(where)) << mode.index() << d << fastest << -1;
            QTest::addRow("%s: answered and missed", qPrintable(where)) << mode.index() << d << mixed << -1;
            QTest::addRow("%s: stopped in round 7", qPrintable(where)) << mode.index() << d << mixed << 6;
        }
        QTest::addRow("%s: every round missed", qPrintable(mode.text())) << mode.index() << 0 << allMissed << -1;
        QTest::addRow("%s: stopped before the first answer", qPrintable(mode.text())) << mode.index() << 0 << edges << 0;
    }
    for (int d = 0; d < DifficultyCount; ++d) {
        // Knockout's plan is the time of every answer.
        const QString where = QStringLiteral("Knockout ") + difficulties[d];
        QTest::addRow("%s: at a person's fastest", qPrintable(where)) << 1 << d << Plan([](int) { return 200; }) << -1;
        QTest::addRow("%s: slow answers", qPrintable(where)) << 1 << d << Plan([](int) { return 3500; }) << -1;
        QTest::addRow("%s: stopped after 12 answers", qPrintable(where)) << 1 << d << Plan([](int) { return 900; }) << 12;
    }
    QTest::addRow("Knockout: the first name runs out") << 1 << 0 << Plan([](int) { return 20000; }) << -1;
}

void TestRecordPlausibility::enginesGamesPass()
{
    QFETCH(int, mode);
    QFETCH(int, difficulty);
    QFETCH(Plan, plan);
    QFETCH(int, stopAfter);
    const GameMode gameMode = GameMode::fromIndex(mode).value();
    Game game(gameMode, difficulty);
    if (gameMode == GameMode::Knockout)
        playKnockout(game, plan(0), false, stopAfter);
    else
        playRounds(game, plan, stopAfter);
    QVERIFY(!game.running());

    const QByteArray bytes = game.recordBytes();
    const RecordVerdict verdict = CheckRecord(bytes, game.recordName(), gameMode);
    QVERIFY2(verdict.outcome != RecordVerdict::Outcome::Corrupted, qPrintable(verdict.reason));
    const std::optional<PlausibilityProblem> problem = CheckPlausibility(bytes, gameMode.text(), Now);
    QVERIFY2(!problem, qPrintable(describe(problem) + QStringLiteral(" in\n")
                                  + game.f.recordLines().join(QLatin1Char('\n'))));
    // A game played to its end has all its rounds.
    if (stopAfter < 0 && gameMode != GameMode::Knockout)
        QCOMPARE(entriesOf(game.f.recordLines(), QStringLiteral("ADDSCORE")).size(), GameEngine::TrainingRounds);
}

// The longest Knockout game a person can play: every name asked on the
// button of the most points, answered as fast as a person answers.
void TestRecordPlausibility::knockoutAtItsLongestPasses()
{
    QList<int> draws(2000, 0);  // "Db", button 0
    Game game(GameMode::Knockout, 0, draws);
    playKnockout(game, 200);
    QVERIFY(!game.running());
    const QByteArray bytes = game.recordBytes();
    const RecordVerdict verdict = CheckRecord(bytes, game.recordName(), GameMode::Knockout);
    QVERIFY2(verdict.accepted(), qPrintable(verdict.reason));
    QVERIFY2(verdict.entry.score > 300, qPrintable(QString::number(verdict.entry.score)));
    QVERIFY2(verdict.entry.score <= Plausibility::MaxScore(*AnswerRulesOf(u"Knockout")),
             qPrintable(QString::number(verdict.entry.score)));
    const std::optional<PlausibilityProblem> problem = CheckPlausibility(bytes, u"Knockout", Now);
    QVERIFY2(!problem, qPrintable(describe(problem)));
}

void TestRecordPlausibility::forgedRecordsAreRefused_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("reason");  // empty: taken

    const Forged base;
    Forged good = base;
    good.entries << base.answer(11, QStringLiteral("C"), 29, 9800) << base.answer(14, QStringLiteral("Bbm"), 67, 3000);
    good.total = QStringLiteral("12800");
    QTest::newRow("a game as the game writes it") << good.bytes() << "Training" << "";

    auto training = [&base](const QList<std::tuple<QString, int, qint64>>& answers, std::optional<QString> total = {}) {
        Forged record = base;
        int second = 11;
        for (const auto& [name, index, points] : answers)
            record.entries << base.answer(second++, name, index, points);
        record.total = total;
        return record;
    };
    QTest::newRow("10,000,000 points from one answer")
        << training({{"C", 29, 10000000}}).bytes() << "Training"
        << "Answer 1: points not possible for button 29: 10000000 (at most 10000, for an answer at once)";
    QTest::newRow("one more than an answer at once")
        << training({{"Bbm", 67, 11328}}).bytes() << "Training"
        << "Answer 1: points not possible for button 67: 11328 (at most 11327, for an answer at once)";
    QTest::newRow("an answer at once") << training({{"Bbm", 67, 11327}}).bytes() << "Training" << "";
    QTest::newRow("2147483647 points") << training({{"C", 29, 2147483647}}).bytes() << "Training"
                                       << "Answer 1: points not possible for button 29: 2147483647 (at most 10000, for "
                                          "an answer at once)";
    QTest::newRow("a negative answer balanced by others")
        << training({{"C", 29, -5000}, {"C", 29, 9000}}).bytes() << "Training"
        << "Answer 1: points not possible for button 29: -5000 (at most 10000, for an answer at once)";
    Forged exponent = base;
    exponent.entries << base.answer(11, QStringLiteral("C"), 29, 0).replace(QStringLiteral(" --- 29 --- 0"),
                                                                            QStringLiteral(" --- 29 --- 1e9"));
    QTest::newRow("points written 1e9") << exponent.bytes() << "Training"
                                        << "Answer 1: points 1e9 not a plain whole number";
    Forged leadingZero = base;
    leadingZero.entries << base.answer(11, QStringLiteral("C"), 0, 0).replace(QStringLiteral(" --- 0 --- 0"),
                                                                             QStringLiteral(" --- 029 --- 50"));
    QTest::newRow("index with a leading zero") << leadingZero.bytes() << "Training"
                                               << "Answer 1: index 029 not a plain whole number";
    QTest::newRow("name not the button's") << training({{"Bbm", 29, 5000}}).bytes() << "Training"
                                           << "Answer 1: button 29 is C, not Bbm";
    QTest::newRow("no such button") << training({{"C", 120, 5000}}).bytes() << "Training"
                                    << "Answer 1: no button 120";
    QTest::newRow("button out of play") << training({{"Db", 0, 5000}}).bytes() << "Training"
                                        << "Answer 1: button 0 not in play at Easy (48)";
    QTest::newRow("a missed round of a name out of play") << training({{"Db", 0, 0}}).bytes() << "Training"
                                                          << "Answer 1: no button named Db in play at Easy (48)";
    QTest::newRow("a missed round of no name") << training({{"Xyz", 0, 0}}).bytes() << "Training"
                                               << "Answer 1: no button named Xyz in play at Easy (48)";
    QList<std::tuple<QString, int, qint64>> many;
    for (int k = 0; k < 26; ++k)
        many.append({QStringLiteral("C"), 29, 100});
    QTest::newRow("26 rounds") << training(many).bytes() << "Training" << "More than 25 answers; a game has 25 rounds";
    QTest::newRow("total not the sum") << training({{"C", 29, 5000}}, QStringLiteral("99999")).bytes() << "Training"
                                       << "Total 99999 is not the sum of the points (5000)";
    QTest::newRow("total written 1e9") << training({{"C", 29, 5000}}, QStringLiteral("1e9")).bytes() << "Training"
                                       << "Total 1e9 not a plain whole number";

    Forged difficulty = good;
    difficulty.difficulty = QStringLiteral("Impossible (9999)");
    QTest::newRow("unknown difficulty") << difficulty.bytes() << "Training"
                                        << "Difficulty not one the game has: Impossible (9999)";
    Forged renamed = good;
    renamed.recordName = QStringLiteral("01012000000000.ats");
    QTest::newRow("record name unrelated to the time stamp")
        << renamed.bytes() << "Training"
        << "Record name 01012000000000.ats does not match the time stamp 07-03-2026 14:05:09";
    Forged late = good;
    late.stamp = good.startedPlus(3 * 3600);
    late.entries = {good.answer(3 * 3600 + 11, QStringLiteral("C"), 29, 9800)};
    late.total = QStringLiteral("9800");
    QTest::newRow("time stamp three hours after the name")
        << late.bytes() << "Training"
        << "Record name 07032026140509.ats does not match the time stamp 07-03-2026 17:05:09";
    Forged nextSecond = good;
    nextSecond.stamp = good.startedPlus(1);
    QTest::newRow("time stamp a second after the name") << nextSecond.bytes() << "Training" << "";

    auto dated = [](const QString& started) {
        Forged record;
        record.started = started;
        record.entries << record.answer(11, QStringLiteral("C"), 29, 9000);
        return record;
    };
    QTest::newRow("year 9999") << dated(QStringLiteral("31-12-9999 10:00:00")).bytes() << "Training"
                               << "Time stamp 31-12-9999 10:00:00 in the future";
    QTest::newRow("2031") << dated(QStringLiteral("01-06-2031 10:00:00")).bytes() << "Training"
                          << "Time stamp 01-06-2031 10:00:00 in the future";
    QTest::newRow("tomorrow's local time") << dated(QStringLiteral("09-03-2026 11:59:00")).bytes() << "Training" << "";
    QTest::newRow("01-01-0001, which wins ties") << dated(QStringLiteral("01-01-0001 00:00:00")).bytes() << "Training"
                                                 << "Time stamp 01-01-0001 00:00:00 before the game existed (01-01-2009)";
    QTest::newRow("the last day before the game") << dated(QStringLiteral("31-12-2008 23:59:59")).bytes() << "Training"
                                                  << "Time stamp 31-12-2008 23:59:59 before the game existed (01-01-2009)";
    QTest::newRow("its first day") << dated(QStringLiteral("01-01-2009 00:00:00")).bytes() << "Training" << "";
    Forged text = good;
    text.stamp = QStringLiteral("yesterday");
    QTest::newRow("time stamp of plain text") << text.bytes() << "Training" << "Time stamp yesterday not a date";

    Forged early = base;
    early.entries << base.answer(8, QStringLiteral("C"), 29, 9000);
    QTest::newRow("answer in the countdown") << early.bytes() << "Training"
                                             << "Answer 1 at 07-03-2026 14:05:17, before the start countdown ended";
    Forged edge = base;
    edge.entries << base.answer(9, QStringLiteral("C"), 29, 10000);
    QTest::newRow("answer at the first moment after it") << edge.bytes() << "Training" << "";
    Forged yearsLater = base;
    yearsLater.started = QStringLiteral("07-03-2021 14:05:09");
    yearsLater.entries << yearsLater.answer(5 * 365 * 86400, QStringLiteral("C"), 29, 9000);
    QTest::newRow("answer five years after the start")
        << yearsLater.bytes() << "Training"
        << "Answer 1 at 06-03-2026 14:05:09, later than the game can last from its start 07-03-2021 14:05:09";
    Forged lastRound = base;
    for (int k = 0; k < 24; ++k)
        lastRound.entries << base.answer(12 + 10 * k, QStringLiteral("C"), 0, 0);
    lastRound.entries << base.answer(2 * 261 + 60, QStringLiteral("C"), 29, 1);
    QTest::newRow("last round at twice the game's length and a minute") << lastRound.bytes() << "Training" << "";
    lastRound.entries.last() = base.answer(2 * 261 + 61, QStringLiteral("C"), 29, 1);
    QTest::newRow("a second later")
        << lastRound.bytes() << "Training"
        << "Answer 25 at 07-03-2026 14:14:52, later than the game can last from its start 07-03-2026 14:05:09";
    Forged future = base;
    future.started = QStringLiteral("08-03-2026 12:00:00");
    future.entries << future.answer(2 * 86400, QStringLiteral("C"), 29, 9000);
    QTest::newRow("answer in the future") << future.bytes() << "Training"
                                          << "Answer 1 at 10-03-2026 12:00:00, in the future";

    Forged extra = good;
    extra.entries.prepend(QStringLiteral("NOTE --- hello"));
    QTest::newRow("a line the game does not write") << extra.bytes() << "Training"
                                                    << "Line 7 is not an ADDSCORE or TOTALSCORE entry";
    Forged afterTotal = good;
    afterTotal.entries = {good.entries[0]};
    afterTotal.total = QStringLiteral("9800");
    QByteArray withLineAfter = afterTotal.bytes() + Fixture::scrambled({good.entries[1]}).sliced(6);
    QTest::newRow("an answer after the total") << withLineAfter << "Training"
                                               << "Line 9 comes after the TOTALSCORE entry";
    Forged swapped = good;
    swapped.entries.prepend(RecordFormat::userNameLine(QStringLiteral("Bob")));
    QTest::newRow("a second player line") << swapped.bytes() << "Training"
                                          << "Line 7 is not an ADDSCORE or TOTALSCORE entry";
    const QByteArray headerless =
        Fixture::scrambled({Fixture::nameAt(base.started), RecordFormat::timestampLine(Fixture::at(base.started)),
                            RecordFormat::userNameLine(QStringLiteral("Anna")), RecordFormat::gameModeLine("Training"),
                            RecordFormat::difficultyLine(QStringLiteral("Easy (48)")),
                            base.answer(11, QStringLiteral("C"), 29, 500)});
    QTest::newRow("header lines out of order") << headerless << "Training" << "Line 3 is not the USERNAME entry";
    QByteArray blankLines = good.bytes();
    blankLines.insert(blankLines.indexOf("\r\n") + 2, "\r\n");
    blankLines += "\r\n\r\n";
    QTest::newRow("empty lines, which readers pass over") << blankLines << "Training" << "";
    const QByteArray cut = Fixture::scrambled({Fixture::nameAt(base.started), RecordFormat::userNameLine("Anna"),
                                               RecordFormat::timestampLine(Fixture::at(base.started))});
    QTest::newRow("header cut short") << cut << "Training" << "Record ends before the GAMEMODE entry";

    // Reverse Training: the index is the place of the chosen answer.
    auto reverse = [&base](const QList<std::tuple<QString, int, qint64>>& answers) {
        Forged record = base;
        record.mode = QStringLiteral("Reverse Training");
        int second = 11;
        for (const auto& [name, index, points] : answers)
            record.entries << base.answer(second++, name, index, points);
        return record;
    };
    QTest::newRow("reverse: a choice") << reverse({{"Bbm", 15, 10000}, {"C", 0, 0}}).bytes() << "Reverse Training" << "";
    QTest::newRow("reverse: 10,000,000 points")
        << reverse({{"C", 3, 10000000}}).bytes() << "Reverse Training"
        << "Answer 1: points not possible for button 29: 10000000 (at most 10000, for an answer at once)";
    QTest::newRow("reverse: no choice 16") << reverse({{"C", 16, 5000}}).bytes() << "Reverse Training"
                                           << "Answer 1: no choice 16";
    QTest::newRow("reverse: a button index") << reverse({{"C", 29, 5000}}).bytes() << "Reverse Training"
                                             << "Answer 1: no choice 29";
    QTest::newRow("reverse: a name out of play") << reverse({{"Db", 3, 5000}}).bytes() << "Reverse Training"
                                                 << "Answer 1: no button named Db in play at Easy (48)";

    // Knockout: answers carry no points, and the clock limits them.
    auto knockout = [&base](int count, int perSecond, const QString& total = QString()) {
        Forged record = base;
        record.mode = QStringLiteral("Knockout");
        record.entries = answersOfC(record, count, perSecond, 0);
        if (!total.isEmpty())
            record.total = total;
        return record;
    };
    QTest::newRow("knockout: a game") << knockout(40, 2, QStringLiteral("40")).bytes() << "Knockout" << "";
    QTest::newRow("knockout: 9,999 answers in one second")
        << knockout(9999, 9999, QStringLiteral("9999")).bytes() << "Knockout"
        << "More than 5 answers at 07-03-2026 14:05:20: faster than a person answers";
    QTest::newRow("knockout: five in one second") << knockout(5, 5).bytes() << "Knockout" << "";
    // On button 29 (10000 points at once) the clock runs out after 202
    // answers; five more may come before the game sees it.
    QTest::newRow("knockout: more answers than the clock allows")
        << knockout(208, 5).bytes() << "Knockout"
        << "Answer 208: the Knockout clock had run out (10 s and the bonuses of the answers before)";
    QTest::newRow("knockout: the answers its clock allows") << knockout(207, 5).bytes() << "Knockout" << "";
    Forged pointed = knockout(2, 1);
    pointed.entries[1] = base.answer(12, QStringLiteral("C"), 29, 500);
    QTest::newRow("knockout: points") << pointed.bytes() << "Knockout"
                                      << "Answer 2: points 500 in Knockout, whose answers carry none";
    QTest::newRow("knockout: total not the count") << knockout(3, 1, QStringLiteral("50")).bytes() << "Knockout"
                                                   << "Total 50 is not the number of answers (3)";
}

void TestRecordPlausibility::forgedRecordsAreRefused()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, mode);
    QFETCH(QString, reason);
    const std::optional<PlausibilityProblem> problem = CheckPlausibility(record, mode, Now);
    QCOMPARE(describe(problem), reason);
}

// Ear Training sounds a button and takes any button that sounds the same:
// asked "F#", answered on "Gb".
void TestRecordPlausibility::earTrainingTakesAnyButtonThatSoundsAlike()
{
    const int gFlat = buttonsNamed(QStringLiteral("Gb")).first();
    const int fSharp = buttonsNamed(QStringLiteral("F#")).first();
    QVERIFY(isInPlay(gFlat, 0) && isInPlay(fSharp, 0));
    Forged record;
    record.mode = QStringLiteral("Ear Training");
    record.difficulty = QStringLiteral("Hardest (120)");
    record.entries << record.answer(11, QStringLiteral("F#"), gFlat, 9000)
                   << record.answer(14, QStringLiteral("C"), 29, 8000)
                   << record.answer(25, QStringLiteral("A"), 0, 0);
    QCOMPARE(describe(CheckPlausibility(record.bytes(), u"Ear Training", Now)), QString());
    record.entries[1] = record.answer(14, QStringLiteral("F#"), 29, 8000);
    QCOMPARE(describe(CheckPlausibility(record.bytes(), u"Ear Training", Now)),
             QStringLiteral("Answer 2: button 29 (C) does not sound like F#"));
    // Training wants the very name.
    record.mode = QStringLiteral("Training");
    record.entries.removeAt(1);
    QCOMPARE(describe(CheckPlausibility(record.bytes(), u"Training", Now)),
             QStringLiteral("Answer 1: button %1 is Gb, not F#").arg(gFlat));
    // A mode that is not ranked online has no rules.
    QVERIFY(!AnswerRulesOf(u"Focus"));
}

void TestRecordPlausibility::storedScores_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<qint64>("score");
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QString>("timestamp");
    QTest::addColumn<QString>("reason");

    const QString name = QStringLiteral("07032026140509.ats");
    const QString stamp = QStringLiteral("07-03-2026 14:05:09");
    QTest::newRow("a Training game") << "Training" << qint64(210000) << name << stamp << "";
    QTest::newRow("Training at its highest") << "Training" << qint64(25 * 17504) << name << stamp << "";
    QTest::newRow("10,000,000 points") << "Training" << qint64(10000000) << name << stamp
                                       << "Score 10000000 higher than a game can reach (437600)";
    QTest::newRow("Reverse Training over 25 answers at once")
        << "Reverse Training" << qint64(250001) << name << stamp << "Score 250001 higher than a game can reach (250000)";
    QTest::newRow("9,999 Knockout answers") << "Knockout" << qint64(9999) << name << stamp
                                            << QStringLiteral("Score 9999 higher than a game can reach (%1)")
                                                   .arg(Plausibility::MaxScore(*AnswerRulesOf(u"Knockout")));
    QTest::newRow("dated 2031") << "Training" << qint64(5000) << "01062031100000.ats" << "01-06-2031 10:00:00"
                                << "Time stamp 01-06-2031 10:00:00 in the future";
    QTest::newRow("dated 01-01-0001") << "Knockout" << qint64(5) << "01010001000000.ats" << "01-01-0001 00:00:00"
                                      << "Time stamp 01-01-0001 00:00:00 before the game existed (01-01-2009)";
    QTest::newRow("name unrelated") << "Training" << qint64(5000) << "00000000000042.ats" << stamp
                                    << "Record name 00000000000042.ats does not match the time stamp 07-03-2026 14:05:09";
    QTest::newRow("no date: the field rules' to hide") << "Training" << qint64(5000) << name << "x" << "";
}

void TestRecordPlausibility::storedScores()
{
    QFETCH(QString, mode);
    QFETCH(qint64, score);
    QFETCH(QString, recordName);
    QFETCH(QString, timestamp);
    QFETCH(QString, reason);
    QCOMPARE(describe(CheckStoredPlausibility(mode, score, recordName, timestamp, Now)), reason);
}

QTEST_GUILESS_MAIN(TestRecordPlausibility)
#include "test_record_plausibility.moc"
