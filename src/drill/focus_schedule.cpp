/*
 * Keeps each met name's Leitner box, due day and latest answer times in a map ordered by name, and
 * turns that map into Focus games. recordAnswer is the only step here that changes a name's state:
 * it appends the time, trims the list to the latest few and moves the box. drawGame ranks the
 * names in play into tiers with comesFirst and cycles through them. toJson and fromJson carry the
 * map as JSON, and fromJson keeps only entries whose name, box, due day and times all pass its
 * checks.
 */
#include "drill/focus_schedule.h"

#include "keyboard/bass_layout.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

const QString BoxKey = QStringLiteral("box");
const QString DueKey = QStringLiteral("due");
const QString RecentKey = QStringLiteral("recent");

// Linear search of the keyboard's button names; fromJson uses it to drop entries for names that no
// button carries.
bool isKeyboardName(const QString& name)
{
    return std::find(ButtonNames.cbegin(), ButtonNames.cend(), name) != ButtonNames.cend();
}

// The order of a Focus game: due names, slow names, new names, the rest.
enum class Tier { Due, Slow, New, Known };

// One name while a game is drawn: box and dueDay are filled only for Due names and typical only
// for Slow and Known names, while tie is filled for every name.
struct Candidate
{
    QString name;
    Tier tier = Tier::New;
    int box = 0;
    qint64 dueDay = 0;
    double typical = 0;
    float tie = 0;
};

// Strict ordering for std::sort: tier first; among due names the lower box, then the earlier due
// day; among slow or known names the larger typical time. New names compare by tie alone, and so
// do due names in the same box with the same due day.
bool comesFirst(const Candidate& a, const Candidate& b)
{
    if (a.tier != b.tier)
        return a.tier < b.tier;
    if (a.tier == Tier::Due) {
        if (a.box != b.box)
            return a.box < b.box;
        if (a.dueDay != b.dueDay)
            return a.dueDay < b.dueDay;
    } else if (a.tier != Tier::New && a.typical != b.typical) {
        return a.typical > b.typical;
    }
    return a.tie < b.tie;
}

} // namespace

// Median of a sorted copy: {4, 1, 10} gives 4, and {1, 3, 10, 2} sorts to {1, 2, 3, 10} and gives
// (2 + 3) / 2 = 2.5.
double FocusSchedule::NameState::typicalSeconds() const
{
    if (recent.isEmpty())
        return 0;
    QList<double> sorted = recent;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

QDate FocusSchedule::today() const
{
    return m_clock->now().date();
}

void FocusSchedule::recordAnswer(const QString& name, std::optional<double> seconds, QDate day)
{
    // Checked before operator[], which inserts a default state (box 1, no due day); an unmet name
    // counts as due, so a quick first answer puts it in box 2, due two days on.
    const bool met = m_names.contains(name);
    NameState& s = m_names[name];
    const bool due = !met || s.due <= day;
    // A miss enters the recent times as MissedAnswerSeconds, so it raises the median as a slow
    // answer would.
    s.recent.append(seconds.value_or(MissedAnswerSeconds));
    while (s.recent.size() > RecentAnswerCount)
        s.recent.removeFirst();
    // A miss has no value and is never quick, so it falls to box 1 from whatever box it was in.
    if (!isQuick(seconds)) {
        s.box = 1;
        s.due = day.addDays(intervalDays(1));
    } else if (due) {
        s.box = std::min(s.box + 1, BoxCount);
        s.due = day.addDays(intervalDays(s.box));
    }
}

const FocusSchedule::NameState* FocusSchedule::state(const QString& name) const
{
    // constFind, so a lookup of an unmet name never inserts it.
    const auto found = m_names.constFind(name);
    return found == m_names.cend() ? nullptr : &found.value();
}

int FocusSchedule::box(const QString& name) const
{
    const NameState* s = state(name);
    return s ? s->box : 0;
}

bool FocusSchedule::isDue(const QString& name, QDate day) const
{
    const NameState* s = state(name);
    return s && s->due <= day;
}

QStringList FocusSchedule::dueNames(QDate day) const
{
    // Pointers to the map's keys, so the sort moves pointers rather than strings.
    QList<const QString*> due;
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
        if (it->due <= day)
            due.append(&it.key());
    }
    // The map is in text order already; a stable sort keeps it among equals.
    std::stable_sort(due.begin(), due.end(), [this](const QString* a, const QString* b) {
        const NameState& x = m_names[*a];
        const NameState& y = m_names[*b];
        return x.box != y.box ? x.box < y.box : x.due < y.due;
    });
    QStringList names;
    for (const QString* name : due)
        names.append(*name);
    return names;
}

