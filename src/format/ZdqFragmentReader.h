#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QString>

class ElementRegistry;
class WarningCollector;

// Reads a piece of zdq text that is not a whole document (elements from the
// clipboard, the text of the object XML editor) into the elements it
// describes. A text that does not start with "<?xml" is wrapped in an XML
// declaration and a zdq root that declares the namespaces the program
// writes; the text is read with an empty context (no document base) under
// the same rules and bounds as a document.
class ZdqFragmentReader
{
public:
    ZdqFragmentReader() = delete;

    // The text the reader parses for fragment.
    static QString wrap(const QString &fragment);

    // The elements of the current page of the presentation the fragment
    // gives; an empty list when there are none or the text cannot be read
    // (then *reason says why).
    static XComponentList readFragment(const QString &fragment, QString *reason = nullptr,
                                       WarningCollector *reporter = nullptr);
    // The same over the given tables.
    static XComponentList readFragment(const QString &fragment, const ElementRegistry &registry,
                                       QString *reason = nullptr,
                                       WarningCollector *reporter = nullptr);
};
