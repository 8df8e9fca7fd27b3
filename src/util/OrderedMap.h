#pragma once

#include <QHash>
#include <QList>

#include <utility>

// A map that keeps its entries in the order their keys were first inserted,
// so that lists built from it are the same in every run of the program
// (QHash is seeded per process). Inserting a key again replaces its value in
// place. Lookups go through a hash index.
template <typename Key, typename Value>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Value>;
    using const_iterator = typename QList<Entry>::const_iterator;

    // Puts value under key: a new key goes to the end, a known one keeps its
    // place.
    void insert(const Key &key, Value value)
    {
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd()) {
            m_entries[*it].second = std::move(value);
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append(Entry(key, std::move(value)));
    }

    // The value under key, or null when there is none.
    const Value *find(const Key &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.constEnd() ? nullptr : &m_entries.at(*it).second;
    }

    Value value(const Key &key, const Value &fallback = Value()) const
    {
        const Value *found = find(key);
        return found ? *found : fallback;
    }

    bool contains(const Key &key) const { return m_index.contains(key); }

    // False when the key was not there.
    bool remove(const Key &key)
    {
        const auto it = m_index.constFind(key);
        if (it == m_index.constEnd())
            return false;
        const qsizetype at = *it;
        m_entries.removeAt(at);
        m_index.erase(it);
        for (auto index = m_index.begin(); index != m_index.end(); ++index) {
            if (*index > at)
                --*index;
        }
        return true;
    }

    QList<Key> keys() const
    {
        QList<Key> result;
        result.reserve(m_entries.size());
        for (const Entry &entry : m_entries)
            result.append(entry.first);
        return result;
    }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

    // The same entries in the same order.
    friend bool operator==(const OrderedMap &a, const OrderedMap &b) { return a.m_entries == b.m_entries; }

private:
    QList<Entry> m_entries;
    QHash<Key, qsizetype> m_index;
};
