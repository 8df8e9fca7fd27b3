/*
 * Paints pages into images, writes them in the format a suffix asks for, passes presentations on
 * to SvgFileWriter and builds the HTML start page of a slide show. An image export goes from
 * exportPage through exportPageAs to a writePage method, which gets its pixels from
 * renderPagePixels by way of GuiThreadCall, converts them to a layout the format can hold and
 * commits the file last. SVG and SVGZ pages go to a detached thread instead, so their true only
 * means that the export was started. For the start page, buildSplashPage copies a template and
 * puts the output of buildSplashScript into it.
 */
#include "export/SvgWriter.h"

#include "export/BandedPagePainter.h"
#include "export/ExportFileOutput.h"
#include "export/GifWriter.h"
#include "export/GuiThreadCall.h"
#include "export/PageSvgSaveThread.h"
#include "export/PageSvgzSaveThread.h"
#include "export/ScriptString.h"
#include "export/SvgExportOptions.h"
#include "export/SvgFileWriter.h"
#include "export/TemplateSource.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/XmlSerializer.h"
#include "format/ZdqDocumentWriter.h"
#include "page/PresentationModel.h"
#include "util/MathUtil.h"
#include "util/PngEncoder.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// How far a scale may lie from 1 and still be painted without a scaling transform: 1.005 is
// painted as 1, 1.02 is scaled.
constexpr float SCALE_TOLERANCE = 0.01f;

QImage::Format formatOf(int type)
{
    switch (type) {
    case SvgWriter::TYPE_3BYTE_BGR:
        return QImage::Format_BGR888;
    case SvgWriter::TYPE_4BYTE_ABGR:
        return QImage::Format_RGBA8888;
    default:
        return QImage::Format_ARGB32;
    }
}

int scaledLength(int length, float scale)
{
    // A length of 3 at scale 0.1 is 0.3 and rounds to 0; it is raised to 1 because a QImage with a
    // zero side is a null image.
    return std::max(1, MathUtil::roundToInt(float(length) * scale));
}

const QString SEPARATOR = QStringLiteral("\n");
const QString HEAD_TAG = QStringLiteral("<head>");

// The page painted on the thread that paints it, wherever this is called.
QImage paintedPixels(SlideModel &page, float sx, float sy, bool transparent)
{
    QImage image;
    // The lambda refers to this function's locals and fills image, so the return below relies on
    // run coming back only after the painting is done.
    GuiThreadCall::run([&] { image = SvgWriter::renderPagePixels(page, sx, sy, transparent); });
    return image;
}

// The image through Qt's writer of format into path; false when it was not
// written whole (deviceFailed tells a failure of the file from one of the
// encoder).
bool writeImageFile(const QImage &image, const QString &path, const char *format, int quality, QString &reason,
                    bool &deviceFailed)
{
    deviceFailed = false;
    // Tested before the output is opened, so a failed painting never touches the file. Callers may
    // therefore pass a null image on unchecked, also after convertToFormat, which keeps it null.
    if (image.isNull()) {
        reason = QStringLiteral("the page image could not be made");
        return false;
    }
    ExportFileOutput output(path);
    if (!output.open()) {
        deviceFailed = true;
        reason = output.errorString();
        return false;
    }
    QImageWriter writer(&output.device(), format);
    // A negative quality leaves the encoder at its own default.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        // Encoders tell a refused write apart or not; the file knows why.
        const QString fileReason = output.device().errorString();
        // A Qt device without an error answers "Unknown error", so that text does not count as a
        // failure of the file. Any other text does, even where the writer itself reports a
        // different kind of error.
        deviceFailed = writer.error() == QImageWriter::DeviceError
                       || (!fileReason.isEmpty() && fileReason != QStringLiteral("Unknown error"));
        reason = deviceFailed ? ExportFileOutput::refusedWrite(path, output.device()) : writer.errorString();
        return false;
    }
    // A successful write is not enough, since the target is replaced only here. The returns above
    // leave without a commit, and so without replacing an existing file.
    if (!output.commit()) {
        deviceFailed = true;
        reason = output.errorString();
        return false;
    }
    return true;
}

// For formats whose callers need no distinction between a file failure and an encoder failure:
// both end in the same warning. The default quality of -1 keeps the encoder's own.
bool writePageImage(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    QString reason;
    bool deviceFailed = false;
    if (writeImageFile(image, path, format, quality, reason, deviceFailed))
        return true;
    qWarning().noquote() << "Writing" << path << "failed:" << reason;
    return false;
}

