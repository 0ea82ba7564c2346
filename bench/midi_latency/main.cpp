// Time from a MIDI message's arrival to the game's answer being handled,
// beyond the gathering window: a device thread plays the asked chord or bass
// note (three notes 2 ms apart for a chord) and hands each message over as
// the RtMidi input does (read on the answer clock on the device's thread,
// then queued to the GUI thread); the instrument input gathers the gesture,
// its window ends on the gathering timer, and the engine of a running
// Knockout game, shown in the main window, takes the answer. Prints median,
// 99th percentile and maximum of
//   beyond window: first note's arrival to the answer handled, less the window;
//   hand-over: a message's arrival to its being taken on the GUI thread;
//   window end: the window's end to the gesture read as a sound (the
//     gathering timer counts whole milliseconds);
//   answer: the engine's answer and the window's refresh alone.
// Run with QT_QPA_PLATFORM=offscreen: bench_midi_latency [answers]
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "midi/instrument_input.h"
#include "sound/voicing.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

const QString Port = QStringLiteral("Bench:Device");
constexpr int BassChannel = 1;
constexpr int ChordChannel = 2;

// The device layer: messages sent from its own thread, read on the clock
// there and handed over through the event queue, as RtMidiInput does.
class DeviceThreadInput final : public MidiInput
{
public:
    explicit DeviceThreadInput(AnswerClock& clock) : m_clock(clock)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~DeviceThreadInput() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    QStringList ports() override { return {Port}; }
    bool open(const QString& port) override { m_open = port == Port; return m_open; }
    void close() override { m_open = false; }
    QString openPort() const override { return m_open ? Port : QString(); }

    // Asks the device thread to press a button: its notes, 2 ms apart.
    void press(int channel, QList<int> notes)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_presses.push_back({channel, std::move(notes)});
        }
        m_wake.notify_one();
    }

private:
    struct Press {
        int channel;
        QList<int> notes;
    };
    void run()
    {
        for (;;) {
            Press press;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_presses.empty(); });
                if (m_stop)
                    return;
                press = m_presses.front();
                m_presses.pop_front();
            }
            for (int k = 0; k < press.notes.size(); ++k) {
                if (k > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                const char bytes[] = {char(0x90 | press.channel), char(press.notes[k]), char(100)};
                deliver(MidiMessage{m_clock.reading(), QByteArray(bytes, 3)});
            }
        }
    }

    AnswerClock& m_clock;
    bool m_open = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Press> m_presses;
    bool m_stop = false;
};

double at(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(q * double(values.size() - 1))];
}

void print(const char* what, const std::vector<double>& micros)
{
    std::printf("  %-14s median %.3f ms, 99th %.3f ms, max %.3f ms\n", what, at(micros, 0.5) / 1000,
                at(micros, 0.99) / 1000, *std::max_element(micros.begin(), micros.end()) / 1000);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int answers = argc > 1 ? std::max(20, std::atoi(argv[1])) : 600;

    MonotonicAnswerClock clock;
    SeededRandomSource random(11);
    SystemWallClock wallClock;
    QTemporaryDir dataRoot;
    GameEngine engine(clock, random, wallClock);
    AppOptions options;
    options.dataRoot = dataRoot.path();
    MainWindow mainWindow(engine, options);
    mainWindow.show();

    DeviceThreadInput device(clock);
    InstrumentInput instrument(device, clock);
    InstrumentSetup setup;
    setup.port = Port;
    setup.bassChannel = BassChannel;
    setup.chordChannel = ChordChannel;
    instrument.setSetup(setup);
    const qint64 window = qint64(setup.gatherMs) * clock.frequency() / 1000;
    const double microsPerCount = 1e6 / double(clock.frequency());

    std::vector<double> beyond, handOver, windowEnd, answer;
    QObject::connect(&device, &MidiInput::messageArrived, &app, [&](const MidiMessage& m) {
        handOver.push_back(double(clock.reading() - m.arrival) * microsPerCount);
    });

    // A Knockout game whose countdown is skipped; a new one when it ends.
    const auto startGame = [&] {
        engine.chooseGameMode(GameMode::Knockout);
        engine.start();
        for (int tick = 0; tick < 100; ++tick)
            engine.clockTick();
    };
    const auto pressAsked = [&] {
        if (engine.startEnabled())
            startGame();
        const int button = BassLayout::buttonsNamed(engine.AskedName()).value(0, BassLayout::HomeButton);
        const bool chord = BassLayout::rowOf(button) >= BassLayout::Major;
        device.press(chord ? ChordChannel : BassChannel, Voicing::notesOf(button));
    };
    QObject::connect(&instrument, &InstrumentInput::soundPlayed, &app, [&](const SoundAnswer& a) {
        const qint64 before = clock.reading();
        engine.answerBySound(a);
        const qint64 after = clock.reading();
        beyond.push_back(double(after - a.arrival - window) * microsPerCount);
        windowEnd.push_back(double(before - a.arrival - window) * microsPerCount);
        answer.push_back(double(after - before) * microsPerCount);
        if (int(beyond.size()) >= answers)
            QCoreApplication::quit();
        else
            QTimer::singleShot(5, &app, pressAsked); // the hand back at rest for a moment
    });
    // On a machine too busy to send a chord's notes within the window the
    // chord falls apart; it is counted, and the button pressed again.
    int fellApart = 0;
    QTimer again;
    again.setSingleShot(true);
    again.setInterval(200); // after the last of its parts
    QObject::connect(&again, &QTimer::timeout, &app, [&] {
        ++fellApart;
        pressAsked();
    });
    QObject::connect(&instrument, &InstrumentInput::gestureHeard, &app, [&](const Gesture&, PitchClassSet sound) {
        if (sound.isEmpty())
            again.start();
    });
    startGame();
    QTimer::singleShot(100, &app, pressAsked);
    QApplication::exec();

    std::printf("MIDI arrival to answer handled, %d answers on '%s', gathering window %d ms, Knockout in the "
                "main window:\n",
                answers, qPrintable(QGuiApplication::platformName()), setup.gatherMs);
    if (fellApart > 0)
        std::printf("  (%d presses fell apart on a busy machine and were played again)\n", fellApart);
    print("beyond window:", beyond);
    print("hand-over:", handOver);
    print("window end:", windowEnd);
    print("answer:", answer);
    return 0;
}
