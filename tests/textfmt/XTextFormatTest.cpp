/*
 * Checks the xtext format in both directions. Bodies are read through TextReading, then compared
 * by the getters of the XText or by the attributes that writeTexts produces for it. Round-trip
 * tests cut the zdq root off the written string, read the rest again and compare the two texts.
 * Other tests fix what becomes of bad input: parts left out, elements dropped without an error, or
 * a read that fails as a whole.
 */
#include "TextReading.h"

#include "format/DefineWriter.h"
#include "format/XTextWriter.h"
#include "util/TextFont.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

std::shared_ptr<XText> readOne(const QString &body, TextReading &reading)
{
    const XComponentList elements = reading.read(body);
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XText>(elements.first());
}

std::shared_ptr<XText> readOne(const QString &body)
{
    TextReading reading;
    return readOne(body, reading);
}

// Both arguments are pasted in as XML, so content must bring its own entities. Empty attributes
// just leave a blank in the tag.
QString xtext(const QString &attributes, const QString &content = QStringLiteral("Hello"))
{
    return QStringLiteral("<xtext %1><text-content>%2</text-content></xtext>").arg(attributes, content);
}

// The attributes of the first element named name in xml.
QXmlStreamAttributes attributesOf(const QString &xml, const QString &name)
{
    QXmlStreamReader reader(xml);
    // A syntax error also makes atEnd true, so broken output ends the loop and gives an empty
    // list, the same as a missing element.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.attributes();
    }
    return {};
}

// An absent attribute reads as an empty string here; a test for absence has to ask hasAttribute,
// as the defaults test does.
QString writtenAttribute(const std::shared_ptr<XText> &text, const QString &name)
{
    return attributesOf(writeTexts({text}), QStringLiteral("xtext")).value(name).toString();
}

// The written text without the ids each output gives its elements and paints.
QString withoutIds(QString xml)
{
    // The blank before id keeps longer names that merely end in id from matching. The url(#...)
    // references go too, since they repeat those ids.
    static const QRegularExpression id(QStringLiteral(" id=\"[^\"]*\"|url\\(#[^)]*\\)"));
    return xml.remove(id);
}

} // namespace

TEST(XTextFormatTest, FontSizesReadAndWriteInPoints)
{
    struct Case {
        const char *size;
        float pixelSize;
        float pointSize;
        const char *written;
    };
    // A bare number is in pixels, and points convert at 96 / 72: 10.5pt is 10.5 * 96 / 72 = 14
    // pixels, and 16 pixels are 12pt. The writer uses points in either case.
    const Case cases[] = {
        {"16", 16.0f, 12.0f, "12.0pt"},
        {"12pt", 16.0f, 12.0f, "12.0pt"},
        {"10.5pt", 14.0f, 10.5f, "10.5pt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        const auto text = readOne(xtext(QStringLiteral("font-size=\"%1\"").arg(QLatin1String(c.size))));
        ASSERT_TRUE(text);
        EXPECT_FLOAT_EQ(text->getPixelFont().size(), c.pixelSize);
        EXPECT_FLOAT_EQ(text->getPointFont().size(), c.pointSize);
        EXPECT_EQ(writtenAttribute(text, QStringLiteral("font-size")), QLatin1String(c.written));
    }
}

