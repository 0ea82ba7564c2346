#pragma once

// What the upload pipeline publishes and the HTTP side serves: one table per
// game mode and the home page.

#include "score_tables.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <string>

struct PublishedTables
{
    QList<std::shared_ptr<const TableSnapshot>> tables;  // in GameMode::rankedOnlineTexts() order
    std::shared_ptr<const std::string> homePage;

    // The table of `gameMode`, or nothing for an unknown mode.
    std::shared_ptr<const TableSnapshot> table(const QString& gameMode) const;
};

// Takes every new set of tables (called on the publisher's thread).
using PublishTables = std::function<void(std::shared_ptr<const PublishedTables>)>;
