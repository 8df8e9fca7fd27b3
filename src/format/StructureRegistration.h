#pragma once

class DefineWriter;
class DefinitionWriters;
class ElementRegistry;

// The entries of the document structure in the standard tables: the root
// handlers "zdq" and "svg"; pages, templates, background themes, the
// presentation settings, transitions and metadata; groups, links,
// definitions, references to elements, clip paths and text content; and the
// value parsers of references, guides and view boxes.
class StructureRegistration
{
public:
    StructureRegistration() = delete;

    static void registerEntries(ElementRegistry &registry);
    // The writer of groups ("Group").
    static void registerElementWriters(DefineWriter &writers);
    // The writer of clip path definitions.
    static void registerWriters(DefinitionWriters &writers);
};
