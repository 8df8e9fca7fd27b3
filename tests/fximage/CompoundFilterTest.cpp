#include "ImageTestDocument.h"

#include "export/SvgElementOutput.h"
#include "filter/ComplexFilterGen.h"
#include "filter/ComplexFilterParam.h"
#include "filter/FilterFactory.h"
#include "filter/GaussianBlurParam.h"
#include "filter/OffsetParam.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterDefinitionXml.h"
#include "support/ImageCompare.h"

#include <gtest/gtest.h>

namespace {

QString writtenFilter(const FilterDefinitionPtr &filter)
{
    QString text;
    {
        XmlSerializer out(&text);
        WrittenMap written;
        FilterDefinitionXml::writeXml(filter, written, out);
        out.endDocument();
    }
    return text;
}

const FilterParamPtr &only(const QList<FilterParamPtr> &list)
{
    EXPECT_EQ(list.size(), 1);
    return list.first();
}

} // namespace

TEST(CompoundFilterTest, NestedCompoundsAreWrittenNestedAndAnEmptyOneNotAtAll)
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    auto blur = std::make_shared<GaussianBlurParam>(2.0);
    blur->setResult(QStringLiteral("b"));
    auto offset = std::make_shared<OffsetParam>(2.0, 3.0);
    offset->setResult(QStringLiteral("o"));
    auto outer = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{blur});
    outer->setDesc(QStringLiteral("soft"));
    outer->setResult(QStringLiteral("never written"));
    filter->setPrimitives({outer, std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{
                                      std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{offset})}),
                           std::make_shared<ComplexFilterParam>()});
    const QString text = writtenFilter(filter);
    EXPECT_NE(text.indexOf(QStringLiteral("<extFeCompound desc=\"soft\"><feGaussianBlur")), -1) << text.toStdString();
    EXPECT_NE(text.indexOf(QStringLiteral("<extFeCompound><extFeCompound><feOffset dx=\"2.0\" dy=\"3.0\" result=\"o\"/>"
                                          "</extFeCompound></extFeCompound>")),
              -1)
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<extFeCompound")), 3) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("never written")));
    EXPECT_TRUE(FilterDefinition::flattenPrimitives(filter->getPrimitives()) == (QList<FilterParamPtr>{blur, offset}));
}

TEST(CompoundFilterTest, ReadingGivesTheNestingBackAndTheRenderingOfTheFlatChain)
{
    const QString rect = QStringLiteral("<rect id=\"r\" x=\"40\" y=\"40\" width=\"100\" height=\"100\" fill=\"seagreen\" "
                                        "filter=\"url(#f)\"/>");
    ImageTestDocument nested(svgDocument(
        QStringLiteral("<filter id=\"f\"><extFeCompound desc=\"pair\"><feFlood flood-color=\"navy\" "
                       "flood-opacity=\"0.5\" result=\"a\"/>"
                       "<extFeCompound><feOffset in=\"SourceGraphic\" dx=\"10\" dy=\"5\"/></extFeCompound>"
                       "</extFeCompound><extFeCompound/></filter>")
        + rect));
    ImageTestDocument flat(svgDocument(
        QStringLiteral("<filter id=\"f\"><feFlood flood-color=\"navy\" flood-opacity=\"0.5\" result=\"a\"/>"
                       "<feOffset in=\"SourceGraphic\" dx=\"10\" dy=\"5\"/></filter>")
        + rect));
    ASSERT_TRUE(nested.isRead()) << nested.reason.toStdString();
    ASSERT_TRUE(flat.isRead()) << flat.reason.toStdString();

    const auto checkNesting = [](const ImageTestDocument &document) {
        const XComponentPtr element = document.element(QStringLiteral("r"));
        ASSERT_TRUE(element && element->getFilter());
        // The empty compound gives no primitive.
        const auto outer = std::dynamic_pointer_cast<ComplexFilterParam>(only(element->getFilter()->getPrimitives()));
        ASSERT_TRUE(outer);
        EXPECT_EQ(outer->getDesc(), QStringLiteral("pair"));
        ASSERT_EQ(outer->getPrimitives().size(), 2);
        EXPECT_EQ(outer->getPrimitives()[0]->getKind(), QStringLiteral("flood"));
        const auto inner = std::dynamic_pointer_cast<ComplexFilterParam>(outer->getPrimitives()[1]);
        ASSERT_TRUE(inner);
        EXPECT_EQ(only(inner->getPrimitives())->getKind(), QStringLiteral("offset"));
    };
    checkNesting(nested);
    const QImage flatImage = flat.painted();
    EXPECT_TRUE(testsupport::imagesMatch(nested.painted(), flatImage));

    // Through the document form and back.
    const QString text = nested.written();
    EXPECT_EQ(text.count(QStringLiteral("<extFeCompound")), 2) << text.toStdString();
    ImageTestDocument again(text);
    ASSERT_TRUE(again.isRead()) << again.reason.toStdString() << "\n" << text.toStdString();
    checkNesting(again);
    EXPECT_TRUE(testsupport::imagesMatch(again.painted(), flatImage));
}

