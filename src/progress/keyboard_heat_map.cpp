#include "progress/keyboard_heat_map.h"

#include "keyboard/note_naming.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace BassLayout;
using Progress::ButtonFigures;
using Progress::Median;

namespace {

const QColor TextColour(0xf4, 0xea, 0xd5);
const QColor SoftTextColour(0xd9, 0xc7, 0xa6);
const QColor InkColour(0x2a, 0x0d, 0x0f);
const QColor GoldColour(0xd8, 0xb2, 0x5c);

// Keyboard extent in twips: button 0's corner to the far corner of button 119.
constexpr int KeyboardLeftTwips = 630;
constexpr int KeyboardTopTwips = 6840;
constexpr int KeyboardWidthTwips = 2250 + 19 * 630 + ButtonWidthTwips - KeyboardLeftTwips;
constexpr int KeyboardHeightTwips = 5 * 585 + ButtonHeightTwips;
constexpr int Margin = 6;

const char* const RowWords[RowCount] = {
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "Counterbass"), QT_TRANSLATE_NOOP("KeyboardHeatMap", "Bass"),
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "Major"),       QT_TRANSLATE_NOOP("KeyboardHeatMap", "Minor"),
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "Seventh"),     QT_TRANSLATE_NOOP("KeyboardHeatMap", "Diminished")};
// The row in a tooltip's sentence: "bass row, column 10".
const char* const RowPhrases[RowCount] = {
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "counterbass row"), QT_TRANSLATE_NOOP("KeyboardHeatMap", "bass row"),
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "major row"),       QT_TRANSLATE_NOOP("KeyboardHeatMap", "minor row"),
    QT_TRANSLATE_NOOP("KeyboardHeatMap", "seventh row"),     QT_TRANSLATE_NOOP("KeyboardHeatMap", "diminished row")};

QFont designFont(const char* family, qreal pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    return f;
}

QString rowWord(int row)
{
    return KeyboardHeatMap::tr(RowWords[row]);
}

QString counted(int n)
{
    return QLocale(QLocale::English).toString(n);
}

double nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

const QColor KeyboardHeatMap::NoFigureColour(0x8d, 0x84, 0x7c);

QString MedianText(const Median& median, const QString& atLeast)
{
    if (!median.valid())
        return QStringLiteral("\u2013");
    const QString seconds = KeyboardHeatMap::tr("%1 s").arg(QLocale::c().toString(median.seconds, 'f', 2));
    if (!median.atLeast)
        return seconds;
    return atLeast.isEmpty() ? KeyboardHeatMap::tr("at least %1").arg(seconds) : atLeast + seconds;
}

QString ShareText(double share)
{
    if (std::isnan(share))
        return QStringLiteral("\u2013");
    return QString::number(std::floor(share * 100.0 + 0.5), 'f', 0) + QStringLiteral(" %");
}

KeyboardHeatMap::KeyboardHeatMap(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < ButtonCount; ++i) {
        m_figures[i].index = i;
        m_figures[i].name = ButtonNames[i];
    }
    setMouseTracking(true);
    setFixedSize(sizeHint());
    updateScale();
}

QSize KeyboardHeatMap::sizeHint() const
{
    return {int(std::ceil(CaptionWidth + KeyboardWidthTwips * PixelsPerTwip)) + Margin,
            int(std::ceil(KeyboardHeightTwips * PixelsPerTwip)) + 2 * Margin};
}

void KeyboardHeatMap::setFigures(const std::array<ButtonFigures, ButtonCount>& figures)
{
    m_figures = figures;
    updateScale();
    m_cache = {};
    update();
}

void KeyboardHeatMap::setMetric(Metric metric)
{
    if (m_metric == metric)
        return;
    m_metric = metric;
    updateScale();
    m_cache = {};
    update();
}

double KeyboardHeatMap::value(int index) const
{
    const ButtonFigures& f = m_figures[index];
    if (m_metric == Metric::Accuracy)
        return f.answeredShare();
    return f.time.valid() ? f.time.seconds : nan();
}

