#pragma once

#include "paint/PaintAgent.h"

class WrittenMap;
class XmlSerializer;

// Writes an image texture ("Texture") as the empty element "tile" with "id"
// and "source-file", the name the image file is stored under beside the
// document: its bare name, or during a save the name the save's component
// list answers (DocumentArchiveIO::addComponentFile, "a_2.png" when another
// component is named "a.png"). The file joins the written map's media files
// (and a save's components) only when it is a regular local file that
// decodes as an image. Nothing is written for a texture without a file.
class TileDefinitionWriter
{
public:
    TileDefinitionWriter() = delete;

    static inline const QString ELEMENT_NAME = QStringLiteral("tile");

    // Nothing for a paint that is no texture.
    static void write(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out);
};
