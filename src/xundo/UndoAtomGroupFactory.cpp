/*
 * Turns one edit into one undo record, for a single element or a group. build() either calls make
 * directly or walks two leaf lists in step and passes the results to compound(), which adds the
 * optional refresh record and sets the name.
 */
#include "xundo/UndoAtomGroupFactory.h"

#include "xcomponent/XComponent.h"
#include "xundo/AbstractUndoAtom.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomRefresh.h"

#include <algorithm>
#include <stdexcept>

UndoAtomPtr UndoAtomGroupFactory::build(const std::shared_ptr<UndoObserver> &observer,
                                        const XComponentPtr &beforeCopy, const XComponentPtr &element,
                                        const QString &compoundName, const MakeAtom &make)
{
    if (!beforeCopy || !element)
        throw std::invalid_argument("undo record of a change without the element or its copy");
    // compoundName is not used on this path; the record keeps the name that make gives it.
    if (!AbstractUndoAtom::isGroup(element))
        return make(beforeCopy, element);
    const XComponentList before = AbstractUndoAtom::collectLeaves(beforeCopy);
    const XComponentList live = AbstractUndoAtom::collectLeaves(element);
    // Pairing by index relies on both groups listing their leaves in the same order. With 3 leaves
    // before and 2 live, two records are made and the third leaf gets none.
    const qsizetype count = std::min(before.size(), live.size());
    QList<UndoAtomPtr> atoms;
    atoms.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        atoms << make(before.at(i), live.at(i));
    return compound(observer, element, atoms, compoundName);
}

UndoAtomPtr UndoAtomGroupFactory::compound(const std::shared_ptr<UndoObserver> &observer,
                                           const XComponentPtr &group, const QList<UndoAtomPtr> &leafAtoms,
                                           const QString &name)
{
    QList<UndoAtomPtr> atoms;
    atoms.reserve(leafAtoms.size() + 1);
    // A null group is accepted here and simply gets no refresh record, whereas build() throws for
    // a null element.
    if (group && group->hasFilterEffect())
        atoms << std::make_shared<UndoAtomRefresh>(group, observer);
    atoms << leafAtoms;
    auto result = std::make_shared<UndoAtomCompound>(atoms);
    result->setPresentationName(name);
    return result;
}
