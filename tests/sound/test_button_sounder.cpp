#include "recording_sound_output.h"
#include "sound/button_sounder.h"
#include "sound/voicing.h"
#include "support/engine_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace BassLayout;
using Call = RecordingSoundOutput::Call;

class TestButtonSounder : public QObject
{
    Q_OBJECT

    RecordingSoundOutput m_output;
    std::unique_ptr<ButtonSounder> m_sounder;

    void buttonsTable()
    {
        QTest::addColumn<int>("index");
        for (int index : {0, 29, 35, 49, 67, 96, 119})
            QTest::addRow("%d %s", index, qPrintable(ButtonNames[index])) << index;
    }

private Q_SLOTS:
    void init()
    {
        m_output = RecordingSoundOutput();
        m_sounder = std::make_unique<ButtonSounder>(&m_output);
    }

    void soundedButtonPlaysItsNotesThenStops_data() { buttonsTable(); }
    void soundedButtonPlaysItsNotesThenStops()
    {
        QFETCH(int, index);
        m_sounder->setEnabled(true);
        m_sounder->soundButton(index);
        QCOMPARE(m_output.calls, QList<Call>{RecordingSoundOutput::played(Voicing::notesOf(index))});
        QVERIFY(m_sounder->sounding());
        QVERIFY(m_sounder->releaseTimer().isActive());
        QVERIFY(m_sounder->releaseTimer().isSingleShot());
        QCOMPARE(m_sounder->releaseTimer().interval(), ButtonSounder::NoteMilliseconds);
        m_sounder->release();
        QCOMPARE(m_output.calls.size(), 2);
        QCOMPARE(m_output.calls.last(), RecordingSoundOutput::stopped());
        QVERIFY(!m_sounder->sounding());
        m_sounder->release(); // nothing sounding: nothing more sent
        QCOMPARE(m_output.calls.size(), 2);
    }

    void releaseTimerEndsTheNotes()
    {
        m_sounder->setEnabled(true);
        m_sounder->soundButton(49);
        QTRY_COMPARE(m_output.calls.size(), 2);
        QCOMPARE(m_output.calls.last(), RecordingSoundOutput::stopped());
    }

    void nextButtonTakesOverAndRestartsTheNote()
    {
        m_sounder->setEnabled(true);
        m_sounder->soundButton(29);
        m_sounder->soundButton(49);
        QCOMPARE(m_output.calls, (QList<Call>{RecordingSoundOutput::played({24, 36}),
                                              RecordingSoundOutput::played({55, 60, 64})}));
        QVERIFY(m_sounder->releaseTimer().isActive());
    }

    void soundOffSendsNothing_data() { buttonsTable(); }
    void soundOffSendsNothing()
    {
        QFETCH(int, index);
        QVERIFY(!m_sounder->isEnabled()); // off until the player's setting turns it on
        m_sounder->soundButton(index);
        m_sounder->setEnabled(true);
        m_sounder->setEnabled(false);
        m_sounder->soundButton(index);
        QVERIFY(m_output.calls.isEmpty());
        QVERIFY(!m_sounder->releaseTimer().isActive());
    }

    void turningSoundOffEndsTheSoundingNote()
    {
        m_sounder->setEnabled(true);
        m_sounder->soundButton(109);
        m_sounder->setEnabled(false);
        QCOMPARE(m_output.calls, (QList<Call>{RecordingSoundOutput::played({57, 60, 63}),
                                              RecordingSoundOutput::stopped()}));
        QVERIFY(!m_sounder->releaseTimer().isActive());
    }

    void silentOutputIsToldOnce()
    {
        m_output.isAvailable = false;
        m_output.error = QStringLiteral("no audio device");
        QSignalSpy silent(m_sounder.get(), &ButtonSounder::silent);
        m_sounder->soundButton(29); // sound off: nothing to tell
        QCOMPARE(silent.size(), 0);
        m_sounder->setEnabled(true);
        for (int index : {29, 49, 109})
            m_sounder->soundButton(index);
        QCOMPARE(silent.size(), 1);
        QCOMPARE(silent.first().first().toString(),
                 QStringLiteral("no sound: no audio device"));
        QVERIFY(m_output.calls.isEmpty());
    }

    void noOutputOrNoButtonSendsNothing()
    {
        ButtonSounder bare;
        QSignalSpy silent(&bare, &ButtonSounder::silent);
        bare.setEnabled(true);
        bare.soundButton(29);
        QVERIFY(!bare.sounding());
        QCOMPARE(silent.size(), 0);

        m_sounder->setEnabled(true);
        m_sounder->soundButton(-1);
        m_sounder->soundButton(ButtonCount);
        QVERIFY(m_output.calls.isEmpty());
    }

    void changingOutputEndsTheNoteOnTheOldOne()
    {
        RecordingSoundOutput other;
        m_sounder->setEnabled(true);
        m_sounder->soundButton(29);
        m_sounder->setOutput(&other);
        QCOMPARE(m_output.calls.last(), RecordingSoundOutput::stopped());
        m_sounder->soundButton(49);
        QCOMPARE(other.calls, QList<Call>{RecordingSoundOutput::played({55, 60, 64})});
    }
};

QTEST_GUILESS_MAIN(TestButtonSounder)
#include "test_button_sounder.moc"
