#pragma once

#include "keyboard/bass_layout.h"
#include "progress/progress_model.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QWidget>

#include <array>

// The 120-button keyboard laid out as on the main window (the same button
// corners, scaled), each button coloured by one figure of its own: the share
// of its name's rounds answered, or its median answer time. Green is good,
// gold middling, red weak; a button never asked stays grey. Hovering a
// button shows all its figures.
class KeyboardHeatMap : public QWidget
{
    Q_OBJECT

public:
    enum class Metric { Accuracy, Speed };

    // The range of the colour scale: `best` is green, `worst` red.
    struct Scale
    {
        double best = 1.0;
        double worst = 0.0;
    };

    static constexpr qreal PixelsPerTwip = 0.072;
    static constexpr int CaptionWidth = 108;   // row names left of the buttons

    explicit KeyboardHeatMap(QWidget* parent = nullptr);

    void setFigures(const std::array<Progress::ButtonFigures, BassLayout::ButtonCount>& figures);
    void setMetric(Metric metric);
    Metric metric() const { return m_metric; }
    Scale scale() const { return m_scale; }

    const Progress::ButtonFigures& figures(int index) const { return m_figures[index]; }
    // The figure the colour shows, or NaN when the button has none.
    double value(int index) const;
    // The colour of the button's cap; grey when it has no figure.
    QColor colourOf(int index) const;
    // Colour of a figure on the current scale.
    QColor colourFor(double value) const;
    QRectF buttonRect(int index) const;
    int buttonAt(const QPointF& point) const;  // -1 between buttons
    QString toolTipFor(int index) const;

    QSize sizeHint() const override;

    static const QColor NoFigureColour;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateScale();
    void paintKeys(QPainter& painter) const;

    std::array<Progress::ButtonFigures, BassLayout::ButtonCount> m_figures{};
    Metric m_metric = Metric::Accuracy;
    Scale m_scale;
    QImage m_cache;
};

// The colour bar of a heat map's scale with its two end values.
class HeatLegend : public QWidget
{
public:
    explicit HeatLegend(const KeyboardHeatMap* map, QWidget* parent = nullptr);
    QString caption() const;
    QString bestText() const;
    QString worstText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const KeyboardHeatMap* m_map;
};

// Text of a median answer time: "2.31 s", "at least 9.9 s", "–".
QString MedianText(const Progress::Median& median, const QString& atLeast = QString());
// Text of a share: "87 %", "–" for none.
QString ShareText(double share);
