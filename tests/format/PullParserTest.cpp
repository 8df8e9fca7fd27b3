/*
 * Drives XmlPullParser over short texts and compares the events, names, depths and error messages
 * it reports. One helper collects events up to the end of the document, and another turns a thrown
 * failure into its message. Later tests cover entities, which must neither grow without bound nor
 * pull in outside files. The limits on nesting and element count are tested with whole reads
 * through ToyReader.
 */
#include "ToyDocument.h"

#include "util/WarningCollector.h"
#include "format/DocumentReadException.h"
#include "format/XmlPullParser.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Event {
    XmlPullParser::EventType type;
    QString name;
    QString text;
    int depth;
    bool operator==(const Event &) const = default;
};

// Lets the test library print events readably when two lists differ. It must stay in the namespace
// of Event to be found by argument-dependent lookup.
std::ostream &operator<<(std::ostream &os, const Event &e)
{
    return os << int(e.type) << ' ' << e.name.toStdString() << " '" << e.text.toStdString() << "' "
              << e.depth;
}

// Chooses between the two levels of the parser: nextToken() reports comments and instructions,
// next() passes over them. The closing END_DOCUMENT is part of the list. A malformed text ends the
// loop by an exception, which is passed on to the caller.
QList<Event> events(const QString &xml, bool tokens, WarningCollector *warnings = nullptr)
{
    XmlPullParser parser;
    parser.setReporter(warnings);
    parser.setInput(xml);
    QList<Event> list;
    for (;;) {
        const auto type = tokens ? parser.nextToken() : parser.next();
        list.append({type, parser.getName(), parser.getText(), parser.getDepth()});
        if (type == XmlPullParser::END_DOCUMENT)
            return list;
    }
}

// Returns an empty string when the text is read to its end, so callers test for success with
// isEmpty().
QString failureOf(const QString &xml)
{
    XmlPullParser parser;
    parser.setInput(xml);
    try {
        while (parser.next() != XmlPullParser::END_DOCUMENT) {
        }
    } catch (const DocumentReadException &failure) {
        return failure.message();
    }
    return QString();
}

using E = XmlPullParser;

} // namespace

TEST(PullParserTest, NextMergesTextAcrossCommentsEntitiesAndCharacterData)
{
    const QList<Event> expected = {
        {E::START_TAG, QStringLiteral("a"), {}, 1},
        {E::TEXT, {}, QStringLiteral("x & y z q A w"), 1},
        {E::START_TAG, QStringLiteral("b"), {}, 2},
        {E::END_TAG, QStringLiteral("b"), {}, 2},
        {E::TEXT, {}, QStringLiteral("tail"), 1},
        {E::END_TAG, QStringLiteral("a"), {}, 1},
        {E::END_DOCUMENT, {}, {}, 0},
    };
    EXPECT_EQ(events(QStringLiteral("<?xml version=\"1.0\"?><!-- head --><a>x &amp; y<!--c--> z "
                                    "<![CDATA[q]]> &#65;<?pi data?> w<b/>tail</a>"),
                     false),
              expected);
}

TEST(PullParserTest, NextTokenReportsCommentsInstructionsAndTheDocumentType)
{
    const QList<Event> list = events(QStringLiteral("<!DOCTYPE a><?xml-stylesheet href=\"s.css\"?>"
                                                    "<!--c--><a>t<!--d-->u</a><!--e-->"),
                                     true);
    QList<XmlPullParser::EventType> types;
    for (const Event &e : list)
        types.append(e.type);
    // The text in the root is split here: "t" and "u" are separate events around the comment,
    // where next() would report "tu".
    EXPECT_EQ(types, (QList<XmlPullParser::EventType>{E::DOCDECL, E::PROCESSING_INSTRUCTION, E::COMMENT,
                                                       E::START_TAG, E::TEXT, E::COMMENT, E::TEXT,
                                                       E::END_TAG, E::COMMENT, E::END_DOCUMENT}));
    EXPECT_EQ(list[1].text, QStringLiteral("xml-stylesheet href=\"s.css\""));
    // Index 8 is the comment behind the end tag of the root, where no element is open any more.
    EXPECT_EQ(list[8].depth, 0);
}

