/*
 * Reads an image object: the file name is kept aside, other tags go to a record, and the element
 * is made once the block has ended. The file is then looked up and attached, or only its name is
 * kept when it is not there.
 */
#include "format/objects/XImageGeneratorReader.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/XObjectReader.h"
#include "format/XObjectRecord.h"
#include "format/XReadContext.h"
#include "util/XTokenizer.h"
#include "xcomponent/XImage.h"

#include <QDir>
#include <QFileInfo>

XComponentPtr XImageGeneratorReader::read(const XGenerator &generator, XReadContext &context,
                                          XTokenizer &tokenizer) const
{
    context.countElement();
    XObjectRecord record;
    QString file;
    for (;;) {
        const QString tag = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (XObjectReader::endsObject(tag))
            break;
        if (tag == QLatin1String("<file"))
            file = tokenizer.readText(QStringLiteral("</file"));
        else if (tag != QLatin1String("<applyGrayScale/"))
            record.readTag(tag, context, tokenizer);
    }
    XComponentPtr element = record.makeElement(generator, true);
    auto *image = dynamic_cast<XImage *>(element.get());
    // Also taken when makeElement gave null, since a dynamic_cast of null is null; the element is
    // then returned as it is.
    if (!image)
        return element;
    if (record.opacity())
        image->setOpacity(*record.opacity());
    if (file.isEmpty())
        return element;
    QString path = file;
    // A relative name counts from the document's folder, or from the current directory when there
    // is none: "img/../a.png" in "/docs" becomes "/docs/a.png".
    if (QFileInfo(file).isRelative()) {
        const QString folder = DocumentArchiveIO::getDocumentFolder();
        path = QDir::cleanPath(QDir(folder.isEmpty() ? QDir::currentPath() : folder).absoluteFilePath(file));
    }
    if (QFileInfo(path).isFile()) {
        image->setImageRef(path);
    } else {
        context.warn(QStringLiteral("File ") + file + QStringLiteral(" is not found in specified directories."));
        // The element keeps the name and shows the placeholder.
        image->setImageRefLater(path);
    }
    return element;
}
