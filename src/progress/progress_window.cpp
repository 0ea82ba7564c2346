/*
 * Builds and drives the Progress window. The constructor reads the data root's records into a
 * ProgressReport once, then lays out three panels over a lacquer background: a keyboard heat map
 * of per-button accuracy or speed, a panel switching between the weakest names and the player's
 * Focus boxes, and a score-per-game chart with a trend line and caption. The games choice above
 * the keyboard filters the heat map and the weakest list through showFigures, while the chart has
 * its own mode and difficulty choice handled by chooseChart and showChart. A Practice toggle lays
 * a PracticeView over all three panels. The panel rectangles are fixed window coordinates shared
 * by the layout code and paintEvent.
 */
#include "progress/progress_window.h"

#include "keyboard/note_naming.h"
#include "window_kit/display_language.h"

#include "drill/focus_store.h"
#include "keyboard/bass_layout.h"
#include "progress/focus_boxes_view.h"
#include "window_kit/window_look.h"
#include "progress/keyboard_heat_map.h"
#include "progress/practice_view.h"
#include "records/game_mode.h"

#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Progress;
using WindowLook::goldGradient;
using WindowLook::GoldColour;
using WindowLook::pixelFont;
using WindowLook::setTextColour;
using WindowLook::SoftTextColour;
using WindowLook::TextColour;

namespace {

// Colours of the score dots, the trend line and the missed-share bars. The caption reuses the
// first two so it can serve as the chart's legend.
const QColor ScoreColour(0xf2, 0xc1, 0x4e);
const QColor TrendColour(0x7d, 0xdc, 0x8a);
const QColor MissColour(0xe8, 0x5a, 0x3c);

// Panels of the window, in window pixels.
constexpr QRect KeyboardPanel(12, 58, ProgressWindow::Width - 24, 318);
// The weakest and chart panels share a top and a height, so they sit side by side; 408 = 12 + 384
// + 12 places the chart after the weakest panel and a 12-pixel gap.
constexpr QRect WeakestPanel(12, 388, 384, 302);
constexpr QRect ChartPanel(408, 388, ProgressWindow::Width - 408 - 12, 302);

// Rounds to the nearest whole and groups digits the English way whatever the display language, so
// 1234.6 shows as "1,235".
QString wholeNumber(double value)
{
    QLocale english(QLocale::English);
    return english.toString(qint64(std::llround(value)));
}

// The sign comes from the rounded value, so 0.4 shows "0" with no sign and −2.6 shows "−3" with
// the Unicode minus sign. The magnitude goes through wholeNumber for grouping.
QString signedWhole(double value)
{
    const qint64 rounded = std::llround(value);
    return (rounded > 0 ? QStringLiteral("+") : rounded < 0 ? QStringLiteral("\u2212") : QString())
           + wholeNumber(std::abs(double(rounded)));
}

// The seconds are read as UTC so that the calendar day matches the wall-clock time the records
// store, and the date format itself is translatable.
QString dateText(qint64 seconds)
{
    // Month names in the player's language.
    return QLocale(DisplayLanguage::current())
        .toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date(),
                  QCoreApplication::translate("ProgressWindow", "d MMM yyyy", "date format of QDate"));
}

// A record's wall-clock seconds as the moment the chart's time axis shows.
qreal chartMoment(qint64 seconds)
{
    // The stored seconds are wall-clock time, so they are decoded as UTC to recover the written
    // date and time. They are then rebuilt with QDateTime(date, time), which uses local time, so
    // the axis labels show the time that was recorded.
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return qreal(QDateTime(wall.date(), wall.time()).toMSecsSinceEpoch());
}

// The shared look of the checkable toggles. Each use appends its own border-radius rule, so a pair
// of buttons rounds only its outer corners.
const char* const ToggleStyle =
    "QPushButton { color: #f4ead5; background: #3a0d18; border: 1px solid #a97d2c;"
    " padding: 2px 10px; font-family: Arial; font-weight: bold; font-size: 13px; }"
    "QPushButton:hover { background: #4e1422; }"
    "QPushButton:checked { color: #2a0d0f; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #f7e3a1, stop:0.5 #d8b25c, stop:1 #b98a35); }";

// Knockout scores count rounds and every other mode scores points; the trend caption uses this
// unit.
QString unitOf(int mode)
{
    return mode == GameMode::Knockout ? ProgressWindow::tr("rounds") : ProgressWindow::tr("points");
}

} // namespace

// ---------------------------------------------------------------- weakest names

WeakestNamesView::WeakestNamesView(QWidget* parent) : QWidget(parent)
{
    // The width fits inside the weakest panel with 8-pixel margins. The height of 226 holds the
    // header plus ten 20-pixel rows: 20 + 4 + 10 × 20 = 224.
    setFixedSize(WeakestPanel.width() - 16, 226);
}

void WeakestNamesView::setNames(const QList<NameFigures>& names)
{
    // Keeps a copy of the list and schedules a repaint; all drawing happens in paintEvent.
    m_names = names;
    update();
}

