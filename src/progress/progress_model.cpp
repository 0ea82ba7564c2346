/*
 * Builds the progress figures from score records. A record is counted only when CheckRecord
 * accepts it; it is then split into lines, its entry lines are decoded with the pass phrase taken
 * from the first line, and its DIFFICULTY and ADDSCORE entries are tallied per mode into per-name
 * asked and answered counts, per-button clicks and answer times. A name table, built once from
 * ButtonNames, maps buttons to name ids and back, and the constructor sizes every per-name tally
 * by it, so later indexing needs no checks. The queries sum the tallies of the chosen modes and
 * take the median of the pooled times. scores() sorts one mode and difficulty's games by start and
 * fits a least-squares trend, and ReadProgress calls addRecordFile and then addRecord for each
 * file.
 */
#include "progress/progress_model.h"

#include "base/rounding.h"
#include "drill/game_engine.h"
#include "drill/points.h"
#include "midi/sound_answer.h"
#include "records/line_scrambler.h"
#include "records/pass_phrases.h"
#include "records/record_format.h"
#include "scores_local/quarantine.h"
#include "records/record_reader.h"
#include "scores_local/score_scan.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace Progress {

namespace {

using BassLayout::ButtonCount;

// Holds the distinct button names in the order of their first button. names[id] is the text,
// buttons[id] lists every button index carrying it, ids maps the text back to its id, and
// nameOfButton gives each button's id; buttons with equal names share one id.
struct NameTable
{
    QStringList names;
    QList<QList<int>> buttons;
    QHash<QString, int> ids;
    std::array<int, ButtonCount> nameOfButton{};
};

const NameTable& nameTable()
{
    // Built on the first call, with the thread-safe initialisation C++ gives function-local
    // statics; every later call returns this same table.
    static const NameTable table = [] {
        NameTable t;
        for (int i = 0; i < ButtonCount; ++i) {
            const QString& name = ButtonNames[i];
            // A name seen before keeps its id and a new name takes the next one, so ids follow the
            // order of first appearance. For buttons named A, B, A the ids are 0, 1, 0, and
            // buttons[0] is {0, 2}.
            auto found = t.ids.constFind(name);
            int id;
            if (found == t.ids.cend()) {
                id = int(t.names.size());
                t.ids.insert(name, id);
                t.names.append(name);
                t.buttons.append(QList<int>());
            } else {
                id = *found;
            }
            t.buttons[id].append(i);
            t.nameOfButton[i] = id;
        }
        return t;
    }();
    return table;
}

// The lines of a record, ended by CR LF, a lone LF or a lone CR, as the
// record check splits them.
QList<QByteArrayView> splitLines(QByteArrayView data)
{
    QList<QByteArrayView> lines;
    // Only a capacity hint: about one line per 256 bytes, plus a few.
    lines.reserve(data.size() / 256 + 8);
    const char* const begin = data.data();
    const qsizetype size = data.size();
    qsizetype start = 0;
    while (start < size) {
        const char* from = begin + start;
        const size_t rest = size_t(size - start);
        // The first CR, then any LF before it.
        const void* cr = std::memchr(from, '\r', rest);
        const size_t crAt = cr ? size_t(static_cast<const char*>(cr) - from) : rest;
        const void* lf = std::memchr(from, '\n', crAt);
        // The line ends at the earlier of the first CR and an LF before it, and with neither it
        // runs to the end of the data. Searching for LF only up to crAt keeps the LF search from
        // scanning past the CR.
        const qsizetype end = start + qsizetype(lf ? size_t(static_cast<const char*>(lf) - from) : crAt);
        lines.append(data.sliced(start, end - start));
        // A CR directly followed by LF is one ending and skips two bytes, and any other ending
        // skips one. So "a\r\nb\rc" gives a, b, c, and "a\n\nb" keeps the empty middle line, but a
        // trailing ending adds no empty last line because the loop stops at size.
        if (end + 1 < size && begin[end] == '\r' && begin[end + 1] == '\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return lines;
}

// A plain decimal whole number (an optional minus and up to 18 digits), as
// the writer writes every number, or nothing.
std::optional<qint64> wholeNumber(QStringView text)
{
    // sign is 1 when the text starts with a minus. Empty text, a lone minus and more than 18
    // digits are refused; 18 digits stay below the qint64 maximum, so value * 10 cannot overflow.
    const qsizetype sign = !text.isEmpty() && text[0] == u'-' ? 1 : 0;
    if (text.size() <= sign || text.size() - sign > 18)
        return std::nullopt;
    qint64 value = 0;
    for (qsizetype i = sign; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Any other character refuses the whole text, including a plus sign, a space or a decimal
        // point; "-0" reads as 0.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return sign ? -value : value;
}

// Any number the record check takes for points.
std::optional<double> number(QStringView text)
{
    if (const std::optional<qint64> whole = wholeNumber(text))
        return double(*whole);
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// A name of up to eight ASCII characters packed into one number, or 0.
quint64 packedName(QStringView name)
{
    // An empty name, one longer than eight characters, or any NUL or non-ASCII character gives 0,
    // which nameIdOf reads as no name.
    if (name.isEmpty() || name.size() > 8)
        return 0;
    quint64 key = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c == 0 || c > 0x7f)
            return 0;
        // Character i fills byte i, lowest byte first, so "AB" packs to 0x4241. Because NUL is
        // refused, distinct names of up to eight ASCII characters get distinct keys.
        key |= quint64(c) << (8 * i);
    }
    return key;
}

int nameIdOf(QStringView name)
{
    // Maps each keyboard name's packed key to its id and is built once, so a decoded line's name
    // is looked up without building a QString. A key of 0 never reaches the lookup: the return
    // below answers it with -1.
    static const QHash<quint64, int> ids = [] {
        QHash<quint64, int> packed;
        const NameTable& table = nameTable();
        for (qsizetype id = 0; id < table.names.size(); ++id)
            packed.insert(packedName(table.names[id]), int(id));
        return packed;
    }();
    const quint64 key = packedName(name);
    return key ? ids.value(key, -1) : -1;
}

// "ddMMyyyyHHmmss.ats": the start of the game as its file name tells it.
std::optional<qint64> startFromFileName(const QString& fileName)
{
    // Needs the 14 leading digits ddMMyyyyHHmmss. They are rearranged into "dd-MM-yyyy HH:mm:ss"
    // and TimestampToSeconds alone decides whether they form a valid time; the digits are not
    // checked here.
    if (fileName.size() < 14)
        return std::nullopt;
    const QString digits = fileName.left(14);
    const QString text = digits.mid(0, 2) + QLatin1Char('-') + digits.mid(2, 2) + QLatin1Char('-')
                         + digits.mid(4, 4) + QLatin1Char(' ') + digits.mid(8, 2) + QLatin1Char(':')
                         + digits.mid(10, 2) + QLatin1Char(':') + digits.mid(12, 2);
    return TimestampToSeconds(text);
}

} // namespace

const QStringList& KeyboardNames()
{
    return nameTable().names;
}

QList<int> ButtonsOfName(int nameId)
{
    // QList::value gives an empty list for an id out of range.
    return nameTable().buttons.value(nameId);
}

int NameId(const QString& name)
{
    // Gives -1 for a text that no button carries.
    return nameTable().ids.value(name, -1);
}

// Fits an ordinary least-squares line with x in days since the earliest start and y the score:
// slope = Sxy / Sxx and intercept = meanY − slope × meanX. For example, day 0 scoring 100 and day
// 2 scoring 140 give meanX 1, meanY 120, Sxx 2, Sxy 40, so the slope is 20 a day and the intercept
// 100.
Trend FitTrend(const QList<GameScore>& games)
{
    Trend trend;
    if (games.isEmpty())
        return trend;
    // The origin is the earliest start rather than the first element, so the games need not be
    // sorted.
    qint64 origin = games.first().started;
    for (const GameScore& game : games)
        origin = std::min(origin, game.started);
    trend.origin = origin;
    const double n = double(games.size());
    double sumX = 0, sumY = 0;
    for (const GameScore& game : games) {
        sumX += double(game.started - origin) / 86400.0;
        sumY += game.score;
    }
    const double meanX = sumX / n, meanY = sumY / n;
    double sxx = 0, sxy = 0;
    for (const GameScore& game : games) {
        const double dx = double(game.started - origin) / 86400.0 - meanX;
        sxx += dx * dx;
        sxy += dx * (game.score - meanY);
    }
    // A single game, or games all started in the same second, give Sxx 0. No slope can be fitted
    // then, so the trend stays invalid and only carries the mean score.
    if (sxx <= 0) {
        trend.intercept = meanY;
        return trend;
    }
    trend.valid = true;
    trend.slopePerDay = sxy / sxx;
    trend.intercept = meanY - trend.slopePerDay * meanX;
    return trend;
}

// Every mode's per-name lists start as zeros of the name count, so addRecord and the queries index
// them by name id directly. The per-button arrays are already value-initialised by their
// declarations.
ProgressReport::ProgressReport()
{
    const qsizetype names = nameTable().names.size();
    for (Tally& tally : m_tally) {
        tally.asked.fill(0, names);
        tally.answered.fill(0, names);
        tally.nameTimes.resize(names);
    }
}

bool ProgressReport::addRecord(const QByteArray& content, const QString& fileName, int mode)
{
    // A mode out of range is refused before it can index GameMode::all() or m_tally.
    if (mode < 0 || mode >= GameMode::Count)
        return false;
    // A record the check refuses changes no tally and adds no game; it stays visible only through
    // the file count.
    const RecordVerdict verdict = CheckRecord(content, fileName, GameMode::all()[mode]);
    if (!verdict.accepted())
        return false;

    const NameTable& table = nameTable();
    Tally& tally = m_tally[mode];
    const QList<QByteArrayView> lines = splitLines(content);
    // The check has found the key-id line and the file's own name in line 2.
    const QString passPhrase = GetPassPhrase(QString::fromLatin1(lines.first()));
    const QString separator = QLatin1String(RecordFormat::Separator);

    // The score and the finished flag come from the check's verdict, not from the entry lines read
    // below.
    GameScore game;
    game.fileName = fileName;
    game.mode = mode;
    game.score = verdict.entry.score;
    game.finished = verdict.entry.finished;
    bool difficultySeen = false;

    for (qsizetype k = 2; k < lines.size(); ++k) {
        const std::optional<QString> plain = DecodeRecordLine(lines[k], passPhrase);
        if (!plain)
            continue;  // not met in an accepted record
        const QStringView line(*plain);
        // Only the first five pieces between " --- " are looked at.
        std::array<QStringView, 5> pieces;
        qsizetype count = 0, from = 0;
        // Splits on the separator into at most five views. The fifth piece keeps any further
        // separators inside it, count records how many pieces were found, and the remaining pieces
        // stay empty.
        while (count < qsizetype(pieces.size())) {
            const qsizetype at = line.indexOf(separator, from);
            if (at < 0) {
                pieces[count++] = line.mid(from);
                break;
            }
            pieces[count++] = line.mid(from, at - from);
            from = at + separator.size();
        }
        // Only the first DIFFICULTY entry sets the game's difficulty. Later ones are skipped, and
        // neither kind counts as an answer.
        if (pieces[0] == u"DIFFICULTY" && count >= 2) {
            if (!difficultySeen)
                game.difficulty = pieces[1].toString();
            difficultySeen = true;
            continue;
        }
        if (pieces[0] != u"ADDSCORE")
            continue;
        // keyword, date and time, name, index, points; the check has made
        // sure of the five pieces and of the points being a number.
        if (count < 5) {
            ++m_ignoredEntries;
            continue;
        }
        // The name, the index and the points must all parse. When one does not, only this entry is
        // dropped and counted in m_ignoredEntries; the rest of the record still counts.
        const int nameId = nameIdOf(pieces[2]);
        const std::optional<qint64> index = wholeNumber(pieces[3]);
        const std::optional<double> rawPoints = number(pieces[4]);
        if (nameId < 0 || !index || !rawPoints) {
            ++m_ignoredEntries;
            continue;
        }
        // The points are rounded by roundHalfEven before the missed-round test and the time
        // read-back, so both work on a whole number.
        const double points = roundHalfEven(*rawPoints);
        // In every mode but Knockout, index 0 with 0 points is a missed round and adds only to
        // asked. In Knockout the same entry is an answer on button 0 and goes on to the button
        // check.
        const bool missedRound = *index == 0 && points == 0;
        if (missedRound && mode != GameMode::Knockout) {
            ++tally.asked[nameId];
            continue;
        }
        // Reverse Training's index is a choice among GameEngine::ChoiceCount, not a button. It is
        // range-checked against that count, and its time goes to the name rather than to a button.
        if (mode == GameMode::ReverseTraining) {
            if (*index < 0 || *index >= GameEngine::ChoiceCount) {
                ++m_ignoredEntries;
                continue;
            }
            ++tally.asked[nameId];
            ++tally.answered[nameId];
            if (const std::optional<AnswerTime> time = ReverseAnswerTime(points))
                tally.nameTimes[nameId].append(*time);
            continue;
        }
        // The button clicked must carry the name; in Ear Training, which asks
        // by sound, it must sound like it.
        const bool fits = *index >= 0 && *index < ButtonCount
                          && (mode == GameMode::EarTraining
                                  ? ButtonSounds::soundOf(int(*index)) == ButtonSounds::soundOfName(table.names[nameId])
                                  : table.nameOfButton[*index] == nameId);
        // An index beyond the keyboard, or a button that does not fit the name, makes this an
        // ignored entry, so it counts as neither asked nor answered.
        if (!fits) {
            ++m_ignoredEntries;
            continue;
        }
        const int button = int(*index);
        ++tally.asked[nameId];
        ++tally.answered[nameId];
        ++tally.clicked[button];
        // Knockout entries carry no time. Only Training, Focus and Ear Training clicks add one,
        // and only when TrainingAnswerTime can read a time back from the points.
        if (mode != GameMode::Knockout) {
            if (const std::optional<AnswerTime> time = TrainingAnswerTime(button, points))
                tally.buttonTimes[button].append(*time);
        }
    }

    // The start comes from the verdict's date when that parses, otherwise from the file name; when
    // neither parses, started stays 0.
    if (std::optional<qint64> started = TimestampToSeconds(verdict.entry.date))
        game.started = *started;
    else if (std::optional<qint64> named = startFromFileName(fileName))
        game.started = *named;
    m_games.append(game);
    return true;
}

int ProgressReport::gameCount(Games games) const
{
    return int(std::count_if(m_games.cbegin(), m_games.cend(),
                             [&](const GameScore& game) { return includes(games, game.mode); }));
}

// Sums asked and answered over the included modes and pools every time of the name, namely its
// Reverse Training times plus the click times of each of its buttons, then takes the median of the
// pool. nameId must be a valid id, since it indexes the table and the tallies unchecked.
NameFigures ProgressReport::nameFigures(int nameId, Games games) const
{
    const NameTable& table = nameTable();
    NameFigures figures;
    figures.name = table.names[nameId];
    figures.buttons = table.buttons[nameId];
    QList<AnswerTime> times;
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        if (!includes(games, mode))
            continue;
        const Tally& tally = m_tally[mode];
        figures.asked += tally.asked[nameId];
        figures.answered += tally.answered[nameId];
        times += tally.nameTimes[nameId];
        for (int button : figures.buttons)
            times += tally.buttonTimes[button];
    }
    figures.time = MedianOf(std::move(times));
    return figures;
}

// An unknown name gives empty figures that carry only its text.
NameFigures ProgressReport::name(const QString& name, Games games) const
{
    const int id = NameId(name);
    if (id < 0) {
        NameFigures none;
        none.name = name;
        return none;
    }
    return nameFigures(id, games);
}

QList<NameFigures> ProgressReport::names(Games games) const
{
    QList<NameFigures> all;
    const qsizetype count = nameTable().names.size();
    all.reserve(count);
    for (int id = 0; id < count; ++id)
        all.append(nameFigures(id, games));
    return all;
}

// asked and answered are the name's totals, so buttons sharing a name show the same accuracy,
// while clicked and the click times belong to this button alone. An index off the keyboard gives
// default figures with index 0.
ButtonFigures ProgressReport::button(int index, Games games) const
{
    ButtonFigures figures;
    if (index < 0 || index >= ButtonCount)
        return figures;
    const int nameId = nameTable().nameOfButton[index];
    figures.index = index;
    figures.name = nameTable().names[nameId];
    QList<AnswerTime> times;
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        if (!includes(games, mode))
            continue;
        const Tally& tally = m_tally[mode];
        figures.asked += tally.asked[nameId];
        figures.answered += tally.answered[nameId];
        figures.clicked += tally.clicked[index];
        times += tally.buttonTimes[index];
        times += tally.nameTimes[nameId];
    }
    figures.time = MedianOf(std::move(times));
    return figures;
}

