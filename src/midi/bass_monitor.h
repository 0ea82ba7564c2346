#pragma once

#include "keyboard/bass_layout.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <array>

// A small picture of the bass keyboard, laid out as on the main window, on
// which the buttons played on the instrument light up for a moment with
// their names.
class BassMonitor : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal PixelsPerTwip = 0.046;
    static constexpr int LitMs = 1600;

    explicit BassMonitor(QWidget* parent = nullptr);

    // Lights button `index` now; it fades out over LitMs.
    void light(int index);
    bool isLit(int index) const;
    QRectF buttonRect(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // How lit a button still is, 1 when just played down to 0.
    qreal glow(int index) const;

    QElapsedTimer m_clock;
    std::array<qint64, BassLayout::ButtonCount> m_litAt;
    QTimer m_fade;
};
