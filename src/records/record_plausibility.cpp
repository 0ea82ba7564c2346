#include "records/record_plausibility.h"

#include "base/rounding.h"
#include "drill/points.h"
#include "keyboard/bass_layout.h"
#include "records/game_mode.h"
#include "records/line_reader.h"
#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_reader.h"
#include "sound/voicing.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

using namespace BassLayout;
using Kind = PlausibilityProblem::Kind;

std::optional<AnswerRules> AnswerRulesOf(QStringView gameMode)
{
    using Match = AnswerRules::Match;
    if (const std::optional<GameMode> mode = GameMode::fromText(gameMode)) {
        switch (mode->id()) {
        case GameMode::Training:
            return AnswerRules{Match::ButtonName, true, true, 25};
        case GameMode::Knockout:
            return AnswerRules{Match::ButtonName, false, false, 0};
        case GameMode::ReverseTraining:
            return AnswerRules{Match::ChoicePosition, true, true, 25};
        case GameMode::EarTraining:
            // A round sounds a button and any button that sounds like it
            // answers ("Gb" for "F#"); otherwise as Training.
            return AnswerRules{Match::ButtonSound, true, true, 25};
        case GameMode::Focus:
            break; // not ranked online: the server refuses it before these checks
        }
    }
    return std::nullopt;
}

const char* PlausibilityKindName(PlausibilityProblem::Kind kind)
{
    switch (kind) {
    case Kind::Layout: return "layout";
    case Kind::Difficulty: return "difficulty";
    case Kind::RecordName: return "record_name";
    case Kind::Date: return "date";
    case Kind::Number: return "number";
    case Kind::Answer: return "answer";
    case Kind::InPlay: return "in_play";
    case Kind::Points: return "points";
    case Kind::Rounds: return "rounds";
    case Kind::Pace: return "pace";
    case Kind::Timing: return "timing";
    case Kind::Total: return "total";
    }
    return "other";
}

namespace {

// What the checks look up of the keyboard, as bytes, built once.
struct Keyboard
{
    std::array<std::string, ButtonCount> names;
    std::array<int, ButtonCount> maxPoints{};
    // The lowest level of a button carrying the name: in play at difficulty d
    // when it is at most 4 - d.
    std::unordered_map<std::string, int> lowestLevelOfName;
    std::unordered_map<std::string, QList<int>> soundOfName;

    static const Keyboard& get()
    {
        static const Keyboard keyboard;
        return keyboard;
    }

    bool nameInPlay(std::string_view name, int difficulty) const
    {
        const auto found = lowestLevelOfName.find(std::string(name));
        return found != lowestLevelOfName.end() && found->second <= 4 - difficulty;
    }

    // The pitch classes of a button name; empty for a name not on the keyboard.
    QList<int> soundOf(std::string_view name) const
    {
        const auto found = soundOfName.find(std::string(name));
        return found != soundOfName.end() ? found->second : QList<int>();
    }

private:
    Keyboard()
    {
        for (int i = 0; i < ButtonCount; ++i) {
            names[i] = ButtonNames[i].toStdString();
            maxPoints[i] = int(Points::CalculatePoints(i, 0.0));
            auto [level, added] = lowestLevelOfName.try_emplace(names[i], ButtonLevels[i]);
            if (!added)
                level->second = std::min(level->second, int(ButtonLevels[i]));
            soundOfName.try_emplace(names[i], Voicing::pitchClassesOfName(ButtonNames[i]));
        }
    }
};

QString text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QString timestampText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("dd-MM-yyyy HH:mm:ss"));
}

// A whole number as the game writes it: digits without a leading zero, an
// optional minus; nothing for anything else (1e9, +5, 007, 1.0).
std::optional<qint64> plainNumber(std::string_view digits)
{
    size_t i = !digits.empty() && digits[0] == '-' ? 1 : 0;
    const size_t length = digits.size() - i;
    if (length == 0 || length > 12 || (digits[i] == '0' && (length > 1 || i == 1)))
        return std::nullopt;
    qint64 value = 0;
    for (; i < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return std::nullopt;
        value = value * 10 + (digits[i] - '0');
    }
    return digits[0] == '-' ? -value : value;
}

// "ddMMyyyyHHmmss.ats" as seconds, like a time stamp.
std::optional<qint64> recordNameSeconds(std::string_view name)
{
    if (name.size() != 18 || name.substr(14) != ".ats")
        return std::nullopt;
    const std::string stamp = std::string(name.substr(0, 2)) + '-' + std::string(name.substr(2, 2)) + '-'
        + std::string(name.substr(4, 4)) + ' ' + std::string(name.substr(8, 2)) + ':'
        + std::string(name.substr(10, 2)) + ':' + std::string(name.substr(12, 2));
    return TimestampToSeconds(QByteArrayView(stamp.data(), qsizetype(stamp.size())));
}

