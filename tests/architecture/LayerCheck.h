#pragma once

#include <QString>
#include <QStringList>

class LayerTable;

// Checks a source tree against its layer table: every #include "…" of every
// .h and .cpp file below root, resolved against the including file's folder
// and then against root, as the compiler finds it.
class LayerCheck
{
public:
    LayerCheck() = delete;

    // One line per problem, sorted: each include of a header in a higher
    // layer that no exception allows ("FILE:LINE includes "X" (LAYER) from
    // the LAYER layer"), each folder directly in root that the table does not
    // list, each file whose folder stands in no layer. Paths are relative to
    // root's parent, so that they read "src/…". Includes of files outside
    // the tree (Qt, generated files) are not checked.
    static QStringList upwardIncludes(const QString &root, const LayerTable &table);
};
