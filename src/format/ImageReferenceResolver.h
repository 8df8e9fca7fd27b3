#pragma once

#include <QString>

class ReadContext;

// Turns the reference of an image or texture element into the path of a
// local file. A data URI is decoded into a private temporary file; a
// "file:" URL names its local file; a relative path is taken against the
// document base (a local one only). Network references ("http:",
// "https:" and every other scheme) are never fetched and stay unresolved,
// as does a path that names no regular file.
class ImageReferenceResolver
{
public:
    ImageReferenceResolver() = delete;

    // The local file path, or a null text.
    static QString resolve(ReadContext &context, const QString &reference);
    // The cleaned absolute path of the local file the reference names,
    // whether that file exists or not; a null text for a data URI, a
    // network reference, or a relative one without a local document base.
    static QString localTarget(ReadContext &context, const QString &reference);
    // Whether the text is a data URI.
    static bool isDataUri(const QString &reference);
};
