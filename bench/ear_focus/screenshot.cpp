// Takes a picture of the screen (ImageMagick's import) with an Ear Training
// round on the main window, or the Progress window showing a player's Focus
// boxes after three weeks of practice.
//
//   xvfb-run -a -s "-screen 0 1600x1000x24" ear_focus_screenshot ear|boxes OUT.png
//
// "ear": a round asked by sound, the one before it missed, the buttons of its
// sound flashing. The sound goes to a FluidSynth synthesizer that renders
// into a buffer, so no audio device is needed. "boxes": 21 days of one Focus
// or Training game a day, played through the engine by a simulated player.
#include "app/app_options.h"
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "midi/sound_answer.h"
#include "progress/progress_window.h"
#include "sound/fluid_synth_output.h"

#include "screenshot_kit.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFont>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

int nearestInPlay(const GameEngine& engine, const QString& name)
{
    return ButtonSounds::nearestNamed(name, [&](int i) { return engine.buttonEnabled(i); });
}

int earTraining(const QString& out)
{
    FluidSynthOutput sound(FluidSynthOutput::Sink::Buffer);
    if (!sound.available()) {
        std::fprintf(stderr, "no synthesizer: %s\n", qPrintable(sound.errorString()));
        return 1;
    }
    QTemporaryDir root;
    MonotonicAnswerClock clock;
    SeededRandomSource random(2026);
    SystemWallClock wallClock;
    GameEngine engine(clock, random, wallClock);
    AppOptions options;
    options.dataRoot = root.path();
    options.playerName = QStringLiteral("Ada");
    options.helpDir = QStringLiteral(QUINTARA_SOURCE_ROOT);  // its help/ folder
    MainWindow window(engine, options);
    window.setSoundOutput(&sound);
    window.show();
    settle(600);
    // The help pane on the topic of the mode.
    auto* help = window.findChild<QComboBox*>(QStringLiteral("CMBHelp"));
    help->setCurrentIndex(help->findText(QStringLiteral("Ear Training")));

    engine.chooseGameMode(GameMode::EarTraining);
    engine.start();
    for (int tick = 0; tick < 100; ++tick)
        engine.clockTick();
    // Round 1 answered on a button of another name and the same sound where
    // there is one; round 2 answered wrong.
    const int asked = engine.askedButton();
    int alike = asked;
    for (int i = 0; i < 120; ++i) {
        if (ButtonSounds::soundOf(i) == ButtonSounds::soundOf(asked) && engine.buttonEnabled(i) && i != asked)
            alike = i;
    }
    engine.clickButton(alike);
    engine.clockTick();
    const int second = engine.askedButton();
    engine.clickButton(second == 29 ? 30 : 29);
    engine.releasePressedButtons();
    engine.clockTick();  // the miss: the sound's buttons flash
    engine.flashTick();
    engine.flashTick();  // lit
    return importScreen(out, 80);
}

int focusBoxes(const QString& out)
{
    QTemporaryDir root;
    HandClock clock;
    SeededRandomSource random(7);
    HandWallClock wallClock;
    GameEngine engine(clock, random, wallClock);
    engine.setDataRoot(root.path());
    engine.setPlayerName(QStringLiteral("Ada"));
    engine.initialise();
    engine.chooseDifficulty(2);  // Starter (72)

    // A player who misses the diminished chords now and then, is slow on the
    // sevenths, and quick on the rest.
    QRandomGenerator student(11);
    const QDate first(2026, 2, 16);
    for (int day = 0; day < 21; ++day) {
        wallClock.time = QDateTime(first.addDays(day), QTime(18, 0));
        engine.chooseGameMode(day < 3 ? GameMode::Training : GameMode::Focus);
        engine.start();
        for (int tick = 0; tick < 100; ++tick)
            engine.clockTick();
        while (engine.gameRunning()) {
            wallClock.time = wallClock.time.addSecs(5);
            const QString name = engine.AskedName();
            const bool dim = name.endsWith(QLatin1String("Dim"));
            if (dim && student.bounded(3) != 0) {
                for (int tick = 0; tick < 100 && engine.gameRunning(); ++tick)
                    engine.clockTick();
                continue;
            }
            clock.now += name.endsWith(u'7') ? 3500 + student.bounded(2000) : 900 + student.bounded(1500);
            engine.clickButton(nearestInPlay(engine, name));
            engine.clockTick();
        }
    }

    wallClock.time = QDateTime(first.addDays(21), QTime(9, 0));
    ProgressWindow* window = new ProgressWindow(nullptr, root.path(), QStringLiteral("Ada"), &wallClock);
    window->show();
    window->showBoxes();
    settle(600);
    return importScreen(out, 80);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);  // leaves the player's own settings alone
    if (argc != 3 || (qstrcmp(argv[1], "ear") != 0 && qstrcmp(argv[1], "boxes") != 0)) {
        std::fprintf(stderr, "usage: %s ear|boxes OUT.png\n", argv[0]);
        return 2;
    }
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QString out = QString::fromLocal8Bit(argv[2]);
    return qstrcmp(argv[1], "ear") == 0 ? earTraining(out) : focusBoxes(out);
}
