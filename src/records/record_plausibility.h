#pragma once

// Whether a score record is one the game could have written while a person
// played it: points the points rules can give, answers that agree with the
// mode's way of writing them, as many answers as the mode's rounds or clock
// allow, at a person's pace, time stamps within the game's life, a known
// difficulty and a total that adds up. The score server checks every upload
// with this after CheckRecord's format checks, and refuses what fails; the
// local scan keeps to CheckRecord alone. QtCore only.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// How a game mode writes its answers into a record (its ADDSCORE entries).
struct AnswerRules
{
    enum class Match {
        ButtonName,      // the clicked button carries the asked name
        ButtonSound,     // the clicked button sounds like the asked name (any spelling)
        ChoicePosition,  // the index is the place of the chosen answer, 0..15
    };
    Match match = Match::ButtonName;
    bool answersScorePoints = true;  // false: answers carry 0 and the game counts them
    bool writesMissedRounds = true;  // a missed round: the asked name, index 0, points 0
    int rounds = 25;                 // rounds of a game; 0: as long as the clock lasts
};

// The rules of the mode with this text, or nothing for a mode that is not
// ranked online.
std::optional<AnswerRules> AnswerRulesOf(QStringView gameMode);

struct PlausibilityProblem
{
    enum class Kind {
        Layout,      // a line that is not the entry the game writes there
        Difficulty,  // not one of the four
        RecordName,  // the name line does not match the TIMESTAMP
        Date,        // the TIMESTAMP before the game existed or in the future
        Number,      // an index, points or total that is not a plain whole number
        Answer,      // index and name do not agree as the mode writes them
        InPlay,      // a button not in play at the difficulty
        Points,      // more points than the button can give
        Rounds,      // more answers than the mode's rounds or clock allow
        Pace,        // more answers in one second than a person can give
        Timing,      // an answer before the countdown ended, after the game could last, or in the future
        Total,       // TOTALSCORE is not the sum (or count) of the answers
    };
    Kind kind = Kind::Layout;
    QString reason;
};

// A short name of the kind for counting ("points", "pace"...).
const char* PlausibilityKindName(PlausibilityProblem::Kind kind);

namespace Plausibility {

// 01-01-2009 00:00:00: the game and its record format come from 2009 (the
// format's own example record is of 07-03-2009), so no record it wrote is
// dated before.
inline constexpr qint64 EarliestDate = 1230768000;
inline constexpr char EarliestDateText[] = "01-01-2009";
// Time stamps are the player's local time, compared with the checker's time
// in UTC: a day covers every time zone (at most 14 hours ahead) and a clock
// somewhat off.
inline constexpr qint64 ClockSkewSeconds = 24 * 3600;
// The most answers a person gives in one second, even on the nearest button.
inline constexpr int MaxAnswersPerSecond = 5;
// The countdown after Start, and a round's time (Knockout: its first clock).
inline constexpr qint64 CountdownSeconds = 10;
inline constexpr qint64 RoundSeconds = 10;

// The most points of one answer on button `index` (0..119): an answer at once.
int MaxPoints(int index);
// The highest score a stored game of this mode can have at any difficulty.
qint64 MaxScore(const AnswerRules& rules);

} // namespace Plausibility

// Checks the bytes of a record that CheckRecord took, of the mode its
// GAMEMODE entry names, against what the game writes in that mode. `now` is
// the checker's time in seconds since 01-01-1970 UTC. The first problem
// found, or nothing. A mode without rules is not checked here.
std::optional<PlausibilityProblem> CheckPlausibility(QByteArrayView content, QStringView gameMode, qint64 now);

// What can be checked of a score the server stored earlier without its
// record: its score against the mode's highest, its date, and its record
// name against its date. The first problem, or nothing.
std::optional<PlausibilityProblem> CheckStoredPlausibility(QStringView gameMode, qint64 score,
                                                           QStringView recordName, QStringView timestamp,
                                                           qint64 now);
