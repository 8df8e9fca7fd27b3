/*
 * Checks that arrowheads placed on shapes keep their geometry, paints, strokes, positions and
 * rotations when a document is written and read back. The path of the data is written(), which
 * turns shapes into document text, then MarkerDocumentRead, which turns that text into elements,
 * and last a comparison with the originals. Writing the read elements once more has to give the
 * same text, apart from page ids. Two further tests look at the rotation text by itself and at
 * references that cannot be resolved when they are read.
 */
#include "MarkerDocumentRead.h"

#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/OrientText.h"
#include "format/ReadContext.h"
#include "format/XmlPullParser.h"
#include "format/ZdqDocumentWriter.h"
#include "util/WarningCollector.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/ArrowheadFactory.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <numbers>

namespace {

using Read = MarkerDocumentRead;

// Puts the elements on the first page of a new presentation, which has to come with at least one
// page, and writes it to memory. The bytes are decoded as UTF-8.
QString written(const XComponentList &elements)
{
    auto presentation = std::make_shared<PresentationModel>();
    presentation->getPages().first()->addElements(elements, true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZdqDocumentWriter(&buffer).writePresentation(*presentation);
    return QString::fromUtf8(buffer.data());
}

std::shared_ptr<XShape> line(double x1, double y1, double x2, double y2)
{
    auto shape = std::make_shared<XShape>();
    GeneralPath path;
    path.moveTo(float(x1), float(y1));
    path.lineTo(float(x2), float(y2));
    shape->setShape(path);
    return shape;
}

// The text without the ids of the pages, which each new presentation
// draws afresh.
std::string withoutPageIds(const QString &text)
{
    // Works on a copy, because remove() changes the string it is called on. Only ids that begin
    // with Slide_ go; marker ids stay in the text, so a comparison still notices when they change.
    return QString(text).remove(QRegularExpression(QStringLiteral(" id=\"Slide_[^\"]*\""))).toStdString();
}

// Counts start tags with an XML reader instead of searching the text, so the same word in an end
// tag or an attribute is not counted. Malformed text ends the loop at the error and gives the
// count up to there.
int countOf(const QString &text, const QString &name)
{
    int count = 0;
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            ++count;
    }
    return count;
}

void expectSameArrowhead(const Arrowhead &read, const Arrowhead &original)
{
    EXPECT_EQ(read.getShape(), original.getShape());
    EXPECT_EQ(read.getShape().getWindingRule(), original.getShape().getWindingRule());
    EXPECT_EQ(read.getAnchor(), original.getAnchor());
    EXPECT_EQ(read.getFillMode(), original.getFillMode());
    EXPECT_EQ(read.getDrawMode(), original.getDrawMode());
    EXPECT_EQ(read.getFillPaint(), original.getFillPaint());
    EXPECT_EQ(read.getDrawPaint(), original.getDrawPaint());
    EXPECT_EQ(read.isUseOutlineStroke(), original.isUseOutlineStroke());
    // Both heads must have a stroke or both have none before either is dereferenced. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(bool(read.getStroke()), bool(original.getStroke()));
    if (original.getStroke()) {
        // The stroke read back is another object, so its content is compared and not the pointer.
        EXPECT_TRUE(read.getStroke()->equals(*original.getStroke()));
    }
}

} // namespace

// A shared predefined head and an own head with its own colours and line
// style: one definition per head object, everything read back as written.
TEST(MarkerRoundTripTest, ArrowStylesSurviveWritingAndReading)
{
    // Needs at least seven predefined heads.
    const ArrowheadPtr shared = ArrowheadFactory::getPredefinedArrowheads().at(6);
    // Picks values that a careless round trip would lose: the even-odd rule, a curve, fractions, a
    // half-transparent colour, and a cap and join of its own.
    GeneralPath custom(GeneralPath::WIND_EVEN_ODD);
    custom.moveTo(0.0f, 0.0f);
    custom.lineTo(-7.5f, 3.25f);
    custom.quadTo(-5.0f, 0.0f, -7.5f, -3.25f);
    custom.closePath();
    const ArrowheadPtr own = std::make_shared<const Arrowhead>(
        custom, QPointF(0.0, 0.0), Arrowhead::PAINT_OWN, QColor(Qt::white), Arrowhead::PAINT_OWN,
        QColor(10, 20, 30, 128),
        StrokeFactory::createStroke(BasicStrokeParam(3.0f, GenericStroke::CAP_ROUND, GenericStroke::JOIN_BEVEL)),
        false);
    // Kept as float, the type of the rotation, so that the exact comparisons below can hold.
    const float pi = float(std::numbers::pi);
    auto first = line(0, 50, 100, 50);
    first->setArrowStyles({ArrowStyle(0.0f, pi, shared), ArrowStyle(0.5f, 0.3f, own)});
    auto second = line(0, 80, 100, 80);
    second->setArrowStyles({ArrowStyle(1.0f, 0.0f, shared)});

    const QString text = written({first, second});
    // Two head objects are used three times, the shared one on both lines and the own one once:
    // two definitions and three references.
    EXPECT_EQ(countOf(text, QStringLiteral("basicMarker")), 2) << text.toStdString();
    EXPECT_EQ(countOf(text, QStringLiteral("appendMarker")), 3);
    EXPECT_EQ(countOf(text, QStringLiteral("basicLineStyle")), 2) << text.toStdString();
    // Writing the same elements again must choose the same marker ids, otherwise documents would
    // differ without any change to their content.
    EXPECT_EQ(withoutPageIds(written({first, second})), withoutPageIds(text));

    Read reading;
    const XComponentList elements = reading.elements(text);
    // Stops here on a wrong count, since the elements are indexed below; the message carries the
    // reader's reason and warnings.
    ASSERT_EQ(elements.size(), 2) << reading.reason.toStdString() << reading.warnings.getText().toStdString();
    EXPECT_TRUE(reading.warnings.getText().isEmpty()) << reading.warnings.getText().toStdString();
    const QList<ArrowStyle> &styles = elements[0]->getArrowStyles();
    ASSERT_EQ(styles.size(), 2);
    // Positions and rotations are compared without tolerance: the text has to carry the full
    // float.
    EXPECT_EQ(styles[0].getPosition(), 0.0f);
    EXPECT_EQ(styles[0].getRotation(), pi);
    EXPECT_EQ(styles[1].getPosition(), 0.5f);
    EXPECT_EQ(styles[1].getRotation(), 0.3f);
    expectSameArrowhead(*styles[0].getArrowhead(), *shared);
    expectSameArrowhead(*styles[1].getArrowhead(), *own);
    const QList<ArrowStyle> &others = elements[1]->getArrowStyles();
    ASSERT_EQ(others.size(), 1);
    EXPECT_EQ(others[0].getPosition(), 1.0f);
    // The shared head is one object again.
    EXPECT_EQ(others[0].getArrowhead(), styles[0].getArrowhead());
    // Placed on their lines as the originals.
    EXPECT_EQ(styles[1].getPlacedShape().getBounds2D(), first->getArrowStyles()[1].getPlacedShape().getBounds2D());

    // Written again, the markers keep their ids and their text.
    EXPECT_EQ(withoutPageIds(written(elements)), withoutPageIds(text));
}

