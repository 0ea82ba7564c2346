#include "sound/fluid_synth_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

Q_LOGGING_CATEGORY(lcFluid, "quintara.sound", QtWarningMsg)

// FluidSynth's own messages go to a logging category instead of the terminal:
// a machine without sound is told so once, in the message line.
void logFluid(int level, const char* message, void*)
{
    if (level == FLUID_PANIC)
        qCWarning(lcFluid, "fluidsynth: %s", message);
    else if (level == FLUID_ERR || level == FLUID_WARN)
        qCInfo(lcFluid, "fluidsynth: %s", message);
    else
        qCDebug(lcFluid, "fluidsynth: %s", message);
}

void routeFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, logFluid, nullptr);
    });
}

constexpr int Channel = 0;

} // namespace

struct FluidSynthOutput::Private {
    Sink sink = Sink::Buffer;
    QString soundFontPath;
    QString driverName;
    QString error;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    fluid_sequencer_t* sequencer = nullptr;
    fluid_seq_id_t synthDestination = -1;
    bool ready = false; // soundfont loaded and accordion chosen
    QList<int> sounding;

    bool start();
    bool openDevice(const QStringList& drivers);
    void notesOff();
};

bool FluidSynthOutput::Private::start()
{
    if (soundFontPath.isEmpty()) {
        error = QCoreApplication::translate("FluidSynthOutput", "no General MIDI soundfont is installed");
        return false;
    }
    settings = new_fluid_settings();
    if (!settings) {
        error = QCoreApplication::translate("FluidSynthOutput", "the synthesizer could not be set up");
        return false;
    }
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(settings, "audio.periods", Periods);
    synth = new_fluid_synth(settings);
    if (!synth) {
        error = QCoreApplication::translate("FluidSynthOutput", "the synthesizer could not be started");
        return false;
    }
    const QByteArray file = QFile::encodeName(soundFontPath);
    if (!QFileInfo(soundFontPath).isFile()) {
        error = QCoreApplication::translate("FluidSynthOutput", "the soundfont %1 is missing").arg(soundFontPath);
        return false;
    }
    if (!fluid_is_soundfont(file.constData())) {
        error = QCoreApplication::translate("FluidSynthOutput", "%1 is not a soundfont").arg(soundFontPath);
        return false;
    }
    const int font = fluid_synth_sfload(synth, file.constData(), 0);
    if (font == FLUID_FAILED) {
        error = QCoreApplication::translate("FluidSynthOutput", "the soundfont %1 could not be loaded").arg(soundFontPath);
        return false;
    }
    if (fluid_synth_program_select(synth, Channel, font, 0, AccordionProgram) != FLUID_OK) {
        error = QCoreApplication::translate("FluidSynthOutput", "the soundfont %1 has no accordion").arg(soundFontPath);
        return false;
    }
    // The metronome's wood blocks come from the soundfont's drum kit (bank
    // 128); without one the game still sounds its buttons, only no clicks.
    if (fluid_synth_program_select(synth, PercussionChannel, font, 128, 0) == FLUID_OK) {
        // Driven by the synthesizer's sample clock, not the system timer:
        // queued clicks keep the audio stream's time.
        sequencer = new_fluid_sequencer2(0);
        if (sequencer)
            synthDestination = fluid_sequencer_register_fluidsynth(sequencer, synth);
    }
    return true;
}

bool FluidSynthOutput::Private::openDevice(const QStringList& drivers)
{
    for (const QString& name : drivers) {
        fluid_settings_setstr(settings, "audio.driver", name.toLatin1().constData());
        driver = new_fluid_audio_driver(settings, synth);
        if (driver) {
            driverName = name;
            return true;
        }
    }
    error = QCoreApplication::translate("FluidSynthOutput", "no audio device");
    return false;
}

void FluidSynthOutput::Private::notesOff()
{
    for (int note : std::as_const(sounding))
        fluid_synth_noteoff(synth, Channel, note);
    sounding.clear();
}

