#include "PageTestSupport.h"

#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QPainter>

#include <algorithm>

// --- TestBox ------------------------------------------------------------------------

std::shared_ptr<TestBox> TestBox::make(double x, double y, double w, double h, int layer, const QColor &fill)
{
    auto box = std::make_shared<TestBox>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setDepth(layer);
    box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    return box;
}

XComponentPtr TestBox::clone() const
{
    auto copy = std::make_shared<TestBox>();
    copyAttributesTo(*copy);
    copy->setShape(shape);
    return copy;
}

void TestBox::paintContent(QPainter &graphics, bool flag)
{
    Q_UNUSED(flag);
    if (fillPaint)
        fillPaint->fill(graphics, transformedShape.toPainterPath(), fillOpacity);
}

void TestBox::setShape(const GeneralPath &newShape)
{
    shape = newShape;
    updateShape();
}

GeneralPathD TestBox::updateShape()
{
    transformedShape = TransformUtil::createTransformedShape(transform, shape);
    return transformedShape;
}

void TestBox::invalidateRendering()
{
    ++invalidations;
    XComponent::invalidateRendering();
}

// --- TestBundle ---------------------------------------------------------------------

std::shared_ptr<TestBundle> TestBundle::make(const XComponentList &members, int layer)
{
    auto bundle = std::make_shared<TestBundle>();
    bundle->setChildren(members);
    bundle->setDepth(layer);
    return bundle;
}

XComponentPtr TestBundle::clone() const
{
    auto copy = std::make_shared<TestBundle>();
    copy->setDepth(getDepth());
    XComponentList members;
    for (const XComponentPtr &child : children)
        members.append(child->clone());
    copy->setChildren(members);
    return copy;
}

QRectF TestBundle::getBounds2D()
{
    QRectF bounds;
    for (const XComponentPtr &child : children)
        bounds = bounds.isNull() ? child->getBounds2D() : bounds.united(child->getBounds2D());
    return bounds;
}

GeneralPath TestBundle::getShape() const
{
    GeneralPath all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

void TestBundle::paintContent(QPainter &graphics, bool flag)
{
    for (const XComponentPtr &child : children)
        paintElement(*child, graphics, flag);
}

GeneralPathD TestBundle::updateShape()
{
    GeneralPathD all;
    for (const XComponentPtr &child : children)
        all.append(child->getTransformedShape(), false);
    return all;
}

// --- FakeCanvas ---------------------------------------------------------------------

bool FakeCanvas::addElement(const XComponentPtr &element, bool keepLayer)
{
    calls << QStringLiteral("addElement");
    XComponentList &list = page->getElements();
    if (list.contains(element))
        return false;
    if (!keepLayer)
        element->setDepth(currentLayer);
    list.append(element);
    sortElements();
    countIntoLayer(element->getDepth());
    return true;
}

bool FakeCanvas::addElements(const XComponentList &elements, bool keepLayer)
{
    calls << QStringLiteral("addElements");
    for (const XComponentPtr &element : elements) {
        if (!keepLayer)
            element->setDepth(currentLayer);
        page->getElements().append(element);
        countIntoLayer(element->getDepth());
    }
    sortElements();
    return true;
}

bool FakeCanvas::insertElement(const XComponentPtr &element, int index)
{
    calls << QStringLiteral("insertElement");
    XComponentList &list = page->getElements();
    list.insert(std::clamp<qsizetype>(index, 0, list.size()), element);
    sortElements();
    countIntoLayer(element->getDepth());
    return true;
}

bool FakeCanvas::replaceElements(const XComponentList &oldElements, const XComponentList &newElements)
{
    calls << QStringLiteral("replaceElements");
    if (oldElements.size() != newElements.size())
        return false;
    XComponentList &list = page->getElements();
    for (qsizetype i = 0; i < oldElements.size(); ++i) {
        const qsizetype at = list.indexOf(oldElements.at(i));
        if (at >= 0)
            list[at] = newElements.at(i);
    }
    return true;
}

void FakeCanvas::countIntoLayer(int layer)
{
    calls << QStringLiteral("countInto %1").arg(layer);
    ++layerCounts[layer];
}

void FakeCanvas::countOutOfLayer(int layer)
{
    calls << QStringLiteral("countOutOf %1").arg(layer);
    --layerCounts[layer];
}

void FakeCanvas::sortElements()
{
    calls << QStringLiteral("sortElements");
    LayerComparator::sortElements(page->getElements());
}

void FakeCanvas::repaintView(const QRect &viewRect)
{
    calls << QStringLiteral("repaintView");
    repainted << viewRect;
}

void FakeCanvas::takePageDimension(const QSize &dimension)
{
    calls << QStringLiteral("takePageDimension");
    dimensions << dimension;
}

QList<const XComponent *> identities(const XComponentList &elements)
{
    QList<const XComponent *> ids;
    for (const XComponentPtr &element : elements)
        ids << element.get();
    return ids;
}
