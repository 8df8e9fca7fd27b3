/*
 * Checks the strings that shapes, paths, paints, colours and fonts turn into as SVG attributes.
 * The expected texts are exact, so the order of the attributes and the form of the numbers count
 * as much as the values. Most tests are tables whose rows go through a writer into one element
 * "e". The paint test also needs a WrittenMap, in which ids have to be assigned before the
 * references to them are written.
 */
#include "SvgValuesSupport.h"

#include "export/SvgAttributeWriter.h"
#include "format/DelayedPaintAgent.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "util/TextFont.h"
#include "xcomponent/ShapeOrigin.h"

#include <QLocale>

#include <gtest/gtest.h>

using svgvalues::attributesOf;

namespace {

GeneralPath triangle()
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 0);
    path.lineTo(5, 8.6602540);
    path.closePath();
    return path;
}

PaintAgentPtr gradient(const QString &id)
{
    // A new object is made on each call, so two calls with the same id give two different paints
    // that clash, which the paint test makes use of.
    auto paint = std::make_shared<LinearGradientPaintAgent>(0.0f, 0.0f, 10.0f, 0.0f,
                                                            QList<QColor>{Qt::red, Qt::blue},
                                                            QList<float>{0.0f, 1.0f}, 0);
    paint->setId(id);
    return paint;
}

} // namespace

TEST(SvgPathDataTest, SegmentsAreLettersWithBlankSeparatedCoordinates)
{
    // The third y, 8.660254, is cut to three decimals, and the closing of the path becomes "Z". A
    // blank follows the last segment too.
    EXPECT_EQ(SvgAttributeWriter::toPathData(triangle()), QStringLiteral("M 0.0 0.0 L 10.0 0.0 L 5.0 8.660 Z "));
    // Stroke mode 1 moves all coordinates by half a pixel: 8.660254 + 0.5 = 9.160254, written as
    // 9.160. Mode 0 does the same, while mode 2 leaves the path where it is.
    EXPECT_EQ(SvgAttributeWriter::toPathData(1, triangle()), QStringLiteral("M 0.5 0.5 L 10.5 0.5 L 5.5 9.160 Z "));
    EXPECT_EQ(SvgAttributeWriter::toPathData(0, triangle()), SvgAttributeWriter::toPathData(1, triangle()));
    EXPECT_EQ(SvgAttributeWriter::toPathData(2, triangle()), SvgAttributeWriter::toPathData(triangle()));

    GeneralPath curves;
    curves.moveTo(1, 2);
    curves.quadTo(3, 4, 5.25, 6);
    curves.curveTo(7, 8, 9, 10, 11.75, 12);
    curves.moveTo(-1.5, 100);
    curves.lineTo(20, 30);
    // Digits are cut, not rounded: 11.75 becomes 11.7, where rounding would give 11.8, while 5.25
    // keeps both its decimals. The second moveTo starts a new part of the path without closing the
    // first.
    EXPECT_EQ(SvgAttributeWriter::toPathData(curves),
              QStringLiteral("M 1.0 2.0 Q 3.0 4.0 5.25 6.0 C 7.0 8.0 9.0 10.0 11.7 12.0 M -1.5 100.0 L 20.0 30.0 "));
    // The double path of page outlines writes the same way.
    EXPECT_EQ(SvgAttributeWriter::toPathData(1, GeneralPathD(curves)),
              QStringLiteral("M 1.5 2.5 Q 3.5 4.5 5.75 6.5 C 7.5 8.5 9.5 10.5 12.2 12.5 M -1.0 100.5 L 20.5 30.5 "));

    // Without segments there is no text at all, not even a blank, whether the path is to be moved
    // or not.
    EXPECT_EQ(SvgAttributeWriter::toPathData(GeneralPath()), QString());
    EXPECT_EQ(SvgAttributeWriter::toPathData(1, GeneralPath()), QString());
}

TEST(SvgPathDataTest, SinglePrecisionCoordinatesAreWrittenAsGiven)
{
    // 5.2f is 5.199999809265137 as a double: cut, that would be "5.199".
    GeneralPath path;
    path.moveTo(5.2, 0.3);
    // A value too large and one too small for plain notation, which makes both come out with an
    // exponent.
    path.lineTo(12345678.9, 0.0001);
    EXPECT_EQ(SvgAttributeWriter::toPathData(path), QStringLiteral("M 5.2 0.3 L 1.2345679E7 1.0E-4 "));
    // The half pixel is added in double precision. Floats of this size are a whole unit apart, so
    // 12345679.5 would not fit in one. The small value becomes 0.5001 and is then cut to 0.500.
    EXPECT_EQ(SvgAttributeWriter::toPathData(1, path), QStringLiteral("M 5.7 0.8 L 1.23456795E7 0.500 "));
}

