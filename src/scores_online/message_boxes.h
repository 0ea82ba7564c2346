#pragma once

// Message boxes as a seam: the windows ask through this interface, the game
// shows real message boxes and tests answer from a script.

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

class QWidget;

// The title of the online window's messages about a server it cannot reach,
// for the tables and the upload alike.
inline QString NoConnectionTitle()
{
    return QCoreApplication::translate("OnlineScores", "No Internet Connection");
}

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // Shows `text` under `title` with `icon` and `buttons` above `parent`;
    // returns the button pressed. Line breaks may be CR LF.
    virtual QMessageBox::StandardButton ask(QWidget* parent, const QString& title,
                                            const QString& text, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons) = 0;
};

// `text` cut so that a message box of it stays on the screen: at most
// `maxLines` lines (split at CR LF or LF, joined by CR LF) of at most
// `maxLineLength` characters. A longer line ends in "…"; a last line "…"
// stands for the lines left out.
QString ShortenedMessage(const QString& text, int maxLines, int maxLineLength);

// Modal QMessageBox, texts shown as plain text. A text too long for the
// screen is shown shortened, and whole (up to DetailsLength characters) in
// the box's scrolling details.
class QtMessageBoxes final : public MessageBoxes
{
public:
    static constexpr int BoxLines = 20;
    static constexpr int BoxLineLength = 100;
    static constexpr qsizetype DetailsLength = 100000;

    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
};