std::array<ButtonFigures, BassLayout::ButtonCount> ProgressReport::buttons(Games games) const
{
    std::array<ButtonFigures, ButtonCount> all;
    for (int i = 0; i < ButtonCount; ++i)
        all[i] = button(i, games);
    return all;
}

// Keeps the names asked at least WeakestMinimumAsks times, sorts them, then trims the list to
// count; a negative count keeps every name.
QList<NameFigures> ProgressReport::weakestNames(Games games, int count) const
{
    QList<NameFigures> ranked;
    for (NameFigures& figures : names(games)) {
        if (figures.asked >= WeakestMinimumAsks)
            ranked.append(std::move(figures));
    }
    std::sort(ranked.begin(), ranked.end(), [](const NameFigures& a, const NameFigures& b) {
        // Compare missed shares exactly: a.missed / a.asked against b's.
        const qint64 left = qint64(a.missed()) * b.asked;
        const qint64 right = qint64(b.missed()) * a.asked;
        if (left != right)
            return left > right;
        // Names with a median time come before those without one, and among timed names the slower
        // one comes first.
        if (a.time.valid() != b.time.valid())
            return a.time.valid();
        if (a.time.valid() && a.time.seconds != b.time.seconds)
            return a.time.seconds > b.time.seconds;
        if (a.asked != b.asked)
            return a.asked > b.asked;
        // The name text breaks the last tie, which makes the order total, so equal figures always
        // sort the same way.
        return a.name < b.name;
    });
    if (count >= 0 && ranked.size() > count)
        ranked.resize(count);
    return ranked;
}

