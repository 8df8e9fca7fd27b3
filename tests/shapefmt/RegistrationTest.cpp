/*
 * Checks that the standard registry has a handler for each listed element name, parsers for the
 * attributes "d" and "points", and a reader for stroke attributes. Only presence is tested; the
 * name is streamed to show which handler is absent.
 */
#include "format/ElementRegistry.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeRegistration, StandardTablesHoldTheShapeEntries)
{
    const ElementRegistry &registry = ElementRegistry::standard();
    for (const char *name :
         {"xshape", "xrect", "xcircle", "xellipse", "xarc", "xline", "xpolyline", "xpolygon", "path", "rect", "circle",
          "ellipse", "line", "polyline", "polygon", "appendPath", "appendRect", "appendEllipse", "appendCircle",
          "appendArc", "appendLine", "appendPolyline", "appendPolygon", "basicLineStyle"})
        EXPECT_TRUE(registry.getHandler(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(registry.getAttributeParser(QStringLiteral("d")));
    EXPECT_TRUE(registry.getAttributeParser(QStringLiteral("points")));
    EXPECT_TRUE(registry.getStrokeAttributeReader());
}

} // namespace
