#include "format/ShapeOutlineForm.h"

#include "format/ArcTypeText.h"
#include "format/PathDataWriter.h"
#include "util/NumberText.h"
#include "xcomponent/XShape.h"

ShapeOutlineForm ShapeOutlineForm::of(const XShape &shape)
{
    ShapeOutlineForm form;
    const ShapeOrigin &origin = shape.getShapeOrigin();
    switch (origin.kind()) {
    case ShapeOrigin::Kind::Rectangle:
    case ShapeOrigin::Kind::RoundRectangle:
        form.m_elementName = QStringLiteral("xrect");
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
        form.m_elementName = QStringLiteral("xellipse");
        form.add("cx", origin.centerX());
        form.add("cy", origin.centerY());
        form.add("rx", origin.rx());
        form.add("ry", origin.ry());
        break;
    case ShapeOrigin::Kind::Line:
        form.m_elementName = QStringLiteral("xline");
        form.add("x1", origin.x1());
        form.add("y1", origin.y1());
        form.add("x2", origin.x2());
        form.add("y2", origin.y2());
        break;
    case ShapeOrigin::Kind::Arc:
        form.m_elementName = QStringLiteral("xarc");
        form.add("type", ArcTypeText::toText(origin.arcType()));
        form.add("cx", origin.centerX());
        form.add("cy", origin.centerY());
        form.add("rx", origin.rx());
        form.add("ry", origin.ry());
        form.add("angle-start", origin.angleStart());
        form.add("angle-extent", origin.angleExtent());
        break;
    case ShapeOrigin::Kind::General: {
        form.m_elementName = QStringLiteral("xshape");
        const GeneralPath outline = shape.getShape();
        form.add("d", PathDataWriter::pathData(outline));
        if (outline.getWindingRule() == GeneralPath::WIND_EVEN_ODD)
            form.add("fill-rule", QStringLiteral("evenodd"));
        break;
    }
    }
    return form;
}

void ShapeOutlineForm::add(const char *name, float value)
{
    add(name, NumberText::toString(value));
}

void ShapeOutlineForm::add(const char *name, const QString &value)
{
    m_attributes.append(Attribute(QString::fromLatin1(name), value));
}
