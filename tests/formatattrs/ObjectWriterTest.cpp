/*
 * Builds elements in code, writes them with TestWriter and compares the XML, in the last tests
 * after reading it back. A WrittenMap remembers which objects are written and under which ids, so
 * tests about repeats and clashes keep one map for all their writes. Definitions come from
 * writeDefinitions, which has to run before writeElement for the same element if the references
 * are to find them earlier in the text.
 */
#include "AttrFixture.h"

#include "format/XmlSerializer.h"
#include "paint/ColorPaintAgent.h"
#include "util/TransformUtil.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace {

// A primitive with nothing but a kind, enough for a filter that must not be empty.
class CountingPrimitive : public FilterParam
{
public:
    QString getKind() const override { return QStringLiteral("offset"); }
};

FilterDefinitionPtr filterOf(int primitives, const QString &id)
{
    auto filter = std::make_shared<FilterDefinition>();
    for (int i = 0; i < primitives; ++i)
        filter->getPrimitives().append(std::make_shared<CountingPrimitive>());
    filter->setId(id);
    return filter;
}

// Writes elements one after another inside <zdq>.
QString write(const XComponentList &elements, WrittenMap &written)
{
    // Only elements are written, without definitions, so a "url(#...)" in the result may name
    // something the text does not define. The caller's map can carry options in, and be asked for
    // the ids used afterwards.
    QString text;
    XmlSerializer out(&text);
    out.startTag(QStringLiteral("zdq"));
    const TestWriter writer;
    for (const XComponentPtr &element : elements)
        writer.writeElement(element, written, out);
    out.endTag();
    return text;
}

// Starts from a new map, so nothing counts as written before the first element.
QString write(const XComponentList &elements)
{
    WrittenMap written(testWriters());
    return write(elements, written);
}

// Every element with all common attributes set.
std::shared_ptr<TestElement> fullElement()
{
    auto element = std::make_shared<TestElement>();
    // Line style and stroke paint stay at their defaults; their ids are therefore looked up by the
    // tests and not written out as fixed texts.
    element->setId(QStringLiteral("e"));
    element->setDepth(4);
    // Any shape would do: the clip path is named after the element's id, here "e_clip", and not
    // after the shape.
    element->setClip(element->getShape());
    element->setTransform(TransformUtil::scaling(2, 2));
    auto fill = std::make_shared<ColorPaintAgent>(QColor(Qt::red));
    fill->setId(QStringLiteral("f"));
    element->setFillPaint(fill);
    element->setFillOpacity(0.5f);
    element->setStrokeOpacity(0.25f);
    element->setFilter(filterOf(1, QStringLiteral("flt")));
    element->setAntiAliasing(false);
    element->setStrokeControl(2);
    element->setLocked(true);
    element->setLazyArea(true);
    element->setBackgroundFill(QColor(0, 0, 255, 128));
    element->setApplyTransformAll(true);
    element->setLink(QStringLiteral("http://x/"), QStringLiteral("frame"));
    element->setVisible(false);
    element->setTooltip(QStringLiteral("tip"));
    return element;
}

TEST(ObjectWriterTest, CommonAttributesInTheirOrderThenTheKindsOwn)
{
    const QString xml = write({fullElement()});
    // "own" comes from TestWriter and must follow all the common attributes.
    EXPECT_EQ(attributeNamesOf(xml, QStringLiteral("testobj")),
              (QStringList{"id", "depth", "clip-path", "transform", "line-style", "fill", "fill-opacity", "stroke",
                           "stroke-opacity", "filter", "rendering-hints", "edit-control", "background-fill",
                           "apply-transform", "link-to", "link-target", "visible", "own"}));
    // A second full element serves only to look up the ids of the default line style and stroke
    // paint, which have to be the same for both elements.
    const auto element = fullElement();
    // The two rendering hints stand for the switched-off anti-aliasing and stroke control 2. The
    // tooltip is written as a child and not as an attribute, so it is missing from the list of
    // names above.
    const QString expected =
        QStringLiteral("<testobj id=\"e\" depth=\"4\" clip-path=\"url(#e_clip)\" transform=\"scale(2.0, 2.0) \" "
                       "line-style=\"url(#%1)\" fill=\"url(#f)\" fill-opacity=\"0.5\" stroke=\"url(#%2)\" "
                       "stroke-opacity=\"0.25\" filter=\"url(#flt)\" rendering-hints=\"antiAliasingOff;strokePrecise\" "
                       "edit-control=\"lock;lazyArea\" background-fill=\"rgba(0,0,255,128)\" apply-transform=\"all\" "
                       "link-to=\"http://x/\" link-target=\"frame\" visible=\"false\" own=\"1\">"
                       "<tooltip>tip</tooltip></testobj>")
            .arg(element->getLineStyle()->getId(), element->getStrokePaint()->getId());
    EXPECT_TRUE(xml.contains(expected)) << xml.toStdString();
}

