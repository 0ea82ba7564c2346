#pragma once

// Message boxes answered from a script: every question is kept, with the
// upload button's caption at that moment, and answered with the next scripted
// button (or OK / Cancel when the script is empty).

#include "scores_online/message_boxes.h"

#include <QList>
#include <QPushButton>
#include <QWidget>

#include <functional>

class ScriptedMessageBoxes final : public MessageBoxes
{
public:
    struct Asked
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString uploadCaption;  // of "CMDUpload" in the asking window
        bool uploadEnabled = false;
    };

    QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override
    {
        Asked a{title, text, icon, buttons, {}, false};
        if (parent) {
            if (auto* upload = parent->window()->findChild<QPushButton*>(QStringLiteral("CMDUpload"))) {
                a.uploadCaption = upload->text();
                a.uploadEnabled = upload->isEnabled();
            }
        }
        asked.append(a);
        if (onAsk)
            onAsk(a);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
    }

    QList<Asked> asked;
    QList<QMessageBox::StandardButton> answers;
    std::function<void(const Asked&)> onAsk;
};
