#include "app/app_options.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "drill/game_engine.h"
#include "drill/seams.h"
#include "midi/instrument_input.h"
#include "midi/rtmidi_input.h"
#include "practice/pattern_drill.h"
#include "practice/progression_drill.h"
#include "scores_online/web_engine_setup.h"
#include "sound/fluid_synth_output.h"
#include "window_kit/display_language.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace {

void useDesignFonts()
{
    // The window was designed in Arial and Verdana; Debian ships metric twins.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

} // namespace

int main(int argc, char* argv[])
{
    // The upload's hidden browser needs these before the application exists.
    AllowWebEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    QApplication::setApplicationVersion(QStringLiteral(QUINTARA_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/quintara.svg")));

    // Before anything is said, --help included: the player's language.
    DisplayLanguage::applyRemembered();

    const ParsedOptions parsed = parseOptions(QApplication::arguments());
    if (parsed.exit)
        return parsed.exitCode;
    AppOptions options = parsed.options;
    loadRememberedSettings(options, !options.serverUrl.isEmpty());

    useDesignFonts();
    QApplication::setStyle(QStringLiteral("Fusion"));

    MonotonicAnswerClock answerClock;
    SeededRandomSource random;
    SystemWallClock wallClock;
    GameEngine engine(answerClock, random, wallClock);
    // One synthesizer for the whole run; without an audio device it stays silent.
    FluidSynthOutput sound(FluidSynthOutput::Sink::Device);

    // The main window prepares itself hidden; the splash shows it after two seconds.
    // The instrument's MIDI input, when there is one: the remembered input
    // opens now if it is plugged in, or later when it appears.
    RtMidiInput midi(answerClock);
    InstrumentInput instrument(midi, answerClock);
    instrument.setSetup(loadInstrumentSetup());

    // The practice drills, on the same clocks as the games.
    PatternDrill patterns(answerClock, wallClock);
    ProgressionDrill progressions(answerClock, wallClock);

    MainWindow window(engine, options);
    window.setSoundOutput(&sound);
    window.setInstrument(&instrument);
    window.setPracticeDrills(&patterns, &progressions);
    auto* splash = new SplashWindow(&window);
    splash->show();
    return QApplication::exec();
}