TEST(ObjectWriterTest, APlainElementWritesWhatItMust)
{
    auto element = std::make_shared<TestElement>();
    // Without this the default stroke paint would be written as a reference.
    element->setStrokePaint(nullptr);
    const QString xml = write({element});
    // The id appears although none was set, and a missing paint is spelled out as "none".
    // Opacities, visibility and the flags are left out at their defaults.
    EXPECT_EQ(attributeNamesOf(xml, QStringLiteral("testobj")),
              (QStringList{"id", "depth", "line-style", "fill", "stroke", "own"}));
    EXPECT_TRUE(xml.contains(QStringLiteral("fill=\"none\" stroke=\"none\" own=\"1\"/>"))) << xml.toStdString();

    // With the option of the older dialect, "pathOnly".
    WrittenMap written(testWriters());
    // The same element now has to state "pathOnly", which is left out without the option.
    written.setOption(WrittenMap::OLDER_DIALECT_KEY);
    EXPECT_TRUE(write({element}, written).contains(QStringLiteral("apply-transform=\"pathOnly\" own")));
}

TEST(ObjectWriterTest, OpacitiesFromPointNinetyNineAreNotWritten)
{
    // A null text means that the attribute must be missing. 0.99 is the lowest value treated as
    // opaque, so 0.98 is written and 0.99 is not.
    const struct
    {
        float opacity;
        const char *text;
    } cases[] = {{0.99f, nullptr}, {1.0f, nullptr}, {0.98f, "0.98"}, {0.0f, "0.0"}};
    for (const auto &c : cases) {
        auto element = std::make_shared<TestElement>();
        element->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
        element->setFillOpacity(c.opacity);
        element->setStrokeOpacity(c.opacity);
        const QString xml = write({element});
        if (c.text) {
            EXPECT_TRUE(xml.contains(QStringLiteral("fill-opacity=\"%1\"").arg(QLatin1String(c.text)))) << xml.toStdString();
            EXPECT_TRUE(xml.contains(QStringLiteral("stroke-opacity=\"%1\"").arg(QLatin1String(c.text)))) << xml.toStdString();
        } else {
            // The bare word covers both attribute names at once.
            EXPECT_FALSE(xml.contains(QStringLiteral("opacity"))) << xml.toStdString();
        }
    }
}

TEST(ObjectWriterTest, AnElementWrittenBeforeBecomesAUseObject)
{
    auto element = std::make_shared<TestElement>();
    element->setId(QStringLiteral("twice"));
    const QString xml = write({element, element});
    // The second appearance must not repeat the element, since that would put the same id into the
    // text twice.
    EXPECT_EQ(xml.count(QStringLiteral("<testobj ")), 1);
    EXPECT_TRUE(xml.endsWith(QStringLiteral("<useObj src=\"url(#twice)\"/></zdq>"))) << xml.toStdString();
}

TEST(ObjectWriterTest, ClashingIdsAreWrittenUnderFreshOnes)
{
    auto first = std::make_shared<TestElement>();
    auto second = std::make_shared<TestElement>();
    first->setId(QStringLiteral("same"));
    second->setId(QStringLiteral("same"));
    WrittenMap written(testWriters());
    // The first element keeps "same" and the second gets a fresh id. Its repeat at the end shows
    // that the later reference uses the fresh id too.
    const QString xml = write({first, second, second}, written);
    const QString fresh = written.writtenId(second);
    EXPECT_NE(fresh, QStringLiteral("same"));
    EXPECT_FALSE(fresh.isEmpty());
    // The new id lives only in the map; writing must not change the element.
    EXPECT_EQ(second->getId(), QStringLiteral("same"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<testobj id=\"%1\"").arg(fresh)));
    EXPECT_TRUE(xml.contains(QStringLiteral("<useObj src=\"url(#%1)\"/>").arg(fresh))) << xml.toStdString();
}

