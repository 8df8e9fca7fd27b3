#pragma once

class ElementRegistry;

// The value parsers of the common attributes and the value syntax in the
// standard tables (lengths, numbers, flags, transforms, hints, edit
// control, embedded data, the filter reference), and the "xstyle" element.
class CommonAttributeRegistration
{
public:
    CommonAttributeRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
};
