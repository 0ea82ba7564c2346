#pragma once

// The keys of the records the store holds, shared by the checker, which
// skips such records (the same bytes always give the same verdict), and the
// writer, which adds the keys of what it stores. Thread-safe.
//
// A key is kept as its 32 bytes: most in one sorted array, the latest in a
// small set that is merged into the array from time to time. A million keys
// take 32 MB.

#include "score_store.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <array>
#include <cstring>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

class StoredKeys
{
public:
    using Key = std::array<unsigned char, 32>;

    // The key of a hex SHA-256 text, or nothing when it is not one.
    static std::optional<Key> fromHex(QByteArrayView hex);

    void add(const QList<QByteArray>& hexKeys);
    // Adds the content keys of `scores`.
    void add(const QList<ScoreStore::NewScore>& scores);
    // Adds many keys at once (every key of the store), sorted here once.
    void addMany(std::vector<Key> keys);
    // For each of `hexKeys`, whether it is stored; one look under one lock.
    QList<bool> contains(const QList<QByteArray>& hexKeys) const;
    qsizetype size() const;

private:
    struct KeyHash
    {
        size_t operator()(const Key& key) const noexcept
        {
            size_t hash;  // the key is a SHA-256: any of its bytes are well spread
            std::memcpy(&hash, key.data(), sizeof hash);
            return hash;
        }
    };

    void addLocked(const Key& key);
    bool containsLocked(const Key& key) const;
    // Moves the latest keys into the sorted array.
    void mergeLocked();

    mutable std::mutex m_mutex;
    std::vector<Key> m_sorted;
    std::unordered_set<Key, KeyHash> m_latest;
};
