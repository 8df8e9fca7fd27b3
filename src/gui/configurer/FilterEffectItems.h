#pragma once

#include "gui/configurer/FilterEffectItem.h"

#include <QList>
#include <QString>

// What the filter effect editor offers: the filters of the user's library
// file under their display names, then one default primitive of each of the
// fourteen kinds. Plain data, made on any thread (the editor builds it on a
// worker and makes its model on the GUI thread).
class FilterEffectItems
{
public:
    FilterEffectItems() = delete;

    // "filters.xml" in "library/filters" of the per-user folder.
    static QString libraryFile();

    // The library's filters (none when the file does not exist; a damaged
    // file gives none and one warning), then the prototypes.
    static QList<FilterEffectItem> build(const QString &libraryFile);
    // The filters defined in the file, sorted by display name; a failed read
    // answers none and, in *problem, why.
    static QList<FilterEffectItem> readLibrary(const QString &file, QString *problem);
    // The fourteen primitives, "feGaussianBlur" first.
    static QList<FilterEffectItem> prototypes();
};
