#include "records/game_mode.h"

#include <QCoreApplication>

namespace {
// The mode names as the player reads them; the stored texts stay English.
[[maybe_unused]] constexpr const char* DisplayNames[] = {
    QT_TRANSLATE_NOOP("GameMode", "Training"), QT_TRANSLATE_NOOP("GameMode", "Knockout"),
    QT_TRANSLATE_NOOP("GameMode", "Reverse Training"), QT_TRANSLATE_NOOP("GameMode", "Ear Training"),
    QT_TRANSLATE_NOOP("GameMode", "Focus")};
}

const QStringList& GameMode::texts()
{
    static const QStringList list{QStringLiteral("Training"), QStringLiteral("Knockout"),
                                  QStringLiteral("Reverse Training"), QStringLiteral("Ear Training"),
                                  QStringLiteral("Focus")};
    return list;
}

QList<GameMode> GameMode::rankedOnline()
{
    QList<GameMode> modes;
    for (GameMode mode : all()) {
        if (mode.isRankedOnline())
            modes.append(mode);
    }
    return modes;
}

const QStringList& GameMode::rankedOnlineTexts()
{
    static const QStringList list = [] {
        QStringList texts;
        for (GameMode mode : rankedOnline())
            texts.append(mode.text());
        return texts;
    }();
    return list;
}

std::optional<GameMode> GameMode::fromText(QStringView text)
{
    for (GameMode mode : all()) {
        if (text == texts()[mode.index()])
            return mode;
    }
    return std::nullopt;
}

std::optional<GameMode> GameMode::fromIndex(int position)
{
    if (position < 0 || position >= Count)
        return std::nullopt;
    return all()[position];
}

QString GameMode::text() const
{
    return texts()[index()];
}

QString GameMode::displayText() const
{
    return QCoreApplication::translate("GameMode", text().toLatin1().constData());
}

QStringList GameMode::displayTexts()
{
    QStringList list;
    for (GameMode mode : all())
        list << mode.displayText();
    return list;
}

QString GameMode::folder(const QString& dataRoot) const
{
    return dataRoot + QLatin1Char('/') + text();
}

QString GameMode::notRankedReason() const
{
    return isRankedOnline() ? QString() : text() + QStringLiteral(" games are not ranked online");
}