void KeyboardHeatMap::updateScale()
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int i = 0; i < ButtonCount; ++i) {
        const double v = value(i);
        if (std::isnan(v))
            continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    const bool none = low > high;
    if (m_metric == Metric::Accuracy) {
        // Full marks are green; the scale reaches down to the weakest button,
        // in steps of 5 %, and always spans at least 90..100 %.
        m_scale.best = 1.0;
        m_scale.worst = none ? 0.5 : std::min(0.9, std::floor(low * 20.0 + 1e-9) / 20.0);
    } else {
        // Fastest to slowest median, in half seconds, at least a second apart.
        m_scale.best = none ? 1.0 : std::floor(low * 2.0) / 2.0;
        m_scale.worst = none ? 5.0 : std::ceil(high * 2.0) / 2.0;
        if (m_scale.worst - m_scale.best < 1.0)
            m_scale.worst = m_scale.best + 1.0;
    }
}

QColor KeyboardHeatMap::colourFor(double v) const
{
    if (std::isnan(v))
        return NoFigureColour;
    const double span = m_scale.best - m_scale.worst;
    const double t = std::clamp(span != 0 ? (v - m_scale.worst) / span : 1.0, 0.0, 1.0);
    // Red through gold to green, by hue.
    const double hue = t < 0.5 ? 4.0 + (45.0 - 4.0) * (t / 0.5) : 45.0 + (135.0 - 45.0) * ((t - 0.5) / 0.5);
    const double saturation = t < 0.5 ? 0.80 : 0.80 - 0.18 * ((t - 0.5) / 0.5);
    const double brightness = t < 0.5 ? 0.92 : 0.92 - 0.17 * ((t - 0.5) / 0.5);
    return QColor::fromHsvF(float(hue / 360.0), float(saturation), float(brightness));
}

QColor KeyboardHeatMap::colourOf(int index) const
{
    return colourFor(value(index));
}

QRectF KeyboardHeatMap::buttonRect(int index) const
{
    const QRect twips = buttonRectTwips(index);
    const qreal x0 = CaptionWidth - KeyboardLeftTwips * PixelsPerTwip;
    const qreal y0 = Margin - KeyboardTopTwips * PixelsPerTwip;
    return {x0 + twips.left() * PixelsPerTwip, y0 + twips.top() * PixelsPerTwip,
            twips.width() * PixelsPerTwip, twips.height() * PixelsPerTwip};
}

int KeyboardHeatMap::buttonAt(const QPointF& point) const
{
    for (int i = 0; i < ButtonCount; ++i) {
        const QRectF r = buttonRect(i);
        const qreal radius = std::min(r.width(), r.height()) / 2;
        const QPointF d = point - r.center();
        if (d.x() * d.x() + d.y() * d.y() <= radius * radius)
            return i;
    }
    return -1;
}

QString KeyboardHeatMap::toolTipFor(int index) const
{
    if (index < 0 || index >= ButtonCount)
        return {};
    const ButtonFigures& f = m_figures[index];
    const QString name = NoteNaming::shown(f.name).toHtmlEscaped();
    QStringList lines;
    lines << QStringLiteral("<b>%1</b> &nbsp;").arg(name)
                 + tr("%1, column %2").arg(tr(RowPhrases[rowOf(index)])).arg(columnOf(index) + 1);
    if (f.asked == 0) {
        lines << tr("Not asked yet");
    } else {
        lines << (f.asked == 1 ? tr("Asked %1 time, answered %2 (%3)") : tr("Asked %1 times, answered %2 (%3)"))
                     .arg(counted(f.asked), counted(f.answered), ShareText(f.answeredShare()));
        lines << tr("Clicked on this button: %1").arg(counted(f.clicked));
        if (f.time.valid())
            lines << (f.time.count == 1 ? tr("Median answer: %1 (over %2 answer)")
                                        : tr("Median answer: %1 (over %2 answers)"))
                         .arg(MedianText(f.time), counted(f.time.count));
        else
            lines << tr("No answer time (Knockout keeps none)");
    }
    const int sharing = int(buttonsNamed(f.name).size());
    if (sharing > 1)
        lines << tr("<i>%1 is on %2 buttons; asked and answered count them together</i>")
                     .arg(name)
                     .arg(sharing);
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>"))
           + QStringLiteral("</p>");
}