TEST(PullParserTest, LocalNamesAttributeOrderAndLines)
{
    XmlPullParser parser;
    parser.setInput(QStringLiteral("<zdq:root xmlns:zdq=\"urn:z\" xmlns:xlink=\"urn:x\">\n"
                                   "<use z=\"1\" xlink:href=\"#a\" a=\"2\" m=\"3\"/></zdq:root>"));
    ASSERT_EQ(parser.next(), E::START_TAG);
    EXPECT_EQ(parser.getName(), QStringLiteral("root"));
    EXPECT_EQ(parser.getNamespace(), QStringLiteral("urn:z"));
    // The root has two namespace declarations, but these are not counted as attributes.
    EXPECT_EQ(parser.getAttributeCount(), 0);
    // The line break between the two tags is reported as text, so it has to be consumed before the
    // next start tag.
    ASSERT_EQ(parser.next(), E::TEXT);
    ASSERT_EQ(parser.next(), E::START_TAG);
    EXPECT_EQ(parser.getLineNumber(), 2);
    QStringList names;
    for (int i = 0; i < parser.getAttributeCount(); ++i)
        names.append(parser.getAttributeName(i));
    // The attributes keep their order in the document. The names z, href, a, m are deliberately
    // unsorted, so a sorted container would be noticed.
    EXPECT_EQ(names, (QStringList{QStringLiteral("z"), QStringLiteral("href"), QStringLiteral("a"),
                                  QStringLiteral("m")}));
    EXPECT_EQ(parser.getAttributeValue(QStringLiteral("href")), QStringLiteral("#a"));
    EXPECT_EQ(parser.getAttributeNamespace(1), QStringLiteral("urn:x"));
    EXPECT_TRUE(parser.getAttributeValue(QStringLiteral("none")).isNull());
}

TEST(PullParserTest, BytesAreDecodedInChunks)
{
    const QByteArray bytes = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa9t\xc3\xa9</a>");
    qsizetype position = 0;
    XmlPullParser parser;
    parser.setInput([&] {
        // Three bytes at a time split both accented letters: the first occupies bytes 41 and 42,
        // and a chunk ends after byte 41. The decoder must keep the half letter until the next
        // chunk. Once the bytes are used up, mid() returns an empty array.
        const QByteArray chunk = bytes.mid(position, 3);
        position += chunk.size();
        return chunk;
    });
    ASSERT_EQ(parser.next(), E::START_TAG);
    ASSERT_EQ(parser.next(), E::TEXT);
    EXPECT_EQ(parser.getText(), QStringLiteral("été"));
}

TEST(PullParserTest, MalformedDocumentsFailWithLineAndColumn)
{
    // The end tag of a arrives while b is still open. Both stand on the second line, which the
    // message has to name.
    const QString reason = failureOf(QStringLiteral("<a>\n<b></a>"));
    EXPECT_TRUE(reason.contains(QStringLiteral("line 2"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("column"))) << reason.toStdString();
    EXPECT_FALSE(failureOf(QStringLiteral("<a>")).isEmpty());
    EXPECT_TRUE(failureOf(QStringLiteral("<a></a>")).isEmpty());
}

TEST(PullParserTest, ADocumentTypeDeclarationInsideAnElementIsMalformed)
{
    const QString reason = failureOf(QStringLiteral("<a><!DOCTYPE x [<!ENTITY e \"e\">]><b/></a>"));
    EXPECT_TRUE(reason.contains(QStringLiteral("before the root element"))) << reason.toStdString();
    // The same declaration is accepted in front of the root, and the entity it defines can be
    // used.
    EXPECT_TRUE(failureOf(QStringLiteral("<!DOCTYPE a [<!ENTITY e \"e\">]><a>&e;</a>")).isEmpty());
}

TEST(PullParserTest, EntityExpansionIsBounded)
{
    QString laughs = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">");
    // Each entity refers ten times to the one before it, so lol9 stands for a billion copies of
    // "lol", or three billion characters, from a very short text. Expansion has to stop at a limit
    // long before that.
    for (int i = 1; i <= 9; ++i) {
        QString refs;
        for (int j = 0; j < 10; ++j)
            refs += QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1));
        laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">").arg(i).arg(refs);
    }
    laughs += QStringLiteral("]><lolz>&lol9;</lolz>");
    const QString reason = failureOf(laughs);
    EXPECT_TRUE(reason.contains(QStringLiteral("expansion limit"))) << reason.toStdString();
}

