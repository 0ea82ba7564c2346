#include "midi/rtmidi_input.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <RtMidi.h>

namespace {

RtMidi::Api systemApi()
{
#if defined(Q_OS_LINUX)
    return RtMidi::LINUX_ALSA;
#else
    return RtMidi::UNSPECIFIED;
#endif
}

// Without a sequencer device ALSA would print its complaint on every try.
bool systemHasMidi()
{
#if defined(Q_OS_LINUX)
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
#else
    return true;
#endif
}

} // namespace

RtMidiInput::RtMidiInput(AnswerClock& clock, QObject* parent) : MidiInput(parent), m_clock(clock) {}

RtMidiInput::~RtMidiInput()
{
    close(); // joins RtMidi's thread: no callback outlives this object
}

QString RtMidiInput::stableName(const std::string& rtMidiName)
{
    static const QRegularExpression address(QStringLiteral("\\s+\\d+:\\d+$"));
    return QString::fromStdString(rtMidiName).remove(address);
}

RtMidiIn* RtMidiInput::makeClient(const char* name)
{
    try {
        return new RtMidiIn(systemApi(), name);
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

void RtMidiInput::quieten(RtMidiIn& client)
{
    // With a callback set RtMidi neither prints its errors nor throws them;
    // what failed shows as a port that is not open or not listed.
    client.setErrorCallback([](RtMidiError::Type, const std::string&, void*) {});
}

bool RtMidiInput::haveClients()
{
    if (m_lister)
        return true;
    if (m_noMidi || !systemHasMidi())
        return false;
    m_lister.reset(makeClient("Quintara"));
    if (!m_lister) {
        m_noMidi = true; // tried once: a second try would only fail again
        return false;
    }
    quieten(*m_lister);
    return true;
}

QStringList RtMidiInput::ports()
{
    if (!haveClients())
        return {};
    QStringList names;
    const unsigned count = m_lister->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        const std::string name = m_lister->getPortName(i);
        if (!name.empty())
            names.append(stableName(name));
    }
    return names;
}

bool RtMidiInput::open(const QString& port)
{
    close();
    if (port.isEmpty() || !haveClients())
        return false;
    std::unique_ptr<RtMidiIn> input(makeClient("Quintara"));
    if (!input)
        return false;
    quieten(*input);
    const unsigned count = input->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        if (stableName(input->getPortName(i)) != port)
            continue;
        input->setCallback(&RtMidiInput::received, this);
        input->ignoreTypes(true, true, true); // no SysEx, clock or active sensing
        input->openPort(i, "Quintara input");
        if (!input->isPortOpen())
            return false;
        m_input = std::move(input);
        m_openPort = port;
        return true;
    }
    return false;
}

void RtMidiInput::close()
{
    if (m_input) {
        m_input->closePort();
        m_input.reset();
    }
    m_openPort.clear();
}

void RtMidiInput::received(double, std::vector<unsigned char>* bytes, void* self)
{
    // RtMidi's thread: read the clock first, then hand the message over.
    auto* input = static_cast<RtMidiInput*>(self);
    MidiMessage message;
    message.arrival = input->m_clock.reading();
    message.bytes = QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
    input->deliver(message);
}
