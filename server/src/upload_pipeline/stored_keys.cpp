#include "upload_pipeline/stored_keys.h"

#include "form_decoding.h"

#include <algorithm>
#include <iterator>

namespace {

// Keys added since the last merge before they are merged: at least this
// many, or an eighth of the sorted ones, so merging costs little per key.
constexpr size_t FewestToMerge = 65536;

} // namespace

std::optional<StoredKeys::Key> StoredKeys::fromHex(QByteArrayView hex)
{
    Key key;
    if (hex.size() != qsizetype(2 * key.size()))
        return std::nullopt;
    for (size_t i = 0; i < key.size(); ++i) {
        const int high = HexDigitValue(hex[qsizetype(2 * i)]);
        const int low = HexDigitValue(hex[qsizetype(2 * i + 1)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        key[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return key;
}

void StoredKeys::add(const QList<QByteArray>& hexKeys)
{
    std::lock_guard lock(m_mutex);
    for (const QByteArray& hex : hexKeys) {
        if (const std::optional<Key> key = fromHex(hex))
            addLocked(*key);
    }
}

void StoredKeys::add(const QList<ScoreStore::NewScore>& scores)
{
    std::lock_guard lock(m_mutex);
    for (const ScoreStore::NewScore& score : scores) {
        if (const std::optional<Key> key = fromHex(score.contentKey))
            addLocked(*key);
    }
}

void StoredKeys::addMany(std::vector<Key> keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::lock_guard lock(m_mutex);
    if (m_sorted.empty()) {
        m_sorted = std::move(keys);
        m_sorted.shrink_to_fit();
        return;
    }
    for (const Key& key : keys)
        addLocked(key);
}

QList<bool> StoredKeys::contains(const QList<QByteArray>& hexKeys) const
{
    QList<bool> stored(hexKeys.size(), false);
    std::lock_guard lock(m_mutex);
    for (qsizetype i = 0; i < hexKeys.size(); ++i) {
        const std::optional<Key> key = fromHex(hexKeys[i]);
        stored[i] = key && containsLocked(*key);
    }
    return stored;
}

qsizetype StoredKeys::size() const
{
    std::lock_guard lock(m_mutex);
    return qsizetype(m_sorted.size() + m_latest.size());
}

bool StoredKeys::containsLocked(const Key& key) const
{
    return std::binary_search(m_sorted.begin(), m_sorted.end(), key) || m_latest.count(key) > 0;
}

void StoredKeys::addLocked(const Key& key)
{
    if (std::binary_search(m_sorted.begin(), m_sorted.end(), key))
        return;
    m_latest.insert(key);
    if (m_latest.size() >= std::max(FewestToMerge, m_sorted.size() / 8))
        mergeLocked();
}

void StoredKeys::mergeLocked()
{
    std::vector<Key> latest(m_latest.begin(), m_latest.end());
    std::sort(latest.begin(), latest.end());
    std::vector<Key> merged;
    merged.reserve(m_sorted.size() + latest.size());
    std::merge(m_sorted.begin(), m_sorted.end(), latest.begin(), latest.end(), std::back_inserter(merged));
    m_sorted = std::move(merged);
    m_latest = {};
}
