/*
 * Exports a slide show in two stages: the page images first, then two HTML pages that refer to
 * them. run calls exportSlideShow and turns whatever it throws into a final progress report. For
 * each HTML page, buildHtml copies the template and inserts the text of buildScript, which in turn
 * collects the image maps from buildMap. User text passes through htmlText, scriptText or both,
 * depending on whether it ends up in an attribute, a script string or a script string shown as
 * HTML. The script and the maps read the presentation and scale held by the writer, so these must
 * match what exportSlideShow is given.
 */
#include "export/DhtmlWriter.h"

#include "export/GuiThreadCall.h"
#include "export/SvgWriter.h"
#include "export/TemplateSource.h"
#include "fileIO/MyProgressListener.h"
#include "format/ZdqDocumentWriter.h"
#include "page/PresentationMetaData.h"
#include "page/SlideModel.h"
#include "page/TransitionCatalog.h"
#include "util/GraphicUtilities.h"
#include "util/MathUtil.h"
#include "util/NumberText.h"
#include "util/StellarcException.h"
#include "xcomponent/XComponent.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <exception>

namespace {

const QString SEPARATOR = QStringLiteral("\n");
const QString HEAD_TAG = QStringLiteral("<head>");
const QString LIST_SEPARATOR = QStringLiteral(", ");
constexpr float KNOWN_DURATION_LIMIT = 0.0001f;
constexpr float KNOWN_DEFAULT_DURATION = 2.0f;

// A user's text as HTML that shows it as it stands; with quotes, for the
// inside of an attribute.
QString htmlText(const QString &text, bool quotes)
{
    QString escaped;
    escaped.reserve(text.size());
    // A single pass over the source, so the ampersands of inserted entities are not escaped again.
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else if (quotes && c == u'\'')
            escaped += QStringLiteral("&#39;");
        else if (quotes && c == u'"')
            escaped += QStringLiteral("&quot;");
        else
            escaped += c;
    }
    return escaped;
}

// text as the content of a script string in quote: backslashes and that
// quote behind a backslash, line ends and the line and paragraph separators
// as escapes, "</" as "<\/" so that it cannot end the script element.
QString scriptText(const QString &text, QChar quote)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == quote)
            escaped += u'\\' + QString(c);
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == QChar(0x2028))
            escaped += QStringLiteral("\\u2028");
        else if (c == QChar(0x2029))
            escaped += QStringLiteral("\\u2029");
        else if (c == u'/' && i > 0 && text.at(i - 1) == u'<')
            escaped += QStringLiteral("\\/");
        else
            escaped += c;
    }
    return escaped;
}

