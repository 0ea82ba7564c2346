#include "scores_online/message_boxes.h"

#include <QWidget>

QString ShortenedMessage(const QString& text, int maxLines, int maxLineLength)
{
    const QChar ellipsis(0x2026);
    QStringList lines;
    qsizetype from = 0;
    while (from <= text.size()) {
        if (lines.size() == maxLines) {
            lines.append(QString(ellipsis));
            break;
        }
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > from && text[lineEnd - 1] == QLatin1Char('\r'))
            --lineEnd;
        const qsizetype length = lineEnd - from;
        lines.append(length > maxLineLength ? text.mid(from, maxLineLength) + ellipsis
                                            : text.mid(from, length));
        from = end + 1;
    }
    return lines.join(QStringLiteral("\r\n"));
}

QMessageBox::StandardButton QtMessageBoxes::ask(QWidget* parent, const QString& title,
                                                const QString& text, QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons)
{
    QString whole = text.left(DetailsLength);
    whole.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString shown = ShortenedMessage(whole, BoxLines, BoxLineLength);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icon, title, shown, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (shown != whole || text.size() > DetailsLength)
        box.setDetailedText(whole);
    // Above a window that keeps itself above the others.
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return QMessageBox::StandardButton(box.exec());
}
