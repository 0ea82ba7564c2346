#include "upload_rules.h"

#include "records/record_plausibility.h"

#include <QChar>
#include <QStringDecoder>

namespace UploadRules {

std::optional<QString> playerNameProblem(QByteArrayView utf8)
{
    // Bytes that are not UTF-8 would be read as an older code page, and
    // different bytes could then show as the same name.
    if (!utf8.isValidUtf8())
        return QStringLiteral("Player name not valid UTF-8");
    // A byte-order mark at the start is a character of the name here (the
    // reader drops it, so the name would show as another player's).
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return playerNameProblem(QString(decoder.decode(utf8)));
}

std::optional<QString> playerNameProblem(QStringView name)
{
    if (name.size() > MaxPlayerNameLength)
        return QStringLiteral("Player name longer than %1 characters").arg(MaxPlayerNameLength);
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:  // C0, DEL and C1
            return QStringLiteral("Player name holds a control character");
        case QChar::Other_Format:   // bidi overrides and isolates, zero-width and other invisible characters
            return QStringLiteral("Player name holds an invisible formatting character");
        default:
            break;
        }
    }
    // The tables mark an unfinished game so; a name must not fake it.
    if (name.endsWith(QLatin1String(UnfinishedMark)))
        return QStringLiteral("Player name ends with%1").arg(QLatin1String(UnfinishedMark));
    return std::nullopt;
}

std::optional<QString> timestampProblem(QStringView timestamp)
{
    if (!TimestampToSeconds(timestamp))
        return QStringLiteral("Time stamp not a date and time in the form dd-MM-yyyy HH:mm:ss");
    return std::nullopt;
}

QString lineTooLong(qsizetype lineNumber)
{
    return QStringLiteral("Line %1 longer than %2 bytes").arg(lineNumber).arg(MaxLineBytes);
}

std::optional<QString> storedScoreProblem(const QString& gameMode, const ScoreEntry& entry, qint64 now)
{
    if (std::optional<QString> problem = playerNameProblem(QStringView(entry.playerName)))
        return problem;
    if (std::optional<QString> problem = timestampProblem(entry.date))
        return problem;
    if (std::optional<PlausibilityProblem> problem =
            CheckStoredPlausibility(gameMode, entry.score, entry.fileName, entry.date, now))
        return problem->reason;
    return std::nullopt;
}

} // namespace UploadRules