int difficultyOf(std::string_view name)
{
    for (int d = 0; d < DifficultyCount; ++d) {
        if (DifficultyTexts[d] == QLatin1String(name.data(), qsizetype(name.size())))
            return d;
    }
    return -1;
}

// The name line and the TIMESTAMP are read from the clock a moment apart:
// one second at most, or a change of daylight-saving time between them.
constexpr qint64 NameStampSlack = 2 * 3600 + 2;

std::optional<PlausibilityProblem> datesProblem(std::string_view recordName, qint64 started,
                                                std::string_view stampText, qint64 now)
{
    const std::optional<qint64> named = recordNameSeconds(recordName);
    if (!named || *named - started > NameStampSlack || started - *named > NameStampSlack)
        return PlausibilityProblem{Kind::RecordName, QStringLiteral("Record name %1 does not match the time stamp %2")
                                                         .arg(text(recordName), text(stampText))};
    if (started < Plausibility::EarliestDate)
        return PlausibilityProblem{Kind::Date, QStringLiteral("Time stamp %1 before the game existed (%2)")
                                                   .arg(text(stampText),
                                                        QLatin1String(Plausibility::EarliestDateText))};
    if (started > now + Plausibility::ClockSkewSeconds)
        return PlausibilityProblem{Kind::Date, QStringLiteral("Time stamp %1 in the future").arg(text(stampText))};
    return std::nullopt;
}

// The plain header lines the game writes after the record name, in order,
// and how many fields each has (0: two or more, for a player name holding
// the separator).
struct HeaderLine
{
    std::string_view keyword;
    int fields;
};
constexpr std::array<HeaderLine, 4> HeaderLines{{{"USERNAME", 0}, {"TIMESTAMP", 2}, {"GAMEMODE", 2}, {"DIFFICULTY", 2}}};
constexpr std::array<const char*, 4> HeaderNames{"the USERNAME entry", "the TIMESTAMP entry", "the GAMEMODE entry",
                                                 "the DIFFICULTY entry"};
constexpr int FirstHeaderLine = 3;
constexpr int LastHeaderLine = FirstHeaderLine + int(HeaderLines.size()) - 1;

// Works through one record; the first problem ends it.
class RecordCheck
{
public:
    RecordCheck(const AnswerRules& rules, QStringView gameMode, qint64 now)
        : m_rules(rules), m_gameMode(gameMode), m_now(now), m_keyboard(Keyboard::get())
    {
    }

    std::optional<PlausibilityProblem> run(QByteArrayView content);

private:
    // The header line at `position` among the lines with text.
    std::optional<PlausibilityProblem> header(int lineNumber, int position, const LinePieces& pieces);
    std::optional<PlausibilityProblem> answer(const LinePieces& pieces);
    std::optional<PlausibilityProblem> answerButton(int k, std::string_view name, qint64 index, qint64 points);
    std::optional<PlausibilityProblem> answerTime(int k, qint64 when, qint64 index);
    std::optional<PlausibilityProblem> total(const LinePieces& pieces);

    static PlausibilityProblem layout(int lineNumber, const char* what)
    {
        return {Kind::Layout, QStringLiteral("Line %1 is not %2").arg(lineNumber).arg(QLatin1String(what))};
    }
    QString difficultyText() const { return DifficultyTexts[m_difficulty]; }

    const AnswerRules& m_rules;
    QStringView m_gameMode;
    const qint64 m_now;
    const Keyboard& m_keyboard;

    std::string m_recordName;
    std::string m_stampText;
    qint64 m_started = 0;
    int m_difficulty = 0;
    int m_answers = 0;
    qint64 m_pointsSum = 0;
    // Pace: the time stamp of the last answers, and how many share it.
    qint64 m_lastWhen = -1;
    int m_sameSecond = 0;
    // Knockout: its clock at most, in hundredths of a second (starting at
    // 10 s, every answer adding the bonus of an answer at once), the sum of
    // the bonuses that added time, and the answers given once it could have run out.
    qint64 m_clockCentis = Plausibility::RoundSeconds * 100;
    qint64 m_addedCentis = 0;
    int m_answersPastClock = 0;
};

