#pragma once

class ElementRegistry;

// The entries of the handler framework itself in the standard tables: the
// "style" and "display" elements and the "style" attribute.
class FrameworkRegistration
{
public:
    FrameworkRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
};