QString WeakestNamesView::emptyText()
{
    return ProgressWindow::tr("No name asked %1 times yet.").arg(ProgressReport::WeakestMinimumAsks);
}

void WeakestNamesView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal headTop = 0, headHeight = 20;
    const qreal rowHeight = 20;
    // Columns: rank, name, missed bar and share, median, asked.
    const qreal rankX = 4, nameX = 30, missX = 104, missBar = 70, medianX = 226, askedX = w - 60;

    p.setFont(pixelFont("Arial", 11, true));
    p.setPen(SoftTextColour);
    // Draws one header cell. The texts are marked with QT_TRANSLATE_NOOP for the translation tools
    // and are translated here, at paint time, in the same context.
    auto head = [&](qreal x, qreal width, const char* text, Qt::Alignment align) {
        p.drawText(QRectF(x, headTop, width, headHeight), align | Qt::AlignVCenter,
                   QCoreApplication::translate("WeakestNamesView", text));
    };
    head(nameX, 70, QT_TRANSLATE_NOOP("WeakestNamesView", "Name"), Qt::AlignLeft);
    head(missX, 110, QT_TRANSLATE_NOOP("WeakestNamesView", "Missed"), Qt::AlignLeft);
    head(medianX, 90, QT_TRANSLATE_NOOP("WeakestNamesView", "Median"), Qt::AlignRight);
    head(askedX, 56, QT_TRANSLATE_NOOP("WeakestNamesView", "Asked"), Qt::AlignRight);
    p.setPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 120), 1));
    // The half-pixel offset lets the 1-pixel line cover exactly one pixel row under antialiasing.
    p.drawLine(QPointF(0, headTop + headHeight + 1.5), QPointF(w, headTop + headHeight + 1.5));

    if (m_names.isEmpty()) {
        p.setFont(pixelFont("Arial", 13, false));
        p.setPen(TextColour);
        p.drawText(QRectF(0, headHeight + 8, w, 60), Qt::AlignCenter | Qt::TextWordWrap, emptyText());
        return;
    }

    double worstShare = 0;
    for (const NameFigures& n : m_names)
        worstShare = std::max(worstShare, n.missedShare());
    // Bars are scaled to the worst share in the list, but never to less than 0.1. If the worst
    // name missed 5%, its bar fills half the 70-pixel track (35 pixels) rather than all of it.
    // With no misses at all the scale is 1 and no bars are drawn.
    const double barScale = worstShare > 0 ? std::max(worstShare, 0.1) : 1.0;

    const QFont rankFont = pixelFont("Verdana", 12, true);
    const QFont nameFont = pixelFont("Verdana", 13, true);
    const QFont figureFont = pixelFont("Arial", 13, false);
    for (int k = 0; k < m_names.size(); ++k) {
        const NameFigures& n = m_names[k];
        const qreal top = headHeight + 4 + k * rowHeight;
        // Every second row gets a faint band.
        if (k % 2 == 1)
            p.fillRect(QRectF(0, top, w, rowHeight), QColor(0xff, 0xe8, 0xc0, 14));
        const QRectF row(0, top, w, rowHeight);
        p.setFont(rankFont);
        p.setPen(GoldColour);
        p.drawText(QRectF(rankX, top, 22, rowHeight), Qt::AlignRight | Qt::AlignVCenter, QString::number(k + 1));
        p.setFont(nameFont);
        p.setPen(TextColour);
        // The name is shown through NoteNaming::shown, so the text displayed can differ from the
        // stored name used for ranking.
        p.drawText(QRectF(nameX, top, 72, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, NoteNaming::shown(n.name));

        const QRectF track(missX, row.center().y() - 4, missBar, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xff, 0xff, 22));
        p.drawRoundedRect(track, 3, 3);
        const double share = n.missedShare();
        if (share > 0) {
            p.setBrush(MissColour);
            // Any nonzero share draws at least 3 pixels, so a small miss stays visible.
            p.drawRoundedRect(QRectF(track.left(), track.top(), std::max(3.0, track.width() * share / barScale),
                                     track.height()),
                              3, 3);
        }
        p.setFont(figureFont);
        p.setPen(TextColour);
        p.drawText(QRectF(missX + missBar + 6, top, 44, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   ShareText(share));
        // A valid median is drawn by MedianText with a "≥ " prefix; a name without a time shows an
        // en dash.
        p.drawText(QRectF(medianX, top, 90, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   n.time.valid() ? MedianText(n.time, QStringLiteral("\u2265 "))
                                  : QStringLiteral("\u2013"));
        p.setPen(SoftTextColour);
        p.drawText(QRectF(askedX, top, 56, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                   wholeNumber(n.asked));
    }
}

// ---------------------------------------------------------------- the window

ProgressWindow* ProgressWindow::open(QWidget* mainWindow, const QString& dataRoot, const QString& player)
{
    return openFor<ProgressWindow>(mainWindow, dataRoot, player);
}

// The Focus schedule is read with the clock passed in, or with the window's own m_systemClock when
// none is given. Because m_systemClock is used in this initialiser, it must be declared before
// m_schedule.
ProgressWindow::ProgressWindow(QWidget* mainWindow, const QString& dataRoot, const QString& player,
                               const WallClock* clock)
    : SecondaryWindow(Kind::Dialog, mainWindow),
      m_schedule(FocusStore::read(dataRoot, player, clock ? *clock : m_systemClock)), m_player(player)
{
    setObjectName(tr("Progress"));
    setWindowTitle(tr("Progress"));
    setFixedSize(Width, Height);

    {
        // One read of every record; a year of daily practice takes well under a second.
        const bool busy = qApp && !QApplication::overrideCursor();
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_report = ReadProgress(dataRoot);
        if (busy)
            QApplication::restoreOverrideCursor();
    }

    // The controls must exist first, because showFigures and chooseChart write into the heat map,
    // the weakest view and the chart built by these calls.
    buildControls();
    buildChart();
    showFigures();

    // The practice drills keep their own log; their page lies over the
    // game figures, shown by the "Practice" button beside Close.
    m_practiceView = new PracticeView(dataRoot, this);
    // The page runs from the keyboard panel's top-left corner down to the bottom of the weakest
    // panel, covering the chart panel as well. WeakestPanel.bottom() is 689, so the height is 689
    // − 58 + 1 = 632.
    m_practiceView->setGeometry(KeyboardPanel.left(), KeyboardPanel.top(), KeyboardPanel.width(),
                                WeakestPanel.bottom() - KeyboardPanel.top() + 1);
    m_practiceView->hide();
    m_practice = new QPushButton(tr("Practice"), this);
    m_practice->setObjectName(QStringLiteral("Practice"));
    m_practice->setCheckable(true);
    m_practice->setStyleSheet(QString::fromLatin1(ToggleStyle)
                              + QStringLiteral("QPushButton { border-radius: 6px; }"));
    m_practice->setCursor(Qt::PointingHandCursor);
    // Sits on the bottom row at the same height as Close, aligned with the keyboard panel's left
    // edge.
    m_practice->setGeometry(KeyboardPanel.left(), Height - 12 - 30 + 2, 120, 30);
    m_practice->setToolTip(tr("Patterns and Progressions: accuracy and timing per pattern and key"));
    // When showPractice calls setChecked with the state the button already has, no further toggled
    // signal fires, so the calls do not loop.
    connect(m_practice, &QPushButton::toggled, this, &ProgressWindow::showPractice);

    // Plot the mode and difficulty played most; Training, Hardest on a tie.
    int bestMode = 0, bestDifficulty = 0, bestCount = -1;
    for (int mode = 0; mode < GameMode::Count; ++mode) {
        for (int d = 0; d < BassLayout::DifficultyCount; ++d) {
            const int count = int(m_report.scores(mode, BassLayout::DifficultyTexts[d]).games.size());
            // The strict comparison keeps the earliest pair in scan order on a tie. Because
            // bestCount starts at −1, the first pair wins even when there are no games at all.
            if (count > bestCount) {
                bestCount = count;
                bestMode = mode;
                bestDifficulty = d;
            }
        }
    }
    chooseChart(bestMode, BassLayout::DifficultyTexts[bestDifficulty]);
}

void ProgressWindow::buildControls()
{
    // The summary is computed once from the report read at construction. The label is set to plain
    // text so that counts and dates are never read as markup.
    m_summary = new QLabel(summaryText(), this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setFont(pixelFont("Arial", 13, false));
    setTextColour(m_summary, SoftTextColour);
    m_summary->setGeometry(176, 12, Width - 176 - 16, 36);
    m_summary->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);

    // The games the keyboard and the weakest names are taken over.
    auto* gamesLabel = new QLabel(tr("from"), this);
    gamesLabel->setFont(pixelFont("Arial", 13, true));
    setTextColour(gamesLabel, TextColour);
    // Placed just right of the Accuracy and Speed toggles, which start at 132 and span two
    // 96-pixel buttons, plus an 8-pixel gap.
    gamesLabel->setGeometry(KeyboardPanel.left() + 132 + 2 * 96 + 8, KeyboardPanel.top() + 9, 40, 26);
    gamesLabel->setAlignment(Qt::AlignCenter);
    m_gamesChoice = new QComboBox(this);
    m_gamesChoice->setObjectName(tr("Games"));
    m_gamesChoice->setFont(pixelFont("Arial", 13, false));
    // The item data holds the Games value: −1 for all modes, otherwise the mode index, which
    // equals the matching Games value, so the int converts straight back.
    m_gamesChoice->addItem(tr("All modes"), int(Games::All));
    for (int mode = 0; mode < GameMode::Count; ++mode)
        m_gamesChoice->addItem(GameMode::all()[mode].displayText(), mode);
    m_gamesChoice->setGeometry(gamesLabel->geometry().right() + 8, KeyboardPanel.top() + 9, 170, 26);
    // activated fires only when the user picks an item. chooseGames reads the Games value back
    // from that item's data.
    connect(m_gamesChoice, &QComboBox::activated, this,
            [this](int position) { chooseGames(Games(m_gamesChoice->itemData(position).toInt())); });

    // The keyboard panel: accuracy or speed, the legend, the keyboard.
    m_accuracy = new QPushButton(tr("Accuracy"), this);
    m_accuracy->setObjectName(tr("Accuracy"));
    m_speed = new QPushButton(tr("Speed"), this);
    m_speed->setObjectName(tr("Speed"));
    int x = KeyboardPanel.left() + 132;
    for (QPushButton* toggle : {m_accuracy, m_speed}) {
        toggle->setCheckable(true);
        // Checking one of these toggles unchecks the other. Only these two buttons set
        // autoExclusive, so the window's other checkable buttons are not pulled into the
        // exclusion.
        toggle->setAutoExclusive(true);
        const bool left = toggle == m_accuracy;
        // The left toggle rounds its left corners and the right one its right corners, so the pair
        // reads as one split control.
        toggle->setStyleSheet(QString::fromLatin1(ToggleStyle)
                              + QStringLiteral("QPushButton { border-top-%1-radius: 6px; border-bottom-%1-radius: 6px; }")
                                    .arg(left ? QStringLiteral("left") : QStringLiteral("right")));
        toggle->setCursor(Qt::PointingHandCursor);
        toggle->setGeometry(x, KeyboardPanel.top() + 9, 96, 26);
        x += 96;
    }
    // Accuracy is the starting metric. The clicked signal, unlike toggled, fires only on user
    // clicks, so the metric changes only through those clicks and the show methods.
    m_accuracy->setChecked(true);
    connect(m_accuracy, &QPushButton::clicked, this, &ProgressWindow::showAccuracy);
    connect(m_speed, &QPushButton::clicked, this, &ProgressWindow::showSpeed);

    m_heatMap = new KeyboardHeatMap(this);
    m_heatMap->setObjectName(QStringLiteral("HeatMap"));
    // Centred horizontally in the keyboard panel, shifted 4 pixels left, and placed below the
    // toggle row.
    m_heatMap->move(KeyboardPanel.left() + (KeyboardPanel.width() - m_heatMap->width()) / 2 - 4,
                    KeyboardPanel.top() + 46);
    m_legend = new HeatLegend(m_heatMap, this);
    m_legend->setObjectName(QStringLiteral("Legend"));
    // The legend is given the heat map and is repainted whenever the map's metric or figures
    // change.
    m_legend->move(KeyboardPanel.right() - 14 - m_legend->width(), KeyboardPanel.top() + 9);

    m_weakest = new WeakestNamesView(this);
    m_weakest->setObjectName(QStringLiteral("WeakestNames"));
    m_weakest->move(WeakestPanel.left() + 8, WeakestPanel.top() + 40);
    m_boxes = new FocusBoxesView(this);
    m_boxes->setObjectName(QStringLiteral("FocusBoxes"));
    // The boxes take the same spot as the weakest list, and only one of the two is shown at a
    // time.
    m_boxes->move(m_weakest->pos());
    // The boxes show the schedule as it was read at construction.
    m_boxes->setSchedule(m_schedule);
    m_boxes->hide();
    // The tooltip is set only when a player name is known.
    if (!m_player.isEmpty())
        m_boxes->setToolTip(tr("The Focus boxes of %1").arg(m_player));

    // Weakest names or Focus boxes, in the panel's head.
    m_showWeakest = new QPushButton(tr("Weakest"), this);
    m_showWeakest->setObjectName(QStringLiteral("ShowWeakest"));
    m_showBoxes = new QPushButton(tr("Boxes"), this);
    m_showBoxes->setObjectName(QStringLiteral("ShowBoxes"));
    // Two 80-pixel toggles whose right edge lies 12 pixels inside the weakest panel.
    int panelX = WeakestPanel.right() - 12 - 2 * 80;
    // A group of their own: Accuracy and Speed are exclusive among themselves.
    auto* panelChoice = new QButtonGroup(this);
    for (QPushButton* toggle : {m_showWeakest, m_showBoxes}) {
        toggle->setCheckable(true);
        // QButtonGroup is exclusive by default, so checking one of the pair unchecks the other.
        panelChoice->addButton(toggle);
        const bool left = toggle == m_showWeakest;
        toggle->setStyleSheet(QString::fromLatin1(ToggleStyle)
                              + QStringLiteral("QPushButton { padding: 2px 4px; border-top-%1-radius: 6px;"
                                               " border-bottom-%1-radius: 6px; }")
                                    .arg(left ? QStringLiteral("left") : QStringLiteral("right")));
        toggle->setCursor(Qt::PointingHandCursor);
        toggle->setGeometry(panelX, WeakestPanel.top() + 9, 80, 26);
        panelX += 80;
    }
    m_showWeakest->setChecked(true);
    connect(m_showWeakest, &QPushButton::clicked, this, &ProgressWindow::showWeakest);
    connect(m_showBoxes, &QPushButton::clicked, this, &ProgressWindow::showBoxes);

    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(tr("Close"));
    m_close->setFont(pixelFont("Arial", 13, true));
    m_close->setGeometry(Width - 12 - 100, Height - 12 - 30 + 2, 100, 30);
    // As the default button, Close is triggered by Enter.
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void ProgressWindow::buildChart()
{
    m_chartMode = new QComboBox(this);
    m_chartMode->setObjectName(QStringLiteral("ChartMode"));
    for (const QString& text : GameMode::displayTexts())
        m_chartMode->addItem(text);
    m_chartDifficulty = new QComboBox(this);
    m_chartDifficulty->setObjectName(QStringLiteral("ChartDifficulty"));
    // Shown in the player's language; the records' English text is the item's data.
    for (int d = 0; d < BassLayout::DifficultyCount; ++d)
        m_chartDifficulty->addItem(BassLayout::difficultyDisplayText(d), BassLayout::DifficultyTexts[d]);
    // Two 168-pixel boxes placed 176 pixels apart, with an 8-pixel gap, right-aligned 12 pixels
    // inside the chart panel.
    int x = ChartPanel.right() - 12 - 2 * 168 - 8;
    for (QComboBox* box : {m_chartMode, m_chartDifficulty}) {
        box->setFont(pixelFont("Arial", 13, false));
        box->setGeometry(x, ChartPanel.top() + 9, 168, 26);
        x += 176;
    }
    // Either box re-reads both choices, so a change to one redraws with the current mode and the
    // stored English difficulty text.
    auto choose = [this](int) {
        chooseChart(m_chartMode->currentIndex(), m_chartDifficulty->currentData().toString());
    };
    connect(m_chartMode, &QComboBox::activated, this, choose);
    connect(m_chartDifficulty, &QComboBox::activated, this, choose);

    // The chart is created without a parent; QChartView takes ownership of it when it is
    // constructed with it below.
    m_chart = new QChart;
    m_chart->setBackgroundVisible(false);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->setPlotAreaBackgroundBrush(QColor(0x0a, 0x02, 0x04, 120));
    m_chart->setPlotAreaBackgroundPen(QPen(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 90), 1));
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(2, 4, 8, 2));
    m_chart->setAnimationOptions(QChart::NoAnimation);
    // Axis numbers use the English locale so that their grouping matches wholeNumber in the
    // caption, whatever the display language.
    m_chart->setLocale(QLocale(QLocale::English));
    m_chart->setLocalizeNumbers(true);  // 250,000 rather than 250000

    m_scores = new QScatterSeries;
    m_scores->setName(tr("Games"));
    m_scores->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    // A fully transparent marker border leaves each dot as its fill colour alone.
    m_scores->setBorderColor(QColor(0, 0, 0, 0));
    m_trend = new QLineSeries;
    m_trend->setName(tr("Trend"));
    m_trend->setPen(QPen(TrendColour, 3.2, Qt::SolidLine, Qt::RoundCap));
    m_chart->addSeries(m_scores);
    m_chart->addSeries(m_trend);

    auto* timeAxis = new QDateTimeAxis;
    auto* scoreAxis = new QValueAxis;
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{timeAxis, scoreAxis}) {
        axis->setLabelsFont(pixelFont("Arial", 11, false));
        axis->setLabelsColor(SoftTextColour);
        axis->setLinePenColor(QColor(GoldColour.red(), GoldColour.green(), GoldColour.blue(), 140));
        axis->setGridLineColor(QColor(0xff, 0xe8, 0xc0, 28));
    }
    timeAxis->setTickCount(7);
    scoreAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(timeAxis, Qt::AlignBottom);
    m_chart->addAxis(scoreAxis, Qt::AlignLeft);
    // attachAxis needs both the series and the axis already added to the chart, which is why the
    // series and axes are added first.
    for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{m_scores, m_trend}) {
        series->attachAxis(timeAxis);
        series->attachAxis(scoreAxis);
    }

    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("ScoreChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_chartView->setAttribute(Qt::WA_TranslucentBackground);
    // Leaves 40 pixels at the top for the heading and the boxes, and 30 at the bottom for the
    // caption.
    m_chartView->setGeometry(ChartPanel.left() + 4, ChartPanel.top() + 40, ChartPanel.width() - 8,
                             ChartPanel.height() - 40 - 30);

    m_chartEmpty = new QLabel(this);
    m_chartEmpty->setObjectName(QStringLiteral("ChartEmpty"));
    m_chartEmpty->setFont(pixelFont("Arial", 14, false));
    setTextColour(m_chartEmpty, TextColour);
    m_chartEmpty->setAlignment(Qt::AlignCenter);
    m_chartEmpty->setWordWrap(true);
    m_chartEmpty->setTextFormat(Qt::PlainText);
    // Laid over the middle of the chart area, and transparent to mouse events so it never blocks
    // the chart view beneath.
    m_chartEmpty->setGeometry(m_chartView->geometry().adjusted(60, 40, -40, -60));
    m_chartEmpty->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_chartCaption = new QLabel(this);
    m_chartCaption->setObjectName(QStringLiteral("TrendCaption"));
    m_chartCaption->setFont(pixelFont("Arial", 13, false));
    setTextColour(m_chartCaption, TextColour);
    m_chartCaption->setGeometry(ChartPanel.left() + 14, ChartPanel.bottom() - 30, ChartPanel.width() - 28, 26);
    m_chartCaption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption is rich text because it colours its dot and trend marks; chartCaption turns it
    // back into plain text.
    m_chartCaption->setTextFormat(Qt::RichText);
}