std::optional<PlausibilityProblem> RecordCheck::run(QByteArrayView content)
{
    LineReader lines(content);
    if (lines.atEnd())
        return layout(1, "the key-id line");
    const QByteArray keyStream = LineKeyStream(GetPassPhrase(QString::fromLatin1(lines.next())));
    QByteArray plain;
    LinePieces pieces;
    bool totalSeen = false;
    // The lines with text so far: empty lines (readers pass over them) take
    // no place of an entry; reasons name a line by its number in the file.
    int position = 1;
    for (int lineNumber = 2; !lines.atEnd(); ++lineNumber) {
        if (!DecodeLineBytes(lines.next(), keyStream, plain))
            return layout(lineNumber, "a line of the record");
        if (plain.isEmpty())
            continue;
        const std::string_view line(plain.constData(), size_t(plain.size()));
        if (++position == 2) {
            m_recordName.assign(line);
            continue;
        }
        SplitLinePieces(line, pieces);
        std::optional<PlausibilityProblem> problem;
        if (position <= LastHeaderLine) {
            problem = header(lineNumber, position, pieces);
        } else if (totalSeen) {
            return PlausibilityProblem{Kind::Layout,
                                       QStringLiteral("Line %1 comes after the TOTALSCORE entry").arg(lineNumber)};
        } else if (pieces[0] == "TOTALSCORE" && pieces.size() == 2) {
            problem = total(pieces);
            totalSeen = true;
        } else if (pieces[0] == "ADDSCORE" && pieces.size() == 5) {
            problem = answer(pieces);
        } else {
            return layout(lineNumber, "an ADDSCORE or TOTALSCORE entry");
        }
        if (problem)
            return problem;
    }
    if (position < LastHeaderLine) {
        const int missing = std::max(position + 1, FirstHeaderLine);
        return PlausibilityProblem{Kind::Layout, QStringLiteral("Record ends before %1")
                                                     .arg(QLatin1String(HeaderNames[size_t(missing - FirstHeaderLine)]))};
    }
    return std::nullopt;
}

std::optional<PlausibilityProblem> RecordCheck::header(int lineNumber, int position, const LinePieces& pieces)
{
    const HeaderLine& expected = HeaderLines[size_t(position - FirstHeaderLine)];
    const bool fieldsFit = expected.fields == 0 ? pieces.size() >= 2 : pieces.size() == expected.fields;
    if (pieces[0] != expected.keyword || !fieldsFit)
        return layout(lineNumber, HeaderNames[size_t(position - FirstHeaderLine)]);
    const std::string_view value = pieces[1];
    if (expected.keyword == "TIMESTAMP") {
        const std::optional<qint64> started = TimestampToSeconds(QByteArrayView(value.data(), qsizetype(value.size())));
        if (!started)
            return PlausibilityProblem{Kind::Date, QStringLiteral("Time stamp %1 not a date").arg(text(value))};
        m_started = *started;
        m_stampText.assign(value);
        return datesProblem(m_recordName, m_started, value, m_now);
    }
    if (expected.keyword == "GAMEMODE" && text(value) != m_gameMode)
        return layout(lineNumber, "the GAMEMODE entry of this game");
    if (expected.keyword == "DIFFICULTY") {
        m_difficulty = difficultyOf(value);
        if (m_difficulty < 0)
            return PlausibilityProblem{Kind::Difficulty,
                                       QStringLiteral("Difficulty not one the game has: %1").arg(text(value))};
    }
    return std::nullopt;
}

std::optional<PlausibilityProblem> RecordCheck::answer(const LinePieces& pieces)
{
    const int k = ++m_answers;
    if (m_rules.rounds > 0 && k > m_rules.rounds)
        return PlausibilityProblem{Kind::Rounds, QStringLiteral("More than %1 answers; a game has %1 rounds")
                                                     .arg(m_rules.rounds)};
    const std::optional<qint64> index = plainNumber(pieces[3]);
    if (!index)
        return PlausibilityProblem{Kind::Number, QStringLiteral("Answer %1: index %2 not a plain whole number")
                                                     .arg(k)
                                                     .arg(text(pieces[3]))};
    const std::optional<qint64> points = plainNumber(pieces[4]);
    if (!points)
        return PlausibilityProblem{Kind::Number, QStringLiteral("Answer %1: points %2 not a plain whole number")
                                                     .arg(k)
                                                     .arg(text(pieces[4]))};
    if (std::optional<PlausibilityProblem> problem = answerButton(k, pieces[2], *index, *points))
        return problem;
    const std::optional<qint64> when = TimestampToSeconds(QByteArrayView(pieces[1].data(), qsizetype(pieces[1].size())));
    if (!when)
        return PlausibilityProblem{Kind::Timing, QStringLiteral("Answer %1: time %2 not a date").arg(k).arg(text(pieces[1]))};
    m_pointsSum += *points;
    return answerTime(k, *when, *index);
}

