// Takes a picture of the screen with one window in one language, after a
// simulated player's ten Training games, so that Local High Scores,
// Progress and the chart have something to show.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" languages_screenshot LANG main|topscores|progress|chart OUT.png
//
// LANG is a shipped language ("de", "ru", "zh_CN"); its note naming comes
// with it. Texts not translated yet show in English.
#include "app/app_options.h"
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "info/button_chart_window.h"
#include "progress/progress_window.h"
#include "scores_local/topscores_window.h"
#include "window_kit/display_language.h"

#include "screenshot_kit.h"

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Ten Training games a day apart; the player gets quicker and misses less.
void playGames(const QString& dataRoot, HandClock& clock, HandWallClock& wall)
{
    SeededRandomSource random(20);
    GameEngine engine(clock, random, wall);
    engine.setDataRoot(dataRoot);
    engine.setPlayerName(QStringLiteral("Ada"));
    engine.initialise();
    wall.time = QDateTime(QDate(2026, 2, 1), QTime(18, 0));
    for (int game = 0; game < 10; ++game) {
        engine.start();
        for (int tick = 0; tick < 100; ++tick)
            engine.clockTick();
        for (int round = 0; round < GameEngine::TrainingRounds && !engine.startEnabled(); ++round) {
            const bool miss = (round * 7 + game) % 10 < 3 - game / 4;
            if (!miss) {
                clock.now += 3500 - game * 200 + (round % 5) * 150;
                const QList<int> buttons = BassLayout::buttonsNamed(engine.AskedName());
                engine.clickButton(buttons.value(0, BassLayout::HomeButton));
                engine.releasePressedButtons();
            }
            for (int tick = 0; tick < 101 && engine.AskedName() != QLatin1String("OK") && !engine.startEnabled(); ++tick)
                engine.clockTick();
            engine.clockTick();
        }
        wall.time = wall.time.addDays(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LANG main|topscores|progress|chart OUT.png\n", argv[0]);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true); // no settings of a real player read or written
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));
    DisplayLanguage::apply(QString::fromLatin1(argv[1]));
    const QString which = QString::fromLatin1(argv[2]);
    const QString out = QString::fromLocal8Bit(argv[3]);

    QTemporaryDir root;
    HandClock clock;
    HandWallClock wall;
    playGames(root.path(), clock, wall);

    SeededRandomSource random(1);
    GameEngine engine(clock, random, wall);
    AppOptions options;
    options.dataRoot = root.path();
    options.playerName = QStringLiteral("Ada");
    options.helpDir = QStringLiteral(QUINTARA_HELP_DIR);
    MainWindow main(engine, options);
    main.show();
    if (which == QLatin1String("main")) {
        engine.chooseGameMode(0);
        engine.start(); // mid-game: a name asked, the message line and the counters
        for (int tick = 0; tick < 100; ++tick)
            engine.clockTick();
        return importScreen(out, 300);
    }
    if (which == QLatin1String("topscores")) {
        TopscoresWindow::open(&main, root.path());
        settle(500);
        return importScreen(out, 300);
    }
    if (which == QLatin1String("progress")) {
        auto* window = new ProgressWindow(&main, root.path(), QStringLiteral("Ada"), &wall);
        window->show();
        return importScreen(out, 300);
    }
    if (which == QLatin1String("chart")) {
        ButtonChartWindow::open(&main, ButtonMarks());
        return importScreen(out, 300);
    }
    std::fprintf(stderr, "no window \"%s\"\n", argv[2]);
    return 2;
}
