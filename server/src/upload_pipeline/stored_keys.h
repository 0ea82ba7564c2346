#pragma once

// The keys of the records the store holds, shared by the checker, which
// skips such records (the same bytes always give the same verdict), and the
// writer, which adds the keys of what it stores. Thread-safe.

#include "score_store.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <mutex>

class StoredKeys
{
public:
    void add(const QList<QByteArray>& keys);
    // Adds the content keys of `scores`.
    void add(const QList<ScoreStore::NewScore>& scores);
    // For each of `keys`, whether it is stored; one look under one lock.
    QList<bool> contains(const QList<QByteArray>& keys) const;

private:
    mutable std::mutex m_mutex;
    QSet<QByteArray> m_keys;
};
