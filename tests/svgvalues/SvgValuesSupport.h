#pragma once

#include "export/SvgElementOutput.h"
#include "paint/PaintAgent.h"
#include "support/ArchiveStateScope.h"
#include "support/XmlElements.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class WrittenMap;
class XmlSerializer;

namespace svgvalues {

// The element writers' stand-in: a shape as a "rect" of its rectangle with
// its fill; its definitions are its fill's paint server.
class RectOutput : public SvgElementOutput
{
public:
    void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
    void writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override;
};

// A page's content as the document writer lays it out: a "defs" with every
// element's definitions, then every element (through RectOutput).
void writePage(const XComponentList &elements, WrittenMap &written, XmlSerializer &out);

// What write puts into an element "e": its attributes and content, as
// "<e a=\"1\"/>".
QString attributesOf(const std::function<void(XmlSerializer &)> &write);

// A fragment "<svg>" (with the xlink prefix) holding what write puts in.
QString fragment(const std::function<void(XmlSerializer &)> &write);

using testsupport::elementsNamed;
using testsupport::elementsOf;
using testsupport::XmlElement;

// How often needle occurs in text.
int occurrences(const QString &text, const QString &needle);

// A rectangle shape kept as a rectangle, filled with fill, no outline.
std::shared_ptr<XShape> filledRect(float x, float y, float w, float h, const PaintAgentPtr &fill);

using testsupport::ArchiveStateScope;

} // namespace svgvalues
