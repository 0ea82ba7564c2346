// Writes a picture of the Instrument window with an instrument connected, a
// chord and a bass note just played, and Learn half done.
//
//   instrument_screenshot OUT.png [none]
//
// "none": no MIDI input on the system, nothing played.
// Run with QT_QPA_PLATFORM=offscreen or under xvfb-run; QT_SCALE_FACTOR=2
// gives the picture at 200 %.
#include "drill/seams.h"
#include "midi/instrument_input.h"
#include "midi/instrument_window.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QStandardPaths>

#include <cstdio>

namespace {

// An instrument that is there, whose notes the picture plays by hand.
class PictureInput final : public MidiInput
{
public:
    bool none = false;
    QStringList ports() override
    {
        if (none)
            return {};
        return {QStringLiteral("Midi Through:Midi Through Port-0"), QStringLiteral("FR-4x:FR-4x MIDI 1")};
    }
    bool open(const QString& port) override
    {
        m_open = port;
        return true;
    }
    void close() override { m_open.clear(); }
    QString openPort() const override { return m_open; }
    void notes(int channel, const QList<int>& notes, qint64 at)
    {
        for (int note : notes) {
            const char bytes[] = {char(0x90 | channel), char(note), char(90)};
            Q_EMIT messageArrived(MidiMessage{at, QByteArray(bytes, 3)});
        }
    }

private:
    QString m_open;
};

class StillClock final : public AnswerClock
{
public:
    qint64 reading() const override { return now; }
    qint64 frequency() const override { return 1000; }
    qint64 now = 100000;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [none]\n", argv[0]);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QApplication::setStyle(QStringLiteral("Fusion"));

    StillClock clock;
    PictureInput midi;
    midi.none = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("none");
    InstrumentInput instrument(midi, clock);
    InstrumentSetup setup;
    setup.port = midi.none ? QString() : QStringLiteral("FR-4x:FR-4x MIDI 1");
    instrument.setSetup(setup);

    auto* window = new InstrumentWindow(nullptr, instrument);
    window->show();
    const auto play = [&](int channel, const QList<int>& notes) {
        midi.notes(channel, notes, clock.now);
        clock.now += setup.gatherMs;
        instrument.gatherTick();
    };
    if (!midi.none) {
        play(setup.chordChannel, {55, 60, 64}); // C major
        play(setup.bassChannel, {42});          // F# / Gb
        play(0, {76});                          // the treble side: not a bass button
        play(setup.chordChannel, {57, 62, 65}); // D minor, heard last
        instrument.startLearn();
        play(setup.bassChannel, {36});
    }
    QCoreApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    delete window;
    return 0;
}
