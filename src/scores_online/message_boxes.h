#pragma once

// Message boxes as a seam: the windows ask through this interface, the game
// shows real message boxes and tests answer from a script.

#include <QMessageBox>
#include <QString>

class QWidget;

// The title of the online window's messages about a server it cannot reach,
// for the tables and the upload alike.
inline const QString NoConnectionTitle = QStringLiteral("No Internet Connection");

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

// Modal QMessageBox, texts shown as plain text.
class QtMessageBoxes final : public MessageBoxes
{
public:
    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
};