// A user's text inside the start page's HTML: "&", "<" and ">" as
// references, so that it shows as it stands.
QString htmlText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the source characters, so the "&" of a reference just added is not escaped
    // again: "R&D" becomes "R&amp;D". Quotes stay as they are, which suits element content but not
    // an attribute value.
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else
            escaped += c;
    }
    return escaped;
}

// ScriptString::escape, and "<!--" broken up as well: inside an HTML script
// element it would keep a later "</script>" from ending the element.
QString pageScriptString(const QString &text)
{
    // The replacement comes after the escape, so that the escape never sees the backslash added
    // here. In a script string a backslash before "!" is dropped, so the value the page reads is
    // unchanged.
    return ScriptString::escape(text).replace(QStringLiteral("<!--"), QStringLiteral("<\\!--"));
}

QString scriptVariable(const QString &name, const QString &content)
{
    // The content goes between single quotes as it stands: callers must already have escaped it.
    // Numbers passed this way become strings in the script too.
    return QStringLiteral("var ") + name + QStringLiteral("='") + content + QStringLiteral("';") + SEPARATOR;
}

QString authorsHtml(const PresentationMetaData &metadata)
{
    QString authors;
    for (const PresentationMetaData::Author &author : metadata.getAuthors()) {
        authors += QStringLiteral("<b>") + htmlText(author.name);
        // A title of blanks alone is left out together with its comma.
        if (!author.title.trimmed().isEmpty())
            authors += QStringLiteral(", <i>") + htmlText(author.title) + QStringLiteral("</i>");
        authors += QStringLiteral("</b><br>") + htmlText(author.organization) + QStringLiteral("<br><br>");
    }
    return authors;
}

} // namespace

QImage SvgWriter::renderPageImage(SlideModel &page, float sx, float sy, int type, bool transparent)
{
    const QImage::Format format = formatOf(type);
    // For a format without alpha the request for transparency is dropped and the page is painted
    // on white; transparent premultiplied pixels would otherwise turn black when converted.
    const bool hasAlpha = QImage::toPixelFormat(format).alphaUsage() == QPixelFormat::UsesAlpha;
    const QImage image = renderPagePixels(page, sx, sy, transparent && hasAlpha);
    return image.isNull() ? image : image.convertToFormat(format);
}

QImage SvgWriter::renderPagePixels(SlideModel &page, float sx, float sy, bool transparent)
{
    const QSize dimension = page.getDimension();
    QImage image(scaledLength(dimension.width(), sx), scaledLength(dimension.height(), sy),
                 QImage::Format_ARGB32_Premultiplied);
    // QImage is null when its memory could not be had; callers test for that instead of catching
    // an error.
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, so it has to be filled even when the page is to stay
    // transparent.
    image.fill(transparent ? Qt::transparent : Qt::white);
    QTransform pageToImage;
    if (std::fabs(sx - 1.0f) > SCALE_TOLERANCE || std::fabs(sy - 1.0f) > SCALE_TOLERANCE)
        pageToImage.scale(sx, sy);
    BandedPagePainter::paint(page, image, pageToImage);
    return image;
}

bool SvgWriter::writePagePng(SlideModel &page, const QString &path, float sx, float sy)
{
    // The encoder takes the premultiplied pixels apart in its one pass.
    const QImage image = paintedPixels(page, sx, sy, true);
    if (image.isNull())
        return false;
    ExportFileOutput output(path);
    // Returning here skips the commit, so a half-written PNG does not replace an existing file.
    if (!output.open() || !PngEncoder::write(&output.device(), image))
        return false;
    return output.commit();
}

bool SvgWriter::writePageJpeg(SlideModel &page, const QString &path, float sx, float sy)
{
    // Three channels: an image with alpha would give a four-channel JPEG
    // that viewers show in wrong colours.
    const QImage image = paintedPixels(page, sx, sy, false).convertToFormat(QImage::Format_RGB888);
    QString reason;
    bool deviceFailed = false;
    if (writeImageFile(image, path, "jpeg", DocumentArchiveIO::getJpegQuality(), reason, deviceFailed))
        return true;
    if (deviceFailed)
        qWarning().noquote() << QStringLiteral("IO Error: ") + reason;
    else
        qWarning().noquote() << "Writing" << path << "failed:" << reason;
    return false;
}