// The figures cover the whole report, not the games choice: every game of every mode, and the
// asked counts summed over every name.
QString ProgressWindow::summaryText() const
{
    const QList<GameScore>& games = m_report.games();
    if (games.isEmpty()) {
        QString text = tr("No games yet: play a few rounds, then come back to see your progress.");
        // Separate singular and plural strings are used so that a single left-out record reads
        // correctly.
        if (m_report.ignoredRecords() > 0)
            text += (m_report.ignoredRecords() == 1 ? tr(" (%1 record left out: damaged, or without a score.)")
                                                    : tr(" (%1 records left out: damaged, or without a score.)"))
                        .arg(wholeNumber(m_report.ignoredRecords()));
        return text;
    }
    // The first and last dates are the earliest and latest start found by scanning, because
    // games() is in read order.
    qint64 first = games.first().started, last = first;
    for (const GameScore& g : games) {
        first = std::min(first, g.started);
        last = std::max(last, g.started);
    }
    int asked = 0;
    for (const NameFigures& n : m_report.names())
        asked += n.asked;
    QString text = (games.size() == 1 ? tr("%1 game from %2 to %3, %4 names asked.")
                                      : tr("%1 games from %2 to %3, %4 names asked."))
                       .arg(wholeNumber(games.size()), dateText(first), dateText(last), wholeNumber(asked));
    if (m_report.ignoredRecords() > 0)
        text += (m_report.ignoredRecords() == 1 ? tr(" %1 record left out (damaged, or without a score).")
                                                : tr(" %1 records left out (damaged, or without a score)."))
                    .arg(wholeNumber(m_report.ignoredRecords()));
    return text;
}

