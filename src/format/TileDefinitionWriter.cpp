#include "format/TileDefinitionWriter.h"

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
    out.startTag(ELEMENT_NAME);
    out.attribute(QStringLiteral("id"), written.assignId(paint));
    out.attribute(QStringLiteral("source-file"), ImageRegistry::bareName(file));
    out.endTag();
    const QString path = ImageRegistry::localPath(file);
    if (!path.isEmpty() && QFileInfo(path).isFile() && ImageRegistry::load(file))
        written.addMediaFile(path);
}
