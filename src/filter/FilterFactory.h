#pragma once

#include "filter/FilterGenerator.h"

#include <QString>
#include <QStringList>

// The closed table of primitive kinds: each generator under its kind key
// ("offset") and its element name ("feOffset"). Filled on first use with the
// built-in kinds; a name read from a file only ever finds one of them. A kind
// without generator is no filter element: readers skip it with a warning and
// an evaluation that meets it gives no image. Thread-safe. The kinds'
// document and SVG forms are FilterFactoryXml's.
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
};
