#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The table of src/layers.txt: the layers lowest first ("layer NAME what it
// holds"), the folder of each ("FOLDER LAYER what it holds") and the
// exceptions ("except FILE INCLUDE reason").
//
// A file directly in src/ stands in the layer of "."; a file in a folder
// stands in the layer of the nearest folder on its path that the table
// lists, and every folder directly in src/ must be listed itself.
class LayerTable
{
public:
    // The table in text; what is not understood goes to problems.
    static LayerTable parse(const QString &text, QStringList &problems);

    // The layer's place, 0 the lowest, or nullopt for a name not in the table.
    std::optional<int> layerIndex(const QString &name) const;
    QString layerName(int index) const { return m_layers.value(index); }

    // The layer of a file, its path relative to src/; nullopt when its
    // folder is not in the table.
    std::optional<int> layerOfFile(const QString &file) const;
    // True when the table lists the folder (relative to src/) itself.
    bool listsFolder(const QString &folder) const { return m_folders.contains(folder); }

    // True when an exception line allows the file to include `include`.
    bool allows(const QString &file, const QString &include) const;

private:
    QStringList m_layers;
    QHash<QString, int> m_folders;
    QSet<QString> m_exceptions;
};