// setChecked keeps the button in step when this is called directly, and raise puts the page above
// the panel widgets it covers.
void ProgressWindow::showPractice(bool shown)
{
    m_practice->setChecked(shown);
    m_practiceView->setVisible(shown);
    if (shown)
        m_practiceView->raise();
}

void ProgressWindow::chooseGames(Games games)
{
    // Brings the box into step when the call does not come from it, then redraws the heat map and
    // the weakest list for the new selection. The chart does not follow this choice.
    m_games = games;
    const int position = m_gamesChoice->findData(int(games));
    if (position >= 0 && m_gamesChoice->currentIndex() != position)
        m_gamesChoice->setCurrentIndex(position);
    showFigures();
}

void ProgressWindow::showAccuracy()
{
    // setChecked keeps the toggle in step when this is called directly, and the legend is
    // repainted along with the map.
    m_accuracy->setChecked(true);
    m_heatMap->setMetric(KeyboardHeatMap::Metric::Accuracy);
    m_legend->update();
}

void ProgressWindow::showSpeed()
{
    m_speed->setChecked(true);
    m_heatMap->setMetric(KeyboardHeatMap::Metric::Speed);
    m_legend->update();
}

void ProgressWindow::showWeakest()
{
    m_showWeakest->setChecked(true);
    m_boxes->hide();
    m_weakest->show();
    // The window is repainted because paintEvent picks the panel heading and the note under it by
    // which view is shown.
    update();
}

