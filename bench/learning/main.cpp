// How fast Quintara teaches the button names: a simulated student (student.h)
// plays whole Training or Focus games through the real game engine, one or
// two games a day, with the engine's clocks and random source scripted. Each
// day, before its first game, the student is tested on every name in play;
// the mark is 95% of them answered right within 3 s.
//
//   bench_learning [--seeds N] [--days N] [--mark-days N] [--difficulty D]...
//                  [--every N] [--learner typical|quick] [--jobs N]
//
//   --seeds N       students (and calendars) per mode and difficulty, default 9
//   --days N        days of the accuracy curve, default 60
//   --mark-days N   a student short of the mark after --days practises on,
//                   up to this many days, default 120
//   --difficulty D  0 Hardest .. 3 Easy; repeat for several, default all
//   --every N       print the accuracy curve every N days, default 1
//   --learner L     the student model's figures (student.h), default typical
//   --jobs N        students played at once, default 2
#include "student.h"

#include "drill/game_engine.h"
#include "keyboard/bass_layout.h"
#include "midi/sound_answer.h"
#include "records/pass_phrases.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>
#include <limits>

using namespace BassLayout;

namespace {

constexpr double Mark = 0.95;
constexpr double QuickSeconds = 3.0;
constexpr double OneGameDayChance = 0.3;
constexpr double Unreached = std::numeric_limits<double>::infinity();

class SimulatedAnswerClock final : public AnswerClock
{
public:
    qint64 reading() const override { return now; }
    qint64 frequency() const override { return 1000; }
    qint64 now = 0;
};

class SimulatedWallClock final : public WallClock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time;
};

struct Run
{
    QList<double> tests;          // the test before day d's games; the last one after the last day
    QList<int> roundsBefore;      // rounds played before that test
    double markDay = Unreached;   // days of practice before the test that reached the mark
    double markRounds = Unreached;
    int rounds = 0;
};

// One or two games each day, the same for both modes of a seed.
QList<int> calendar(quint32 seed, int days)
{
    std::mt19937 random(seed * 2654435761u + 17);
    QList<int> games;
    for (int d = 0; d < days; ++d)
        games.append(std::uniform_real_distribution<double>(0, 1)(random) < OneGameDayChance ? 1 : 2);
    return games;
}

class Session
{
public:
    Session(GameMode mode, int difficulty, const Student::Learner& learner, quint32 seed)
        : m_random(seed * 7919u + 1), m_student(learner, seed), m_engine(m_clock, m_random, m_wall)
    {
        m_engine.setDataRoot(m_root.path());
        m_engine.setPlayerName(QStringLiteral("Student"));
        m_engine.initialise();
        m_engine.chooseDifficulty(difficulty);
        m_engine.chooseGameMode(int(mode.id()));
        for (int i = 0; i < ButtonCount; ++i) {
            if (m_engine.buttonEnabled(i) && !m_names.contains(ButtonNames[i]))
                m_names.append(ButtonNames[i]);
        }
    }

    bool ready() const { return m_root.isValid(); }
    QStringList names() const { return m_names; }

    double test(const QDateTime& when) const
    {
        double sum = 0;
        for (const QString& name : m_names)
            sum += m_student.quickChance(name, dayOf(when), QuickSeconds);
        return sum / double(m_names.size());
    }

    // Plays one game from `start`; returns when it ended and counts its rounds.
    QDateTime playGame(const QDateTime& start, int* rounds)
    {
        m_wall.time = start;
        m_engine.start();
        qint64 roundStart = 0;
        QList<std::pair<qint64, int>> clicks;  // answer-clock reading, button
        while (m_engine.gameRunning()) {
            const qint64 nextTick = m_tick + 100;
            while (!clicks.isEmpty() && clicks.first().first <= nextTick && m_engine.gameRunning()) {
                m_clock.now = clicks.first().first;
                m_engine.clickButton(clicks.takeFirst().second);
            }
            m_tick = m_clock.now = nextTick;
            m_wall.time = start.addMSecs(m_tick - m_gameStartTick);
            m_engine.clockTick();
            if (m_engine.gameRunning() && m_engine.TimeLeft() == GameEngine::RoundMilliseconds) {
                ++*rounds;
                roundStart = m_tick;
                clicks = respond(m_engine.AskedName(), dayOf(m_wall.time), roundStart);
            }
        }
        m_gameStartTick = m_tick;
        return m_wall.time;
    }

private:
    static double dayOf(const QDateTime& when) { return double(when.toMSecsSinceEpoch()) / 86'400'000.0; }

