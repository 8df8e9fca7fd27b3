#pragma once

#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class UndoObserver;

// Builds the record of a change that may have been made to a group. For a
// group the leaves of the before-copy and of the live group are paired by
// index and one record is made per leaf; the records go into a compound of
// the given name, after a refresh record for the group when its filter has a
// primitive (so the filtered image is rebuilt). Any other element gets one
// record.
class UndoAtomGroupFactory
{
public:
    using MakeAtom = std::function<UndoAtomPtr(const XComponentPtr &before, const XComponentPtr &live)>;

    UndoAtomGroupFactory() = delete;

    // Throws std::invalid_argument when beforeCopy or element is null.
    static UndoAtomPtr build(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                             const XComponentPtr &element, const QString &compoundName, const MakeAtom &make);
    // The compound of a group's leaf records, with the refresh record first
    // when the group's filter has a primitive.
    static UndoAtomPtr compound(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                                const QList<UndoAtomPtr> &leafAtoms, const QString &name);
};