TEST(SvgAttributeWriterTest, ShapesWriteTheirKeptValuesMovedByTheStrokeMode)
{
    struct Case {
        int strokeMode;
        // The shape writers share one signature, so a plain function pointer lets a single table
        // cover them all.
        void (*write)(int, const ShapeOrigin &, XmlSerializer &);
        ShapeOrigin shape;
        const char *attributes;
    };
    // Modes 0 and 1 add half a pixel to positions, modes 2 and 7 do not. Widths, heights and radii
    // stay as they are, so the shape is moved and not enlarged: x 10 becomes 10.5 while the width
    // stays 30. A line has both of its ends moved.
    const Case cases[] = {
        {1, SvgAttributeWriter::writeRect, ShapeOrigin::rectangle(10, 10, 30, 20),
         R"x(x="10.5" y="10.5" width="30.0" height="20.0")x"},
        {2, SvgAttributeWriter::writeRect, ShapeOrigin::rectangle(10, 10, 30, 20),
         R"x(x="10.0" y="10.0" width="30.0" height="20.0")x"},
        // Arc width 20 and height 10 are kept as their halves.
        {0, SvgAttributeWriter::writeRoundRect, ShapeOrigin::roundRectangle(5.2f, 0, 80, 40, 10, 5),
         R"x(x="5.7" y="0.5" width="80.0" height="40.0" rx="10.0" ry="5.0")x"},
        {2, SvgAttributeWriter::writeEllipse, ShapeOrigin::ellipse(50, 130, 40, 30),
         R"x(cx="50.0" cy="130.0" rx="40.0" ry="30.0")x"},
        {1, SvgAttributeWriter::writeEllipse, ShapeOrigin::ellipse(50, 130, 40.25f, 30),
         R"x(cx="50.5" cy="130.5" rx="40.25" ry="30.0")x"},
        {1, SvgAttributeWriter::writeLine, ShapeOrigin::line(0, 200, 300.1f, 220),
         R"x(x1="0.5" y1="200.5" x2="300.6" y2="220.5")x"},
        {7, SvgAttributeWriter::writeLine, ShapeOrigin::line(0, 200, 300.1f, 220),
         R"x(x1="0.0" y1="200.0" x2="300.1" y2="220.0")x"},
    };
    for (const Case &c : cases) {
        // The serializer wraps the attributes in an empty element "e", so the row's text is
        // completed the same way before comparing.
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { c.write(c.strokeMode, c.shape, out); }),
                  QStringLiteral("<e ") + QString::fromLatin1(c.attributes) + QStringLiteral("/>"));
    }
}