bool KeyboardHeatMap::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = buttonAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), toolTipFor(index), this, buttonRect(index).toAlignedRect());
        return true;
    }
    return QWidget::event(event);
}

void KeyboardHeatMap::paintEvent(QPaintEvent*)
{
    const qreal dpr = devicePixelRatioF();
    if (m_cache.isNull() || !qFuzzyCompare(m_cache.devicePixelRatio(), dpr)) {
        m_cache = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        m_cache.setDevicePixelRatio(dpr);
        m_cache.fill(Qt::transparent);
        QPainter painter(&m_cache);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintKeys(painter);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_cache);
}

void KeyboardHeatMap::paintKeys(QPainter& painter) const
{
    const QFont rowFont = designFont("Arial", 13, true);
    for (int row = 0; row < RowCount; ++row) {
        const QRectF first = buttonRect(row * ColumnCount);
        painter.setFont(rowFont);
        painter.setPen(row == Bass ? TextColour : SoftTextColour);
        painter.drawText(QRectF(0, first.top(), first.left() - 10, first.height()),
                         Qt::AlignRight | Qt::AlignVCenter, rowWord(row));
    }

    for (int i = 0; i < ButtonCount; ++i) {
        const QRectF r = buttonRect(i);
        const qreal radius = std::min(r.width(), r.height()) / 2 - 0.5;
        const QPointF centre = r.center();
        const double v = value(i);
        const bool known = !std::isnan(v);
        const QColor cap = colourFor(v);

        // Shadow, rim (red for the home button, gold for the marked ones), cap.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 120));
        painter.drawEllipse(centre + QPointF(0, 1.8), radius + 0.6, radius + 0.6);
        QLinearGradient rim(0, centre.y() - radius, 0, centre.y() + radius);
        if (i == HomeButton) {
            rim.setColorAt(0, QColor(0xff, 0x8a, 0x7a));
            rim.setColorAt(1, QColor(0xa0, 0x14, 0x14));
        } else if (i == MarkedButtonLow || i == MarkedButtonHigh) {
            rim.setColorAt(0, QColor(0xf7, 0xe3, 0xa1));
            rim.setColorAt(1, QColor(0x9a, 0x70, 0x26));
        } else {
            rim.setColorAt(0, QColor(0xf4, 0xee, 0xe2));
            rim.setColorAt(1, QColor(0x8c, 0x80, 0x70));
        }
        painter.setBrush(rim);
        painter.drawEllipse(centre, radius, radius);
        const qreal inner = radius - ((i == HomeButton || isSpecial(i)) ? 3.2 : 2.2);
        QRadialGradient shine(centre, inner, centre - QPointF(inner * 0.35, inner * 0.45));
        shine.setColorAt(0.0, cap.lighter(known ? 135 : 115));
        shine.setColorAt(0.7, cap);
        shine.setColorAt(1.0, cap.darker(118));
        painter.setBrush(shine);
        painter.drawEllipse(centre, inner, inner);

        // The name, as large as fits the cap; a long chord name goes on two
        // lines, its root above its kind ("Gb" over "Dim").
        const QString& english = ButtonNames[i];
        const QString name = NoteNaming::shown(english);
        const QRectF capRect(centre.x() - inner, centre.y() - inner, inner * 2, inner * 2);
        const qreal room = inner * 2 - 3;
        painter.setPen(known ? InkColour : QColor(0x3c, 0x33, 0x2e));
        QFont nameFont = designFont("Arial", 11, true);
        while (nameFont.pixelSize() > 9 && QFontMetricsF(nameFont).horizontalAdvance(name) > room)
            nameFont.setPixelSize(nameFont.pixelSize() - 1);
        const qsizetype englishRoot = english.size() > 1 && (english[1] == u'#' || english[1] == u'b') ? 2 : 1;
        const qsizetype rootLength = NoteNaming::shown(english.left(englishRoot)).size();
        if ((name.size() >= 4 || QFontMetricsF(nameFont).horizontalAdvance(name) > room) && name.size() > rootLength) {
            const QFont rootFont = designFont("Arial", 10, true);
            QFont kindFont = designFont("Arial", 8, true);
            const qreal lineHeight = 9.5;
            painter.setFont(rootFont);
            painter.drawText(QRectF(capRect.left(), centre.y() - lineHeight - 0.5, capRect.width(), lineHeight + 1),
                             Qt::AlignHCenter | Qt::AlignBottom, name.left(rootLength));
            painter.setFont(kindFont);
            painter.drawText(QRectF(capRect.left(), centre.y() + 0.5, capRect.width(), lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop, name.mid(rootLength));
        } else {
            painter.setFont(nameFont);
            painter.drawText(capRect, Qt::AlignCenter, name);
        }
    }
}

// ---------------------------------------------------------------- legend

HeatLegend::HeatLegend(const KeyboardHeatMap* map, QWidget* parent) : QWidget(parent), m_map(map)
{
    setFixedSize(470, 26);
}

QString HeatLegend::caption() const
{
    return m_map->metric() == KeyboardHeatMap::Metric::Accuracy ? KeyboardHeatMap::tr("Share answered")
                                                                 : KeyboardHeatMap::tr("Median answer time");
}

QString HeatLegend::worstText() const
{
    const KeyboardHeatMap::Scale s = m_map->scale();
    if (m_map->metric() == KeyboardHeatMap::Metric::Accuracy)
        return ShareText(s.worst);
    return KeyboardHeatMap::tr("%1 s").arg(QLocale::c().toString(s.worst, 'f', 1));
}

QString HeatLegend::bestText() const
{
    const KeyboardHeatMap::Scale s = m_map->scale();
    if (m_map->metric() == KeyboardHeatMap::Metric::Accuracy)
        return ShareText(s.best);
    return KeyboardHeatMap::tr("%1 s").arg(QLocale::c().toString(s.best, 'f', 1));
}

void HeatLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont captionFont = designFont("Arial", 12, true);
    const QFont valueFont = designFont("Arial", 12, false);
    const qreal h = height();

    // "Share answered  85 % [bar] 100 %   ● not asked", right-aligned.
    const QString notAsked = m_map->metric() == KeyboardHeatMap::Metric::Accuracy ? KeyboardHeatMap::tr("not asked")
                                                                                   : KeyboardHeatMap::tr("no time");
    const qreal barWidth = 130;
    const QFontMetricsF cm(captionFont), vm(valueFont);
    const qreal notAskedWidth = 16 + vm.horizontalAdvance(notAsked);
    qreal x = width() - notAskedWidth;
    const qreal bestWidth = vm.horizontalAdvance(bestText());
    const qreal worstWidth = vm.horizontalAdvance(worstText());
    x -= 18 + bestWidth + 6 + barWidth + 6 + worstWidth + 12 + cm.horizontalAdvance(caption());

    painter.setFont(captionFont);
    painter.setPen(TextColour);
    const qreal captionWidth = cm.horizontalAdvance(caption());
    painter.drawText(QRectF(x, 0, captionWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter, caption());
    x += captionWidth + 12;
    painter.setFont(valueFont);
    painter.drawText(QRectF(x, 0, worstWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter, worstText());
    x += worstWidth + 6;

    const QRectF bar(x, h / 2 - 6, barWidth, 12);
    QLinearGradient ramp(bar.topLeft(), bar.topRight());
    const KeyboardHeatMap::Scale s = m_map->scale();
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        ramp.setColorAt(t, m_map->colourFor(s.worst + (s.best - s.worst) * t));
    }
    painter.setPen(QPen(GoldColour, 1));
    painter.setBrush(ramp);
    painter.drawRoundedRect(bar, 4, 4);
    x += barWidth + 6;
    painter.setPen(TextColour);
    painter.drawText(QRectF(x, 0, bestWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter, bestText());
    x += bestWidth + 18;

    painter.setPen(QPen(QColor(0xf4, 0xee, 0xe2), 1.2));
    painter.setBrush(KeyboardHeatMap::NoFigureColour);
    painter.drawEllipse(QPointF(x + 5, h / 2), 5, 5);
    painter.setPen(SoftTextColour);
    painter.drawText(QRectF(x + 14, 0, vm.horizontalAdvance(notAsked) + 2, h), Qt::AlignLeft | Qt::AlignVCenter,
                     notAsked);
}
