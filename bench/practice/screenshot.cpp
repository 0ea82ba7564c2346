// Shows the main window in a practice drill, played by a scripted player
// with real clocks and timers, so that a screenshot can be taken of it while
// it runs (the program quits after SECONDS):
//
//   practice_screenshot patterns|progressions|progress [SECONDS]
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" sh -c 'practice_screenshot patterns 12 &
//       sleep 8; import -window root shot.png; wait'
//
// Patterns: the alternating bass at 96 bpm, answered near the beat with a
// few late, early and wrong buttons. Progressions: the minor progression,
// one change after another with one wrong button. Progress: the Progress
// window's Practice page over two weeks of sessions played by a simulated
// player on the real drills. QT_SCALE_FACTOR=2 gives the windows at 200 %.
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "practice/pattern_drill.h"
#include "practice/progression_drill.h"
#include "progress/progress_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <random>

using namespace BassLayout;

namespace {

void press(MainWindow& window, int button)
{
    QTest::mouseClick(window.findChild<KeyboardButton*>(QStringLiteral("Button_%1").arg(button)), Qt::LeftButton,
                      {}, QPoint(15, 16));
}

void choose(MainWindow& window, const char* list, int position)
{
    auto* box = window.findChild<QComboBox*>(QString::fromLatin1(list));
    box->setCurrentIndex(position);
    Q_EMIT box->activated(position);
}

// The simulated player's clocks: time passes only when it says so.
class StillClock final : public AnswerClock
{
public:
    qint64 reading() const override { return now; }
    qint64 frequency() const override { return 1000; }
    qint64 now = 1'000'000;
};

class StillWallClock final : public WallClock
{
public:
    QDateTime now() const override { return time; }
    QDateTime time;
};

// Sessions of both drills, as a player whose timing is `spreadMs` wide and
// who hits a wrong button now and then, over two weeks.
void simulatePractice(const QString& dataRoot)
{
    StillClock clock;
    StillWallClock wall;
    std::mt19937 random(11);
    std::normal_distribution<double> jitter(0, 1);
    std::uniform_real_distribution<double> chance(0, 1);
    for (int day = 0; day < 14; ++day) {
        wall.time = QDateTime(QDate(2026, 3, 1).addDays(day), QTime(18, 0));
        const double spreadMs = 45 - 2 * day;
        PatternDrill patterns(clock, wall);
        patterns.setDataRoot(dataRoot);
        patterns.choosePattern(Practice::patternFromIndex(day % 3));
        patterns.setTempo(72 + 2 * day);
        patterns.start();
        const int bpb = patterns.beatsPerBar();
        for (int n = 0; n < 40 * bpb && patterns.running(); ++n) {
            const int offset = int(std::lround(8 + spreadMs * jitter(random)));
            for (int k = 0; k < 3; ++k) {
                const qint64 at = patterns.schedule().timeOf(bpb + n) + offset;
                while (patterns.running() && patterns.timerDueAt() <= at) {
                    clock.now = std::max(clock.now, patterns.timerDueAt());
                    patterns.tick();
                }
                clock.now = std::max(clock.now, at);
            }
            const auto beats = Practice::patternBeats(patterns.pattern(), patterns.rootOfBar(n / bpb));
            const int right = beats[n % bpb].buttons.first();
            patterns.clickButton(chance(random) < 0.04 ? right + 20 : right);
        }
        patterns.stop();

        ProgressionDrill progressions(clock, wall);
        progressions.setDataRoot(dataRoot);
        progressions.chooseProgression(Practice::progressionFromIndex(day % 3));
        progressions.start();
        wall.time = wall.time.addSecs(900);
        for (int n = 0; n < 8 * (3 + day % 4); ++n) {
            clock.now += std::max<qint64>(250, std::llround(1100 - 30 * day + 220 * jitter(random)));
            const int asked = progressions.stepButtons()[progressions.step()];
            if (chance(random) < 0.08)
                progressions.clickButton(asked + 20);
            progressions.clickButton(asked);
        }
        progressions.stop();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("patterns");
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 12;
    if (mode != QLatin1String("patterns") && mode != QLatin1String("progressions")
        && mode != QLatin1String("progress")) {
        std::fprintf(stderr, "usage: %s patterns|progressions|progress [seconds]\n", argv[0]);
        return 2;
    }
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));

    QTemporaryDir dataRoot;
    if (mode == QLatin1String("progress")) {
        simulatePractice(dataRoot.path());
        ProgressWindow* progress = ProgressWindow::open(nullptr, dataRoot.path());
        progress->move(40, 40);
        progress->showPractice(true);
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
        return QApplication::exec();
    }
    MonotonicAnswerClock clock;
    SeededRandomSource random(3);
    SystemWallClock wallClock;
    GameEngine engine(clock, random, wallClock);
    PatternDrill patterns(clock, wallClock);
    ProgressionDrill progressions(clock, wallClock);
    AppOptions options;
    options.dataRoot = dataRoot.path();
    options.playerName = QStringLiteral("Ada");
    options.helpDir = QStringLiteral(QUINTARA_HELP_PROGRAM_DIR);
    MainWindow window(engine, options);
    window.setPracticeDrills(&patterns, &progressions);
    window.show();
    window.move(40, 40);

    QTimer player;
    player.setSingleShot(true);
    player.setTimerType(Qt::PreciseTimer);
    int next = 0;
    if (mode == QLatin1String("patterns")) {
        choose(window, "GameMode", GameMode::Count);
        choose(window, "CmbPracticeItem", int(Practice::Pattern::AlternatingBass));
        patterns.setTempo(96);
        // Offsets from the beats in ms; 999: a wrong button on time.
        static const int Offsets[] = {0, 12, -25, 8, 70, -15, 4, 30, -90, 6, 999, -8, 18, 0, -40, 10};
        QObject::connect(&player, &QTimer::timeout, &window, [&] {
            const int n = next++;
            const int offset = Offsets[n % std::size(Offsets)];
            const int bpb = patterns.beatsPerBar();
            const auto beats = Practice::patternBeats(patterns.pattern(), patterns.rootOfBar(n / bpb));
            const QList<int>& right = beats[n % bpb].buttons;
            press(window, offset == 999 ? right.first() + 20 : right.value(n % 3 == 0 ? 1 : 0, right.first()));
            const qint64 due = patterns.schedule().timeOf(bpb + next) + (Offsets[next % std::size(Offsets)] % 999);
            player.start(std::max<qint64>(0, (due - clock.reading()) / 1'000'000));
        });
        QTimer::singleShot(1000, &window, [&] {
            window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            player.start(int((patterns.schedule().timeOf(patterns.beatsPerBar()) - clock.reading()) / 1'000'000));
        });
    } else {
        choose(window, "GameMode", GameMode::Count + 1);
        choose(window, "CmbPracticeItem", int(Practice::Progression::MinorOneFourFiveOne));
        QObject::connect(&player, &QTimer::timeout, &window, [&] {
            const int n = next++;
            const QList<int> asked = progressions.stepButtons();
            press(window, n == 11 ? asked[progressions.step()] + 20 : asked[progressions.step()]);
            player.start(n == 13 ? 60000 : 550 + 40 * (n % 5));
        });
        QTimer::singleShot(1000, &window, [&] {
            window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            player.start(900);
        });
    }
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
