#include "info/about_window.h"
#include "info/button_chart_window.h"
#include "keyboard/bass_layout.h"
#include "support/secondary_window_checks.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace BassLayout;
using namespace SecondaryWindowChecks;

namespace {

const QUrl ServerHome(QStringLiteral("http://scores.example.org:8765"));

enum class Kind { Chart, About };

QWidget* openWindow(Kind kind, QWidget* mainWindow, AboutWindow::UrlOpener opener = {})
{
    if (kind == Kind::Chart)
        return ButtonChartWindow::open(mainWindow);
    return AboutWindow::open(mainWindow, ServerHome,
                             opener ? opener : [](const QUrl&) { return true; });
}

// Mean colour of a rectangle of an image (in the image's logical pixels).
QColor meanColour(const QImage& image, const QRectF& logical)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect r = QRectF(logical.topLeft() * dpr, logical.size() * dpr).toAlignedRect();
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++count;
        }
    }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

} // namespace

class TestInfoWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_main;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("2.7.1"));
    }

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

    // ------------------------------------------------ opening and closing

    void closingGivesMainWindowBack_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Way>("way");
        for (Kind kind : {Kind::Chart, Kind::About}) {
            const char* window = kind == Kind::Chart ? "chart" : "about";
            for (Way way : {Way::CloseButton, Way::CloseBox, Way::Escape})
                QTest::addRow("%s, %s", window, wayName(way)) << kind << way;
        }
    }
    void closingGivesMainWindowBack()
    {
        QFETCH(Kind, kind);
        QFETCH(Way, way);
        QPointer<QWidget> window = openWindow(kind, m_main.get());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!m_main->isEnabled());
        // Its own controls answer although the main window takes no input.
        QVERIFY(window->isEnabled());
        auto* close = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(close);
        QVERIFY(close->isEnabled());

        QVERIFY(closeWindow(window, way, QStringLiteral("Command1")));
        QVERIFY(m_main->isEnabled());
        processDeletes();
        QVERIFY2(window.isNull(), "the window is destroyed when it closes");
    }

    void whoDisablesTheMainWindow()
    {
        // The chart leaves that to its opener; the about window does it itself.
        {
            auto chart = std::make_unique<ButtonChartWindow>(m_main.get());
            QVERIFY(m_main->isEnabled());
        }
        ButtonChartWindow* opened = ButtonChartWindow::open(m_main.get());
        QVERIFY(!m_main->isEnabled());
        opened->close();
        QVERIFY(m_main->isEnabled());

        auto about = std::make_unique<AboutWindow>(m_main.get(), ServerHome, [](const QUrl&) { return true; });
        QVERIFY(!m_main->isEnabled());
        about.reset(); // destroyed without a close event: the main window still comes back
        QVERIFY(m_main->isEnabled());
    }

    void windowsStayAboveMainWindow_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("chart") << Kind::Chart;
        QTest::newRow("about") << Kind::About;
    }
    void windowsStayAboveMainWindow()
    {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind, m_main.get());
        QVERIFY(window->isWindow());
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), m_main->windowHandle());
        // Above its own main window only, not above every program on the desktop.
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        window->close();
    }

    void windowGoesWithTheMainWindow_data() { windowsStayAboveMainWindow_data(); }
    void windowGoesWithTheMainWindow()
    {
        QFETCH(Kind, kind);
        QPointer<QWidget> window = openWindow(kind, m_main.get());
        m_main.reset();
        processDeletes();
        QVERIFY(window.isNull());
    }

    // ------------------------------------------------ the about window

    void aboutTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "Label4" << "Quintara";
        QTest::newRow("link caption") << "Label14" << "Quintara website:";
        QTest::newRow("address") << "Label15" << "http://scores.example.org:8765";
        QTest::newRow("version") << "Label18" << "Version: 2.7.1";
    }
    void aboutTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        AboutWindow* about = AboutWindow::open(m_main.get(), ServerHome, [](const QUrl&) { return true; });
        QCOMPARE(about->objectName(), QStringLiteral("Form5"));
        QCOMPARE(about->size(), QSize(500, 400));
        QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Close"));
        auto* label = about->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QVERIFY(label->isVisible());
        QVERIFY2(QRect(0, 0, 500, 400).contains(label->geometry()), "inside the window");
        QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->width(), "not cut off");
        about->close();
    }

    void linkOpensServerHomeEachClick()
    {
        QList<QUrl> opened;
        auto* about = AboutWindow::open(m_main.get(), ServerHome, [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        auto* link = about->findChild<QLabel*>(QStringLiteral("Label15"));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Return);
        QCOMPARE(opened, QList<QUrl>({ServerHome, ServerHome, ServerHome}));
        // The about window stays open and keeps the main window disabled.
        QVERIFY(about->isVisible());
        QVERIFY(!m_main->isEnabled());
        QVERIFY(about->findChild<QLabel*>(QStringLiteral("LblLinkFailed"))->isHidden());
        about->close();
    }

    void linkSaysWhenNoBrowserOpens()
    {
        bool browserAnswers = false;
        auto* about = AboutWindow::open(m_main.get(), ServerHome,
                                        [&browserAnswers](const QUrl&) { return browserAnswers; });
        auto* link = about->findChild<QLabel*>(QStringLiteral("Label15"));
        auto* failed = about->findChild<QLabel*>(QStringLiteral("LblLinkFailed"));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QVERIFY(failed->isVisible());
        browserAnswers = true;
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QVERIFY(failed->isHidden());
        about->close();
    }

    void longAddressIsShortenedNotCut()
    {
        const QUrl longAddress(QStringLiteral("https://scores.quintara.example.org:8443/") + QString(120, u'a'));
        QList<QUrl> opened;
        auto* about = AboutWindow::open(m_main.get(), longAddress, [&opened](const QUrl& url) {
            opened.append(url);
            return true;
        });
        auto* link = about->findChild<QLabel*>(QStringLiteral("Label15"));
        QVERIFY(QRect(0, 0, 500, 400).contains(link->geometry()));
        QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
        QCOMPARE(link->toolTip(), longAddress.toDisplayString());
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(opened, QList<QUrl>({longAddress}));
        about->close();
    }

    // ------------------------------------------------ the chart window

    void chartWindowLayout()
    {
        ButtonChartWindow* chart = ButtonChartWindow::open(m_main.get());
        QCOMPARE(chart->objectName(), QStringLiteral("Form7"));
        QCOMPARE(chart->windowTitle(), QStringLiteral("Button Chart"));
        auto* image = chart->findChild<QWidget*>(QStringLiteral("Image1"));
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(0, 0, 1024, 600));
        auto* close = chart->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // Below the picture, at the right, inside the window.
        QVERIFY(close->geometry().top() >= 600);
        QVERIFY(close->geometry().left() > 1024 / 2);
        QVERIFY(QRect(QPoint(0, 0), chart->size()).contains(close->geometry()));
        QCOMPARE(chart->width(), 1024);
        chart->close();
    }

    void chartKeysComeFromTheTables()
    {
        const ButtonChart chart;
        QCOMPARE(chart.keys().size(), ButtonCount);
        const QStringList kinds = {QStringLiteral("maj"), QStringLiteral("min"), QStringLiteral("7th"),
                                   QStringLiteral("dim")};
        for (const ButtonChart::Key& key : chart.keys()) {
            const int row = rowOf(key.index);
            if (row <= Bass)
                QCOMPARE(key.label, ButtonNames[key.index]);
            else
                QCOMPARE(key.label, kinds[row - Major]);
            const Face expected = key.index == HomeButton ? Face::RedButtonUnPressed
                                  : (key.index == MarkedButtonLow || key.index == MarkedButtonHigh)
                                      ? Face::picEUnPressed
                                      : Face::UnPressed;
            QCOMPARE(key.face, expected);
        }
        QCOMPARE(chart.rowNames(), QStringList({"Counterbass", "Bass", "Major (M)", "Minor (m)", "Seventh (7)",
                                                "Diminished (Dim)"}));
    }

    void chartKeepsTheKeyboardShape()
    {
        const ButtonChart chart;
        const QRectF picture(0, 0, ButtonChart::Width, ButtonChart::Height);
        for (int i = 0; i < ButtonCount; ++i) {
            const QRectF r = chart.keys()[i].rect;
            QVERIFY2(picture.contains(r), qPrintable(QString::number(i)));
            const int column = columnOf(i);
            if (column > 0) // left to right along a row, without touching
                QVERIFY(chart.keys()[i - 1].rect.right() < r.left());
            if (rowOf(i) > 0) { // below the row above, shifted right as on the main window
                const QRectF above = chart.keys()[i - ColumnCount].rect;
                QVERIFY(above.bottom() < r.top());
                QVERIFY(above.center().x() < r.center().x());
                if (column < ColumnCount - 1)
                    QVERIFY(r.center().x() < chart.keys()[i - ColumnCount + 1].rect.center().x());
            }
        }
    }

    void chartStepsHoldAcrossTheKeyboard_data()
    {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("rowStep");
        QTest::addColumn<int>("columnStep");
        QTest::addColumn<int>("semitones");
        QTest::newRow("bass row, one to the right: a fifth up") << 1 << 0 << 1 << 7;
        QTest::newRow("bass row, one to the left: a fourth up") << 1 << 0 << -1 << 5;
        QTest::newRow("bass row, two to the right: a whole tone up") << 1 << 0 << 2 << 2;
        QTest::newRow("top row, down and to the left: a semitone up") << 0 << 1 << -1 << 1;
        QTest::newRow("bass row, up and to the left: a major third up") << 1 << -1 << 0 << 4;
    }
    void chartStepsHoldAcrossTheKeyboard()
    {
        QFETCH(int, fromRow);
        QFETCH(int, rowStep);
        QFETCH(int, columnStep);
        QFETCH(int, semitones);
        const ButtonChart chart;
        const ButtonChart::Step* drawn = nullptr;
        for (const ButtonChart::Step& step : chart.steps()) {
            if (rowOf(step.from) == fromRow && rowOf(step.to) - rowOf(step.from) == rowStep
                && columnOf(step.to) - columnOf(step.from) == columnStep)
                drawn = &step;
        }
        QVERIFY2(drawn, "the chart draws this step");
        QCOMPARE(drawn->semitones, semitones);
        QVERIFY(drawn->note.contains(QStringLiteral("(+%1, ").arg(semitones)));
        // What the note says holds wherever the step fits on the keyboard.
        for (int column = 0; column < ColumnCount; ++column) {
            const int to = column + columnStep;
            if (to < 0 || to >= ColumnCount)
                continue;
            const int up = ButtonChart::semitonesUp(fromRow * ColumnCount + column, (fromRow + rowStep) * ColumnCount + to);
            QCOMPARE(up, semitones);
        }
    }

    void chartChordColumnIsTheHomeColumn()
    {
        const ButtonChart chart;
        const QList<int> expected = {HomeButton, HomeButton + 20, HomeButton + 40, HomeButton + 60, HomeButton + 80};
        QCOMPARE(chart.chordColumn().buttons, expected);
        for (int index : expected)
            QVERIFY(chart.chordColumn().note.contains(ButtonNames[index]));
    }

    void twelveNotesTable()
    {
        const auto& notes = ButtonChart::twelveNotes();
        QCOMPARE(notes[0], QStringList({"C"}));
        QCOMPARE(notes[1], QStringList({"C#", "Db"}));
        QCOMPARE(notes[9], QStringList({"A"}));
        QCOMPARE(notes[10], QStringList({"A#", "Bb"}));
        QCOMPARE(notes[11], QStringList({"B"}));
        // Every button's root is one of the twelve, so no button is left unnumbered.
        for (int i = 0; i < ButtonCount; ++i)
            QVERIFY2(ButtonChart::noteNumber(ButtonNames[i]) >= 1, qPrintable(ButtonNames[i]));
        QCOMPARE(ButtonChart::rootOf(QStringLiteral("BbDim")), QStringLiteral("Bb"));
        QCOMPARE(ButtonChart::rootOf(QStringLiteral("BM")), QStringLiteral("B"));
        QCOMPARE(ButtonChart::noteNumber(QStringLiteral("Xm")), 0);
    }

    void chartPictureShowsTheFaces_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
    }
    void chartPictureShowsTheFaces()
    {
        QFETCH(qreal, scale);
        const ButtonChart chart;
        const QImage image = ButtonChartPicture(chart).image(scale);
        QCOMPARE(image.size(), QSize(1024, 600) * scale);
        // The top of a face's rim, above its label: red on the home button,
        // light cream on the others.
        auto rim = [&](int index) {
            const QRectF r = chart.keys()[index].rect;
            return meanColour(image, QRectF(r.center().x() - 4, r.top() + 3, 8, 3));
        };
        const QColor home = rim(HomeButton);
        QVERIFY2(home.red() > home.green() + 60, qPrintable(home.name()));
        for (int index : {0, 45, MarkedButtonHigh, 119}) {
            const QColor plain = rim(index);
            QVERIFY2(plain.lightness() > 180 && qAbs(plain.red() - plain.blue()) < 40, qPrintable(plain.name()));
        }
        // The name darkens the middle of a light face.
        const QRectF key = chart.keys()[HomeButton + 1].rect;
        const QColor middle = meanColour(image, QRectF(key.center().x() - 6, key.center().y() - 5, 12, 6));
        QVERIFY2(middle.lightness() < rim(HomeButton + 1).lightness() - 40, qPrintable(middle.name()));
    }
};

QTEST_MAIN(TestInfoWindows)
#include "test_info_windows.moc"
