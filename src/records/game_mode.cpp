#include "records/game_mode.h"

const QStringList& GameMode::texts()
{
    static const QStringList list{QStringLiteral("Training"), QStringLiteral("Knockout"),
                                  QStringLiteral("Reverse Training")};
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

QString GameMode::folder(const QString& dataRoot) const
{
    return dataRoot + QLatin1Char('/') + text();
}
