#pragma once

#include <QString>

// The namespaces of the documents the program reads and writes. The zdq
// namespace is the program's own; reader and writer use this one value.
class DocumentNamespaces
{
public:
    DocumentNamespaces() = delete;

    static inline const QString ZDQ = QStringLiteral("urn:stellarc:zdq");
    static inline const QString SVG = QStringLiteral("http://www.w3.org/2000/svg");
    static inline const QString XLINK = QStringLiteral("http://www.w3.org/1999/xlink");
    // The namespace of the prefix "a" in clipboard fragments.
    static inline const QString EXTENSIONS = QStringLiteral("urn:stellarc:zdq:extensions");
};