// The orient is the shortest degree text that gives the float back.
TEST(MarkerRoundTripTest, OrientTextIsShortAndExact)
{
    const float pi = float(std::numbers::pi);
    EXPECT_EQ(OrientText::format(pi), QStringLiteral("180.0"));
    EXPECT_EQ(OrientText::format(0.0f), QStringLiteral("0.0"));
    EXPECT_EQ(OrientText::format(-pi / 2), QStringLiteral("-90.0"));
    // Includes a tiny value, a negative one, a full turn and 1234.5, about 196 turns. None may be
    // wrapped into a single turn, because parsing has to return the very same float.
    for (const float rotation : {0.3f, -2.75f, 1e-7f, 6.2831855f, 3.0e-3f, 1234.5f}) {
        SCOPED_TRACE(rotation);
        const QString text = OrientText::format(rotation);
        EXPECT_EQ(OrientText::parse(text), rotation) << text.toStdString();
        // Rules out long digit tails: 0.3 is about 17.188734 degrees, and digits beyond what the
        // float needs would exceed the limit.
        EXPECT_LE(text.size(), 16);
    }
    EXPECT_EQ(OrientText::parse(QStringLiteral("forward")), 0.0f);
    EXPECT_EQ(OrientText::parse(QStringLiteral("auto")), 0.0f);
    EXPECT_EQ(OrientText::parse(QStringLiteral("backward")), pi);
    // An unknown word gives no value at all, which keeps it apart from the 0 that forward and auto
    // stand for.
    EXPECT_EQ(OrientText::parse(QStringLiteral("sideways")), std::nullopt);
}

// An appendMarker whose src names no basicMarker read before is dropped
// with the not-rendered warning; the others stay.
TEST(MarkerRoundTripTest, UnknownSourcesAreDropped)
{
    Read reading;
    // The first reference names a marker that is defined only after the shape. Definitions count
    // from where they are read, so the later one does not help. The second reference finds its
    // marker, and gives the position as a percentage and the rotation as a word.
    const XComponentList elements = reading.elements(QStringLiteral(
        "<zdq xmlns=\"urn:stellarc:zdq\"><define>"
        "<basicMarker id=\"m\" d=\"M 0 0 L -10 4 L -10 -4 Z\" anchor-point=\"0 0\" fill-mode=\"1\" stroke-mode=\"3\"/>"
        "</define>"
        "<xshape d=\"M 0 0 L 100 0\"><appendMarker src=\"url(#later)\" fracPos=\"1\"/>"
        "<appendMarker src=\"url(#m)\" fracPos=\"50%\" orient=\"backward\"/></xshape>"
        "<define><basicMarker id=\"later\" d=\"M 0 0 L 1 1\"/></define></zdq>"));
    ASSERT_EQ(elements.size(), 1) << reading.reason.toStdString();
    const QList<ArrowStyle> &styles = elements[0]->getArrowStyles();
    ASSERT_EQ(styles.size(), 1);
    // From 50% and backward: half the length, and half a turn.
    EXPECT_EQ(styles[0].getPosition(), 0.5f);
    EXPECT_EQ(styles[0].getRotation(), float(std::numbers::pi));
    EXPECT_EQ(styles[0].getArrowhead()->getFillMode(), Arrowhead::PAINT_FILL);
    EXPECT_EQ(styles[0].getArrowhead()->getDrawMode(), Arrowhead::PAINT_NONE);
    // The definition names no fill colour, and none is made up for it: the paint stays invalid.
    EXPECT_FALSE(styles[0].getArrowhead()->getFillPaint().isValid());
    // The warning names the bare id, without the url(#) around it.
    EXPECT_TRUE(reading.warnings.getText().contains(QStringLiteral("Reference to id 'later' is not rendered")))
        << reading.warnings.getText().toStdString();
}
