#pragma once

#include "records/line_scrambler.h"
#include "records/pass_phrases.h"

#include <QFile>
#include <QStringList>

// The plain lines of a score record on disk, unscrambled with the pass
// phrase its first line names. The key-id line itself comes back as "K".
inline QStringList readRecordLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> raw = file.readAll().split('\n');
    QStringList scrambled;
    for (QByteArray line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            scrambled.append(QString::fromLatin1(line));
    }
    if (scrambled.isEmpty())
        return {};
    const QString passPhrase = GetPassPhrase(scrambled.first());
    QStringList plain;
    for (const QString& line : scrambled)
        plain.append(UnscrambleLine(line, passPhrase));
    return plain;
}

inline QStringList entriesOf(const QStringList& lines, const QString& keyword)
{
    QStringList found;
    for (const QString& line : lines) {
        if (line.startsWith(keyword + QStringLiteral(" --- ")))
            found.append(line);
    }
    return found;
}
