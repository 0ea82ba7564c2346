// The RtMidi input: port names, a system without MIDI, and (where the ALSA
// sequencer exists) a loopback through a virtual port into the instrument input.
#include "midi/instrument_input.h"
#include "midi/rtmidi_input.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <RtMidi.h>

#include <memory>

namespace {

bool haveSequencer()
{
    return QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
}

QString portStartingWith(const QStringList& ports, const QString& prefix)
{
    for (const QString& port : ports) {
        if (port.startsWith(prefix))
            return port;
    }
    return {};
}

void send(RtMidiOut& out, unsigned char status, unsigned char note)
{
    const std::vector<unsigned char> message{status, note, 100};
    out.sendMessage(&message);
}

} // namespace

class TestRtMidiLoopback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void portNamesLeaveOutTheAddress_data()
    {
        QTest::addColumn<QString>("rtMidiName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ALSA port") << "Midi Through:Midi Through Port-0 14:0" << "Midi Through:Midi Through Port-0";
        QTest::newRow("replugged, new client number") << "FR-4x:FR-4x MIDI 1 24:0" << "FR-4x:FR-4x MIDI 1";
        QTest::newRow("digits in the name stay") << "V-Accordion 2:Port 1 130:1" << "V-Accordion 2:Port 1";
        QTest::newRow("no address") << "CoreMIDI Accordion" << "CoreMIDI Accordion";
    }
    void portNamesLeaveOutTheAddress()
    {
        QFETCH(QString, rtMidiName);
        QFETCH(QString, shown);
        QCOMPARE(RtMidiInput::stableName(rtMidiName.toStdString()), shown);
    }

    void withoutSystemMidiThereIsNothingToOpen()
    {
        if (haveSequencer())
            QSKIP("this machine has an ALSA sequencer; the loopback test covers it");
        MonotonicAnswerClock clock;
        RtMidiInput input(clock);
        QVERIFY(input.ports().isEmpty());
        QVERIFY(!input.open(QStringLiteral("Midi Through:Midi Through Port-0")));
        QVERIFY(input.openPort().isEmpty());
        InstrumentInput instrument(input, clock);
        QSignalSpy lost(&instrument, &InstrumentInput::instrumentLost);
        InstrumentSetup setup;
        setup.port = QStringLiteral("Accordion");
        instrument.setSetup(setup);
        instrument.lookAtPorts();
        QCOMPARE(instrument.connection(), InstrumentInput::Connection::Waiting);
        QCOMPARE(lost.count(), 0);
    }

    void loopbackThroughAVirtualPort()
    {
        if (!haveSequencer())
            QSKIP("no ALSA sequencer here (/dev/snd/seq is missing): no virtual MIDI port to loop back through");
        MonotonicAnswerClock clock;
        RtMidiInput input(clock);
        auto out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "Quintara loopback");
        out->openVirtualPort("Loopback out");
        const QString prefix = QStringLiteral("Quintara loopback:");
        QTRY_VERIFY_WITH_TIMEOUT(!portStartingWith(input.ports(), prefix).isEmpty(), 5000); // the virtual port listed
        const QString port = portStartingWith(input.ports(), prefix);

        InstrumentInput instrument(input, clock);
        InstrumentSetup setup;
        setup.port = port;
        setup.bassChannel = 1;
        setup.chordChannel = 2;
        instrument.setSetup(setup);
        QCOMPARE(instrument.connection(), InstrumentInput::Connection::Open);

        QSignalSpy played(&instrument, &InstrumentInput::soundPlayed);
        const qint64 sent = clock.reading();
        send(*out, 0x92, 64);
        send(*out, 0x92, 67);
        send(*out, 0x92, 72);
        QTRY_COMPARE_WITH_TIMEOUT(played.count(), 1, 5000); // the chord through ALSA and the window
        const auto answer = played.first().first().value<SoundAnswer>();
        QCOMPARE(answer.sound, ButtonSounds::soundOfName(QStringLiteral("CM")));
        QVERIFY(answer.arrival >= sent);

        QSignalSpy lost(&instrument, &InstrumentInput::instrumentLost);
        out.reset(); // the virtual device goes away
        QTRY_VERIFY_WITH_TIMEOUT((instrument.lookAtPorts(), lost.count() == 1), 5000); // the loss noticed
        QCOMPARE(instrument.connection(), InstrumentInput::Connection::Waiting);
    }
};

QTEST_GUILESS_MAIN(TestRtMidiLoopback)
#include "test_rtmidi_loopback.moc"