    QList<std::pair<qint64, int>> respond(const QString& name, double day, qint64 roundStart)
    {
        const Student::Answer a = m_student.answer(name, day);
        const int right = ButtonSounds::nearestNamed(name, [this](int b) { return m_engine.buttonEnabled(b); });
        QList<std::pair<qint64, int>> clicks;
        if (a.guessSeconds >= 0)
            clicks.append({roundStart + qint64(a.guessSeconds * 1000), wrongButtonNear(right)});
        if (a.seconds * 1000 < GameEngine::RoundMilliseconds)
            clicks.append({roundStart + qint64(a.seconds * 1000), right});
        return clicks;
    }

    // A guess: a button in play with another name, in the column of the
    // right one or a column beside it.
    int wrongButtonNear(int right)
    {
        QList<int> near;
        for (int i = 0; i < ButtonCount; ++i) {
            if (m_engine.buttonEnabled(i) && ButtonNames[i] != ButtonNames[right]
                && std::abs(columnOf(i) - columnOf(right)) <= 1)
                near.append(i);
        }
        return near[qsizetype(m_student.uniform() * double(near.size())) % near.size()];
    }

    // Every answer saves the Focus boxes and a record line, synced to disk:
    // in memory when the machine offers it, the run is I/O bound otherwise.
    QTemporaryDir m_root{QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/bench_learning-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/bench_learning-XXXXXX")};
    SimulatedAnswerClock m_clock;
    SimulatedWallClock m_wall;
    SeededRandomSource m_random;
    Student m_student;
    GameEngine m_engine;
    QStringList m_names;
    qint64 m_tick = 0;
    qint64 m_gameStartTick = 0;
};

// Practises `days` days, and on up to `markDays` until the mark is reached.
Run practise(GameMode mode, int difficulty, const Student::Learner& learner, quint32 seed, int days,
             int markDays)
{
    Session session(mode, difficulty, learner, seed);
    Run run;
    if (!session.ready())
        return run;
    const QList<int> games = calendar(seed, markDays);
    const QDateTime first(QDate(2026, 1, 5), QTime(19, 0), Qt::UTC);
    for (int d = 0; d <= markDays; ++d) {
        const QDateTime evening = first.addDays(d);
        const double score = session.test(evening);
        run.tests.append(score);
        run.roundsBefore.append(run.rounds);
        if (score >= Mark && run.markDay == Unreached) {
            run.markDay = d;
            run.markRounds = run.rounds;
        }
        if (d == markDays || (d >= days && run.markDay != Unreached))
            break;
        QDateTime at = evening;
        for (int g = 0; g < games[d]; ++g)
            at = session.playGame(at, &run.rounds).addSecs(120);
    }
    return run;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    if (n == 0)
        return Unreached;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

QString figure(double value, int decimals = 0)
{
    return value == Unreached ? QStringLiteral("never") : QString::number(value, 'f', decimals);
}

// "14 (12-19)": the median and the range over the seeds.
QString spread(const QList<double>& values, int decimals = 0)
{
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return QStringLiteral("%1 (%2-%3)")
        .arg(figure(median(values), decimals), figure(*low, decimals), figure(*high, decimals));
}

struct Options
{
    int seeds = 9;
    int days = 60;
    int markDays = 120;
    QList<int> difficulties;
    int every = 1;
    Student::Learner learner = Student::Typical;
    QString learnerName = QStringLiteral("typical");
    int jobs = 2;
};

bool parse(const QStringList& args, Options* o)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--learner") && i + 1 < args.size()) {
            o->learnerName = args[++i];
            if (o->learnerName == QLatin1String("quick"))
                o->learner = Student::Quick;
            else if (o->learnerName != QLatin1String("typical"))
                return false;
            continue;
        }
        bool ok = i + 1 < args.size();
        const int value = ok ? args[i + 1].toInt(&ok) : 0;
        if (!ok)
            return false;
        if (args[i] == QLatin1String("--seeds") && value > 0)
            o->seeds = value;
        else if (args[i] == QLatin1String("--days") && value > 0)
            o->days = value;
        else if (args[i] == QLatin1String("--mark-days") && value > 0)
            o->markDays = value;
        else if (args[i] == QLatin1String("--jobs") && value > 0)
            o->jobs = value;
        else if (args[i] == QLatin1String("--difficulty") && value >= 0 && value < DifficultyCount)
            o->difficulties.append(value);
        else if (args[i] == QLatin1String("--every") && value > 0)
            o->every = value;
        else
            return false;
        ++i;
    }
    if (o->difficulties.isEmpty())
        o->difficulties = {3, 2, 1, 0};
    o->markDays = std::max(o->markDays, o->days);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options o;
    if (!parse(app.arguments(), &o)) {
        std::fprintf(stderr, "usage: bench_learning [--seeds N] [--days N] [--mark-days N] [--difficulty 0..3]...\n"
                             "                      [--every N] [--learner typical|quick] [--jobs N]\n");
        return 2;
    }
    InitKeyIds();
    QElapsedTimer timer;
    timer.start();

    const std::array<GameMode, 2> modes = {GameMode::Training, GameMode::Focus};
    struct Cell { QList<Run> runs; };
    QMap<int, std::array<Cell, 2>> cells;
    struct Job { int difficulty; int mode; int seed; };
    QList<Job> jobs;
    for (int difficulty : o.difficulties) {
        for (int m = 0; m < 2; ++m) {
            cells[difficulty][m].runs.resize(o.seeds);
            for (int s = 0; s < o.seeds; ++s)
                jobs.append({difficulty, m, s});
        }
    }
    // Each student has an engine of its own, in a QThread for its timers;
    // the runs share nothing but the read-only button tables.
    std::vector<Run> results(size_t(jobs.size()));
    std::atomic<qsizetype> next{0};
    std::vector<std::unique_ptr<QThread>> workers;
    for (int w = 0; w < o.jobs; ++w) {
        workers.emplace_back(QThread::create([&] {
            for (qsizetype j = next++; j < jobs.size(); j = next++) {
                const Job& job = jobs.at(j);
                results[size_t(j)] =
                    practise(modes[job.mode], job.difficulty, o.learner, quint32(job.seed + 1), o.days, o.markDays);
            }
        }));
        workers.back()->start();
    }
    for (auto& worker : workers)
        worker->wait();
    for (qsizetype j = 0; j < jobs.size(); ++j)
        cells[jobs[j].difficulty][jobs[j].mode].runs[jobs[j].seed] = results[size_t(j)];

    std::printf("Simulated %s learner, %d seeds, 1 or 2 games a day (%.0f%% of days one).\n"
                "Mark: %.0f%% of the names in play right within %.0f s, tested before the day's first game.\n"
                "Figures: median (lowest-highest) over the seeds; \"never\" = not within %d days.\n\n",
                qPrintable(o.learnerName), o.seeds, OneGameDayChance * 100, Mark * 100, QuickSeconds,
                o.markDays);
    std::printf("%-14s %5s  %-9s %-16s %-20s %s\n", "Difficulty", "names", "mode", "days to mark",
                "rounds to mark", "Focus/Training rounds");
    for (int difficulty : o.difficulties) {
        const int names = int(Session(GameMode::Training, difficulty, o.learner, 1).names().size());
        QList<double> ratios;
        int bounded = 0;
        for (int s = 0; s < o.seeds; ++s) {
            const Run& t = cells[difficulty][0].runs[s];
            const Run& f = cells[difficulty][1].runs[s];
            if (f.markRounds == Unreached)
                ratios.append(Unreached);
            else if (t.markRounds == Unreached) {
                ratios.append(f.markRounds / double(t.rounds)); // at most this
                ++bounded;
            } else
                ratios.append(f.markRounds / t.markRounds);
        }
        for (int m = 0; m < 2; ++m) {
            QList<double> days, rounds;
            for (const Run& r : cells[difficulty][m].runs) {
                days.append(r.markDay);
                rounds.append(r.markRounds);
            }
            QString ratio;
            if (m == 1) {
                ratio = spread(ratios, 2);
                if (bounded)
                    ratio += QStringLiteral(" [%1 seeds at most: Training never]").arg(bounded);
            }
            std::printf("%-14s %5d  %-9s %-16s %-20s %s\n", qPrintable(DifficultyTexts[difficulty]), names,
                        qPrintable(modes[m].text()), qPrintable(spread(days)), qPrintable(spread(rounds)),
                        qPrintable(ratio));
        }
    }

    // Every mode and difficulty of a seed plays the same calendar, so the
    // same rounds before each test.
    std::printf("\nAccuracy curve: median share of the names in play right within %.0f s, tested before"
                " the day's games\n(T Training, F Focus); rounds = median rounds played before the test.\n",
                QuickSeconds);
    std::printf("%4s %6s", "day", "rounds");
    for (int difficulty : o.difficulties)
        std::printf(" | %-8s T   F", qPrintable(DifficultyTexts[difficulty].section(QLatin1Char(' '), 0, 0)));
    std::printf("\n");
    for (int d = 0; d <= o.days; d += o.every) {
        QList<double> played;
        for (const Run& r : cells.first()[0].runs)
            played.append(r.roundsBefore.value(d));
        std::printf("%4d %6.0f", d, median(played));
        for (int difficulty : o.difficulties) {
            QList<double> share[2];
            for (int m = 0; m < 2; ++m) {
                for (const Run& r : cells[difficulty][m].runs)
                    share[m].append(r.tests.value(d) * 100);
            }
            std::printf(" | %8s %3.0f %3.0f", "", median(share[0]), median(share[1]));
        }
        std::printf("\n");
    }
    std::printf("\nRun time %.1f s\n", double(timer.elapsed()) / 1000);
    return 0;
}
