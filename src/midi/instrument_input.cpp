#include "midi/instrument_input.h"

InstrumentInput::InstrumentInput(MidiInput& input, AnswerClock& clock, QObject* parent)
    : QObject(parent), m_input(input), m_clock(clock)
{
    m_gatherer.setWindow(clockCounts(m_setup.gatherMs));
    m_gatherTimer.setSingleShot(true);
    m_gatherTimer.setTimerType(Qt::PreciseTimer);
    m_portTimer.setInterval(PortLookMs);
    connect(&m_gatherTimer, &QTimer::timeout, this, &InstrumentInput::gatherTick);
    connect(&m_portTimer, &QTimer::timeout, this, &InstrumentInput::lookAtPorts);
    connect(&m_input, &MidiInput::messageArrived, this, &InstrumentInput::take);
    m_ports = m_input.ports();
    m_portTimer.start();
}

qint64 InstrumentInput::clockCounts(int milliseconds) const
{
    return qint64(milliseconds) * m_clock.frequency() / 1000;
}

InstrumentInput::Connection InstrumentInput::connection() const
{
    if (m_setup.port.isEmpty())
        return Connection::None;
    return m_input.openPort() == m_setup.port ? Connection::Open : Connection::Waiting;
}

void InstrumentInput::setSetup(const InstrumentSetup& setup)
{
    const bool newPort = setup.port != m_setup.port;
    m_setup = setup;
    m_setup.gatherMs = qBound(InstrumentSetup::MinGatherMs, setup.gatherMs, InstrumentSetup::MaxGatherMs);
    m_gatherer.setWindow(clockCounts(m_setup.gatherMs));
    if (newPort) {
        m_input.close();
        m_gatherer.clear();
        m_gatherTimer.stop();
        refreshPorts();
        openChosen();
        Q_EMIT connectionChanged();
    }
    Q_EMIT setupChanged();
}

void InstrumentInput::choosePort(const QString& port)
{
    InstrumentSetup setup = m_setup;
    setup.port = port;
    setSetup(setup);
}

void InstrumentInput::setChannels(int bassChannel, int chordChannel)
{
    InstrumentSetup setup = m_setup;
    setup.bassChannel = qBound(0, bassChannel, 15);
    setup.chordChannel = qBound(0, chordChannel, 15);
    setSetup(setup);
}

void InstrumentInput::setGatherMs(int milliseconds)
{
    InstrumentSetup setup = m_setup;
    setup.gatherMs = milliseconds;
    setSetup(setup);
}

void InstrumentInput::openChosen()
{
    if (!m_setup.port.isEmpty() && m_ports.contains(m_setup.port))
        m_input.open(m_setup.port);
}

void InstrumentInput::refreshPorts()
{
    const QStringList now = m_input.ports();
    if (now != m_ports) {
        m_ports = now;
        Q_EMIT portsChanged();
    }
}

void InstrumentInput::lookAtPorts()
{
    refreshPorts();
    const QString open = m_input.openPort();
    if (!open.isEmpty() && !m_ports.contains(open)) {
        // Unplugged: nothing more comes from it, and what it began is dropped.
        m_input.close();
        m_gatherer.clear();
        m_gatherTimer.stop();
        Q_EMIT instrumentLost(open);
        Q_EMIT connectionChanged();
    } else if (open.isEmpty() && !m_setup.port.isEmpty() && m_ports.contains(m_setup.port)) {
        openChosen();
        if (connection() == Connection::Open)
            Q_EMIT connectionChanged();
    }
}

void InstrumentInput::take(const MidiMessage& message)
{
    const std::optional<NoteOn> note = noteOnOf(message.bytes);
    if (!note)
        return; // note-offs included: a stuck note never holds anything up
    m_gatherer.noteOn(note->channel, note->note, message.arrival);
    armGatherTimer();
}

void InstrumentInput::armGatherTimer()
{
    const std::optional<qint64> end = m_gatherer.nextEnd();
    if (!end) {
        m_gatherTimer.stop();
        return;
    }
    // Re-armed only for a new end: the timer counts whole milliseconds, and
    // rounding up again at every note would let the end slip by up to one.
    if (m_gatherTimer.isActive() && m_armedFor == *end)
        return;
    m_armedFor = *end;
    const qint64 left = *end - m_clock.reading();
    const qint64 frequency = m_clock.frequency();
    // Whole milliseconds, rounded up: never before the window has ended.
    m_gatherTimer.start(left <= 0 ? 0 : int((left * 1000 + frequency - 1) / frequency));
}

void InstrumentInput::gatherTick()
{
    m_gatherTimer.stop(); // this is its tick, also when called directly
    for (const Gesture& gesture : m_gatherer.takeEnded(m_clock.reading()))
        handle(gesture);
    armGatherTimer();
}

void InstrumentInput::handle(const Gesture& gesture)
{
    if (m_learning) {
        teach(gesture);
        return;
    }
    const PitchClassSet sound = soundOfGesture(gesture, m_setup);
    Q_EMIT gestureHeard(gesture, sound);
    if (!sound.isEmpty())
        Q_EMIT soundPlayed(SoundAnswer{sound, gesture.arrival});
}

void InstrumentInput::startLearn()
{
    m_learn = InstrumentLearn();
    m_lastVerdict = InstrumentLearn::Verdict::Taken;
    m_learning = true;
    m_gatherer.clear();
    Q_EMIT learnChanged();
}

void InstrumentInput::stopLearn()
{
    if (!m_learning)
        return;
    m_learning = false;
    Q_EMIT learnChanged();
}

void InstrumentInput::teach(const Gesture& gesture)
{
    m_lastVerdict = m_learn.take(gesture);
    if (m_learn.step() == InstrumentLearn::Step::Done) {
        m_learning = false;
        setChannels(m_learn.bassChannel(), m_learn.chordChannel());
    }
    Q_EMIT learnChanged();
}