TEST(PullParserTest, ExternalEntitiesExpandToNothing)
{
    QTemporaryDir dir;
    // The file really exists and has content, so an empty expansion cannot be explained by a
    // missing file.
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("SECRET");
    secret.close();
    WarningCollector warnings;
    const QList<Event> list = events(
        QStringLiteral("<!DOCTYPE a [<!ENTITY x SYSTEM \"file://%1\"><!ENTITY p SYSTEM "
                       "\"file:///etc/passwd\">]><a>p&x;&p;q</a>")
            .arg(secret.fileName()),
        false, &warnings);
    ASSERT_GE(list.size(), 2);
    // Both references vanish and the text around them is joined. Index 1 is the text, because
    // next() reports the start tag first and not the document type.
    EXPECT_EQ(list[1].text, QStringLiteral("pq"));
    EXPECT_TRUE(warnings.getText().isEmpty());
}

TEST(PullParserTest, UndeclaredEntityWithAnExternalDtdGivesOneWarning)
{
    WarningCollector warnings;
    const QList<Event> list = events(
        QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                       "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                       "<svg>a&foo;b<g>&foo;</g></svg>"),
        false, &warnings);
    ASSERT_GE(list.size(), 2);
    EXPECT_EQ(list[1].text, QStringLiteral("ab"));
    // The entity is used twice, in the root and in the group, but one warning is expected for
    // both.
    EXPECT_EQ(warnings.getText(),
              QStringLiteral("Warning> The entity \"&foo;\" at line 2 is not declared and is left out.\n"));
}

TEST(PullParserTest, DocumentWithPublicDtdReads)
{
    ToyReader reader;
    const PresentationModelPtr deck = reader.readText(
        QStringLiteral("<?xml version=\"1.0\" standalone=\"no\"?>\n"
                       "<!DOCTYPE zdq PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                       "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                       "<zdq><page><rect id=\"r\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    EXPECT_EQ(deck->getPages().value(0)->getElements().size(), 1);
}

TEST(PullParserTest, NestingAndElementCountAreBounded)
{
    // The root counts as the first level, so the loop adds depth - 1 groups: nested(256) is
    // exactly at the limit.
    const auto nested = [](int depth) {
        QString xml = QStringLiteral("<zdq>");
        for (int i = 1; i < depth; ++i)
            xml += QStringLiteral("<g>");
        for (int i = 1; i < depth; ++i)
            xml += QStringLiteral("</g>");
        return xml + QStringLiteral("</zdq>");
    };
    ToyReader deepest;
    EXPECT_TRUE(deepest.readText(nested(256))) << deepest.reason.toStdString();
    ToyReader tooDeep;
    EXPECT_FALSE(tooDeep.readText(nested(300)));
    EXPECT_TRUE(tooDeep.reason.contains(QStringLiteral("256 levels"))) << tooDeep.reason.toStdString();

    EXPECT_EQ(ReadLimits().maxElements, 500000);
    ReadLimits limits;
    limits.maxElements = 50;
    // The root is counted too: flat(50) is the root plus 49 rects and just fits a limit of 50,
    // while flat(51) exceeds it by one.
    const auto flat = [](int count) {
        QString xml = QStringLiteral("<zdq>");
        for (int i = 1; i < count; ++i)
            xml += QStringLiteral("<rect/>");
        return xml + QStringLiteral("</zdq>");
    };
    ToyReader enough(limits);
    EXPECT_TRUE(enough.readText(flat(50))) << enough.reason.toStdString();
    ToyReader tooMany(limits);
    EXPECT_FALSE(tooMany.readText(flat(51)));
    EXPECT_TRUE(tooMany.reason.contains(QStringLiteral("more than 50 elements")))
        << tooMany.reason.toStdString();
}