FluidSynthOutput::FluidSynthOutput(Sink sink, const QString& soundFontPath,
                                   const QStringList& drivers)
    : d(std::make_unique<Private>())
{
    routeFluidLog();
    d->sink = sink;
    d->soundFontPath = soundFontPath;
    d->ready = d->start() && (sink == Sink::Buffer || d->openDevice(drivers));
}

FluidSynthOutput::~FluidSynthOutput()
{
    // The device thread reads the synthesizer: it goes first; the sequencer
    // then takes its sample timer off the synthesizer.
    if (d->driver)
        delete_fluid_audio_driver(d->driver);
    if (d->sequencer)
        delete_fluid_sequencer(d->sequencer);
    if (d->synth)
        delete_fluid_synth(d->synth);
    if (d->settings)
        delete_fluid_settings(d->settings);
}

bool FluidSynthOutput::available() const
{
    return d->ready;
}

QString FluidSynthOutput::errorString() const
{
    return d->error;
}

void FluidSynthOutput::play(const QList<int>& notes)
{
    if (!d->ready)
        return;
    d->notesOff();
    for (int note : notes) {
        if (note < 0 || note > 127)
            continue;
        if (fluid_synth_noteon(d->synth, Channel, note, Velocity) == FLUID_OK)
            d->sounding.append(note);
    }
}

void FluidSynthOutput::stop()
{
    if (d->ready)
        d->notesOff();
}

void FluidSynthOutput::click(bool accent, double delayMs)
{
    if (!d->ready || !d->sequencer || d->synthDestination < 0)
        return;
    fluid_event_t* event = new_fluid_event();
    if (!event)
        return;
    fluid_event_set_source(event, -1);
    fluid_event_set_dest(event, d->synthDestination);
    fluid_event_note(event, PercussionChannel, short(accent ? AccentClickNote : ClickNote),
                     short(accent ? 127 : 100), ClickMilliseconds);
    // Ticks are milliseconds on the sequencer's clock, counted from now.
    const unsigned int ticks = delayMs > 0 ? static_cast<unsigned int>(std::lround(std::min(delayMs, 60000.0))) : 0;
    fluid_sequencer_send_at(d->sequencer, event, ticks, 0);
    delete_fluid_event(event);
}

double FluidSynthOutput::latencyMs() const
{
    return d->sink == Sink::Device && d->driver ? deviceBufferMilliseconds() : 0.0;
}

bool FluidSynthOutput::render(float* left, float* right, int frames)
{
    if (!d->ready || d->sink != Sink::Buffer || frames <= 0)
        return false;
    return fluid_synth_write_float(d->synth, frames, left, 0, 1, right, 0, 1) == FLUID_OK;
}

FluidSynthOutput::Sink FluidSynthOutput::sink() const
{
    return d->sink;
}

QString FluidSynthOutput::soundFontPath() const
{
    return d->soundFontPath;
}

QString FluidSynthOutput::driverName() const
{
    return d->driverName;
}

QString FluidSynthOutput::presetName() const
{
    if (!d->synth)
        return {};
    fluid_preset_t* preset = fluid_synth_get_channel_preset(d->synth, Channel);
    return preset ? QString::fromLatin1(fluid_preset_get_name(preset)) : QString();
}

QList<int> FluidSynthOutput::soundingNotes() const
{
    return d->sounding;
}

double FluidSynthOutput::deviceBufferMilliseconds() const
{
    return 1000.0 * PeriodFrames * Periods / SampleRate;
}

QStringList FluidSynthOutput::soundFontCandidates()
{
    return {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/soundfonts/default.sf2"),
            QStringLiteral("/usr/share/soundfonts/FluidR3_GM.sf2")};
}

QString FluidSynthOutput::findSoundFont()
{
    for (const QString& path : soundFontCandidates()) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QStringList FluidSynthOutput::deviceDrivers()
{
    QStringList drivers{QStringLiteral("pulseaudio")};
    // Without /dev/snd ALSA has no device to open, only complaints to print.
    if (QFileInfo::exists(QStringLiteral("/dev/snd")))
        drivers.append(QStringLiteral("alsa"));
    return drivers;
}