void ProgressWindow::showBoxes()
{
    m_showBoxes->setChecked(true);
    m_weakest->hide();
    m_boxes->show();
    // The same repaint as in showWeakest, here bringing up the Focus boxes heading and note.
    update();
}

bool ProgressWindow::boxesShown() const
{
    // isHidden is used rather than isVisible, so the answer holds even before the window itself
    // has been shown.
    return !m_boxes->isHidden();
}

void ProgressWindow::showFigures()
{
    // The heat map and the weakest list are both taken over the games currently selected.
    m_heatMap->setFigures(m_report.buttons(m_games));
    m_legend->update();
    m_weakest->setNames(m_report.weakestNames(m_games));
}

void ProgressWindow::chooseChart(int mode, const QString& difficulty)
{
    // A mode out of range leaves both the choices and the chart unchanged.
    if (mode < 0 || mode >= GameMode::Count)
        return;
    m_chartMode->setCurrentIndex(mode);
    // A difficulty text that matches no item leaves the box as it is, but the series is still read
    // for that text.
    const int d = m_chartDifficulty->findData(difficulty);
    if (d >= 0)
        m_chartDifficulty->setCurrentIndex(d);
    m_series = m_report.scores(mode, difficulty);
    showChart();
}

int ProgressWindow::chartMode() const
{
    return m_chartMode->currentIndex();
}

