#include "app/main_window.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "recording_sound_output.h"
#include "sound/button_sounder.h"
#include "sound/voicing.h"
#include "support/scripted_seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace BassLayout;
using Call = RecordingSoundOutput::Call;

// The "Sound" check box of the main window and what it switches.
class TestSoundBox : public QObject
{
    Q_OBJECT

    ScriptedAnswerClock m_clock;
    ScriptedRandomSource m_random;
    ScriptedWallClock m_wallClock;
    QTemporaryDir m_dataRoot;
    RecordingSoundOutput m_output;
    std::unique_ptr<GameEngine> m_engine;
    std::unique_ptr<MainWindow> m_window;

    void openWindow()
    {
        m_window.reset();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot.path();
        m_window = std::make_unique<MainWindow>(*m_engine, options);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    QCheckBox* soundBox() { return m_window->findChild<QCheckBox*>(QStringLiteral("Check_Sound")); }
    void press(int index)
    {
        QTest::mouseClick(m_window->findChild<KeyboardButton*>(QStringLiteral("Button_%1").arg(index)),
                          Qt::LeftButton);
    }
    QString logText() { return m_window->findChild<QLabel*>(QStringLiteral("LBLLog"))->text(); }
    QPushButton* button(const char* name) { return m_window->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void chooseMode(int mode)
    {
        auto* list = m_window->findChild<QComboBox*>(QStringLiteral("GameMode"));
        list->setCurrentIndex(mode);
        Q_EMIT list->activated(mode);
    }
    // The notes sent to the output, one list per button sounded.
    QList<QList<int>> played() const
    {
        QList<QList<int>> notes;
        for (const Call& call : m_output.calls) {
            if (call.kind == Call::Play)
                notes.append(call.notes);
        }
        return notes;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QSettings().remove(QStringLiteral("sound/enabled"));
        m_output = RecordingSoundOutput();
        openWindow();
    }
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
    }

    void silentUntilGivenAnOutput()
    {
        QVERIFY(soundBox());
        QCOMPARE(soundBox()->text(), QStringLiteral("Sound"));
        QVERIFY(!soundBox()->isChecked());
        QVERIFY(!soundBox()->isEnabled());
        QVERIFY(!m_window->sounder().isEnabled());
        press(29);
        QVERIFY(!m_window->sounder().sounding());
    }

    void pressedButtonIsHeard()
    {
        m_window->setSoundOutput(&m_output);
        QVERIFY(soundBox()->isEnabled());
        QVERIFY(soundBox()->isChecked()); // on, when the player never turned it off
        press(29);
        press(49);
        QCOMPARE(m_output.calls, (QList<Call>{RecordingSoundOutput::played(Voicing::notesOf(29)),
                                              RecordingSoundOutput::played(Voicing::notesOf(49))}));
    }

    void untickedBoxSendsNothingAndIsRemembered()
    {
        m_window->setSoundOutput(&m_output);
        soundBox()->click();
        QVERIFY(!soundBox()->isChecked());
        press(29);
        QVERIFY(m_output.calls.isEmpty());

        openWindow(); // the next run
        m_window->setSoundOutput(&m_output);
        QVERIFY(!soundBox()->isChecked());
        press(29);
        QVERIFY(m_output.calls.isEmpty());

        soundBox()->click();
        openWindow();
        m_window->setSoundOutput(&m_output);
        QVERIFY(soundBox()->isChecked());
        press(29);
        QCOMPARE(m_output.calls.size(), 1);
    }

    void boxStaysUsableDuringAGame()
    {
        m_window->setSoundOutput(&m_output);
        m_window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(m_engine->gameRunning());
        QVERIFY(soundBox()->isEnabled());
        soundBox()->click();
        press(29);
        QVERIFY(m_output.calls.isEmpty());
    }

    void noDeviceIsToldOnceInTheMessageLine()
    {
        m_output.isAvailable = false;
        m_output.error = QStringLiteral("no audio device");
        m_window->setSoundOutput(&m_output);
        press(29);
        QCOMPARE(logText(), QStringLiteral("Welcome to Quintara! (no sound: no audio device)"));
        m_window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        press(29);
        QCOMPARE(logText(), QStringLiteral("PREPARE TO START!"));
        QVERIFY(m_output.calls.isEmpty());
    }

    void earTrainingStartsOnlyWithSound_data()
    {
        QTest::addColumn<bool>("output");
        QTest::addColumn<bool>("device");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("message");  // empty: the game starts
        QTest::newRow("no output") << false << false << false
                                   << "Ear Training needs sound: no sound output";
        QTest::newRow("Sound unticked") << true << true << false << "Ear Training needs sound: tick Sound";
        QTest::newRow("no audio device") << true << false << true
                                         << "Ear Training needs sound: no audio device";
        QTest::newRow("sound on") << true << true << true << "";
    }
    void earTrainingStartsOnlyWithSound()
    {
        QFETCH(bool, output);
        QFETCH(bool, device);
        QFETCH(bool, ticked);
        QFETCH(QString, message);
        m_output.isAvailable = device;
        if (output) {
            m_window->setSoundOutput(&m_output);
            if (soundBox()->isChecked() != ticked)
                soundBox()->click();
        }
        chooseMode(GameMode::EarTraining);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QCOMPARE(m_engine->gameRunning(), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(logText(), message);
    }

    void earTrainingRoundOnTheWindow()
    {
        m_window->setSoundOutput(&m_output);
        chooseMode(GameMode::EarTraining);
        QPushButton* repeat = button("CMDRepeat");
        QVERIFY(repeat->isVisible());
        QCOMPARE(repeat->text(), QStringLiteral("Repeat"));
        m_random.queue.append(0.5f);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        QVERIFY(!soundBox()->isEnabled());  // the questions are sounds
        QVERIFY(!repeat->isEnabled());      // nothing asked in the countdown
        m_random.pushButton(43);            // "GbM"
        for (int tick = 0; tick < 100; ++tick)
            m_engine->clockTick();
        QCOMPARE(played(), QList<QList<int>>{Voicing::notesOf(43)});
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("LblChord"))->text(), QStringLiteral("\u266A"));
        QVERIFY(repeat->isEnabled());
        QTest::mouseClick(repeat, Qt::LeftButton);
        QCOMPARE(played(), (QList<QList<int>>{Voicing::notesOf(43), Voicing::notesOf(43)}));

        press(55);  // "F#M": the same sound
        QCOMPARE(m_window->findChild<QLabel*>(QStringLiteral("LblChord"))->text(), QStringLiteral("OK"));
        QVERIFY(logText().endsWith(QStringLiteral(" points for GbM")));
        QVERIFY(!repeat->isEnabled());

        // Other modes have no Repeat; the Sound box is free again after the game.
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
        QVERIFY(soundBox()->isEnabled());
        chooseMode(GameMode::Training);
        QVERIFY(repeat->isHidden());
    }

    // Beside "Display Tooltips", clear of its caption and of every other control.
    void boxSitsBesideDisplayTooltips()
    {
        auto* tooltips = m_window->findChild<QCheckBox*>(QStringLiteral("Check_Tooltips"));
        QCheckBox* sound = soundBox();
        QCOMPARE(sound->geometry().top(), tooltips->geometry().top());
        QVERIFY(tooltips->geometry().left() + tooltips->sizeHint().width() < sound->geometry().left());
        QVERIFY(sound->sizeHint().width() <= sound->width());
        QVERIFY(sound->sizeHint().height() <= sound->height() + 2);
        QVERIFY(QRect(QPoint(0, 0), m_window->size()).contains(sound->geometry()));
        for (QWidget* other : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == sound || other == tooltips || other->objectName() == QLatin1String("IMGBG")
                || other->isHidden())
                continue;
            QVERIFY2(!other->geometry().intersects(sound->geometry()), qPrintable(other->objectName()));
        }
    }
};

QTEST_MAIN(TestSoundBox)
#include "test_sound_box.moc"
