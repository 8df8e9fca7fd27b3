#pragma once

#include <QString>

// Transforms an XML file with an XSL style sheet into an output file
// (libxslt, with the EXSLT extensions). The style sheet is the user's
// choice, so it runs confined: it may not write files, create folders or
// touch the network (xsl:document and exsl:document writes fail the
// transform), and the XML input, the style sheet, its imports and includes
// and every document() load without network access, external DTDs or
// external entities. The output is written through QSaveFile only when the
// transform succeeded: a failed one leaves an existing file as it was.
// Calls are serialised; any thread.
class XslTransformer
{
public:
    XslTransformer() = delete;

    // A null text on success; otherwise the failure a user can read, with
    // the messages of the XML parser and of the transformer collected
    // during the call.
    static QString transform(const QString &xmlFile, const QString &styleSheet, const QString &output);
};
