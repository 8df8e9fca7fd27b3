#pragma once

#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/PaintAgent.h"
#include "support/XmlElements.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <memory>

namespace svgwriter {

using testsupport::elementsNamed;
using testsupport::elementsOf;
using testsupport::XmlElement;

// Keeps the SVG export options of one test (fixed size, no uniform scaling
// while it lives) and puts them back afterwards.
class OptionsScope
{
public:
    OptionsScope();
    ~OptionsScope();
    OptionsScope(const OptionsScope &) = delete;
    OptionsScope &operator=(const OptionsScope &) = delete;

private:
    bool m_fixedSize;
    bool m_uniformScaling;
};

PaintAgentPtr colour(const QColor &colour);

// A rectangle shape kept as a rectangle, outlined in black with the default
// line style; filled with fill when given.
std::shared_ptr<XShape> rectangle(float x, float y, float w, float h, const QColor &fill = QColor());
// An ellipse about (cx, cy) kept as an ellipse, outlined in black.
std::shared_ptr<XShape> ellipse(float cx, float cy, float rx, float ry, const QColor &fill = QColor());
// A line kept as a line, in black.
std::shared_ptr<XShape> line(float x1, float y1, float x2, float y2);

// A page of that size holding the elements, white, without border.
SlideModelPtr pageOf(const QSize &size, const XComponentList &elements = {});
// A presentation of the pages.
PresentationModelPtr presentationOf(const SlideModelList &pages);

// The whole document the exporter writes for the presentation (written
// and finished into a text).
QString exported(const PresentationModel &presentation);
// The elements through the element writers, in an "svg" root declaring the
// document's prefixes: a "defs" with their definitions, then the elements.
QString writtenElements(const XComponentList &elements);

// The elements of text that carry the own-namespace element type.
QList<XmlElement> elementsOfType(const QString &text, const QString &type);

} // namespace svgwriter
