/*
 * Decides how a shape is written by asking which basic shape its outline came from. The element
 * name and the attributes are both chosen from that origin, so they always belong together. The
 * attributes are collected as text pairs in the order of the add calls, which is the order the
 * form hands them out.
 */
#include "format/ShapeOutlineForm.h"

#include "format/ArcTypeText.h"
#include "format/PathDataWriter.h"
#include "util/NumberText.h"
#include "xcomponent/XShape.h"

namespace {

// The cast works on the address, so an element that is no XShape gives null instead of throwing,
// and gets a default origin.
ShapeOrigin originOf(const XComponent &element)
{
    if (const auto *shape = dynamic_cast<const XShape *>(&element))
        return shape->getShapeOrigin();
    return ShapeOrigin();
}

} // namespace

QString ShapeOutlineForm::elementNameOf(const XComponent &shape)
{
    // Plain and rounded rectangles share one name; the corner radii among the attributes tell them
    // apart. A general outline leaves the switch and ends as "xshape".
    switch (originOf(shape).kind()) {
    case ShapeOrigin::Kind::Rectangle:
    case ShapeOrigin::Kind::RoundRectangle: return QStringLiteral("xrect");
    case ShapeOrigin::Kind::Ellipse: return QStringLiteral("xellipse");
    case ShapeOrigin::Kind::Line: return QStringLiteral("xline");
    case ShapeOrigin::Kind::Arc: return QStringLiteral("xarc");
    case ShapeOrigin::Kind::General: break;
    }
    return QStringLiteral("xshape");
}

// The result is complete when returned, since callers can only read it. A rounded rectangle, for
// example, gives "xrect" with six pairs, a plain one with four.
ShapeOutlineForm ShapeOutlineForm::of(const XComponent &shape)
{
    ShapeOutlineForm form;
    form.m_elementName = elementNameOf(shape);
    const ShapeOrigin origin = originOf(shape);
    switch (origin.kind()) {
    case ShapeOrigin::Kind::Rectangle:
    case ShapeOrigin::Kind::RoundRectangle:
        form.add("x", origin.x());
        form.add("y", origin.y());
        form.add("width", origin.width());
        form.add("height", origin.height());
        if (origin.kind() == ShapeOrigin::Kind::RoundRectangle) {
            form.add("rx", origin.rx());
            form.add("ry", origin.ry());
        }
        break;
    case ShapeOrigin::Kind::Ellipse:
        form.add("cx", origin.centerX());
        form.add("cy", origin.centerY());
        form.add("rx", origin.rx());
        form.add("ry", origin.ry());
        break;
    case ShapeOrigin::Kind::Line:
        form.add("x1", origin.x1());
        form.add("y1", origin.y1());
        form.add("x2", origin.x2());
        form.add("y2", origin.y2());
        break;
    case ShapeOrigin::Kind::Arc:
        // The arc type is a word, so this call takes the text overload and skips the number
        // formatting.
        form.add("type", ArcTypeText::toText(origin.arcType()));
        form.add("cx", origin.centerX());
        form.add("cy", origin.centerY());
        form.add("rx", origin.rx());
        form.add("ry", origin.ry());
        form.add("angle-start", origin.angleStart());
        form.add("angle-extent", origin.angleExtent());
        break;
    case ShapeOrigin::Kind::General: {
        // The outline itself is fetched just for this kind; the others are described fully by the
        // numbers of their origin.
        const GeneralPath outline = shape.getShape();
        form.add("d", PathDataWriter::pathData(outline));
        // The attribute is left out for the other winding rule, so its absence carries meaning.
        if (outline.getWindingRule() == GeneralPath::WIND_EVEN_ODD)
            form.add("fill-rule", QStringLiteral("evenodd"));
        break;
    }
    }
    return form;
}

// Formats the number and passes it to the text overload, which alone appends to the list.
void ShapeOutlineForm::add(const char *name, float value)
{
    add(name, NumberText::toString(value));
}

void ShapeOutlineForm::add(const char *name, const QString &value)
{
    m_attributes.append(Attribute(QString::fromLatin1(name), value));
}