std::optional<PlausibilityProblem> RecordCheck::answerButton(int k, std::string_view name, qint64 index,
                                                             qint64 points)
{
    using Match = AnswerRules::Match;
    const bool missed = m_rules.writesMissedRounds && index == 0 && points == 0;
    // The asked name is always one of a button in play: the game draws it so.
    if ((missed || m_rules.match != Match::ButtonName) && !m_keyboard.nameInPlay(name, m_difficulty))
        return PlausibilityProblem{Kind::InPlay, QStringLiteral("Answer %1: no button named %2 in play at %3")
                                                     .arg(k)
                                                     .arg(text(name), difficultyText())};
    if (missed)
        return std::nullopt;
    int button = HomeButton;  // a choice scores as the home button does
    if (m_rules.match == Match::ChoicePosition) {
        if (index < 0 || index >= 16)
            return PlausibilityProblem{Kind::Answer, QStringLiteral("Answer %1: no choice %2").arg(k).arg(index)};
    } else {
        if (index < 0 || index >= ButtonCount)
            return PlausibilityProblem{Kind::Answer, QStringLiteral("Answer %1: no button %2").arg(k).arg(index)};
        button = int(index);
        const std::string& clicked = m_keyboard.names[size_t(button)];
        if (m_rules.match == Match::ButtonName && clicked != name)
            return PlausibilityProblem{Kind::Answer, QStringLiteral("Answer %1: button %2 is %3, not %4")
                                                         .arg(k)
                                                         .arg(button)
                                                         .arg(text(clicked), text(name))};
        if (m_rules.match == Match::ButtonSound && m_keyboard.soundOf(clicked) != m_keyboard.soundOf(name))
            return PlausibilityProblem{Kind::Answer, QStringLiteral("Answer %1: button %2 (%3) does not sound like %4")
                                                         .arg(k)
                                                         .arg(button)
                                                         .arg(text(clicked), text(name))};
        if (!isInPlay(button, m_difficulty))
            return PlausibilityProblem{Kind::InPlay, QStringLiteral("Answer %1: button %2 not in play at %3")
                                                         .arg(k)
                                                         .arg(button)
                                                         .arg(difficultyText())};
    }
    if (!m_rules.answersScorePoints) {
        if (points != 0)
            return PlausibilityProblem{Kind::Points, QStringLiteral("Answer %1: points %2 in %3, whose answers carry none")
                                                         .arg(k)
                                                         .arg(points)
                                                         .arg(m_gameMode)};
        return std::nullopt;
    }
    const int most = Plausibility::MaxPoints(button);
    if (points < 0 || points > most)
        return PlausibilityProblem{Kind::Points,
                                   QStringLiteral("Answer %1: points not possible for button %2: %3 (at most %4, "
                                                  "for an answer at once)")
                                       .arg(k)
                                       .arg(button)
                                       .arg(points)
                                       .arg(most)};
    return std::nullopt;
}

std::optional<PlausibilityProblem> RecordCheck::answerTime(int k, qint64 when, qint64 index)
{
    const auto at = [when] { return timestampText(when); };
    // The TIMESTAMP is read at Start, up to a second after the record name.
    if (when - m_started < Plausibility::CountdownSeconds - 1)
        return PlausibilityProblem{Kind::Timing,
                                   QStringLiteral("Answer %1 at %2, before the start countdown ended").arg(k).arg(at())};
    if (when > m_now + Plausibility::ClockSkewSeconds)
        return PlausibilityProblem{Kind::Timing, QStringLiteral("Answer %1 at %2, in the future").arg(k).arg(at())};

    // How long the game can have run until this answer: the countdown and
    // its rounds, or its clock with every bonus so far; doubled, and a
    // minute more, for a machine too busy to keep its timers.
    qint64 nominal = 1 + Plausibility::CountdownSeconds;
    if (m_rules.rounds > 0) {
        nominal += Plausibility::RoundSeconds * k;
    } else {
        nominal += (Plausibility::RoundSeconds * 100 + m_addedCentis + 99) / 100;
        if (m_clockCentis <= 0 && ++m_answersPastClock > Plausibility::MaxAnswersPerSecond)
            return PlausibilityProblem{Kind::Rounds,
                                       QStringLiteral("Answer %1: the Knockout clock had run out (10 s and the "
                                                      "bonuses of the answers before)")
                                           .arg(k)};
        const qint64 bonus = qRound64(Points::knockoutBonus(int(index), 0.0, k - 1) * 100.0);
        m_clockCentis += bonus;
        m_addedCentis += std::max<qint64>(0, bonus);
    }
    if (when - m_started > 2 * nominal + 60)
        return PlausibilityProblem{Kind::Timing,
                                   QStringLiteral("Answer %1 at %2, later than the game can last from its start %3")
                                       .arg(k)
                                       .arg(at(), text(m_stampText))};

    m_sameSecond = when == m_lastWhen ? m_sameSecond + 1 : 1;
    m_lastWhen = when;
    if (m_sameSecond > Plausibility::MaxAnswersPerSecond)
        return PlausibilityProblem{Kind::Pace, QStringLiteral("More than %1 answers at %2: faster than a person answers")
                                                   .arg(Plausibility::MaxAnswersPerSecond)
                                                   .arg(at())};
    return std::nullopt;
}

