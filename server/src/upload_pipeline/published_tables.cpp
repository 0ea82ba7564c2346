#include "upload_pipeline/published_tables.h"

std::shared_ptr<const TableSnapshot> PublishedTables::table(const QString& gameMode) const
{
    for (const auto& table : tables) {
        if (table->gameMode == gameMode)
            return table;
    }
    return nullptr;
}