TEST(ObjectWriterTest, EqualColourPaintsGiveOneDefinition)
{
    auto a = std::make_shared<TestElement>();
    auto b = std::make_shared<TestElement>();
    auto paintA = std::make_shared<ColorPaintAgent>(QColor(10, 20, 30));
    auto paintB = std::make_shared<ColorPaintAgent>(QColor(10, 20, 30));
    paintA->setId(QStringLiteral("A"));
    paintB->setId(QStringLiteral("B"));
    a->setFillPaint(paintA);
    b->setFillPaint(paintB);
    // With the strokes removed, the fills are the only paints that can give a definition.
    a->setStrokePaint(nullptr);
    b->setStrokePaint(nullptr);

    QString text;
    XmlSerializer out(&text);
    WrittenMap written(testWriters());
    const TestWriter writer;
    out.startTag(QStringLiteral("zdq"));
    // Definitions and element alternate, so "A" is already written when the equal paint "B" comes
    // up, and the second element can refer to "A".
    for (const auto &element : {a, b}) {
        writer.writeDefinitions(element, written, out);
        writer.writeElement(element, written, out);
    }
    out.endTag();
    EXPECT_EQ(text.count(QStringLiteral("<solidColor")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<solidColor id=\"A\" color-value=\"rgb(10,20,30)\"/>")));
    EXPECT_EQ(text.count(QStringLiteral("fill=\"url(#A)\"")), 2) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("url(#B)")));
    // The second paint counts as written although no text was made for it; its definition is the
    // one under "A".
    EXPECT_TRUE(written.isWritten(paintB));
}

TEST(ObjectWriterTest, ADefinitionWhoseIdIsTakenIsWrittenUnderAFreshOne)
{
    auto element = std::make_shared<TestElement>();
    element->setId(QStringLiteral("x"));
    auto paint = std::make_shared<ColorPaintAgent>(QColor(1, 2, 3));
    paint->setId(QStringLiteral("x"));
    element->setFillPaint(paint);
    QString text;
    XmlSerializer out(&text);
    WrittenMap written(testWriters());
    // This claims "x" for the element without writing it, so the paint, which has the same id,
    // comes second.
    written.assignId(XComponentPtr(element));
    TestWriter().writeDefinitions(element, written, out);
    const QString id = written.writtenId(paint);
    EXPECT_NE(id, QStringLiteral("x"));
    EXPECT_TRUE(text.contains(QStringLiteral("<solidColor id=\"%1\"").arg(id)));
    // References must use the id of the definition and not the paint's own, which stays "x".
    EXPECT_EQ(written.referenceId(paint), id);
    EXPECT_EQ(paint->getId(), QStringLiteral("x"));
}

TEST(ObjectWriterTest, TheClipPathFollowsTheIdTheElementIsWrittenUnder)
{
    auto taken = std::make_shared<TestElement>();
    taken->setId(QStringLiteral("c"));
    auto clipped = std::make_shared<TestElement>();
    clipped->setId(QStringLiteral("c"));
    clipped->setClip(clipped->getShape());
    QString text;
    XmlSerializer out(&text);
    WrittenMap written(testWriters());
    const TestWriter writer;
    // Writing this element first takes the id "c", so the next one needs a fresh id.
    writer.writeElement(taken, written, out);
    writer.writeDefinitions(clipped, written, out);
    // writeDefinitions settles the element's id, as the clip path is named after it, but must not
    // mark the element as written. Otherwise the next call would write a "useObj" in place of the
    // element.
    EXPECT_FALSE(written.isWritten(XComponentPtr(clipped)));
    writer.writeElement(clipped, written, out);
    const QString id = written.writtenId(clipped);
    ASSERT_NE(id, QStringLiteral("c"));
    EXPECT_TRUE(text.contains(QStringLiteral("<clipPath id=\"%1_clip\"/>").arg(id))) << text.toStdString();
    // Both places are filled with the same id, so with a fresh id of "n1" the element must point
    // to "n1_clip", the name its definition was given.
    EXPECT_TRUE(text.contains(QStringLiteral("<testobj id=\"%1\" depth=\"0\" clip-path=\"url(#%1_clip)\"").arg(id)))
        << text.toStdString();
}

