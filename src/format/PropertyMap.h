#pragma once

#include "format/ReadValue.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// Text keys to read values: the properties of one element being read (its
// parsed attributes and its children's results), a CSS rule, or the entries
// of a read's context. Element maps are shared (the context holds the map of
// the element whose content is being read), so they live behind
// PropertyMapPtr.
class PropertyMap
{
public:
    PropertyMap() = default;
    explicit PropertyMap(qsizetype capacity) { m_entries.reserve(capacity); }

    static PropertyMapPtr create(qsizetype capacity = 40)
    {
        return std::make_shared<PropertyMap>(capacity);
    }

    bool contains(const QString &key) const { return m_entries.contains(key); }
    // The value under key; nothing when absent (use contains() to tell a
    // key present with nothing from an absent one).
    ReadValue value(const QString &key) const { return m_entries.value(key); }
    void insert(const QString &key, const ReadValue &value) { m_entries.insert(key, value); }
    // Puts every entry of other over the entries here.
    void insertAll(const PropertyMap &other);
    void remove(const QString &key) { m_entries.remove(key); }
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    QList<QString> keys() const { return m_entries.keys(); }
    void swap(PropertyMap &other) noexcept { m_entries.swap(other.m_entries); }
    const QHash<QString, ReadValue> &entries() const { return m_entries; }

    // Checked access by kind: null (an empty text) when the key is absent or
    // holds another kind.
    QString text(const QString &key) const { return value(key).text(); }
    XComponentPtr element(const QString &key) const { return value(key).element(); }
    PaintAgentPtr paint(const QString &key) const { return value(key).paint(); }
    GenericStrokePtr stroke(const QString &key) const { return value(key).stroke(); }
    FilterDefinitionPtr filter(const QString &key) const { return value(key).filter(); }
    std::shared_ptr<SlideModel> page(const QString &key) const { return value(key).page(); }
    PropertyMapPtr map(const QString &key) const { return value(key).map(); }
    ValueListPtr list(const QString &key) const { return value(key).list(); }
    // A copy of the value under key as a T, or nullopt.
    template <typename T>
    std::optional<T> get(const QString &key) const
    {
        const auto it = m_entries.constFind(key);
        if (it == m_entries.cend())
            return std::nullopt;
        if (const T *stored = it->template get<T>())
            return *stored;
        return std::nullopt;
    }

private:
    QHash<QString, ReadValue> m_entries;
};