std::optional<PlausibilityProblem> RecordCheck::total(const LinePieces& pieces)
{
    const std::optional<qint64> total = plainNumber(pieces[1]);
    if (!total)
        return PlausibilityProblem{Kind::Number,
                                   QStringLiteral("Total %1 not a plain whole number").arg(text(pieces[1]))};
    if (m_rules.answersScorePoints && *total != m_pointsSum)
        return PlausibilityProblem{Kind::Total, QStringLiteral("Total %1 is not the sum of the points (%2)")
                                                    .arg(*total)
                                                    .arg(m_pointsSum)};
    if (!m_rules.answersScorePoints && *total != m_answers)
        return PlausibilityProblem{Kind::Total, QStringLiteral("Total %1 is not the number of answers (%2)")
                                                    .arg(*total)
                                                    .arg(m_answers)};
    return std::nullopt;
}

// The most answers a Knockout game can hold: every answer on the button of
// the most points, at once, until its clock has run out, and the few given
// before the game saw it.
qint64 maxKnockoutAnswers()
{
    int best = 0;
    for (int i = 0; i < ButtonCount; ++i)
        best = std::max(best, Plausibility::MaxPoints(i));
    qint64 clock = Plausibility::RoundSeconds * 100;
    qint64 answers = 0;
    for (; clock > 0; ++answers)
        clock += divideHalfEven(best - answers * 100, 10);
    return answers + Plausibility::MaxAnswersPerSecond;
}

} // namespace

namespace Plausibility {

int MaxPoints(int index)
{
    return Keyboard::get().maxPoints[size_t(index)];
}

qint64 MaxScore(const AnswerRules& rules)
{
    if (!rules.answersScorePoints)
        return maxKnockoutAnswers();
    if (rules.match == AnswerRules::Match::ChoicePosition)
        return qint64(rules.rounds) * MaxPoints(HomeButton);
    int best = 0;
    for (int i = 0; i < ButtonCount; ++i)
        best = std::max(best, MaxPoints(i));
    return qint64(rules.rounds) * best;
}

} // namespace Plausibility

std::optional<PlausibilityProblem> CheckPlausibility(QByteArrayView content, QStringView gameMode, qint64 now)
{
    const std::optional<AnswerRules> rules = AnswerRulesOf(gameMode);
    if (!rules)
        return std::nullopt;
    return RecordCheck(*rules, gameMode, now).run(content);
}

std::optional<PlausibilityProblem> CheckStoredPlausibility(QStringView gameMode, qint64 score,
                                                           QStringView recordName, QStringView timestamp,
                                                           qint64 now)
{
    const std::optional<AnswerRules> rules = AnswerRulesOf(gameMode);
    const std::optional<qint64> started = TimestampToSeconds(timestamp);
    if (!rules || !started)
        return std::nullopt;  // a time stamp that is no date is the field rules' to hide
    const qint64 most = Plausibility::MaxScore(*rules);
    if (score > most)
        return PlausibilityProblem{rules->answersScorePoints ? Kind::Points : Kind::Rounds,
                                   QStringLiteral("Score %1 higher than a game can reach (%2)").arg(score).arg(most)};
    const QByteArray name = recordName.toUtf8();
    const QByteArray stamp = timestamp.toUtf8();
    return datesProblem(std::string_view(name.constData(), size_t(name.size())), *started,
                        std::string_view(stamp.constData(), size_t(stamp.size())), now);
}
