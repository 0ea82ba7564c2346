/*
 * Helpers that read the Online Highscores window through its child widgets' object names, drive
 * its lists as a player would, and build expected values: table reply text, rank number lists and
 * decoded form fields. Label and form lookups that find nothing return "<no name>" text, so a
 * failed comparison names what was absent.
 */
#pragma once

// Reading and driving the Online Highscores window in tests.

#include "scores_online/online_scores_window.h"

#include <QByteArray>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QUrlQuery>

namespace OnlineWindow {

// "LOADED" and n entries "k --- score --- Pk --- date", best first.
inline QByteArray tableReply(int n)
{
    QByteArray text = "LOADED\n";
    // Entry k scores 5000 - 10k, so tableReply(2) holds 4990 then 4980, always falling.
    for (int k = 1; k <= n; ++k)
        text += QByteArray::number(k) + " --- " + QByteArray::number(5000 - 10 * k) + " --- P"
            + QByteArray::number(k) + " --- " + QByteArray("01-03-2024 08:00:00") + "\n";
    return text;
}

inline QString labelText(const QWidget& window, const QString& name)
{
    const auto* label = window.findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

inline QStringList column(const QWidget& window, const char* name)
{
    QStringList texts;
    // One text per visible row, from labels named column_row such as "Rank_0", "Rank_1".
    for (int i = 0; i < OnlineScoresWindow::VisibleRows; ++i)
        texts << labelText(window, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    return texts;
}

inline QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int r = first; r <= last; ++r)
        texts << QString::number(r);
    return texts;
}

inline QPushButton* button(const QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

inline QComboBox* list(const QWidget& window, const char* name)
{
    return window.findChild<QComboBox*>(QString::fromLatin1(name));
}

// What a list does when the player picks an entry.
inline void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, the signal a real pick sends, so the window's
    // handler for it only runs because of this emit.
    Q_EMIT box->activated(index);
}

// The "uploaddata" value of a posted form.
inline QString formValue(const QByteArray& body, const QByteArray& key)
{
    // Each pair is a copy, so replace edits it in place; '+' turns into a space before
    // percent-decoding, so an encoded "%2B" still comes back as '+'.
    for (QByteArray pair : body.split('&')) {
        if (pair.startsWith(key + '='))
            return QString::fromUtf8(
                QByteArray::fromPercentEncoding(pair.mid(key.size() + 1).replace('+', ' ')));
    }
    return QStringLiteral("<no %1>").arg(QString::fromLatin1(key));
}

} // namespace OnlineWindow
