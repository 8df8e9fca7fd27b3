#pragma once

class ElementRegistry;

// The entries of shapes, compound outlines and line styles in the standard
// tables: the "d" and "points" values, the eight "append" children and the
// "basicLineStyle" definition.
class ShapeFormatRegistration
{
public:
    ShapeFormatRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
};