TEST(XTextFormatTest, DefaultsOfAnElementWithoutAttributes)
{
    const auto text = readOne(xtext(QString()));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getPixelFont().family(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(text->getPixelFont().size(), 12.0f);
    EXPECT_FALSE(text->isWordWrap());
    EXPECT_FALSE(text->isSyntax());
    EXPECT_FALSE(text->isVertical());
    EXPECT_EQ(text->getAlignment(), 0);
    const QXmlStreamAttributes written = attributesOf(writeTexts({text}), QStringLiteral("xtext"));
    // Settings left at their default are not written.
    for (const char *absent : {"word-wrap", "wrap-width", "syntax", "text-align", "line-spacing", "glyph-orient",
                               "font-weight", "font-style"})
        EXPECT_FALSE(written.hasAttribute(QLatin1String(absent))) << absent;
}

TEST(XTextFormatTest, FlagsAndWordsReadAsTheTableSays)
{
    struct Case {
        const char *attributes;
        const char *writtenName;
        const char *writtenValue;
    };
    // Several spellings are read but one is written: vertical comes back as rlVertical and BOLD as
    // bold. Even syntax="no" switches the flag on and is written as stml. Weight and style each
    // accept the other's word, so font-style="bold" ends up in font-weight.
    const Case cases[] = {
        {"syntax=\"no\"", "syntax", "stml"},
        {"glyph-orient=\"vertical\"", "glyph-orient", "rlVertical"},
        {"glyph-orient=\"lrVertical\"", "glyph-orient", "lrVertical"},
        {"word-wrap=\"true\" wrap-width=\"120.5\"", "wrap-width", "120.5"},
        {"text-align=\"center\"", "text-align", "center"},
        {"text-align=\"right\"", "text-align", "right"},
        {"font-weight=\"BOLD\"", "font-weight", "bold"},
        {"font-style=\"bold\"", "font-weight", "bold"},
        {"font-weight=\"italic\"", "font-style", "italic"},
        {"line-spacing=\"1.5\"", "line-spacing", "1.5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto text = readOne(xtext(QLatin1String(c.attributes)));
        ASSERT_TRUE(text);
        EXPECT_EQ(writtenAttribute(text, QLatin1String(c.writtenName)), QLatin1String(c.writtenValue));
    }
    const auto wrapped = readOne(xtext(QStringLiteral("word-wrap=\"true\" wrap-width=\"80\"")));
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(wrapped->isWordWrap());
    EXPECT_EQ(writtenAttribute(wrapped, QStringLiteral("word-wrap")), QStringLiteral("true"));
    const auto vertical = readOne(xtext(QStringLiteral("glyph-orient=\"vertical\"")));
    ASSERT_TRUE(vertical);
    EXPECT_TRUE(vertical->isVertical());
    EXPECT_FALSE(vertical->isLeftToRightColumns());
}

TEST(XTextFormatTest, StartOffsetsAsFractionOrPercentage)
{
    struct Case {
        const char *offset;
        float expected;
    };
    // The result is held to the range 0 to 1: 150% is 1.5 and becomes 1, and -20% becomes 0. A
    // bare number is the fraction itself, unlike startOffset in SVG, where it is a length.
    const Case cases[] = {{"50%", 0.5f}, {"0.5", 0.5f}, {"150%", 1.0f}, {"-20%", 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        const auto text = readOne(
            QStringLiteral("<xtext><text-content>ab</text-content>"
                           "<text-flow-path start-offset=\"%1\" d=\"M0 0 L100 0\"/></xtext>")
                .arg(QLatin1String(c.offset)));
        ASSERT_TRUE(text);
        ASSERT_TRUE(text->getTextPath());
        EXPECT_FLOAT_EQ(text->getTextPath()->getStartOffset(), c.expected);
    }
}

TEST(XTextFormatTest, FlowPathWithoutDataGivesPlainLayout)
{
    const auto text = readOne(QStringLiteral(
        "<xtext><text-content>ab</text-content><text-flow-path start-offset=\"0.2\"/></xtext>"));
    ASSERT_TRUE(text);
    // Without d there is no outline to follow, so the text is kept but has no path, and the start
    // offset goes unused.
    EXPECT_FALSE(text->getTextPath());
}

TEST(XTextFormatTest, FlowPathWithoutStartOffsetFailsTheRead)
{
    TextReading reading;
    const XComponentList elements = reading.read(QStringLiteral(
        "<xtext><text-content>ab</text-content><text-flow-path d=\"M0 0 L10 0\"/></xtext>"));
    // A missing start-offset fails the whole document, not just this element: nothing is returned
    // and reason is set.
    EXPECT_TRUE(elements.isEmpty());
    EXPECT_FALSE(reading.reason.isEmpty());
}

TEST(XTextFormatTest, RegionsWithAMissingValueAreLeftOut)
{
    const auto none = readOne(QStringLiteral("<xtext><text-content>ab</text-content><text-flow-region>"
                                             "<region-rect x=\"0\" y=\"0\" width=\"50\"/>"
                                             "</text-flow-region></xtext>"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->getFlowRegions().isEmpty());

    const auto some = readOne(QStringLiteral("<xtext><text-content>ab</text-content><text-flow-region>"
                                             "<region-rect x=\"1.9\" y=\"-2.7\" width=\"50.5\" height=\"bad\"/>"
                                             "<other><region-rect x=\"0\" y=\"0\" width=\"9\" height=\"9\"/></other>"
                                             "<region-rect x=\"1.9\" y=\"-2.7\" width=\"50.5\" height=\"20.99\"/>"
                                             "</text-flow-region></xtext>"));
    ASSERT_TRUE(some);
    // One rectangle of three survives: the first has an unreadable height and the second is not a
    // direct child of the region. Fractions are cut toward zero, so 1.9 gives 1, -2.7 gives -2
    // rather than -3, and 20.99 gives 20.
    EXPECT_EQ(some->getFlowRegions(), QList<QRect>({QRect(1, -2, 50, 20)}));
}

TEST(XTextFormatTest, EmptyOrMissingTextDropsTheElement)
{
    TextReading reading;
    EXPECT_TRUE(reading.read(QStringLiteral("<xtext font-size=\"20\"><text-content></text-content></xtext>"
                                            "<xtext font-size=\"20\"/>"))
                    .isEmpty());
    // The empty reason shows that the elements were dropped without a failure; the empty list
    // alone would fit both.
    EXPECT_TRUE(reading.reason.isEmpty());
}

TEST(XTextFormatTest, EscapedCharactersStayAsTheFileGivesThem)
{
    // Entities are decoded once: the escaped ampersand followed by gt; yields the four characters
    // &gt; and must not go on to become a greater-than sign.
    const auto text = readOne(xtext(QString(), QStringLiteral("a &amp;gt; b &lt; c")));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getText(), QStringLiteral("a &gt; b < c"));
    const QString written = writeTexts({text});
    TextReading again;
    // Cuts off the zdq root: 5 characters in front and 6 at the end make 11. What is left is a
    // body that read can wrap again.
    const auto reread = readOne(written.mid(5, written.size() - 11), again);
    ASSERT_TRUE(reread) << written.toStdString();
    EXPECT_EQ(reread->getText(), text->getText());
}

TEST(XTextFormatTest, FullElementRoundTripsUnchanged)
{
    const QString body = QStringLiteral(
        "<xtext syntax=\"stml\" text-align=\"right\" word-wrap=\"true\" wrap-width=\"200.25\" "
        "font-family=\"Noto Sans\" font-size=\"10.5pt\" font-weight=\"bold\" font-style=\"italic\" "
        "line-spacing=\"1.25\" glyph-orient=\"lrVertical\">"
        "<text-content>first line\nsecond line\n  third</text-content>"
        "<text-flow-path start-offset=\"0.25\" d=\"M10 10 L200 10 L200 300\"/>"
        "<text-flow-region><region-rect x=\"0\" y=\"0\" width=\"100\" height=\"50\"/>"
        "<region-rect x=\"10\" y=\"60\" width=\"90\" height=\"40\"/></text-flow-region></xtext>");
    const auto first = readOne(body);
    ASSERT_TRUE(first);
    const QString written = writeTexts({first});
    TextReading again;
    const auto second = readOne(written.mid(5, written.size() - 11), again);
    ASSERT_TRUE(second) << written.toStdString();
    // A value lost in the first read would be missing from both outputs and go unnoticed here, so
    // the getters below are checked against the body as well.
    EXPECT_EQ(withoutIds(writeTexts({second})).toStdString(), withoutIds(written).toStdString());

    EXPECT_EQ(second->getText(), QStringLiteral("first line\nsecond line\n  third"));
    EXPECT_EQ(second->getPointFont(), TextFont(QStringLiteral("Noto Sans"), true, true, 10.5f));
    EXPECT_EQ(second->getPixelFont(), first->getPixelFont());
    // 2 stands for right; 0 is the value when no text-align is given.
    EXPECT_EQ(second->getAlignment(), 2);
    EXPECT_TRUE(second->isWordWrap());
    EXPECT_FLOAT_EQ(second->getWrapWidth(), 200.25f);
    EXPECT_FLOAT_EQ(second->getLineSpacing(), 1.25f);
    EXPECT_TRUE(second->isVertical());
    EXPECT_TRUE(second->isLeftToRightColumns());
    EXPECT_TRUE(second->isSyntax());
    ASSERT_TRUE(second->getTextPath());
    EXPECT_FLOAT_EQ(second->getTextPath()->getStartOffset(), 0.25f);
    EXPECT_EQ(second->getTextPath()->getPath().segmentCount(), first->getTextPath()->getPath().segmentCount());
    EXPECT_EQ(second->getFlowRegions(), QList<QRect>({QRect(0, 0, 100, 50), QRect(10, 60, 90, 40)}));
}

TEST(XTextFormatTest, CharactersXmlCannotHoldAreLeftOutWhenWritten)
{
    const auto text = std::make_shared<XText>();
    // XML 1.0 allows neither U+0001 nor U+FFFF, but it does allow tab and newline. U+1F600 takes
    // two QChars, and neither half is a valid character alone, so the writer has to judge the pair
    // as one.
    text->setText(QStringLiteral("a") + QChar(0x01) + QStringLiteral("b\tc\n") + QString::fromUcs4(U"\U0001F600")
                  + QChar(0xFFFF));
    const QString written = writeTexts({text});
    TextReading reading;
    const auto reread = readOne(written.mid(5, written.size() - 11), reading);
    ASSERT_TRUE(reread) << reading.reason.toStdString();
    EXPECT_EQ(reread->getText(), QStringLiteral("ab\tc\n") + QString::fromUcs4(U"\U0001F600"));
}

TEST(XTextFormatTest, FontStyleWords)
{
    struct Case {
        const char *weight;
        const char *style;
        bool bold;
        bool italic;
    };
    // Either attribute can make the text bold, and upper or lower case does not matter. 700 is
    // bold and 500 is not; in the last row bolder in font-style prevails over lighter in
    // font-weight.
    const Case cases[] = {
        {"bold", "normal", true, false},  {"Bold", "Italic", true, true}, {"normal", "oblique", false, true},
        {"700", "", true, false},         {"500", "", false, false},      {"lighter", "bolder", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.weight) + "/" + c.style);
        const auto text = readOne(xtext(QStringLiteral("font-weight=\"%1\" font-style=\"%2\"")
                                            .arg(QLatin1String(c.weight), QLatin1String(c.style))));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getPointFont().isBold(), c.bold);
        EXPECT_EQ(text->getPointFont().isItalic(), c.italic);
    }
}

// The document writer finds the text writer by the element's type name, so a
// page holding text is saved with its texts.
TEST(XTextFormatTest, DocumentWriterWritesTextsWithTheTextWriter)
{
    // Comparing addresses shows that the lookup yields the very same writer object, not just one
    // of the same class.
    EXPECT_EQ(&DefineWriter::getWriterForType(XText().getTypeName()), &XTextWriter::getInstance());
}