QString ProgressWindow::chartDifficulty() const
{
    return m_chartDifficulty->currentData().toString();
}

QString ProgressWindow::chartCaption() const
{
    // Parses the rich caption and returns its plain text, so the coloured marks come back as their
    // bare characters.
    QTextDocument plain;
    plain.setHtml(m_chartCaption->text());
    return plain.toPlainText();
}

void ProgressWindow::showChart()
{
    const int mode = chartMode();
    const QList<GameScore>& games = m_series.games;
    QList<QPointF> points;
    points.reserve(games.size());
    // low and high start at the first score, and at 0 when there are no games.
    double low = games.isEmpty() ? 0 : games.first().score, high = low;
    for (const GameScore& g : games) {
        // Each point's x is the chart moment in milliseconds from chartMoment and its y is the
        // score.
        points.append(QPointF(chartMoment(g.started), g.score));
        low = std::min(low, double(g.score));
        high = std::max(high, double(g.score));
    }
    m_scores->replace(points);
    // A few games as clear dots; many as a fine cloud that leaves the trend readable.
    m_scores->setColor(QColor(ScoreColour.red(), ScoreColour.green(), ScoreColour.blue(),
                              games.size() <= 100 ? 235 : 150));
    // The marker size steps down at 100 and 600 games: 7, then 6, then 4.5 pixels.
    m_scores->setMarkerSize(games.size() <= 100 ? 7.0 : games.size() <= 600 ? 6.0 : 4.5);
    QList<QPointF> line;
    // The trend is drawn as a straight segment from the first game's start to the last game's
    // start. Its lower end can lower low so the line stays in range, but high is never raised.
    if (m_series.trend.valid) {
        const qint64 first = games.first().started, last = games.last().started;
        line = {QPointF(chartMoment(first), m_series.trend.at(first)),
                QPointF(chartMoment(last), m_series.trend.at(last))};
        low = std::min(low, std::min(line[0].y(), line[1].y()));
    }
    m_trend->replace(line);

    auto* timeAxis = static_cast<QDateTimeAxis*>(m_chart->axes(Qt::Horizontal).first());
    auto* scoreAxis = static_cast<QValueAxis*>(m_chart->axes(Qt::Vertical).first());
    if (games.isEmpty()) {
        // With no games the axes get placeholder ranges, the last month and 0 to 1, and they are
        // hidden further down.
        const QDateTime now = QDateTime::currentDateTime();
        timeAxis->setRange(now.addMonths(-1), now);
        scoreAxis->setRange(0, 1);
    } else {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(qint64(points.first().x()));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(points.last().x()));
        // The span is at least one day, so a single game, or games all on one day, still get a
        // usable range.
        const qint64 span = std::max<qint64>(first.secsTo(last), 86400);
        // A little room either side, kept inside the months of the first and
        // last game so that the end labels name those months.
        const bool months = span > 120 * 86400;
        // Each side gets a padding of a fortieth of the span plus an hour; for a 40-day span that
        // is one day and one hour.
        QDateTime from = first.addSecs(-span / 40 - 3600), to = last.addSecs(span / 40 + 3600);
        if (months) {
            // The range is clamped to the start of the first game's month and to the last second
            // of the last game's month.
            from = std::max(from, QDateTime(QDate(first.date().year(), first.date().month(), 1), QTime(0, 0)));
            to = std::min(to, QDateTime(QDate(last.date().year(), last.date().month(), 1).addMonths(1), QTime(0, 0))
                                  .addSecs(-1));
        }
        timeAxis->setRange(from, to);
        // Spans over 120 days get month labels, and shorter spans get day-and-month labels.
        timeAxis->setFormat(months ? QCoreApplication::translate("ProgressWindow", "MMM yyyy", "date format of QDate")
                                   : QCoreApplication::translate("ProgressWindow", "d MMM", "date format of QDate"));
        // The scores' own band, so that a change of a few per cent shows; from
        // zero when they reach down near it anyway.
        const double pad = std::max((high - low) * 0.08, 1.0);
        // When the lowest score is below a quarter of the highest, the axis starts at zero, or at
        // low if low is negative. Otherwise it hugs the scores with an 8% pad of at least 1:
        // scores from 800 to 1000 get a pad of 16, giving 784 to 1016 before applyNiceNumbers
        // rounds the range.
        scoreAxis->setRange(low < high * 0.25 ? std::min(0.0, low) : low - pad, high + pad);
        scoreAxis->applyNiceNumbers();
    }
    // With no games the axes and the dots are hidden, and the trend line is already empty.
    for (QAbstractAxis* axis : m_chart->axes())
        axis->setVisible(!games.isEmpty());
    m_scores->setVisible(!games.isEmpty());

    const QString unit = unitOf(mode);
    // The difficulty as shown in the player's language, not the English record text.
    const QString shownDifficulty = m_chartDifficulty->currentText();
    const QString choice = GameMode::all()[mode].displayText() + QStringLiteral(", ") + shownDifficulty;
    if (games.isEmpty()) {
        m_chartEmpty->setText(tr("No finished %1 game at %2 yet.")
                                  .arg(GameMode::all()[mode].displayText(), shownDifficulty));
        m_chartEmpty->show();
        // With no games recorded at all the caption stays blank; otherwise it suggests picking a
        // mode and difficulty that have been played.
        m_chartCaption->setText(m_report.games().isEmpty()
                                    ? QString()
                                    : tr("Choose a mode and difficulty you have played."));
    } else {
        m_chartEmpty->hide();
        // The caption doubles as the legend: a gold dot per game, the green trend.
        QString caption = QStringLiteral("<span style='color:%1'>\u25cf</span> ").arg(ScoreColour.name())
                          + (games.size() == 1 ? tr("%1 game of %2") : tr("%1 games of %2"))
                                .arg(wholeNumber(games.size()), choice.toHtmlEscaped());
        if (m_series.trend.valid) {
            const qint64 first = games.first().started, last = games.last().started;
            // The trend's ends are read at the first and last start, the same points the line is
            // drawn through. The monthly change is the daily slope times 30, so a slope of 2.5 a
            // day shows "(+75 a month)".
            const double from = m_series.trend.at(first), to = m_series.trend.at(last);
            caption += QStringLiteral(" &nbsp;&nbsp;<span style='color:%1'><b>\u2501 %2</b></span> ")
                           .arg(TrendColour.name(), tr("Trend:"))
                       + tr("%1 \u2192 %2 %3 (%4 a month)")
                             .arg(wholeNumber(from), wholeNumber(to), unit,
                                  signedWhole(m_series.trend.slopePerDay * 30.0));
        }
        if (m_series.unfinished > 0)
            caption += tr("; %1 unfinished not shown").arg(m_series.unfinished);
        m_chartCaption->setText(caption);
    }
    update();
}

void ProgressWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The lacquer background is painted first. The title, panels and headings go on top of it, and
    // the child widgets paint after this event.
    WindowLook::paintLacquer(p, QRectF(rect()));

    // Title in gold.
    QFont title = pixelFont("Verdana", 26, true);
    p.setFont(title);
    QPainterPath titlePath;
    // The title is drawn twice from one path: first a dark 2.5-pixel outline, then the gold
    // gradient fill over it, which leaves a dark rim around the letters.
    titlePath.addText(QPointF(20, 42), title, tr("Progress"));
    p.setPen(QPen(QColor(0x1a, 0x04, 0x08), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(titlePath);
    p.setPen(Qt::NoPen);
    p.setBrush(goldGradient(18, 44));
    p.drawPath(titlePath);

    for (const QRect& panel : {KeyboardPanel, WeakestPanel, ChartPanel})
        WindowLook::paintPanel(p, QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5));
    WindowLook::paintPanelHeading(p, QPointF(KeyboardPanel.left() + 14, KeyboardPanel.top() + 10), tr("Keyboard"));
    // The heading and the note both follow whichever of the two views is shown, which is why
    // showWeakest and showBoxes call update.
    const bool boxes = boxesShown();
    WindowLook::paintPanelHeading(p, QPointF(WeakestPanel.left() + 14, WeakestPanel.top() + 10),
                                   boxes ? tr("Focus boxes") : tr("Ten weakest names"));
    WindowLook::paintPanelHeading(p, QPointF(ChartPanel.left() + 14, ChartPanel.top() + 10), tr("Score per game"));

    // How the weakest are chosen, or how names move between boxes, under the view.
    p.setFont(pixelFont("Arial", 11, false));
    p.setPen(SoftTextColour);
    const QString note =
        boxes ? tr("A miss or an answer slower than %1 s sends a name to box 1; a quick answer when it is due "
                   "moves it up. Training and Focus answers count.")
                    .arg(FocusSchedule::QuickAnswerSeconds)
              : tr("Most missed first, then slowest. Names asked %1 times or more in the games chosen "
                   "above the keyboard.")
                    .arg(ProgressReport::WeakestMinimumAsks);
    // The note fills the last 36 pixels of the weakest panel, below the list.
    p.drawText(QRectF(WeakestPanel.left() + 12, WeakestPanel.bottom() - 36, WeakestPanel.width() - 24, 32),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, note);
}
