// The Progress window's Practice page: read from the practice log alone,
// one row per drill, pattern or progression and key, with accuracy and
// timing as the player reads them; the game figures never see practice.
#include "practice/practice_log.h"
#include "progress/practice_view.h"
#include "progress/progress_window.h"
#include "support/secondary_window_checks.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace PracticeLog;
using namespace SecondaryWindowChecks;

namespace {

Session session(const QString& drill, QList<Result> results)
{
    Session s;
    s.drill = drill;
    s.started = QDateTime(QDate(2026, 3, 7), QTime(18, 0));
    s.player = QStringLiteral("Ada");
    if (drill == QLatin1String(PatternsDrill)) {
        s.tempoFrom = 80;
        s.tempoTo = 88;
        s.level = 1;
    }
    s.results = std::move(results);
    return s;
}

QStringList rowTexts(QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts.append(table->item(row, c)->text());
    return texts;
}

} // namespace

class TestPracticeView : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;

private Q_SLOTS:
    void init()
    {
        m_main = showMainWindowStandIn();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    void cleanup()
    {
        m_main.reset();
        processDeletes();
    }

    // The page lies hidden over the game figures until "Practice" is down.
    void practiceButtonShowsThePage()
    {
        QTemporaryDir root;
        QCOMPARE(append(root.path(), session(QString::fromLatin1(PatternsDrill),
                                             {Result{"waltz", "C", 6, 5, 4, {0, 10, -20, 30, -40}}})),
                 QString());
        ProgressWindow* window = ProgressWindow::open(m_main.get(), root.path());
        PracticeView* view = window->practiceView();
        QVERIFY(view && !view->isVisible());
        auto* button = window->findChild<QPushButton*>(QStringLiteral("Practice"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(view->isVisible());
        QVERIFY(button->isChecked());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!view->isVisible());
        // Practice is no game: no record counted, no game in the figures.
        QCOMPARE(window->report().recordFiles(), 0);
        QVERIFY(window->report().games().isEmpty());
        window->close();
    }

    // Rows in the order of the drills' tables and the circle of keys, the
    // drill named once; accuracy, on the beat, the mean time and its spread.
    void rowsShowAccuracyAndTiming()
    {
        QTemporaryDir root;
        append(root.path(), session(QString::fromLatin1(ProgressionsDrill),
                                    {Result{"I-IV-V7-I", "F", 8, 7, 0, {700, 900, 800, 600, 1000, 700, 900}},
                                     Result{"i-iv-V7-i", "Dm", 8, 8, 0, {500}}}));
        append(root.path(), session(QString::fromLatin1(PatternsDrill),
                                    {Result{"oom-pah", "F", 4, 3, 2, {-30, 10, 50}},
                                     Result{"oom-pah", "C", 10, 9, 8, {0, 0, 0, 0, 0, 0, 0, 0, -90}}}));
        PracticeView view(root.path());
        QTableWidget* table = view.table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(view.summaryText(), QStringLiteral("2 practice sessions. Practice is not ranked and never uploaded."));
        QCOMPARE(rowTexts(table, 0), (QStringList{"Patterns", "2/4 oom-pah", "C", "1", "10", "90 %", "80 %",
                                                  "\u221210 ms", "\u00b130 ms"}));
        QCOMPARE(rowTexts(table, 1), (QStringList{"", "2/4 oom-pah", "F", "1", "4", "75 %", "50 %", "+10 ms",
                                                  "\u00b140 ms"}));
        QCOMPARE(rowTexts(table, 2), (QStringList{"Progressions", "I\u2013IV\u2013V7\u2013I", "F", "1", "8",
                                                  "88 %", "\u2013", QLocale().toString(0.8, 'f', 2) + " s",
                                                  "\u00b1" + QLocale().toString(0.14, 'f', 2) + " s"}));
        QCOMPARE(rowTexts(table, 3).mid(1), (QStringList{"i\u2013iv\u2013V7\u2013i", "Dm", "1", "8", "100 %",
                                                         "\u2013", QLocale().toString(0.5, 'f', 2) + " s", "\u2013"}));
    }

    void emptyAndDamagedLogsAreTold()
    {
        QTemporaryDir root;
        PracticeView empty(root.path());
        QVERIFY(empty.summaryText().startsWith(QStringLiteral("No practice yet")));
        QVERIFY(empty.table()->isHidden());

        QFile file(filePath(root.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a session\n" + lineOf(session(QString::fromLatin1(PatternsDrill),
                                                       {Result{"waltz", "G", 3, 3, 3, {1, 2, 3}}}))
                   + "\n");
        file.close();
        PracticeView damaged(root.path());
        QCOMPARE(damaged.summaryText(), QStringLiteral("1 practice session. Practice is not ranked and never "
                                                       "uploaded. 1 line of the log left out."));
        QCOMPARE(damaged.rows().size(), 1);
    }
};

QTEST_MAIN(TestPracticeView)
#include "test_practice_view.moc"