ScoreSeries ProgressReport::scores(int mode, const QString& difficulty) const
{
    ScoreSeries series;
    for (const GameScore& game : m_games) {
        if (game.mode != mode || game.difficulty != difficulty)
            continue;
        if (game.finished)
            series.games.append(game);
        else
            ++series.unfinished;
    }
    // stable_sort keeps games that share a start in read order. The window draws the trend from
    // the first to the last game's start, so the list must run oldest first.
    std::stable_sort(series.games.begin(), series.games.end(),
                     [](const GameScore& a, const GameScore& b) { return a.started < b.started; });
    series.trend = FitTrend(series.games);
    return series;
}

// Each listed file is counted by addRecordFile before it is read. ignoredRecords therefore covers
// files that could not be read as well as records the check refused.
ProgressReport ReadProgress(const QString& dataRoot)
{
    ProgressReport report;
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        const QString folder = GameMode::all()[mode].folder(dataRoot);
        for (const QString& fileName : RecordFiles(folder)) {
            report.addRecordFile();
            // The local scan's file rules: links, pipes and files past the
            // largest record are left out unread.
            const RecordFile file = ReadRecordFile(folder + QLatin1Char('/') + fileName);
            if (file.read())
                report.addRecord(file.content, fileName, mode);
        }
    }
    return report;
}

} // namespace Progress
