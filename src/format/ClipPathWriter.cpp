/*
 * Writes a clip outline as a definition of its own, with the written map keeping each id to a
 * single definition.
 */
#include "format/ClipPathWriter.h"

#include "format/PathDataWriter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "xcomponent/XComponent.h"

void ClipPathWriter::write(const XComponentPtr &element, const QString &clipId, WrittenMap &written,
                           XmlSerializer &out)
{
    // The null test comes first because the clip is reached through the element. Returning here
    // leaves both the map and the output untouched.
    if (!element || !element->getClip() || written.containsKey(clipId))
        return;
    // The id is taken, not the element: the element itself is written later.
    written.put(clipId, std::monostate());
    const GeneralPath &clip = *element->getClip();
    out.startTag(QStringLiteral("clipPath"));
    out.attribute(QStringLiteral("id"), clipId);
    out.startTag(QStringLiteral("path"));
    out.attribute(QStringLiteral("d"), PathDataWriter::pathData(clip));
    // Any other winding rule is written without an attribute.
    if (clip.getWindingRule() == GeneralPath::WIND_EVEN_ODD)
        out.attribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
    out.endTag();
    out.endTag();
}
