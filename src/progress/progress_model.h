#pragma once

// The player's progress, worked out from the score records of a data root in
// one read-only pass: per button and per name how often it was asked, the
// share answered and the median answer time; the weakest names; and the score
// of every game over time with its trend.
//
// Only records the local high scores accept are counted: each file is checked
// by CheckRecord, exactly as the local scan checks it. Nothing is moved,
// created or written; a record the check refuses is simply left out.
//
// How answers are counted:
// - The game asks names, not buttons: any button that carries the asked name
//   answers it, and a missed round names no button. So "asked" and
//   "answered" are counted per name, and every button shows the figures of
//   its name (the three "E" buttons share one accuracy).
// - A correct Training, Focus or Knockout click names the button clicked: it
//   counts as "clicked" on that very button, and a Training or Focus click's
//   time (read back from its points for the clicked button) goes to that
//   button. Ear Training asks the name of a button by its sound: any button
//   that sounds like it answers, and counts as a Training click does.
// - A Reverse Training answer is a name chosen for a flashing name, whose
//   buttons all flash: its time (read back from points scored as on the home
//   button) counts for every button of the name.
// - Knockout has no times and writes no missed rounds (the name still on
//   screen when the time runs out is not in the record), so its answers only
//   add to "asked" and "answered".
// - In every mode but Knockout a missed round is the entry with index 0 and
//   points 0 (a Training answer on button 0 earns far more than 0).
// - An answer entry that does not fit its mode (an index that is no button,
//   or a button that does not carry the name, or a name that is on no
//   button) is left out and counted in ignoredEntries.

#include "keyboard/bass_layout.h"
#include "progress/answer_times.h"

#include "records/game_mode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <limits>

namespace Progress {


// Which games a figure is taken over: all of them or those of one mode.
enum class Games { All = -1, Training = 0, Knockout = 1, ReverseTraining = 2, EarTraining = 3, Focus = 4 };

inline double shareOf(int part, int whole)
{
    return whole > 0 ? double(part) / double(whole) : std::numeric_limits<double>::quiet_NaN();
}

struct NameFigures
{
    QString name;
    QList<int> buttons;   // every button carrying the name
    int asked = 0;        // rounds that asked the name
    int answered = 0;     // of them answered correctly
    Median time;          // clicks on any of its buttons (all modes but Knockout), Reverse Training answers

    int missed() const { return asked - answered; }
    double answeredShare() const { return shareOf(answered, asked); }
    double missedShare() const { return shareOf(missed(), asked); }
};

struct ButtonFigures
{
    int index = 0;
    QString name;
    int asked = 0;      // rounds that asked its name
    int answered = 0;   // of them answered correctly
    int clicked = 0;    // correct answers clicked on this very button
    Median time;        // clicks on this button (all modes but Knockout), Reverse Training answers of its name

    double answeredShare() const { return shareOf(answered, asked); }
};

// One accepted record.
struct GameScore
{
    QString fileName;
    int mode = 0;          // GameMode index
    QString difficulty;    // the DIFFICULTY text, as written
    qint64 started = 0;    // wall-clock seconds since 01-01-1970 00:00:00
    int score = 0;         // as the local high scores count it
    bool finished = false; // a TOTALSCORE entry was written
};

// Least-squares line through (days since `origin`, score).
struct Trend
{
    bool valid = false;    // at least two games on different moments
    qint64 origin = 0;     // seconds, the first game of the series
    double intercept = 0;  // score at the origin
    double slopePerDay = 0;

    double at(qint64 seconds) const { return intercept + slopePerDay * double(seconds - origin) / 86400.0; }
};

// Least-squares line through the scores of `games` over their start times.
Trend FitTrend(const QList<GameScore>& games);

struct ScoreSeries
{
    QList<GameScore> games;  // finished games, oldest first
    int unfinished = 0;      // games of the mode and difficulty without a total, not plotted
    Trend trend;
};

class ProgressReport
{
public:
    // A name is ranked among the weakest once it was asked this often.
    static constexpr int WeakestMinimumAsks = 5;
    static constexpr int WeakestCount = 10;

    ProgressReport();

    int recordFiles() const { return m_recordFiles; }       // "*.ats" files seen
    int countedRecords() const { return m_games.size(); }   // accepted by the check
    int ignoredRecords() const { return m_recordFiles - countedRecords(); }
    int ignoredEntries() const { return m_ignoredEntries; }
    const QList<GameScore>& games() const { return m_games; }  // in the order read
    int gameCount(Games games) const;

    ButtonFigures button(int index, Games games = Games::All) const;
    std::array<ButtonFigures, BassLayout::ButtonCount> buttons(Games games = Games::All) const;
    NameFigures name(const QString& name, Games games = Games::All) const;
    // Every name of the keyboard, in the order of its first button.
    QList<NameFigures> names(Games games = Games::All) const;

    // The names asked at least WeakestMinimumAsks times, weakest first: the
    // larger share missed first; at equal shares the slower median answer
    // (names without a time after those with one), then the more often
    // asked, then the name. At most `count` of them.
    QList<NameFigures> weakestNames(Games games = Games::All, int count = WeakestCount) const;

    // The finished games of one mode (a GameMode index) and difficulty text, oldest
    // first, and the least-squares trend of their scores.
    ScoreSeries scores(int mode, const QString& difficulty) const;

    // ReadProgress's two steps per file: count the file, then its content.
    void addRecordFile() { ++m_recordFiles; }
    // Counts one record of `mode` (a GameMode index) read as `content` from a file named
    // `fileName` when the record check accepts it; returns whether it did.
    bool addRecord(const QByteArray& content, const QString& fileName, int mode);

private:
    struct Tally
    {
        QList<int> asked;                      // per name
        QList<int> answered;                   // per name
        QList<QList<AnswerTime>> nameTimes;    // per name: Reverse Training answers
        std::array<int, BassLayout::ButtonCount> clicked{};
        std::array<QList<AnswerTime>, BassLayout::ButtonCount> buttonTimes;  // clicks with a time
    };

    bool includes(Games games, int mode) const
    {
        return games == Games::All || int(games) == mode;
    }
    NameFigures nameFigures(int nameId, Games games) const;

    std::array<Tally, GameMode::Count> m_tally;
    QList<GameScore> m_games;
    int m_recordFiles = 0;
    int m_ignoredEntries = 0;
};

// Reads dataRoot/<mode>/*.ats of every mode once, read-only, by the local
// scan's file rules (ReadRecordFile): a link, a pipe or a file larger than the
// largest record is left out unread. A missing data root or mode folder reads
// as no records and is not created.
ProgressReport ReadProgress(const QString& dataRoot);

// The keyboard's names, in the order of their first button, and their buttons.
const QStringList& KeyboardNames();
QList<int> ButtonsOfName(int nameId);
// Position of a name in KeyboardNames(), or -1.
int NameId(const QString& name);

} // namespace Progress
