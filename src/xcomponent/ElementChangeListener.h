#pragma once

class XComponent;

// Told when an element's content changes in a way its own setters do not
// announce (an image gets new pixels, a text lays itself out anew), so that
// holders of derived data (pattern paints, previews) can rebuild it.
// Elements hold their listeners weakly: a listener lives as long as its
// owner keeps the std::shared_ptr to it.
class ElementChangeListener
{
public:
    virtual ~ElementChangeListener() = default;
    virtual void elementChanged(XComponent &element) = 0;
};
