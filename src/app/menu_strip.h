#pragma once

#include <QObject>
#include <QPixmap>

#include <array>

class QLabel;
class QWidget;

// The entries of the strip, in their order on it.
enum class MenuEntry { LocalHighScores, OnlineHighScores, ButtonChart, About, Progress, Instrument };

// The picture-and-caption entries at the top right of the main window.
// Pointing at an entry highlights it (hover picture, underlined caption);
// the background's pointer handler clears the highlight.
class MenuStrip : public QObject
{
    Q_OBJECT

public:
    static constexpr int EntryCount = int(MenuEntry::Instrument) + 1;

    MenuStrip(QWidget* window, const QPixmap& normal, const QPixmap& hover);

    void MenuButton_MouseMove(int index);
    void clearHover();
    bool isHovered(int index) const;
    QLabel* picture(int index) const { return m_pictures[index]; }
    QLabel* caption(int index) const { return m_captions[index]; }

Q_SIGNALS:
    void clicked(MenuEntry entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(int index, bool hovered);
    int entryOf(QObject* object) const;

    QPixmap m_normal;
    QPixmap m_hover;
    std::array<QLabel*, EntryCount> m_pictures{};
    std::array<QLabel*, EntryCount> m_captions{};
};
