#pragma once

#include <QString>

// How an exported SVG document refers to a media file (an image element's
// file, a texture's tile): by its file URL when DocumentArchiveIO says media
// are referenced by URL, else by the name the file is stored under beside
// the document, which the image loader script sets once the viewer loads
// the element (and which a viewer without script finds all the same).
class SvgMediaReference
{
public:
    SvgMediaReference() = delete;

    // The absolute "file:" URL of a local file.
    static QString fileUrl(const QString &path);
    // The relative URL of a file stored beside the document under name.
    static QString relativeUrl(const QString &name);
    // The "onload" text that asks the loader script to show the file stored
    // under name in the image element of that id: "getData(evt, 'id','name')",
    // both texts escaped as script strings.
    static QString onloadCall(const QString &id, const QString &name);
};
