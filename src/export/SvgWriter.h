#pragma once

#include "page/SlideModel.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class MyProgressListener;
class PresentationMetaData;
class PresentationModel;

// The SVG export's files and the page images: a presentation as one SVG
// document (plain, or compressed with its media embedded), the HTML start
// page of a slide show, and single pages as SVG, SVGZ, PNG, JPEG, BMP, TIFF
// or GIF files.
//
// Everything that paints or serialises the live pages runs on the GUI
// thread (through GuiThreadCall when called from a worker); the bytes are
// written on the caller's thread. Every file replaces its target only when
// it was written whole. Messages go to StatusMessageSink.
class SvgWriter
{
public:
    SvgWriter() = delete;

    // The image types of renderPageImage.
    static constexpr int TYPE_INT_ARGB = 2;  // 32-bit ARGB
    static constexpr int TYPE_3BYTE_BGR = 5; // 24-bit BGR
    static constexpr int TYPE_4BYTE_ABGR = 6; // 32-bit, alpha in its own byte

    // The start page's template: its name in the per-user and the
    // application's template folders, and the one stored in the program.
    static inline const QString SPLASH_TEMPLATE = QStringLiteral("htmlSplashForSvg.htm");
    static inline const QString SPLASH_RESOURCE = QStringLiteral(":/script/htmlSplashForSvg.tpl");
    // What the start page's name puts after the slide show's name.
    static inline const QString SPLASH_SUFFIX = QStringLiteral("_splash.htm");

    // --- Presentations as SVG files ------------------------------------------

    // The presentation as a plain SVG file; its media are copied into the
    // document folder. Shows "File successfully created in " + the path
    // (its last 80 characters after "..." when longer than 79) or "Saving
    // error: " + the reason, and reports (none, 100), or (the failure, 100),
    // to the listener when one is given. The file is replaced only when it
    // was written whole.
    static bool writeSvgFile(MyProgressListener *listener, const QString &path, const PresentationModel &presentation);
    static bool writeSvgFile(const QString &path, const PresentationModel &presentation);
    // The page alone, as a presentation of its own.
    static bool writeSvgFile(const QString &path, const SlideModelPtr &page);

    // The presentation as a gzip-compressed SVG file whose media are
    // embedded in a "defs" at the end of the document. Shows "Saving in
    // progress...", then the success or failure message as above; reports
    // (none, 100) to the listener either way.
    static bool writeSvgzFile(MyProgressListener *listener, const QString &path,
                              const PresentationModel &presentation);
    static bool writeSvgzFile(const QString &path, const PresentationModel &presentation);
    static bool writeSvgzFile(const QString &path, const SlideModelPtr &page);

    // --- The start page ----------------------------------------------------------

    // The start page's path for a slide show: the path up to the last dot of
    // its file name (the whole path when there is none, or only a leading
    // one), then "_splash.htm".
    static QString splashPathOf(const QString &svgPath);
    // The start page of the slide show svgName (a bare file name): the first
    // template that exists (~/.stellarc/template/htmlSplashForSvg.htm, the
    // application home's template/htmlSplashForSvg.htm, the stored one), its
    // lines each ended by "\n", with the generator's META element and
    // buildSplashScript put right after the first "<head>". None when the
    // template cannot be read.
    static std::optional<QString> buildSplashPage(const QString &svgName, const PresentationModel &presentation);
    // The script that tells the start page about the show: its size (size
    // + 1 each way), file, title, abstract, whether it may go full screen
    // (not with the fixed size of SvgExportOptions) and authors. The title,
    // abstract and authors are HTML with their own texts escaped; every
    // value is a safe script string.
    static QString buildSplashScript(const QString &svgName, const PresentationMetaData &metadata, const QSize &size);
    // text as the content of a script string that the page uses as HTML:
    // "'" as '"', line feeds as "<br>", then escaped (ScriptString). A null
    // text gives the empty text.
    static QString escapeForScript(const QString &text);

    // --- Pages as files ------------------------------------------------------------

    // The page into the file at path, of the kind its extension names (lower
    // case, of the file name; see exportPageAs). False without a page or an
    // extension.
    static bool exportPage(const SlideModelPtr &page, const QString &path, float sx, float sy);
    // By suffix, in any case: "svg" and "svgz" start the export on a thread
    // of their own and answer true at once (the export shows its own
    // message); "jpg"/"jpeg", "tif"/"tiff", "bmp", "png" and "gif" write the
    // page image and answer whether it was written; other suffixes false.
    static bool exportPageAs(const SlideModelPtr &page, const QString &suffix, const QString &path, float sx,
                             float sy);

    // The page painted at the scales (sx, sy) into an image of
    // floor(width × sx + 0.5) by floor(height × sy + 0.5) pixels (at least
    // one each), with antialiasing and smooth image scaling; white under the
    // page unless transparent. Painting updates the elements' caches: call
    // it on the thread that paints the page. A type other than the three
    // above is taken as TYPE_INT_ARGB.
    static QImage renderPageImage(SlideModel &page, float sx, float sy, int type, bool transparent);
    // The same in the format the painter composes in
    // (Format_ARGB32_Premultiplied), for callers that convert once
    // themselves or need no other format.
    static QImage renderPagePixels(SlideModel &page, float sx, float sy, bool transparent);

    // The page image writers; each paints the page on the GUI thread and
    // answers whether the whole file was written.
    // PNG: transparent, with its alpha.
    static bool writePagePng(SlideModel &page, const QString &path, float sx, float sy);
    // JPEG: on white, three channels, at DocumentArchiveIO's JPEG quality; a
    // failure of the file prints "IO Error: " + its reason.
    static bool writePageJpeg(SlideModel &page, const QString &path, float sx, float sy);
    // BMP: 24 bits on white.
    static bool writePageBmp(SlideModel &page, const QString &path, float sx, float sy);
    // TIFF: transparent, with its alpha; false with a warning where the
    // program has no TIFF writer.
    static bool writePageTiff(SlideModel &page, const QString &path, float sx, float sy);
};