TEST(ObjectWriterTest, WithDefinitionsWritesADefineThenTheElement)
{
    auto element = std::make_shared<TestElement>();
    element->setId(QStringLiteral("solo"));
    auto paint = std::make_shared<ColorPaintAgent>(QColor(Qt::green));
    paint->setId(QStringLiteral("g"));
    element->setFillPaint(paint);
    element->setStrokePaint(nullptr);
    element->setApplyTransformAll(true);
    QString text;
    XmlSerializer out(&text);
    WrittenMap written(testWriters());
    written.setOption(WrittenMap::OLDER_DIALECT_KEY);
    TestWriter().writeWithDefinitions(element, written, out);
    // The text begins with the define block, so the paint is known before the element refers to
    // it.
    EXPECT_TRUE(text.startsWith(QStringLiteral("<define><solidColor id=\"g\" color-value=\"rgb(0,255,0)\"/></define>\n<testobj id=\"solo\"")))
        << text.toStdString();
    EXPECT_TRUE(written.isWritten(XComponentPtr(element)));

    auto plain = std::make_shared<TestElement>();
    // The serializer still writes into this string, so clearing it leaves only the second
    // element's output to check.
    text.clear();
    TestWriter().writeWithDefinitions(plain, written, out);
    // The option set on the map above still holds for later elements.
    EXPECT_TRUE(text.contains(QStringLiteral("apply-transform=\"pathOnly\""))) << text.toStdString();
}

TEST(ObjectWriterTest, HiddenElementsStayHiddenWhenReadBack)
{
    auto hidden = std::make_shared<TestElement>();
    hidden->setVisible(false);
    // The "<" checks that the tooltip is escaped when written and restored when read.
    hidden->setTooltip(QStringLiteral("a < b"));
    auto shown = std::make_shared<TestElement>();
    const QString xml = write({hidden, shown});
    // Only the hidden element writes the attribute; being visible is the default and is left out.
    EXPECT_EQ(xml.count(QStringLiteral("visible=")), 1);

    TestReader reader;
    reader.read(xml);
    ASSERT_EQ(reader.elements().size(), 2) << reader.reason.toStdString();
    EXPECT_FALSE(reader.element(0)->isVisible());
    EXPECT_EQ(reader.element(0)->getTooltip(), QStringLiteral("a < b"));
    EXPECT_TRUE(reader.element(1)->isVisible());
}

TEST(ObjectWriterTest, CommonAttributesSurviveAWriteAndARead)
{
    const auto original = fullElement();
    // Undoes the hidden state that fullElement sets.
    original->setVisible(true);
    original->setLineStyle(XComponent::defaultLineStyle());
    const QString xml = write({original});
    TestReader reader;
    // The XML refers to the fill as "url(#f)" without defining it, so the paint is put into the
    // context first. The other references, such as the filter and the clip path, are not supplied
    // and are not compared below.
    reader.context.insert(QStringLiteral("f"), original->getFillPaint());
    reader.read(xml);
    const auto back = reader.element(0);
    ASSERT_TRUE(back) << reader.reason.toStdString();
    EXPECT_EQ(back->getId(), QStringLiteral("e"));
    EXPECT_EQ(back->getDepth(), 4);
    EXPECT_EQ(back->getTransform(), original->getTransform());
    // As the paint came from the context, the very same object is expected and not just an equal
    // colour.
    EXPECT_EQ(back->getFillPaint(), original->getFillPaint());
    EXPECT_EQ(back->getFillOpacity(), 0.5f);
    EXPECT_EQ(back->getStrokeOpacity(), 0.25f);
    EXPECT_FALSE(back->isAntiAliasing());
    EXPECT_EQ(back->getStrokeControl(), 2);
    EXPECT_TRUE(back->isLocked());
    EXPECT_TRUE(back->isLazyArea());
    EXPECT_TRUE(back->isApplyTransformAll());
    EXPECT_EQ(back->getLink(), QStringLiteral("http://x/"));
    EXPECT_EQ(back->getLinkTarget(), QStringLiteral("frame"));
    EXPECT_EQ(back->getTooltip(), QStringLiteral("tip"));
}

} // namespace
