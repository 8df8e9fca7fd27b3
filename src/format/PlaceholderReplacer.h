#pragma once

#include "xcomponent/XComponentPtr.h"

class ReadContext;
class XComponent;

// Takes the element placeholders (DelayedObject) out of element lists once
// the references have been resolved: a resolved one is replaced at its index
// by its copy, an unresolved one is removed. Groups are entered, also those
// that a replacement brings in.
class PlaceholderReplacer
{
public:
    PlaceholderReplacer() = delete;

    // Handles every placeholder in list and in the groups inside it.
    // Answers the number of placeholders met.
    static int replacePlaceholders(XComponentList &list);
    // The same for the members of element, when it has any.
    static int replaceInMembers(XComponent &element);
    // Resolves every placeholder among the members of element and inside
    // its groups (one already being resolved is left as it is).
    static void resolveInMembers(XComponent &element, ReadContext &context);
};
