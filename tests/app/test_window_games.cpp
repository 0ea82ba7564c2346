// Whole games played on the real window with its real timers and clocks:
// the test reads the asked name off the window and clicks like a player.
#include "app/main_window.h"
#include "drill/game_engine.h"
#include "keyboard/keyboard_button.h"
#include "support/record_lines.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace BassLayout;

class TestWindowGames : public QObject
{
    Q_OBJECT

    MonotonicAnswerClock m_clock;
    SeededRandomSource m_random{2026};
    SystemWallClock m_wallClock;
    std::unique_ptr<QTemporaryDir> m_dataRoot;
    std::unique_ptr<GameEngine> m_engine;
    std::unique_ptr<MainWindow> m_window;

    template <typename T>
    T* child(const QString& name) { return m_window->findChild<T*>(name); }
    QString text(const char* name) { return child<QLabel>(QString::fromLatin1(name))->text(); }

    void start(int mode)
    {
        m_engine->chooseGameMode(mode);
        QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(text("LBLLog"), QStringLiteral("START!"), 12000);
    }

    void clickKeyboard(const QString& name)
    {
        const int index = buttonsNamed(name).first();
        int enabledIndex = index;
        for (int b : buttonsNamed(name)) {
            if (m_engine->buttonEnabled(b))
                enabledIndex = b;
        }
        QTest::mouseClick(child<KeyboardButton>(QStringLiteral("Button_%1").arg(enabledIndex)),
                          Qt::LeftButton, {}, QPoint(15, 16));
    }

    QStringList record() { return readRecordLines(m_engine->recordPath()); }

    static double sumOfPoints(const QStringList& added)
    {
        double sum = 0;
        for (const QString& line : added)
            sum += line.split(QStringLiteral(" --- ")).at(4).toDouble();
        return sum;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        m_dataRoot = std::make_unique<QTemporaryDir>();
        m_engine = std::make_unique<GameEngine>(m_clock, m_random, m_wallClock);
        AppOptions options;
        options.dataRoot = m_dataRoot->path();
        options.playerName = QStringLiteral("Ada");
        m_window = std::make_unique<MainWindow>(*m_engine, options);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
    }

    void trainingGameIsRecorded()
    {
        start(GameMode::Training);
        for (int round = 1; round <= 25; ++round) {
            QCOMPARE(text("LBLRemainingRounds"), QStringLiteral("Remaining rounds: %1").arg(26 - round));
            clickKeyboard(text("LblChord"));
            QCOMPARE(text("LblChord"), QStringLiteral("OK"));
            if (round < 25)
                QTRY_VERIFY_WITH_TIMEOUT(text("LblChord") != QLatin1String("OK"), 1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("Command1")->isEnabled(), 1000);
        const QStringList lines = record();
        const QStringList added = entriesOf(lines, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        const double total = sumOfPoints(added);
        QVERIFY(total > 25 * 8000); // quick answers
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- %1").arg(total)});
        QCOMPARE(text("LBLLog"), QStringLiteral("TOTAL SCORE: %1").arg(total));
    }

    void knockoutStoppedHasEntriesAndNoTotal()
    {
        start(GameMode::Knockout);
        for (int k = 0; k < 5; ++k)
            clickKeyboard(text("LblChord"));
        QCOMPARE(text("LBLRemainingRounds"), QStringLiteral("Rounds Played: 5"));
        QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(text("LBLLog"), QStringLiteral("Round Stopped..."));
        const QStringList lines = record();
        QCOMPARE(entriesOf(lines, QStringLiteral("ADDSCORE")).size(), 5);
        QVERIFY(entriesOf(lines, QStringLiteral("TOTALSCORE")).isEmpty());
    }

    void knockoutLeftAloneTotalsZero()
    {
        start(GameMode::Knockout);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("Command1")->isEnabled(), 12000);
        QCOMPARE(text("LBLLog"), QStringLiteral("Game Over, you played 0 rounds."));
        const QStringList lines = record();
        QVERIFY(entriesOf(lines, QStringLiteral("ADDSCORE")).isEmpty());
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- 0")});
    }

    void reverseTrainingGameIsRecorded()
    {
        start(GameMode::ReverseTraining);
        for (int round = 1; round <= 25; ++round) {
            const QString asked = text("LblChord");
            QPushButton* right = nullptr;
            for (int k = 0; k < GameEngine::ChoiceCount; ++k) {
                auto* choice = child<QPushButton>(QStringLiteral("MChoice_%1").arg(k));
                if (choice->text() == asked)
                    right = choice;
            }
            QVERIFY(right);
            QVERIFY(right->isEnabled());
            QTest::mouseClick(right, Qt::LeftButton);
            if (round < 25)
                QTRY_VERIFY_WITH_TIMEOUT(right->isEnabled() || m_engine->startEnabled(), 1000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>("Command1")->isEnabled(), 1000);
        const QStringList lines = record();
        const QStringList added = entriesOf(lines, QStringLiteral("ADDSCORE"));
        QCOMPARE(added.size(), 25);
        const double total = sumOfPoints(added);
        QCOMPARE(entriesOf(lines, QStringLiteral("TOTALSCORE")),
                 QStringList{QStringLiteral("TOTALSCORE --- %1").arg(total)});
    }
};

QTEST_MAIN(TestWindowGames)
#include "test_window_games.moc"