// True for the links an area may follow: http, https and mailto addresses,
// relative ones and fragments. What a browser ignores in a scheme (controls
// and blanks) is ignored here too.
bool isSafeLink(const QString &link)
{
    QString bare;
    for (const QChar c : link) {
        if (c.unicode() > 0x20 && c.unicode() != 0x7F)
            bare += c;
    }
    // Without a colon there is no scheme, so the link is relative or a fragment.
    const qsizetype colon = bare.indexOf(u':');
    if (colon < 0)
        return true;
    const qsizetype delimiter = [&] {
        qsizetype first = bare.size();
        for (const QChar d : {u'/', u'?', u'#'}) {
            const qsizetype at = bare.indexOf(d);
            if (at >= 0 && at < first)
                first = at;
        }
        return first;
    }();
    // A colon after the first slash, question mark or hash belongs to the path, query or fragment:
    // in "page?x=a:b" the delimiter is at 4 and the colon at 8, so the link counts as relative.
    if (delimiter < colon)
        return true;
    const QString scheme = bare.left(colon).toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString floatText(float value)
{
    return NumberText::toString(value);
}

QString listText(const QStringList &items)
{
    return items.join(LIST_SEPARATOR) + u' ';
}

QString failureText(std::exception_ptr error)
{
    // Rethrowing lets the handlers sort the error by type. The bad_alloc handler must stand before
    // the one for std::exception, its base class, or its own text would never be used.
    try {
        std::rethrow_exception(error);
    } catch (const StellarcException &failure) {
        return failure.message();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Not enough memory to write the slide show.");
    } catch (const std::exception &failure) {
        return QString::fromLocal8Bit(failure.what());
    } catch (...) {
        return QStringLiteral("The slide show could not be written.");
    }
}

// The text into path in UTF-8, replacing the file only when written whole.
bool writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // Returning before commit discards the temporary file, so an existing file at the path keeps
    // its content.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

DhtmlWriter::DhtmlWriter(const PresentationModelPtr &presentation, const QString &file, const QString &ext,
                         float scale)
    : m_presentation(presentation), m_file(file), m_ext(ext), m_scale(scale)
{
}

void DhtmlWriter::fireProgress(int percent, const ProgressMessage &message)
{
    if (MyProgressListener *listener = progressListener())
        listener->progressChanged(message, percent);
}

void DhtmlWriter::run()
{
    // No exception leaves run: a failure becomes the message of the closing report of 100.
    try {
        if (m_presentation)
            exportSlideShow(m_scale, m_ext, m_file, *m_presentation);
        else
            fireProgress(100);
    } catch (...) {
        const QString reason = failureText(std::current_exception());
        qWarning().noquote() << "Slide show export failed:" << reason;
        fireProgress(100, ProgressMessage::failure(reason));
    }
    // Released after success and failure alike. The listener goes last because the reports above
    // still need it.
    m_presentation.reset();
    m_file.clear();
    setProgressListener(nullptr);
}

void DhtmlWriter::exportSlideShow(float scale, const QString &ext, const QString &file,
                                  PresentationModel &presentation)
{
    const QFileInfo info(file);
    const QString name = info.fileName();
    // Only the last extension is cut: "show.v2.html" gives the base "show.v2" and images named
    // "show.v2_1" and so on.
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot >= 0 ? name.left(dot) : name;
    const QDir folder = info.absoluteDir();
    const SlideModelList &pages = presentation.getPages();
    const qsizetype count = pages.size();
    for (qsizetype n = 1; n <= count; ++n) {
        // The last page ends at 95, whatever the number of pages; 100 is reported only after the
        // HTML files are written.
        const float x = float(n) * 100.0f / float(count) - 5.0f;
        fireProgress(MathUtil::toInt(double(x)) / 2);
        const QString image = folder.filePath(base + u'_' + QString::number(n) + u'.' + ext);
        // The first page that fails ends the export before any HTML is written; images already
        // written stay in the folder.
        if (!SvgWriter::exportPage(pages.at(n - 1), image, scale, scale))
            throw StellarcException(QStringLiteral("Failed to export page %1. Aborted.").arg(n));
        fireProgress(MathUtil::roundToInt(x));
    }

    // The outlines are the live elements': read on the thread that paints.
    const QString folderName = folder.dirName();
    // The two pages differ only in their image paths: for talk/B.html the inner page names B_1.e,
    // and the outer one, a folder higher, names talk/B_1.e.
    std::optional<QString> inner;
    std::optional<QString> outer;
    GuiThreadCall::run([&] {
        inner = buildHtml(ext, base);
        outer = buildHtml(ext, folderName + u'/' + base);
    });
    QStringList failed;
    const QString innerPath = folder.filePath(base + QStringLiteral(".html"));
    if (inner && !writeText(innerPath, *inner))
        failed << innerPath;
    QDir parent = folder;
    if (inner || outer) {
        // cdUp fails when there is no folder above; the empty path then counts as a failed write
        // and is reported by the bare file name.
        const QString outerPath = parent.cdUp() ? parent.filePath(base + QStringLiteral(".html")) : QString();
        if (outer && (outerPath.isEmpty() || !writeText(outerPath, *outer)))
            failed << (outerPath.isEmpty() ? base + QStringLiteral(".html") : outerPath);
    }
    // Checked only after both writes were tried, so one failure does not stop the other file and
    // the message can name both.
    if (!failed.isEmpty())
        throw StellarcException(QStringLiteral("Failed to write %1.").arg(QDir::toNativeSeparators(failed.join(
                                    QStringLiteral(" and ")))));
    fireProgress(100);
}

std::optional<QString> DhtmlWriter::buildHtml(const QString &ext, const QString &prefix) const
{
    const std::optional<QStringList> lines =
        TemplateSource::readLines(TemplateSource::locate(TEMPLATE_NAME, TEMPLATE_NAME, TEMPLATE_RESOURCE));
    if (!lines)
        return std::nullopt;
    QString html;
    bool inserted = false;
    for (const QString &line : *lines) {
        // Once the script is inserted the search stops, so a later head tag is copied like
        // ordinary text. The search is case-sensitive.
        const qsizetype head = inserted ? -1 : line.indexOf(HEAD_TAG);
        if (head < 0) {
            html += line + SEPARATOR;
            continue;
        }
        inserted = true;
        // The line is split at the tag: what stands before it and the tag itself come first, then
        // the META element and the script, then the rest of the line.
        html += line.left(head) + HEAD_TAG + SEPARATOR;
        html += QStringLiteral("<META NAME=\"Generator\" CONTENT=\"") + ZdqDocumentWriter::generatorName()
                + QStringLiteral("\" >") + SEPARATOR;
        html += buildScript(ext, prefix) + SEPARATOR;
        html += line.mid(head + HEAD_TAG.size()) + SEPARATOR;
    }
    return html;
}

QString DhtmlWriter::buildScript(const QString &ext, const QString &prefix) const
{
    // Needs a presentation, so it must run before run() releases it.
    const PresentationModel &presentation = *m_presentation;
    const QSize size = presentation.getMaxPageSize();
    const PresentationMetaDataPtr &metadata = presentation.getMetaData();
    QString script = QStringLiteral("<script language=\"JavaScript\">") + SEPARATOR;
    // Widened to 64 bits before adding 1, so the largest int cannot overflow.
    script += QStringLiteral("var SLIDESHOW_MAX_WIDTH='%1';").arg(qint64(size.width()) + 1) + SEPARATOR;
    script += QStringLiteral("var SLIDESHOW_MAX_HEIGHT='%1';").arg(qint64(size.height()) + 1) + SEPARATOR;
    script += QStringLiteral("var SLIDESHOW_TITLE='") + escapeTitle(metadata ? metadata->getTitle() : QString())
              + QStringLiteral("';") + SEPARATOR;
    script += QStringLiteral("\tvar loopLimit=%1;").arg(presentation.getSlideshowRepeatLimit()) + SEPARATOR;

    QStringList pages;
    QStringList pageDurs;
    QStringList transitionDurs;
    QStringList transitions;
    QStringList pageMaps;
    QString maps;
    // Counts from 0 and names the maps, while image names count from 1: the first page has image
    // "_1" and map "page0map".
    int j = 0;
    // Each page adds exactly one entry to each of the five lists, with placeholders where it has
    // nothing, so the same position in every list means the same page.
    for (const SlideModelPtr &page : presentation.getPages()) {
        const QString image = prefix + u'_' + QString::number(j + 1) + u'.' + ext;
        pages << u'"' + scriptText(image, u'"') + u'"';
        // A page that does not advance by itself gets the duration 0.
        pageDurs << (page->isAutoplay() ? floatText(page->getPageDuration()) : QStringLiteral("0"));
        const TransitionCatalogPtr &transition = page->getTransition();
        if (!transition) {
            transitionDurs << QStringLiteral("0");
            transitions << QStringLiteral("-1");
        } else {
            float duration = transition->getDuration();
            // A duration of practically zero is replaced when the transition has a DHTML
            // counterpart: 0 becomes 2, while 0.5 stays.
            if (transition->hasDhtmlTransition() && duration <= KNOWN_DURATION_LIMIT)
                duration = KNOWN_DEFAULT_DURATION;
            transitionDurs << floatText(duration);
            transitions << QString::number(transition->getDhtmlIndex());
        }
        const QString map = buildMap(*page, j);
        pageMaps << (map.isEmpty() ? QStringLiteral("\"\"") : QStringLiteral("\"#page%1map\"").arg(j));
        maps += map;
        ++j;
    }
    script += QStringLiteral("\tvar pages=[") + listText(pages) + QStringLiteral("];") + SEPARATOR;
    script += QStringLiteral("\tvar pageDurs=[") + listText(pageDurs) + QStringLiteral("];") + SEPARATOR;
    script += QStringLiteral("\tvar transitionDurs=[") + listText(transitionDurs) + QStringLiteral("];") + SEPARATOR;
    script += QStringLiteral("\tvar transitions=[") + listText(transitions) + QStringLiteral("];") + SEPARATOR;
    script += QStringLiteral("\tvar pageMaps=[") + listText(pageMaps) + QStringLiteral("];") + SEPARATOR;
    script += QStringLiteral("</script>") + SEPARATOR;
    // The maps are HTML elements, so they follow the closed script block.
    return script + maps;
}

QString DhtmlWriter::buildMap(const SlideModel &page, int j) const
{
    QString map;
    for (const XComponentPtr &element : page.getElements()) {
        const QString &link = element->getLink();
        const QString &tooltip = element->getTooltip();
        if (link.isEmpty() && tooltip.isEmpty())
            continue;
        // The map is opened at the first element that needs an area, so a page without any returns
        // an empty string, which buildScript takes as "no map".
        if (map.isEmpty())
            map = QStringLiteral("<map name='page%1map' >").arg(j);
        QList<QPointF> points;
        GraphicUtilities::collectPathPoints(&points, element->getTransformedShape());
        QStringList coords;
        for (const QPointF &point : points) {
            // Page coordinates are scaled like the exported images so that the areas lie over the
            // drawn elements: the point (10.4, 5) at scale 2 gives 21,10.
            coords << QString::number(MathUtil::roundToLong(point.x() * double(m_scale)));
            coords << QString::number(MathUtil::roundToLong(point.y() * double(m_scale)));
        }
        map += QStringLiteral("<area shape='polygon' coords='") + coords.join(u',') + QStringLiteral("' ");
        // A link that isSafeLink refuses loses only its href; the area and its description remain.
        if (!link.isEmpty() && isSafeLink(link))
            map += QStringLiteral("href='") + htmlText(link, true) + QStringLiteral("' ");
        // Without a tooltip the link itself serves as the description.
        map += QStringLiteral("alt='") + htmlText(tooltip.isEmpty() ? link : tooltip, true) + QStringLiteral("' > ")
               + SEPARATOR;
    }
    if (!map.isEmpty())
        map += QStringLiteral("</map>") + SEPARATOR;
    return map;
}

QString DhtmlWriter::escapeTitle(const QString &title)
{
    if (title.isEmpty())
        return QStringLiteral("");
    // HTML escaping comes first, or it would also escape the line break tags added below. Quotes
    // can stay plain because the title is used as element content, not inside an attribute.
    QString text = htmlText(title, false);
    // Apostrophes become double quotes, so "It's" reads It"s, and none is left to end the
    // single-quoted script string.
    text.replace(u'\'', u'"');
    // Done before scriptText, which would otherwise turn the line ends into script escapes that
    // HTML shows as mere blanks.
    text.replace(u'\n', QStringLiteral("<br>"));
    return scriptText(text, u'\'');
}
