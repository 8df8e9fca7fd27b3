#pragma once

class DefinitionWriters;
class ElementRegistry;

// The filters of the document format in the standard tables: the "filter"
// and "appendFilter" handlers, the primitive elements of FilterFactory, and
// the filter definition writer.
class FilterFormatRegistration
{
public:
    FilterFormatRegistration() = delete;
    static void registerEntries(ElementRegistry &registry);
    static void registerWriters(DefinitionWriters &writers);
};
