#include "upload_pipeline/stored_keys.h"

void StoredKeys::add(const QList<QByteArray>& keys)
{
    std::lock_guard lock(m_mutex);
    m_keys.reserve(m_keys.size() + keys.size());
    for (const QByteArray& key : keys)
        m_keys.insert(key);
}

void StoredKeys::add(const QList<ScoreStore::NewScore>& scores)
{
    std::lock_guard lock(m_mutex);
    for (const ScoreStore::NewScore& score : scores)
        m_keys.insert(score.contentKey);
}

QList<bool> StoredKeys::contains(const QList<QByteArray>& keys) const
{
    QList<bool> stored(keys.size(), false);
    std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < keys.size(); ++i)
        stored[i] = m_keys.contains(keys[i]);
    return stored;
}
