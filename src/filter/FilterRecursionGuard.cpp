/*
 * Keeps one set of elements per thread: a Scope puts its element in and takes it out again, and
 * isActive looks it up. A Scope must end on the thread that began it, because its destructor
 * searches the calling thread's set.
 */
#include "filter/FilterRecursionGuard.h"

#include <QSet>

namespace {

QSet<const XComponent *> &activeElements()
{
    thread_local QSet<const XComponent *> elements;
    return elements;
}

} // namespace

bool FilterRecursionGuard::isActive(const XComponent *element)
{
    return element && activeElements().contains(element);
}

// A nested Scope finds its element already in the set and stores false, so its end leaves the
// outer scope's entry in place. A null element is never entered.
FilterRecursionGuard::Scope::Scope(const XComponent *element)
    : m_element(element), m_entered(element && !activeElements().contains(element))
{
    if (m_entered)
        activeElements().insert(element);
}

FilterRecursionGuard::Scope::~Scope()
{
    if (m_entered)
        activeElements().remove(m_element);
}
