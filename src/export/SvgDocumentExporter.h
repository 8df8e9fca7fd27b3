#pragma once

#include "page/PresentationModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QHash>
#include <QString>

#include <memory>

class PageBackground;
class QIODevice;
class SlideModel;
class WrittenMap;
class XmlSerializer;

// Writes a presentation as one SVG document: every page a nested "svg" of
// its own inside the root, all hidden but the first, so that the slide-show
// scripts can switch between them. A page carries its clip path, its
// background colour and theme, its elements (SvgElementWriterRegistry), the
// tooltips of its elements and its border; own-namespace attributes ("zdq")
// mark what each group is and carry the page properties the scripts and a
// later reader need.
//
// Used once: writeDocument, then flush and/or finish. The exporter reads the
// live elements and their caches, as painting does: run it on the thread
// that paints them (or on a deep copy), and hand the bytes to a worker.
//
// Failures (the output refused bytes, a page or an element missing from
// its list) end writeDocument with a DocumentWriteException.
class SvgDocumentExporter
{
public:
    // The option of the written map set once the tooltips' style sheet is
    // written.
    static inline const QString TOOLTIP_STYLE_KEY = QStringLiteral("_reserve_prsn_tooltip_serialized");
    // The style sheet of the tooltips.
    static inline const QString TOOLTIP_STYLE = QStringLiteral(
        " rect.tooltip{fill:wheat;stroke:gray;fill-opacity:0.75;}  text.tooltip{fill:blue;stroke:none;} ");
    // What the root does on a key press: Escape closes the viewer's window.
    static inline const QString ESCAPE_KEY_SCRIPT =
        QStringLiteral("if(evt.getKeyCode()==27) browserEval('window.close()');");

    // Writes UTF-8 to stream, which must stay open until finish.
    explicit SvgDocumentExporter(QIODevice *stream);
    // Appends to writer, which must outlive the exporter's writing.
    explicit SvgDocumentExporter(QString *writer);
    ~SvgDocumentExporter();
    SvgDocumentExporter(const SvgDocumentExporter &) = delete;
    SvgDocumentExporter &operator=(const SvgDocumentExporter &) = delete;

    // The key under which the written map keeps the clip path of pages of
    // that size: "_IP_CLIPXY_W" + (width + 1) + "_H" + (height + 1), both
    // with one decimal ("_IP_CLIPXY_W817.0_H1057.0" for 816 x 1056).
    static QString clipKey(int width, int height);

    // The presentation run writes.
    void setPresentation(const PresentationModelPtr &presentation) { m_presentation = presentation; }
    // writeDocument of the presentation set; nothing without one.
    void run();

    // Everything up to, not including, the end tag of the root "svg".
    void writeDocument(const PresentationModel &presentation);
    // What was written so far into the output; failures are left to
    // finish (and to the output's owner).
    void flush();
    // Ends the root and every element still open, flushes and lets go of
    // the output.
    void finish();

    // The transition definition file's UTF-8 lines, each followed by sep,
    // with the first "transitionTheme" of each line replaced by
    // functionName; an empty text when the file cannot be read.
    static QString readTransitionScript(const QString &file, const QString &functionName, const QString &sep);

private:
    void writeMasterTheme(const PresentationModel &presentation);
    void writePages(const PresentationModel &presentation);
    void writePage(SlideModel &page, bool first);
    void writeBackgroundTheme(const PageBackground &theme);
    void writeStretchedTheme(const PageBackground &theme, int width, int height);
    void writeAnchoredTheme(const PageBackground &theme, int mode, int width, int height);
    void writeTiledTheme(const PageBackground &theme, int width, int height);
    void writeTooltips(const XComponentList &objects);
    bool writeTooltip(const XComponentPtr &element);
    // The slide-show scripts: the show's variables and transitions, the
    // navigation script with its navigator, the image loader.
    void writeSlideShowVariables(const PresentationModel &presentation);
    void writeNavigationScript();
    void writeImageLoaderScript();
    // The raw lines of a script file, each followed by " " and a line feed.
    void writeScriptSource(const QString &path);

    // The ids pages are written under: their own, or fresh ones where two
    // pages (or a page and an element) share one.
    void reservePageIds(const PresentationModel &presentation);
    // The id the theme is written under; a null text before it is written.
    QString themeIdOf(const PageBackground &theme) const;
    // Throws when the output failed.
    void checkOutput() const;

    QIODevice *m_stream = nullptr;
    QString *m_writer = nullptr;
    bool m_writerMode = false;
    std::unique_ptr<XmlSerializer> m_serializer;
    std::unique_ptr<WrittenMap> m_written;
    PresentationModelPtr m_presentation;
    QHash<const SlideModel *, QString> m_pageIds;
    // The themes written, by identity, with the ids they were written
    // under (null for one written as nothing).
    QHash<const PageBackground *, QString> m_themeIds;
};
