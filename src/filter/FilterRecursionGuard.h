#pragma once

class XComponent;

// The elements whose rendering is under way on the calling thread, for the
// primitives that paint other elements (an image primitive paints its
// element with the element's own filter, which may show the first element
// again, also through elements that only a definition holds). An element
// is entered while its filter is evaluated; a primitive asks isActive
// before it paints an element and holds a Scope while it does. An element
// that is already being painted or filtered gives a transparent image
// instead of painting itself without end.
//
// Each thread has its own set: an export worker and the GUI thread evaluate
// at once without seeing each other's elements.
class FilterRecursionGuard
{
public:
    FilterRecursionGuard() = delete;

    static bool isActive(const XComponent *element);

    // Enters element for the life of the scope (when it was not in already).
    class Scope
    {
    public:
        explicit Scope(const XComponent *element);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const XComponent *m_element;
        bool m_entered;
    };
};
