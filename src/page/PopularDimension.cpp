/*
 * Holds the fixed table of popular page dimensions and converts its rows to pixels at 96 to the
 * inch. A row keeps its numbers in its own unit; getPixelSize and getPixelMargins convert on each
 * call through pixelsPerUnit, but treat fractions differently. The table is built during static
 * initialization, so initializers in other source files must not rely on it.
 */
#include "page/PopularDimension.h"

#include "util/MathUtil.h"

#include <cmath>

PopularDimension::PopularDimension(int unit, float width, float height, float left, float top, float right,
                                   float bottom, const QString &name)
    : m_unit(unit), m_width(width), m_height(height), m_left(left), m_top(top), m_right(right), m_bottom(bottom),
      m_name(name)
{
}

// All factors rest on 96 pixels an inch: 96 / 72 = 4/3 for a point and 96 / 2.54 = 37.795 for a
// centimetre. Pixel, and a number outside the enum, which the int field allows, convert one to
// one.
float PopularDimension::pixelsPerUnit() const
{
    switch (m_unit) {
    case Point:
        return 4.0f / 3.0f;
    case Inch:
        return 96.0f;
    case Cm:
        return 37.795f;
    default:
        return 1.0f;
    }
}

QSize PopularDimension::getPixelSize() const
{
    const float factor = pixelsPerUnit();
    const float width = m_width * factor;
    const float height = m_height * factor;
    // The A4 row gives 8.268 * 96 = 793.7 and 11.693 * 96 = 1122.5, so 794 x 1123.
    return {MathUtil::roundToInt(width), MathUtil::roundToInt(height)};
}

std::array<int, 4> PopularDimension::getPixelMargins() const
{
    const float factor = pixelsPerUnit();
    const float left = m_left * factor;
    const float top = m_top * factor;
    const float right = m_right * factor;
    const float bottom = m_bottom * factor;
    // Truncated, unlike the size: the right margin of 1.208 inches in the Magazine row is 115.97
    // pixels and becomes 115, not 116.
    return {MathUtil::toInt(double(left)), MathUtil::toInt(double(top)), MathUtil::toInt(double(right)),
            MathUtil::toInt(double(bottom))};
}

namespace {

// One margin serves all four sides.
PopularDimension pixels(float w, float h, float margin, const char *name)
{
    return {PopularDimension::Pixel, w, h, margin, margin, margin, margin, QString::fromUtf8(name)};
}

// The margins run left, top, right, bottom, as in the constructor; swapped arguments would still
// compile, since all are floats.
PopularDimension inches(float w, float h, float l, float t, float r, float b, const char *name)
{
    return {PopularDimension::Inch, w, h, l, t, r, b, QString::fromUtf8(name)};
}

} // namespace

// Choosers list the rows in this order, so moving a row moves its entry there.
const QList<PopularDimension> POPULAR_DIMENSIONS = {
    pixels(648, 486, 16, "648x486 NTSC Video Slide"),
    inches(8.5f, 11, 1, 0.75f, 0.75f, 0.75f, "US Letter (8.5\"x11\")"),
    pixels(768, 576, 16, "768x576 PAL Video Slide"),
    pixels(800, 600, 16, "800x600 Slide"),
    pixels(432, 288, 0, "E-Card (432x288)"),
    inches(8.375f, 10.875f, 0.875f, 0.667f, 1.208f, 0.667f, "Magazine (8.375\"x10.875\")"),
    inches(11, 8.5f, 0.25f, 0.25f, 0.25f, 0.25f, "11\"x8.5\" Slide"),
    inches(8.5f, 14, 1, 0.9f, 0.9f, 0.9f, "US Legal (8.5\"x14\")"),
    inches(8.268f, 11.693f, 0.984f, 0.788f, 0.788f, 0.788f, "A4 (8.268\"x11.693\")"),
    inches(5.827f, 8.268f, 0.984f, 0.788f, 0.788f, 0.788f, "A5 (5.827\"x8.268\")"),
    inches(6, 4, 0, 0, 0, 0, "Photo #1 (6\"x4\")"),
    inches(7, 5, 0, 0, 0, 0, "Photo #2 (7\"x5\")"),
    inches(3.5f, 2, 0.125f, 0.125f, 0.125f, 0.125f, "Business Card (3.5''x2'')"),
    pixels(1024, 768, 0, "1024x768 Wall Paper"),
    pixels(468, 60, 0, "Full Banner #1 (468x60)"),
    pixels(392, 72, 0, "Full Banner #2 (392x72)"),
    pixels(234, 60, 0, "Half Banner (234x60)"),
    pixels(120, 240, 0, "Vertical Banner (120x240)"),
    pixels(320, 240, 0, "Medium Video (320x240)"),
    pixels(125, 125, 0, "Square Button (125x125)"),
    pixels(120, 90, 0, "Button #1 (120x90)"),
    pixels(120, 60, 0, "Button #2 (120x60)"),
    pixels(88, 31, 0, "Micro Button (88x31)"),
    pixels(96, 96, 0, "Super Icon (96x96)"),
    pixels(48, 48, 0, "Large Icon (48x48)"),
    pixels(32, 32, 0, "Medium Icon (32x32)"),
    pixels(16, 16, 0, "Small Icon (16x16)"),
    inches(6.929f, 9.847f, 0.984f, 0.788f, 0.788f, 0.788f, "B5 (6.929\"x9.847\")"),
    inches(5.5f, 8.5f, 0.5f, 0.5f, 0.5f, 0.5f, "Letterhalf (5.5\"x8.5\")"),
    inches(7, 8.5f, 0.5f, 0.5f, 0.5f, 0.5f, "Legalhalf (7\"x8.5\")"),
    inches(11, 17, 1, 0.75f, 0.75f, 0.75f, "Tabloid (11\"x17\")"),
};
