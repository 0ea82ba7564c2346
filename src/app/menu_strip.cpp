#include "app/menu_strip.h"

#include "keyboard/bass_layout.h"
#include "window_kit/twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

struct EntryDesign {
    const char* caption;
    int pictureLeft, pictureTop, captionLeft, captionTop; // twips
};

constexpr std::array<EntryDesign, MenuStrip::EntryCount> Entries = {{
    {QT_TRANSLATE_NOOP("MenuStrip", "Local High Scores"), 9630, 135, 10125, 270},
    {QT_TRANSLATE_NOOP("MenuStrip", "Online High Scores"), 9630, 765, 10125, 900},
    {QT_TRANSLATE_NOOP("MenuStrip", "Button Chart"), 12375, 135, 12870, 270},
    {QT_TRANSLATE_NOOP("MenuStrip", "About"), 12375, 765, 12870, 900},
    {QT_TRANSLATE_NOOP("MenuStrip", "Progress"), 9630, 1395, 10125, 1530},
    {QT_TRANSLATE_NOOP("MenuStrip", "Instrument"), 12375, 1395, 12870, 1530},
}};

} // namespace

MenuStrip::MenuStrip(QWidget* window, const QPixmap& normal, const QPixmap& hover)
    : QObject(window), m_normal(normal), m_hover(hover)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int i = 0; i < EntryCount; ++i) {
        const EntryDesign& e = Entries[i];
        auto* picture = new QLabel(window);
        picture->setObjectName(QStringLiteral("MenuButton_%1").arg(i));
        picture->setGeometry(Twips::toPixels(e.pictureLeft, e.pictureTop, 450, 480));
        picture->setPixmap(m_normal);
        picture->setProperty("tag", QStringLiteral("0"));
        auto* caption = new QLabel(tr(e.caption), window);
        caption->setObjectName(QStringLiteral("LBLMenu_%1").arg(i));
        caption->setGeometry(Twips::toPixels(e.captionLeft, e.captionTop, 2130, 285));
        caption->setFont(font);
        caption->setStyleSheet(QStringLiteral("color: #f4ead5; background: transparent;"));
        for (QLabel* label : {picture, caption}) {
            label->setCursor(Qt::UpArrowCursor);
            label->setMouseTracking(true);
            label->installEventFilter(this);
        }
        m_pictures[i] = picture;
        m_captions[i] = caption;
    }
}

bool MenuStrip::isHovered(int index) const
{
    return m_pictures[index]->property("tag").toString() == QLatin1String("1");
}

void MenuStrip::setHovered(int index, bool hovered)
{
    m_pictures[index]->setProperty("tag", hovered ? QStringLiteral("1") : QStringLiteral("0"));
    m_pictures[index]->setPixmap(hovered ? m_hover : m_normal);
    QFont font = m_captions[index]->font();
    font.setUnderline(hovered);
    m_captions[index]->setFont(font);
}

void MenuStrip::MenuButton_MouseMove(int index)
{
    if (isHovered(index))
        return;
    setHovered(index, true);
    for (int j = 0; j < EntryCount; ++j) {
        if (j != index && isHovered(j))
            setHovered(j, false);
    }
}

void MenuStrip::clearHover()
{
    for (int j = 0; j < EntryCount; ++j) {
        if (isHovered(j))
            setHovered(j, false);
    }
}

int MenuStrip::entryOf(QObject* object) const
{
    for (int i = 0; i < EntryCount; ++i) {
        if (object == m_pictures[i] || object == m_captions[i])
            return i;
    }
    return -1;
}

bool MenuStrip::eventFilter(QObject* watched, QEvent* event)
{
    const int index = entryOf(watched);
    if (index < 0)
        return false;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        MenuButton_MouseMove(index);
        return event->type() == QEvent::MouseMove; // not the backdrop's move
    }
    if (event->type() == QEvent::LanguageChange && watched == m_captions[index]) {
        m_captions[index]->setText(tr(Entries[index].caption));
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            Q_EMIT clicked(MenuEntry(index));
        return true;
    }
    return false;
}
