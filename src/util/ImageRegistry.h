#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

#include <memory>

// The image side of the shared graphic helpers: the process-wide loader and
// cache of decoded images, the relocation of references whose file moved,
// and the substitution of one image for another that lets every element
// showing an image show an edited copy instead ("synchronise copies").
//
// Images are immutable handles (std::shared_ptr<const QImage>): identity is
// the pointer, never a pixel compare. A local file is decoded at most once
// per cleaned absolute path while its image lives: the cache keeps a weak
// view of each image and hands the strong reference to the cache budget, so
// an image nobody shows goes once the budget needs the room, and an image an
// element still holds is found again without decoding.
//
// Every operation is locked: reading threads load images while the GUI
// thread paints. Nothing is fetched from the network: "http:", "https:",
// "data:" and other non-file URLs name no local file and load nothing.
class ImageRegistry
{
public:
    using ImageHandle = std::shared_ptr<const QImage>;

    ImageRegistry() = delete;

    // The cleaned absolute path of the local file a reference names (a
    // "file:" URL gives its path); empty for an empty or non-file reference.
    static QString localPath(const QString &reference);
    // The file name of a reference: the text after the last "/" or "\".
    static QString bareName(const QString &reference);

    // The image of reference: the cached one, else the file decoded (see
    // ImageDecoder) and cached. Null when the reference names no local file
    // or the file does not decode; a file that exists but does not decode is
    // warned about once until it changes.
    static ImageHandle load(const QString &reference);

    // The file of the reference's name in documentFolder (the caller's
    // current document folder), when it is a regular file other than the one
    // the reference names; empty otherwise (and for non-file references or
    // an empty folder).
    static QString relocate(const QString &reference, const QString &documentFolder);

    // The image the cache maps reference to, without decoding; null when none.
    static ImageHandle lookup(const QString &reference);
    // True when the cache maps reference to image.
    static bool holds(const QString &reference, const ImageHandle &image);
    // The path the cache maps to image; empty when none.
    static QString fileOf(const ImageHandle &image);
    // Maps reference's path to image (the file now holds these pixels); a
    // null image forgets the path.
    static void enter(const QString &reference, const ImageHandle &image);
    // The cache forgets reference's path; the next load decodes the file.
    static void forget(const QString &reference);

    // The substitution map: image stands for replacement when painted and
    // read (weak keys: an entry goes with the last holder of its key). A
    // null replacement, or image itself, makes image stand for itself.
    static void substitute(const ImageHandle &image, const ImageHandle &replacement);
    // The image shown for image: its substitutions followed (a cycle stops
    // where it closes); image itself when none applies.
    static ImageHandle resolve(const ImageHandle &image);

    // The bytes an image costs the cache budget.
    static qint64 costOf(const QImage &image);
};
