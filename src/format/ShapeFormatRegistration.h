#pragma once

class DefinitionWriters;
class ElementRegistry;

// The entries of shapes, compound outlines and line styles in the standard
// tables: the "d" and "points" values, the path and shape elements of both
// vocabularies, the eight "append" children, the "basicLineStyle"
// definition and the reader of the stroke attributes; and the writer of
// line-style definitions.
class ShapeFormatRegistration
{
public:
    ShapeFormatRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
    static void registerWriters(DefinitionWriters &writers);
};
