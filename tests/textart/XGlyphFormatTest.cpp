/*
 * Checks that text art keeps its settings when a document is written and read again. Most tests
 * build an XTextArt, pass it through reopened, which saves it and reads the result with a fresh
 * Reading, and compare the two objects. Others look into the written XML itself, with attributesOf
 * for single attributes and elementText for the whole element, or read hand-written XML directly.
 */
#include "TextArtReading.h"

#include "format/DefineWriter.h"
#include "format/XGlyphWriter.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/MyBasicStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XTextArt.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Null unless the document gives back exactly one element and that element is an XTextArt, so
// callers assert on the result. A failed read is reported here by an EXPECT, which lets the
// function go on and return. The optional document receives the saved XML.
std::shared_ptr<XTextArt> reopened(const XComponentList &elements, QString *document = nullptr)
{
    const QString xml = saved(elements);
    if (document)
        *document = xml;
    Reading reading;
    const XComponentList read = reading.read(xml);
    EXPECT_TRUE(reading.reason.isEmpty()) << reading.reason.toStdString();
    return read.size() == 1 ? std::dynamic_pointer_cast<XTextArt>(read.first()) : nullptr;
}

// The written element without the ids each output gives.
QString elementText(const QString &xml, const QString &name)
{
    // Both the id attribute and the url(#...) references to ids are removed, since either would
    // make two outputs of the same element differ. The leading space keeps the pattern off
    // attributes whose names merely end in "id".
    static const QRegularExpression id(QStringLiteral(" id=\"[^\"]*\"|url\\(#[^)]*\\)"));
    const qsizetype start = xml.indexOf(QStringLiteral("<") + name);
    const qsizetype end = xml.indexOf(QStringLiteral("</") + name + QStringLiteral(">"), start);
    if (start < 0 || end < 0)
        return QString();
    return xml.mid(start, end - start).remove(id);
}

// Takes the first element of that name in document order. The reader also counts as at its end
// after an XML error, so broken input and a missing element both give an empty list.
QXmlStreamAttributes attributesOf(const QString &xml, const QString &name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.attributes();
    }
    return {};
}

// Gives every setting the round trip compares a recognisable value. The fractions (10.5, 200.25,
// 1.25, 0.25, 2.5) are exact in binary, so they lose nothing as floats, and the text holds a line
// break and characters that XML must escape.
std::shared_ptr<XTextArt> fullTextArt()
{
    auto art = std::make_shared<XTextArt>();
    art->setFont(false, TextFont(QStringLiteral("DejaVu Sans"), true, true, 10.5f));
    art->setSyntax(true);
    art->setAlignment(1);
    art->setWordWrap(true);
    art->setWrapWidth(200.25f);
    art->setLineSpacing(1.25f);
    art->setVertical(true);
    art->setLeftToRightColumns(false);
    art->setTextPath(std::make_shared<TextPathRecord>(ShapeBuilder::line(10, 10, 300, 10), 0.25f));
    art->setFlowRegions({QRect(0, 0, 100, 50), QRect(10, 60, 90, 40)});
    art->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    art->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    art->setLineStyle(std::make_shared<MyBasicStroke>(BasicStrokeParam(2.5f)));
    art->translate(30.0, 40.0);
    art->setText(QStringLiteral("first line\nsecond & <third>"));
    return art;
}

} // namespace

TEST(XGlyphFormatTest, TextArtIsWrittenAsGlyphElementsWithTheirLineStyle)
{
    // Addresses are compared: the lookup by type name has to return the shared writer instance
    // itself.
    EXPECT_EQ(&DefineWriter::getWriterForType(QStringLiteral("TextArt")), &XGlyphWriter::getInstance());
    EXPECT_TRUE(XGlyphWriter::getInstance().writesLineStyle(XTextArt()));
    const QString xml = saved({fullTextArt()});
    const QXmlStreamAttributes attributes = attributesOf(xml, QStringLiteral("xglyph"));
    ASSERT_FALSE(attributes.isEmpty()) << xml.toStdString();
    EXPECT_TRUE(attributes.hasAttribute(QStringLiteral("line-style"))) << xml.toStdString();
    EXPECT_EQ(attributes.value(QStringLiteral("syntax")).toString(), QStringLiteral("stml"));
    // The font was set with false as first argument, which makes 10.5 a point size, hence the
    // unit. Below, vertical text with left-to-right columns off becomes the single value
    // rlVertical.
    EXPECT_EQ(attributes.value(QStringLiteral("font-size")).toString(), QStringLiteral("10.5pt"));
    EXPECT_EQ(attributes.value(QStringLiteral("glyph-orient")).toString(), QStringLiteral("rlVertical"));
}