TEST(CompoundFilterTest, AnImageInACompoundOfASharedFilterWritesItsElementOnceBeforeTheFilter)
{
    ImageTestDocument document(svgDocument(QStringLiteral(
        "<defs><filter id=\"f\"><extFeCompound><feImage xlink:href=\"#shown\"/></extFeCompound></filter>"
        "<rect id=\"shown\" x=\"60\" y=\"60\" width=\"30\" height=\"30\" fill=\"green\"/></defs>"
        "<rect id=\"one\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#f)\"/>"
        "<rect id=\"two\" x=\"100\" y=\"100\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#f)\"/>")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    ASSERT_EQ(document.element(QStringLiteral("one"))->getFilter(), document.element(QStringLiteral("two"))->getFilter());
    const QString text = document.written();
    EXPECT_EQ(text.count(QStringLiteral("id=\"shown\"")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<filter ")), 1) << text.toStdString();
    const qsizetype define = text.indexOf(QStringLiteral("<define>"));
    const qsizetype shown = text.indexOf(QStringLiteral("id=\"shown\""));
    const qsizetype filter = text.indexOf(QStringLiteral("<filter "));
    EXPECT_TRUE(define >= 0 && define < shown && shown < filter) << text.toStdString();
    EXPECT_NE(text.indexOf(QStringLiteral("href=\"#shown\"")), -1) << text.toStdString();

    ImageTestDocument again(text);
    ASSERT_TRUE(again.isRead()) << again.reason.toStdString() << "\n" << text.toStdString();
    const QList<FeImageParamPtr> images = imagePrimitives(again.element(QStringLiteral("one")));
    ASSERT_EQ(images.size(), 1);
    ASSERT_TRUE(images[0]->getElement());
    EXPECT_EQ(images[0]->getElement()->getId(), QStringLiteral("shown"));
    // The same picture; the read-back rectangle's edge may be smoothed
    // differently (at most one edge row).
    EXPECT_TRUE(testsupport::imagesMatch(again.painted(), document.painted(), 2, 60))
        << text.toStdString() << again.warnings.getText().toStdString();
}

TEST(CompoundFilterTest, TheCompoundIsNeverEvaluatedItself)
{
    const FilterGeneratorPtr generator = FilterFactory::getGenerator(QStringLiteral("extFeCompound"));
    ASSERT_TRUE(generator);
    FilterContext context(QRect(0, 0, 4, 4));
    ComplexFilterParam compound;
    EXPECT_FALSE(generator->createNode(context, QRect(0, 0, 4, 4), compound, {}, {}));
}

namespace {

// A stand-in for the SVG exporter's element writers: each element as
// <rect id="..."/>, recorded as written.
class RectOutput : public SvgElementOutput
{
public:
    void writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const override
    {
        out.startTag(QStringLiteral("rect"));
        out.attribute(QStringLiteral("id"), written.assignId(element));
        out.endTag();
    }
    void writeDefs(const XComponentPtr &, WrittenMap &, XmlSerializer &) const override {}
};

QString writtenSvg(const QList<FilterDefinitionPtr> &filters)
{
    QString text;
    {
        XmlSerializer out(&text);
        WrittenMap written;
        const RectOutput elements;
        for (const FilterDefinitionPtr &filter : filters)
            FilterDefinitionXml::writeSvg(filter, elements, written, out);
        out.endDocument();
    }
    return text;
}

} // namespace

TEST(CompoundFilterTest, InSvgCompoundsArePlainAndAShownElementIsWrittenOnceInDefs)
{
    ImageTestDocument document(svgDocument(QStringLiteral("<rect id=\"shown\" width=\"5\" height=\"5\"/>")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const XComponentPtr shown = document.element(QStringLiteral("shown"));
    ASSERT_TRUE(shown);
    auto image = std::make_shared<FeImageParam>(QStringLiteral("#shown"));
    image->setElement(shown);
    image->setResult(QStringLiteral("img"));
    auto blur = std::make_shared<GaussianBlurParam>(2.0);
    blur->setResult(QStringLiteral("b"));
    auto offset = std::make_shared<OffsetParam>(2.0, 3.0);
    offset->setResult(QStringLiteral("o"));
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(QStringLiteral("F"));
    filter->setPrimitives({std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{
                               blur, std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{image})}),
                           std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{offset})});
    // The same filter twice, and a second filter showing the same element.
    auto other = std::make_shared<FilterDefinition>();
    other->setId(QStringLiteral("G"));
    other->setPrimitives({image});
    const QString text = writtenSvg({filter, filter, other});
    EXPECT_EQ(text.count(QStringLiteral("<rect id=\"shown\"/>")), 1) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<defs><rect id=\"shown\"/></defs>"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<filter id=\"F\"")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("extFeCompound"))) << text.toStdString();
    const qsizetype blurAt = text.indexOf(QStringLiteral("<feGaussianBlur"));
    const qsizetype imageAt = text.indexOf(QStringLiteral("<feImage"));
    const qsizetype offsetAt = text.indexOf(QStringLiteral("<feOffset"));
    EXPECT_TRUE(blurAt >= 0 && blurAt < imageAt && imageAt < offsetAt) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("href=\"#shown\"")), 2) << text.toStdString();
}
