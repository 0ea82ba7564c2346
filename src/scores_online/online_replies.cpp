#include "scores_online/online_replies.h"

#include <QStringList>

namespace {

// The data lines of a reply: split at line feeds, without the lines that are
// exactly "LOADED" and the empty ones. A CR before the LF stays in the line.
QStringList dataLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) {
        return line.isEmpty() || line == QLatin1String(OnlineReplies::LoadedMark);
    });
    return lines;
}

QStringList fields(const QString& line)
{
    return line.split(QLatin1String(OnlineReplies::FieldSeparator));
}

std::optional<int> wholeNumber(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

AllScoresReply ParseAllScores(const QString& text)
{
    AllScoresReply reply;
    reply.loaded = text.startsWith(QLatin1String(OnlineReplies::LoadedMark));
    if (!reply.loaded)
        return reply;
    for (const QString& line : dataLines(text)) {
        const QStringList f = fields(line);
        if (f.size() < 4)
            continue;
        reply.entries.append({f[1], f[2], f[3]});
    }
    return reply;
}

QList<OwnEntry> ParseMyScores(const QString& text)
{
    QList<OwnEntry> entries;
    if (text.isEmpty() || text.startsWith(QLatin1Char('<')))
        return entries;
    for (const QString& line : dataLines(text)) {
        const QStringList f = fields(line);
        if (f.size() != 4)
            continue;
        const std::optional<int> rank = wholeNumber(f[0]);
        if (!rank)
            continue;
        entries.append({*rank, QLatin1Char('(') + f[0] + QLatin1String(") ") + f[2]});
    }
    return entries;
}

std::optional<int> OwnEntryRank(const QString& itemText)
{
    const qsizetype close = itemText.indexOf(QLatin1Char(')'));
    if (itemText.size() < 2 || close < 1)
        return std::nullopt;
    return wholeNumber(QStringView(itemText).mid(1, close - 1));
}

int FirstRankForOwnEntry(int rank, int entryCount)
{
    if (rank <= 6)
        return 1;
    if (rank < entryCount - 5)
        return rank - 5;
    if (entryCount >= 10)
        return entryCount - 9;
    return 1;
}