TEST(SvgAttributeWriterTest, PaintsAreColoursOrReferencesToTheirWrittenIds)
{
    WrittenMap written;
    const PaintAgentPtr first = gradient(QStringLiteral("g1"));
    // Another gradient that has the same id in the model is renamed in this
    // output; references must use the new id.
    const PaintAgentPtr renamed = gradient(QStringLiteral("g1"));
    // The order matters: the gradient entered first keeps "g1", and the second one has to take
    // another id.
    ASSERT_EQ(written.assignId(first), QStringLiteral("g1"));
    const QString renamedId = written.assignId(renamed);
    ASSERT_NE(renamedId, QStringLiteral("g1"));

    struct Case {
        bool writeNone;
        float opacity;
        PaintAgentPtr paint;
        QString attributes;
    };
    // An alpha of 128 is 128 / 255 = 0.50196, cut to 0.501. An opacity of 0.995 counts as opaque
    // and is left out, for colours and gradients alike. writeNone decides only about a missing
    // paint: true writes "none", false writes nothing. A paint that is there but paints nothing
    // gives "none" even when writeNone is false.
    const Case cases[] = {
        {true, 1.0f, std::make_shared<ColorPaintAgent>(QColor(255, 0, 0)), R"x(<e fill="red"/>)x"},
        {true, 1.0f, std::make_shared<ColorPaintAgent>(QColor(18, 52, 86)), R"x(<e fill="#123456"/>)x"},
        {true, 1.0f, std::make_shared<ColorPaintAgent>(QColor(18, 52, 86, 128)),
         R"x(<e fill="#123456" fill-opacity="0.501"/>)x"},
        {true, 0.995f, std::make_shared<ColorPaintAgent>(QColor(18, 52, 86)), R"x(<e fill="#123456"/>)x"},
        // 0.3f times alpha 255 stays 0.3, not 0.300.
        {true, 0.3f, std::make_shared<ColorPaintAgent>(QColor(0, 255, 255)), R"x(<e fill="aqua" fill-opacity="0.3"/>)x"},
        {true, 0.5f, first, R"x(<e fill="url(#g1)" fill-opacity="0.5"/>)x"},
        {true, 0.995f, first, R"x(<e fill="url(#g1)"/>)x"},
        {true, 0.25f, renamed, QStringLiteral(R"x(<e fill="url(#%1)" fill-opacity="0.25"/>)x").arg(renamedId)},
        // Written nowhere yet: its own id.
        {true, 1.0f, gradient(QStringLiteral("later")), R"x(<e fill="url(#later)"/>)x"},
        // A placeholder paint shows as its colour.
        {true, 1.0f, std::make_shared<DelayedPaintAgent>(QStringLiteral("x")), R"x(<e fill="#000000" fill-opacity="0.4"/>)x"},
        // Paints that paint nothing.
        {false, 1.0f, std::make_shared<ColorPaintAgent>(QColor()), R"x(<e fill="none"/>)x"},
        {false, 1.0f, std::make_shared<ImagePaintAgent>(QString()), R"x(<e fill="none"/>)x"},
        {true, 1.0f, nullptr, R"x(<e fill="none"/>)x"},
        {false, 1.0f, nullptr, R"x(<e/>)x"},
    };
    for (const Case &c : cases) {
        // The map filled above goes along, since that is where a reference finds the id the
        // gradient has in this output. The expected text of the renamed one is built from
        // renamedId for the same reason.
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) {
                      SvgAttributeWriter::writePaint(c.writeNone, c.opacity, c.paint, QStringLiteral("fill-opacity"),
                                                     QStringLiteral("fill"), written, out);
                  }),
                  c.attributes);
    }
}

TEST(SvgAttributeWriterTest, ColourTextsWithAlpha)
{
    // The alpha stays in the range 0 to 255, like the colours, and is written even when the colour
    // is opaque. An invalid colour has no numbers to write and gives "none".
    EXPECT_EQ(SvgAttributeWriter::toRgbaText(QColor(1, 2, 3, 128)), QStringLiteral("rgba(1,2,3,128)"));
    EXPECT_EQ(SvgAttributeWriter::toRgbaText(QColor(255, 255, 255)), QStringLiteral("rgba(255,255,255,255)"));
    EXPECT_EQ(SvgAttributeWriter::toRgbaText(QColor()), QStringLiteral("none"));
}

TEST(SvgAttributeWriterTest, FontsNameTheirFamilySizeAndStyle)
{
    // The default locale belongs to the whole process. Fixing it to C keeps a decimal comma out of
    // sizes such as "10.5px".
    QLocale::setDefault(QLocale::c());
    struct Case {
        QString unit;
        TextFont font;
        const char *attributes;
    };
    // Logical names are replaced by real families, "serif" by Times New Roman and "Dialog" by
    // Arial, while the name of a real family is kept. Style and weight appear only when set, with
    // the style first, so a regular font has neither.
    const Case cases[] = {
        {QStringLiteral("pt"), TextFont(QStringLiteral("DejaVu Sans"), false, false, 12.0f),
         R"x(<e font-family="DejaVu Sans" font-size="12.0pt"/>)x"},
        {QStringLiteral("px"), TextFont(QStringLiteral("serif"), false, true, 10.5f),
         R"x(<e font-family="Times New Roman" font-size="10.5px" font-style="italic"/>)x"},
        {QStringLiteral("pt"), TextFont(QStringLiteral("Dialog"), true, false, 0.1f),
         R"x(<e font-family="Arial" font-size="0.1pt" font-weight="bold"/>)x"},
        {QStringLiteral("pt"), TextFont(QStringLiteral("Liberation Serif"), true, true, 24.0f),
         R"x(<e font-family="Liberation Serif" font-size="24.0pt" font-style="italic" font-weight="bold"/>)x"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(attributesOf([&](XmlSerializer &out) { SvgAttributeWriter::writeFont(c.unit, c.font, out); }),
                  QString::fromLatin1(c.attributes));
    }
}
