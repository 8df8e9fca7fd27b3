#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class QObject;

// The property-panel service the creation tools talk to: it gives a new
// element the current style and binds the element's property panel while
// the element is edited. No property panels exist yet, so the binding
// operations do nothing and the current style is the initial one: the
// default outline paint, no fill, a classic stroke of width 1.0, no
// arrowheads, both opacities 1.0, anti-aliasing on.
class ObjectConfigurerRegistry
{
public:
    ObjectConfigurerRegistry() = delete;

    // Shows the panel of the type with the style new elements get.
    static void showIdle(const QString &typeName);
    // Gives the element the current style; null is ignored.
    static void applyCurrentStyle(const XComponentPtr &element);
    // Binds the panel of the element's type to the element; the notifier
    // hears about the panel's changes.
    static void configure(const XComponentPtr &element, QObject *notifier);
    // The panel of the type lets go of its element.
    static void release(const QString &typeName);
    static void hide();
};
