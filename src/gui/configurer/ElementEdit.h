#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRect>

#include <memory>

class UndoObserver;

// One change that a property editor makes to the element it is loaded
// with: made before the change, it keeps the area the element covers;
// finish refreshes the element and reports the change with its record to
// the notifier, over the area before united with the area after.
//
//     ElementEdit edit(element, notifier);
//     const XComponentPtr before = element->clone();
//     element->setFillPaint(paint);
//     edit.finish(UndoAtomFillPaint::create(edit.receptor(), before, element));
class ElementEdit
{
public:
    ElementEdit(XComponentPtr element, ObjectEditNotifier *notifier);

    // The owner of the edit's record.
    std::shared_ptr<UndoObserver> receptor() const;
    // Refreshes the element and calls the notifier's objectEdited.
    void finish(const UndoAtomPtr &record);

private:
    XComponentPtr m_element;
    ObjectEditNotifier *m_notifier;
    QRect m_before;
};
