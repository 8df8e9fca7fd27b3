#pragma once

#include "format/ReadValue.h"

#include <QString>

class ReadContext;

// Resolves the references a document makes to things outside an attribute
// value: "#id" to what the read holds under that id, and file references
// to local paths. Relative references are taken against the read's
// document base ("DOC_BASE": a folder path or a "file:" URL text);
// absolute paths and "file:" URLs are local paths as they stand.
//
// Nothing is ever fetched or read here: a local path is handed to its user
// as it is. References to the network ("http:", "https:", also against a
// network document base) stay unresolved with a warning; other schemes and
// relative references without a base stay unresolved.
class DocumentBaseResolver
{
public:
    DocumentBaseResolver() = delete;

    struct Resolution
    {
        enum Kind { Unresolved, Object, LocalPath };
        Kind kind = Unresolved;
        // What "#id" names.
        ReadValue object;
        // The local file a file reference names (without a "#" fragment).
        QString path;
    };

    static Resolution resolve(ReadContext &context, const QString &reference);

    // The local path of a file reference against base, or a null text;
    // networkRefused tells a reference that was refused for the network.
    static QString localPath(const QString &reference, const QString &base, bool *networkRefused);
};
