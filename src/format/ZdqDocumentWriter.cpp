/*
 * Writes a presentation to a device in one pass, from the declaration down to the last page. One
 * WrittenMap and the PageDefinitionIds built over it are handed to every define section, the page
 * template and every page, so what one part records is there for the parts after it. Each define
 * section is written before the layout or page it belongs to. Stream errors do not interrupt the
 * pass; they are collected and checked once at the end, and the media file list is filled only
 * after that check.
 */
#include "format/ZdqDocumentWriter.h"

#include "format/DefineSectionWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/DocumentWriteException.h"
#include "format/PageDefinitionIds.h"
#include "format/PageWriter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "page/PresentationModel.h"

#include <QFileDevice>
#include <QIODevice>

namespace {

// The element is written even when the text is empty, so title and abstract are present in every
// document.
void writeTextElement(XmlSerializer &out, const QString &name, const QString &text)
{
    out.startTag(name);
    out.text(text);
    out.endTag();
}

void writeMetaData(const PresentationMetaData &metaData, XmlSerializer &out)
{
    out.startTag(QStringLiteral("meta-data"));
    writeTextElement(out, QStringLiteral("document-generator"), ZdqDocumentWriter::generatorName());
    writeTextElement(out, QStringLiteral("document-title"), metaData.getTitle());
    writeTextElement(out, QStringLiteral("document-abstract"), metaData.getAbstractText());
    out.startTag(QStringLiteral("author-list"));
    for (const PresentationMetaData::Author &author : metaData.getAuthors()) {
        out.startTag(QStringLiteral("author"));
        out.attribute(QStringLiteral("author-name"), author.name);
        // Only the name is written for every author; an empty title or organization gives no
        // attribute at all.
        if (!author.title.isEmpty())
            out.attribute(QStringLiteral("author-title"), author.title);
        if (!author.organization.isEmpty())
            out.attribute(QStringLiteral("organization"), author.organization);
        out.endTag();
    }
    out.endTag();
    out.endTag();
}

void writeRootLayout(const PresentationModel &presentation, const SlideModel &templatePage,
                     WrittenMap &written, PageDefinitionIds &ids, XmlSerializer &out)
{
    out.startTag(QStringLiteral("root-layout"));
    out.integerAttribute(QStringLiteral("slideshow-repeat-limit"), presentation.getSlideshowRepeatLimit());
    out.attribute(QStringLiteral("nav-ctrl-position"), presentation.getNavControlPositionName());
    out.stream().writeComment(QStringLiteral("defination of page template"));
    PageWriter::write(templatePage, PageWriter::TEMPLATE_ELEMENT, written, ids, out);
    out.endTag();
}

QString deviceError(QIODevice *device)
{
    // The device may be null here, since writePresentation also reports a missing device through
    // this function.
    const QString error = device ? device->errorString() : QString();
    return error.isEmpty() ? QStringLiteral("The document could not be written.")
                           : QStringLiteral("The document could not be written: %1").arg(error);
}

} // namespace

ZdqDocumentWriter::ZdqDocumentWriter(QIODevice *device) : m_device(device) {}

QString ZdqDocumentWriter::generatorName()
{
    return QStringLiteral("Stellarc ") + PROGRAM_VERSION;
}

void ZdqDocumentWriter::writePresentation(const PresentationModel &presentation)
{
    // Cleared before anything can throw, so a failed write leaves an empty list and not that of
    // the document before.
    m_mediaFiles.clear();
    if (!m_device || !m_device->isWritable())
        throw DocumentWriteException(deviceError(m_device));
    XmlSerializer out(m_device);
    out.setIndentation(2);
    WrittenMap written;
    // Set before the map is handed to any writer, so that the whole document is written under the
    // same setting.
    written.setOption(WrittenMap::REGISTER_COMPONENTS_KEY, m_registerComponents);
    // The total only sizes the map in advance. Null pages count as 0 here and are skipped when
    // writing.
    qsizetype elements = 0;
    for (const SlideModelPtr &page : presentation.getPages())
        elements += page ? std::as_const(*page).getElements().size() : 0;
    written.reserve(elements);
    PageDefinitionIds ids(written);

    out.startDocument();
    out.lineBreak();
    out.stream().writeComment(QStringLiteral("Created by ") + generatorName());
    // The stream holds a declaration made outside a start tag for the next element, so this one
    // lands on the root "zdq".
    out.defaultNamespace(DocumentNamespaces::ZDQ);
    out.startTag(QStringLiteral("zdq"));
    out.attribute(QStringLiteral("version"), FORMAT_VERSION);
    out.attribute(QStringLiteral("lang"), LANGUAGE);

    writeMetaData(*presentation.getMetaData(), out);
    // A page made by the presentation serves as the template; its definitions and the root layout
    // must come from this same object.
    const SlideModelPtr templatePage = presentation.createPage();
    DefineSectionWriter::write(*templatePage, written, ids, out);
    writeRootLayout(presentation, *templatePage, written, ids, out);
    for (const SlideModelPtr &page : presentation.getPages()) {
        if (!page)
            continue;
        DefineSectionWriter::write(*page, written, ids, out);
        PageWriter::write(*page, PageWriter::PAGE_ELEMENT, written, ids, out);
    }
    out.endTag();
    out.endDocument();

    // Flushing hands the buffered bytes to the system, so a refusal such as a full disk shows here
    // and not after a reported success.
    if (auto *file = qobject_cast<QFileDevice *>(m_device)) {
        if (!file->flush())
            throw DocumentWriteException(deviceError(m_device));
    }
    if (out.hasError())
        throw DocumentWriteException(deviceError(m_device));
    m_mediaFiles = written.mediaFiles();
}
