/*
 * Changes the winding rule of an element's outline by reading the shape, setting the old or new
 * rule on it and writing it back.
 */
#include "xundo/UndoAtomWindingRule.h"

#include "util/GeneralPath.h"
#include "xcomponent/XComponent.h"

#include <stdexcept>

namespace {

int checkedRule(int rule)
{
    // Checked while the members are initialised, so a record with another rule cannot come into
    // being.
    if (rule != GeneralPath::WIND_EVEN_ODD && rule != GeneralPath::WIND_NON_ZERO)
        throw std::invalid_argument("winding rule must be WIND_EVEN_ODD or WIND_NON_ZERO");
    return rule;
}

} // namespace

UndoAtomWindingRule::UndoAtomWindingRule(const std::shared_ptr<UndoObserver> &observer,
                                         const XComponentPtr &element, int oldRule, int newRule)
    : AbstractUndoAtom(element, observer, QStringLiteral("Winding-Rule"), Repaint::After),
      m_old(checkedRule(oldRule)), m_new(checkedRule(newRule))
{
}

void UndoAtomWindingRule::apply(Step step)
{
    XComponent &element = *getElement();
    GeneralPath shape = element.getShape();
    shape.setWindingRule(pick(step, m_old, m_new));
    // The local shape is a copy, so the new rule reaches the element only through this call;
    // updateShape() follows because it has to work on the shape just set.
    element.setShape(shape);
    element.updateShape();
}
