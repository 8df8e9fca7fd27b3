#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>
#include <utility>

class QIODevice;

// A table of texts read from a ".properties" file (UTF-8): "key=value",
// "key: value" or "key value" per logical line, "#" and "!" comment lines,
// a backslash at the end of a line continues the entry on the next line (the
// leading blanks of that line dropped), and the escapes \t \n \r \f \uXXXX
// plus "\" before any other character, which stands for that character (so
// "\=", "\:" and "\ " put separators into keys).
//
// A bundle may have a parent, consulted for keys the bundle itself lacks;
// PropertyBundleLoader chains the locale variants of one bundle that way.
class PropertyBundle
{
public:
    PropertyBundle() = default;

    // Reads the whole device (opened read-only when not yet open) and adds its
    // entries; false when it cannot be opened.
    bool load(QIODevice *device);
    // A file path or a resource path (":/config/...").
    bool load(const QString &path);
    // Adds the entries of the text; a later entry for a key replaces an earlier one.
    void parse(QStringView text);

    // The text for the key from this bundle, else from the parent chain.
    std::optional<QString> value(const QString &key) const;
    bool contains(const QString &key) const;
    // Every key of this bundle and its parents, sorted, each once.
    QStringList keys() const;
    // The entries of this bundle alone in the order of the file: a key given
    // again keeps its first place and takes the later value.
    QList<std::pair<QString, QString>> entries() const;
    // The number of entries of this bundle alone.
    qsizetype size() const { return m_entries.size(); }

    void setParent(std::shared_ptr<const PropertyBundle> parent) { m_parent = std::move(parent); }
    const std::shared_ptr<const PropertyBundle> &parent() const { return m_parent; }

private:
    QHash<QString, QString> m_entries;
    // The keys of m_entries in the order they first appeared.
    QStringList m_order;
    std::shared_ptr<const PropertyBundle> m_parent;
};