TEST(XGlyphFormatTest, EveryAttributeRoundTrips)
{
    // Goes round twice: first is saved and read as second, then second is saved and read as third.
    // Comparing the two written elements shows a value that changes on each save even if one trip
    // looks right.
    const auto first = fullTextArt();
    QString written;
    const auto second = reopened({first}, &written);
    ASSERT_TRUE(second) << written.toStdString();
    QString rewritten;
    const auto third = reopened({second}, &rewritten);
    ASSERT_TRUE(third);
    EXPECT_EQ(elementText(rewritten, QStringLiteral("xglyph")).toStdString(),
              elementText(written, QStringLiteral("xglyph")).toStdString());

    for (const auto &art : {second, third}) {
        EXPECT_EQ(art->getTypeName(), QStringLiteral("TextArt"));
        EXPECT_EQ(art->getText(), first->getText());
        EXPECT_EQ(art->getPointFont(), first->getPointFont());
        EXPECT_EQ(art->getPixelFont(), first->getPixelFont());
        EXPECT_EQ(art->getAlignment(), 1);
        EXPECT_TRUE(art->isWordWrap());
        EXPECT_FLOAT_EQ(art->getWrapWidth(), 200.25f);
        EXPECT_FLOAT_EQ(art->getLineSpacing(), 1.25f);
        EXPECT_TRUE(art->isVertical());
        EXPECT_FALSE(art->isLeftToRightColumns());
        EXPECT_TRUE(art->isSyntax());
        ASSERT_TRUE(art->getTextPath());
        EXPECT_FLOAT_EQ(art->getTextPath()->getStartOffset(), 0.25f);
        EXPECT_EQ(art->getFlowRegions(), first->getFlowRegions());
        ASSERT_TRUE(art->getFillPaint());
        EXPECT_EQ(art->getFillPaint()->getPaint().color(), QColor(Qt::red));
        ASSERT_TRUE(art->getStrokePaint());
        EXPECT_EQ(art->getStrokePaint()->getPaint().color(), QColor(Qt::blue));
        ASSERT_TRUE(art->getLineStyle());
        // Strokes are compared by value, because reading creates a new stroke object.
        EXPECT_TRUE(art->getLineStyle()->equals(*first->getLineStyle()));
        EXPECT_EQ(art->getTransform(), first->getTransform());
        // The outline is built again from what was read.
        EXPECT_FALSE(art->getOutlinePath().isEmpty());
        EXPECT_TRUE(art->getOutlinePath() == first->getOutlinePath());
    }
}

TEST(XGlyphFormatTest, PaintsOfTextArtRoundTrip)
{
    struct Case {
        const char *name;
        QColor fill;
        QColor stroke;
    };
    const Case cases[] = {{"stroke only", QColor(), Qt::blue}, {"fill only", Qt::red, QColor()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto art = std::make_shared<XTextArt>();
        art->setText(QStringLiteral("Art"));
        // New text art has a stroke paint and no fill, and the last remaining paint cannot be
        // removed. The fill therefore has to be set before the stroke is cleared, or the "fill
        // only" case would keep its black stroke.
        art->setFillPaint(c.fill.isValid() ? std::make_shared<ColorPaintAgent>(c.fill) : nullptr);
        art->setStrokePaint(c.stroke.isValid() ? std::make_shared<ColorPaintAgent>(c.stroke) : nullptr);
        art->setFillPaint(c.fill.isValid() ? std::make_shared<ColorPaintAgent>(c.fill) : nullptr);
        const auto back = reopened({art});
        ASSERT_TRUE(back);
        // A missing paint is turned into an invalid QColor, which is also what the case holds for
        // "none", so one comparison covers both.
        EXPECT_EQ(back->getFillPaint() ? back->getFillPaint()->getPaint().color() : QColor(), c.fill);
        EXPECT_EQ(back->getStrokePaint() ? back->getStrokePaint()->getPaint().color() : QColor(), c.stroke);
    }
}

// The XML reader undoes the file's escapes once; the text stands as it gives
// it, so a text holding the characters "&gt;" survives any number of saves.
TEST(XGlyphFormatTest, EscapedTextSurvivesSaveAndReopen)
{
    auto art = std::make_shared<XTextArt>();
    art->setText(QStringLiteral("a &gt; b > c"));
    QString document;
    const auto once = reopened({art}, &document);
    ASSERT_TRUE(once);
    // The ampersand of the literal "&gt;" is escaped to "&amp;gt;" and the bare ">" to "&gt;".
    // Reading undoes one level, which gives back the text as it was set.
    EXPECT_TRUE(document.contains(QStringLiteral("a &amp;gt; b &gt; c"))) << document.toStdString();
    EXPECT_EQ(once->getText(), QStringLiteral("a &gt; b > c"));
    const auto twice = reopened({once});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->getText(), QStringLiteral("a &gt; b > c"));
}

TEST(XGlyphFormatTest, GlyphElementsReadIntoTextArt)
{
    Reading reading;
    const XComponentList elements = reading.read(QStringLiteral(
        "<zdq xmlns=\"urn:stellarc:zdq\"><xglyph font-size=\"16\" stroke=\"none\" fill=\"#00ff00\">"
        "<text-content>HI</text-content></xglyph>"
        "<xglyph><text-content></text-content></xglyph></zdq>"));
    // Two elements are in the document but only one is expected, as the one with empty text
    // content is dropped.
    ASSERT_EQ(elements.size(), 1) << reading.reason.toStdString();
    const auto art = std::dynamic_pointer_cast<XTextArt>(elements.first());
    ASSERT_TRUE(art);
    // A font size without a unit is taken as pixels.
    EXPECT_FLOAT_EQ(art->getPixelFont().size(), 16.0f);
    EXPECT_FALSE(art->getStrokePaint());
    ASSERT_TRUE(art->getFillPaint());
    EXPECT_EQ(art->getFillPaint()->getPaint().color(), QColor(0, 255, 0));
    EXPECT_FALSE(art->getOutlinePath().isEmpty());
    EXPECT_FALSE(art->isWordWrap());
}
