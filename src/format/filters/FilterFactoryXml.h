#pragma once

#include "format/filters/FilterGeneratorXml.h"

#include <QString>

class ElementRegistry;
class StringTokenizer;

// The closed table of the primitive kinds' document and SVG forms: the format
// half of FilterFactory. Each form under its kind key ("offset") and its
// element name ("feOffset"), filled on first use with the built-in kinds; a
// name read from a file only ever finds one of them. A primitive whose kind
// has no form is neither written nor read. Thread-safe.
class FilterFactoryXml
{
public:
    FilterFactoryXml() = delete;

    // Enters form under its kind key and its element name, replacing what
    // was there. For tests.
    static void registerXml(const FilterGeneratorXmlPtr &form);

    // The form of the primitive's kind, or null.
    static FilterGeneratorXmlPtr getXmlFor(const FilterParam &primitive);
    // The form under an element name or a kind key, or null.
    static FilterGeneratorXmlPtr getXml(const QString &name);

    // Puts the reader's handler for filter primitive elements into registry
    // under every name of FilterFactory's table: the shared Jqv2FilterParser,
    // and for the compound kind the nested-filter handler under
    // "extFeCompound".
    static void registerTagHandlers(ElementRegistry &registry);
    // Reads one "<filter" entry of an older-dialect filter block (its tag
    // already taken) into a primitive. No kind reads that dialect yet, so
    // this answers null and takes nothing; the caller skips the entry.
    static FilterParamPtr readLegacyPrimitive(StringTokenizer &tokenizer);
};
