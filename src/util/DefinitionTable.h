#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <memory>

// The shared definitions of one read (paints, colours, line styles, markers,
// filters) under their names, and whatever else the reader of that document
// keeps beside them. Each object is stored as a shared pointer to the base
// class of its family (PaintAgent, GenericStroke, ...) and is looked up as
// that type; a lookup as another type finds nothing. One table per read, used
// on the reading thread only.
class DefinitionTable
{
public:
    DefinitionTable() = default;
    DefinitionTable(const DefinitionTable &) = default;
    DefinitionTable &operator=(const DefinitionTable &) = default;
    virtual ~DefinitionTable() = default;

    template <typename T>
    void put(const QString &name, std::shared_ptr<T> object)
    {
        m_entries.insert(name, std::any(std::move(object)));
    }

    // The object stored under `name` as a T, or null when there is none or it
    // is of another family.
    template <typename T>
    std::shared_ptr<T> lookup(const QString &name) const
    {
        const auto it = m_entries.constFind(name);
        if (it == m_entries.cend())
            return nullptr;
        if (const auto *object = std::any_cast<std::shared_ptr<T>>(&it.value()))
            return *object;
        return nullptr;
    }

    bool contains(const QString &name) const { return m_entries.contains(name); }
    void remove(const QString &name) { m_entries.remove(name); }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QHash<QString, std::any> m_entries;
};