bool SvgWriter::writePageBmp(SlideModel &page, const QString &path, float sx, float sy)
{
    return writePageImage(paintedPixels(page, sx, sy, false).convertToFormat(QImage::Format_BGR888), path, "bmp");
}

bool SvgWriter::writePageTiff(SlideModel &page, const QString &path, float sx, float sy)
{
    // Asked before the page is painted, so that no painting is done for a file that cannot be
    // written. TIFF support comes from a Qt plug-in and may differ between installations.
    if (!QImageWriter::supportedImageFormats().contains("tiff")) {
        qWarning().noquote() << "Writing" << path
                             << "failed: this program has no TIFF writer (the Qt image format plug-ins are missing)";
        return false;
    }
    return writePageImage(paintedPixels(page, sx, sy, true).convertToFormat(QImage::Format_RGBA8888), path, "tiff");
}

// --- Presentations as SVG files ----------------------------------------------------

bool SvgWriter::writeSvgFile(MyProgressListener *listener, const QString &path, const PresentationModel &presentation)
{
    // prepare gets the format and write only its result and the listener, so the plain and the
    // compressed export differ in this one argument.
    return SvgFileWriter::write(listener, SvgFileWriter::prepare(presentation, path, PreparedSvg::Format::Plain));
}

bool SvgWriter::writeSvgFile(const QString &path, const PresentationModel &presentation)
{
    return writeSvgFile(nullptr, path, presentation);
}

bool SvgWriter::writeSvgFile(const QString &path, const SlideModelPtr &page)
{
    // A null page answers false before a presentation is built around it.
    return page && writeSvgFile(nullptr, path, PresentationModel(page));
}

bool SvgWriter::writeSvgzFile(MyProgressListener *listener, const QString &path,
                              const PresentationModel &presentation)
{
    return SvgFileWriter::write(listener,
                                SvgFileWriter::prepare(presentation, path, PreparedSvg::Format::Compressed));
}

bool SvgWriter::writeSvgzFile(const QString &path, const PresentationModel &presentation)
{
    return writeSvgzFile(nullptr, path, presentation);
}

bool SvgWriter::writeSvgzFile(const QString &path, const SlideModelPtr &page)
{
    return page && writeSvgzFile(nullptr, path, PresentationModel(page));
}

// --- The start page ----------------------------------------------------------------

QString SvgWriter::splashPathOf(const QString &svgPath)
{
    // Without a slash lastIndexOf gives -1, so the name starts at 0. "out/show.v2.svg" becomes
    // "out/show.v2_splash.htm"; in "out.d/show" the dot at 3 lies before the name at 6, so the
    // whole path is kept and "out.d/show_splash.htm" results.
    const qsizetype nameStart = svgPath.lastIndexOf(u'/') + 1;
    const qsizetype dot = svgPath.lastIndexOf(u'.');
    // As for extensions, a name's leading dot begins no suffix.
    return (dot > nameStart ? svgPath.left(dot) : svgPath) + SPLASH_SUFFIX;
}

std::optional<QString> SvgWriter::buildSplashPage(const QString &svgName, const PresentationModel &presentation)
{
    const std::optional<QStringList> lines =
        TemplateSource::readLines(TemplateSource::locate(SPLASH_TEMPLATE, SPLASH_TEMPLATE, SPLASH_RESOURCE));
    if (!lines)
        return std::nullopt;
    // A presentation without metadata gets an empty one, so the script still defines every
    // variable the page reads.
    const PresentationMetaData metadata =
        presentation.getMetaData() ? *presentation.getMetaData() : PresentationMetaData();
    QString page;
    bool inserted = false;
    for (const QString &line : *lines) {
        // The search is exact: a template has to spell the tag in lower case and without
        // attributes. With no match the lines are copied as they are and no script is inserted;
        // after the first match later ones are plain text.
        const qsizetype head = inserted ? -1 : line.indexOf(HEAD_TAG);
        if (head < 0) {
            page += line + SEPARATOR;
            continue;
        }
        inserted = true;
        page += line.left(head) + HEAD_TAG + SEPARATOR;
        page += QStringLiteral("<META NAME=\"Generator\" CONTENT=\"") + ZdqDocumentWriter::generatorName()
                + QStringLiteral("\" >") + SEPARATOR;
        page += buildSplashScript(svgName, metadata, presentation.getMaxPageSize()) + SEPARATOR;
        // What followed "<head>" keeps a line of its own.
        const QString rest = line.mid(head + HEAD_TAG.size());
        if (!rest.isEmpty())
            page += rest + SEPARATOR;
    }
    return page;
}