std::array<int, FocusSchedule::BoxCount> FocusSchedule::boxCounts() const
{
    std::array<int, BoxCount> counts{};
    // Indexes by box minus one; relies on every stored box being 1..BoxCount, which recordAnswer
    // and fromJson both keep.
    for (const NameState& s : m_names)
        ++counts[s.box - 1];
    return counts;
}

QStringList FocusSchedule::drawGame(const QStringList& namesInPlay, RandomSource& random, int count,
                                    const QString& previous) const
{
    const QDate day = today();
    QList<Candidate> candidates;
    QSet<QString> seen;
    for (const QString& name : namesInPlay) {
        // Repeats in namesInPlay are skipped before the tie draw, so draws are taken only for
        // first appearances, in namesInPlay order.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        Candidate c;
        c.name = name;
        c.tie = random.next();
        if (const NameState* s = state(name)) {
            if (s->due <= day) {
                c.tier = Tier::Due;
                c.box = s->box;
                c.dueDay = s->due.toJulianDay();
            } else {
                c.typical = s->typicalSeconds();
                // A met name with no recent times has a typical time of 0 and so counts as Known.
                c.tier = isQuick(c.typical) ? Tier::Known : Tier::Slow;
            }
        }
        candidates.append(c);
    }
    std::sort(candidates.begin(), candidates.end(), comesFirst);

    QStringList game;
    if (candidates.isEmpty())
        return game;
    // The ranked list repeats from the top until count names are taken: 10 candidates and count 25
    // give the ranks 0..9, 0..9, 0..4.
    for (qsizetype k = 0; game.size() < count; ++k)
        game.append(candidates[k % candidates.size()].name);
    // Where the same name would come twice in a row, the next other name is
    // brought forward; only a single name in play leaves no choice.
    for (qsizetype i = 0; i < game.size(); ++i) {
        // Example: previous C and game C, D, E becomes D, C, E; when no other name follows, the
        // repeat stays.
        const QString before = i == 0 ? previous : game[i - 1];
        if (game[i] != before)
            continue;
        for (qsizetype j = i + 1; j < game.size(); ++j) {
            if (game[j] != before) {
                game.insert(i, game.takeAt(j));
                break;
            }
        }
    }
    return game;
}

QJsonObject FocusSchedule::toJson() const
{
    QJsonObject json;
    for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
        QJsonArray recent;
        for (double seconds : it->recent)
            recent.append(seconds);
        json.insert(it.key(), QJsonObject{{BoxKey, it->box},
                                          {DueKey, it->due.toString(Qt::ISODate)},
                                          {RecentKey, recent}});
    }
    return json;
}

FocusSchedule FocusSchedule::fromJson(const QJsonObject& json, const WallClock& clock)
{
    FocusSchedule schedule(clock);
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (!isKeyboardName(it.key()) || !it->isObject())
            continue;
        const QJsonObject entry = it->toObject();
        NameState s;
        // toInt(0) gives 0 for a non-integer number such as 2.5, and the range check then drops
        // the entry.
        const QJsonValue box = entry.value(BoxKey);
        s.box = box.toInt(0);
        s.due = QDate::fromString(entry.value(DueKey).toString(), Qt::ISODate);
        if (!box.isDouble() || s.box < 1 || s.box > BoxCount || !s.due.isValid())
            continue;
        bool recentOk = true;
        // One bad time drops the whole entry; a non-number reads as -1 and fails the test.
        for (const QJsonValue& value : entry.value(RecentKey).toArray()) {
            const double seconds = value.toDouble(-1);
            recentOk = recentOk && value.isDouble() && std::isfinite(seconds) && seconds >= 0;
            s.recent.append(seconds);
        }
        if (!recentOk)
            continue;
        // Only the latest RecentAnswerCount times are kept, as recordAnswer keeps them.
        while (s.recent.size() > RecentAnswerCount)
            s.recent.removeFirst();
        schedule.m_names.insert(it.key(), s);
    }
    return schedule;
}
