#include "format/TileDefinitionWriter.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ImagePaintAgent.h"
#include "util/ImageRegistry.h"

#include <QFileInfo>

void TileDefinitionWriter::write(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out)
{
    const auto *texture = dynamic_cast<const ImagePaintAgent *>(paint.get());
    if (!texture || texture->getImageFile().isEmpty())
        return;
    const QString &file = texture->getImageFile();
    QString name = ImageRegistry::bareName(file);
    const QString path = ImageRegistry::localPath(file);
    if (!path.isEmpty() && QFileInfo(path).isFile() && ImageRegistry::load(file)) {
        written.addMediaFile(path);
        // A save stores the file beside the document under a name of its
        // own (two files of one name from two folders get two names).
        if (written.hasOption(WrittenMap::REGISTER_COMPONENTS_KEY))
            name = DocumentArchiveIO::addComponentFile(path);
    }
    out.startTag(ELEMENT_NAME);
    out.attribute(QStringLiteral("id"), written.assignId(paint));
    out.attribute(QStringLiteral("source-file"), name);
    out.endTag();
}