QString SvgWriter::buildSplashScript(const QString &svgName, const PresentationMetaData &metadata, const QSize &size)
{
    QString script = QStringLiteral("<script language=\"JavaScript\">") + SEPARATOR;
    // Widened to 64 bits before adding 1, so the largest int cannot overflow. A width of 800 is
    // written as '801'.
    script += scriptVariable(QStringLiteral("SLIDESHOW_MAX_WIDTH"), XmlSerializer::integerText(qint64(size.width()) + 1));
    script +=
        scriptVariable(QStringLiteral("SLIDESHOW_MAX_HEIGHT"), XmlSerializer::integerText(qint64(size.height()) + 1));
    // A file name, used as an address: escaped as it stands, its quotes kept.
    script += scriptVariable(QStringLiteral("SLIDESHOW_FILE"), pageScriptString(svgName));
    // htmlText has to run before escapeForScript: the other way round, the "<br>" put in for a
    // line feed would be escaped and show as text.
    script += scriptVariable(QStringLiteral("SLIDESHOW_TITLE"), escapeForScript(htmlText(metadata.getTitle())));
    const QString abstract = metadata.getAbstractText();
    // An empty abstract gives an empty value, without the "Abstract" heading.
    script += scriptVariable(QStringLiteral("DOC_ABSTRACT"),
                             escapeForScript(abstract.isEmpty()
                                                 ? QString()
                                                 : QStringLiteral("<i>Abstract</i>. ") + htmlText(abstract)));
    // Written by hand because scriptVariable would quote the value, and in JavaScript the string
    // 'false' counts as true.
    if (SvgExportOptions::isFixedSize())
        script += QStringLiteral("var ENABLE_FULLSCREEN_MODE=false;") + SEPARATOR;
    else
        script += QStringLiteral("var ENABLE_FULLSCREEN_MODE=true;");
    script += SEPARATOR;
    script += scriptVariable(QStringLiteral("AUTHORS"), escapeForScript(authorsHtml(metadata)));
    script += QStringLiteral("</script>");
    return script;
}

QString SvgWriter::escapeForScript(const QString &text)
{
    if (text.isNull())
        return QStringLiteral("");
    QString replaced = text;
    // The value stands between single quotes in the script, so those in the text become double
    // ones. "It's" shows as "It"s"; the script escape comes last and sees the final text.
    replaced.replace(u'\'', u'"');
    replaced.replace(u'\n', QStringLiteral("<br>"));
    return pageScriptString(replaced);
}

// --- Pages as files ------------------------------------------------------------------

bool SvgWriter::exportPage(const SlideModelPtr &page, const QString &path, float sx, float sy)
{
    const QString suffix = DocumentArchiveIO::getExtension(path);
    if (!page || suffix.isNull())
        return false;
    return exportPageAs(page, suffix, path, sx, sy);
}

bool SvgWriter::exportPageAs(const SlideModelPtr &page, const QString &suffix, const QString &path, float sx,
                             float sy)
{
    // Tested again because this method is public and can be called without exportPage.
    if (!page)
        return false;
    const QString kind = suffix.toLower();
    if (kind == u"svg") {
        // The scales are not used for SVG, since no pixels are made.
        SvgSaveThread::startDetached(std::make_shared<PageSvgSaveThread>(path, page));
        return true;
    }
    if (kind == u"svgz") {
        SvgSaveThread::startDetached(std::make_shared<PageSvgzSaveThread>(path, page));
        return true;
    }
    if (kind == u"jpg" || kind == u"jpeg")
        return writePageJpeg(*page, path, sx, sy);
    if (kind == u"tiff" || kind == u"tif")
        return writePageTiff(*page, path, sx, sy);
    if (kind == u"bmp")
        return writePageBmp(*page, path, sx, sy);
    if (kind == u"png")
        return writePagePng(*page, path, sx, sy);
    if (kind == u"gif") {
        // GifWriter tells of a failure by an exception where the other writers answer false;
        // catching it here keeps to a plain true or false for callers.
        try {
            GifWriter writer(false);
            writer.writePage(!page->isAntialiased(), sy, sx, path, *page);
            return true;
        } catch (const std::exception &error) {
            qWarning().noquote() << "Writing" << path << "failed:" << QString::fromUtf8(error.what());
            return false;
        }
    }
    // An unknown suffix ends here before a page is painted or a file opened.
    return false;
}
