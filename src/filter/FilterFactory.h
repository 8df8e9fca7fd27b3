#pragma once

#include "filter/FilterGenerator.h"

#include <QString>
#include <QStringList>

class ElementRegistry;
class StringTokenizer;

// The closed table of primitive kinds: each generator under its kind key
// ("offset") and its element name ("feOffset"). Filled on first use with the
// built-in kinds; a name read from a file only ever finds one of them. A kind
// without generator is no filter element: readers skip it with a warning and
// an evaluation that meets it gives no image. Thread-safe.
class FilterFactory
{
public:
    FilterFactory() = delete;

    // Enters generator under its kind key and its element name, replacing
    // what was there. For the set-up of built-in kinds and for tests.
    static void registerGenerator(const FilterGeneratorPtr &generator);

    // The generator of the primitive's kind, or null.
    static FilterGeneratorPtr getGeneratorFor(const FilterParam &primitive);
    // The generator under an element name or a kind key, or null.
    static FilterGeneratorPtr getGenerator(const QString &name);
    // True when name is an element name or a kind key of the table.
    static bool isFilterElement(const QString &name);
    // Every name of the table, element names and kind keys, sorted.
    static QStringList getNames();

    // Puts the reader's handler for filter primitive elements into registry
    // under every name of the table: the shared Jqv2FilterParser, and for
    // the compound kind the nested-filter handler under "extFeCompound".
    static void registerTagHandlers(ElementRegistry &registry);
    // Reads one "<filter" entry of an older-dialect filter block (its tag
    // already taken) into a primitive. No kind reads that dialect yet, so
    // this answers null and takes nothing; the caller skips the entry.
    static FilterParamPtr readLegacyPrimitive(StringTokenizer &tokenizer);
};
