#pragma once

#include "FilterTestElements.h"

#include "filter/FilterDefinition.h"
#include "filter/FilterRendering.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

// Helpers of the generator tests: elements filtered end to end through their
// filter definition.
namespace generatorstest {

// primitive with its in, in2 and result names set (null for none).
template <class P>
std::shared_ptr<P> named(std::shared_ptr<P> primitive, const QString &in, const QString &result,
                         const QString &in2 = QString())
{
    primitive->setIn(in);
    primitive->setIn2(in2);
    primitive->setResult(result);
    return primitive;
}

// A rendering of an element through its filter, read at page pixels.
struct Filtered {
    std::shared_ptr<FilterTestShape> element;
    FilterRendering rendering;

    bool isRendered() const { return rendering.isRendered(); }
    // The straight colour at page pixel (x, y); transparent outside the image.
    QColor at(int x, int y) const
    {
        const QPoint p = QPoint(x, y) - rendering.origin;
        if (!rendering.image.rect().contains(p))
            return QColor(0, 0, 0, 0);
        return rendering.image.pixelColor(p);
    }
    int alphaAt(int x, int y) const { return at(x, y).alpha(); }
};

// The element filtered by chain, over userRegion in user space (page
// coordinates) or, without one, the default region around its bounds.
inline Filtered filtered(const std::shared_ptr<FilterTestShape> &element, const QList<FilterParamPtr> &chain,
                         const std::optional<QRectF> &userRegion = std::nullopt)
{
    auto filter = std::make_shared<FilterDefinition>();
    if (userRegion) {
        filter->setObjectBoundingBoxUnits(false);
        filter->setFilterRegion(userRegion);
    }
    filter->setPrimitives(chain);
    element->setFilter(filter);
    return {element, filter->renderFilteredObject(*element, FilterContext::exportDeadlineMs)};
}

// The element painted (with its filter) onto a white page of 200 x 200.
inline QImage paintedOnWhite(XComponent &element)
{
    QImage page(200, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    element.paint(painter);
    painter.end();
    return page;
}

// Straight RGBA within tolerance per channel; alpha is compared when
// expected has one below 255 or withAlpha is set.
inline ::testing::AssertionResult near(const QColor &actual, const QColor &expected, int tolerance,
                                       bool withAlpha = true)
{
    int d = std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                      std::abs(actual.blue() - expected.blue())});
    if (withAlpha)
        d = std::max(d, std::abs(actual.alpha() - expected.alpha()));
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.red() << "," << actual.green() << "," << actual.blue() << ","
                                         << actual.alpha() << ") is not within " << tolerance << " of ("
                                         << expected.red() << "," << expected.green() << "," << expected.blue() << ","
                                         << expected.alpha() << ")";
}

} // namespace generatorstest
