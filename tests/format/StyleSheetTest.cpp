/*
 * Checks how style sheet text becomes rules in a read context and how such text reaches the
 * reader. Text is fed in by three routes: directly through StyleSheetReader, inside a style
 * element, and from a file named by an xml-stylesheet instruction. The direct route is checked
 * through ruleValue, which looks into the context's sheet; the other two are checked through the
 * property map that a ToyShape keeps from its read. The steps of the file route (finding the href,
 * resolving it to a local path, decoding the bytes) also have tests of their own.
 */
#include "ToyDocument.h"

#include "format/StyleSheetInstruction.h"
#include "format/StyleSheetReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper, so the calling
// test records the failure and runs on. The file is closed when the function returns, so the bytes
// are there before a reader opens the path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two markers keep a missing sheet and a missing rule apart from a rule that merely lacks the
// property, which gives an empty string.
QString ruleValue(ReadContext &context, const QString &selector, const QString &name)
{
    const PropertyMapPtr sheet = context.styleSheet();
    if (!sheet)
        return QStringLiteral("<no sheet>");
    const PropertyMapPtr rule = sheet->map(selector);
    return rule ? rule->text(name) : QStringLiteral("<no rule>");
}

} // namespace

TEST(StyleSheetTest, SelectorsAreTheTrimmedTextBeforeEachBlock)
{
    ToyReader reader;
    // Two blocks leave no key: ".empty" has no declarations and "{fill: y}" has no selector.
    // "*.warm" is stored as ".warm", while "a, b" stays one key and is not split at the comma.
    StyleSheetReader::readStyleSheet(
        reader.context, QStringLiteral("  rect { fill: red }\n*.warm{fill:orange} a, b {fill: x}"
                                       " .empty { } {fill: y} .c { fill: blue; }"));
    const PropertyMapPtr sheet = reader.context.styleSheet();
    ASSERT_TRUE(sheet);
    QStringList keys = sheet->keys();
    // Sorted so that the comparison does not depend on the order in which the map lists its keys.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral(".c"), QStringLiteral(".warm"), QStringLiteral("a, b"),
                                 QStringLiteral("rect")}));
    EXPECT_EQ(ruleValue(reader.context, QStringLiteral(".warm"), QStringLiteral("fill")),
              QStringLiteral("orange"));
}

TEST(StyleSheetTest, LaterSheetsAddToTheRulesAndReplaceASelector)
{
    ToyReader reader;
    StyleSheetReader::readStyleSheet(reader.context, QStringLiteral(".a{fill:red} .b{fill:green}"));
    // The second ".a" block replaces the first as a whole: stroke is there afterwards and fill is
    // gone. ".b" is not named again and keeps its value, and text without a block changes nothing.
    StyleSheetReader::readStyleSheet(reader.context, QStringLiteral(".a{stroke:blue}"));
    StyleSheetReader::readStyleSheet(reader.context, QStringLiteral("no rules here"));
    EXPECT_EQ(ruleValue(reader.context, QStringLiteral(".a"), QStringLiteral("stroke")),
              QStringLiteral("blue"));
    EXPECT_EQ(ruleValue(reader.context, QStringLiteral(".a"), QStringLiteral("fill")), QString());
    EXPECT_EQ(ruleValue(reader.context, QStringLiteral(".b"), QStringLiteral("fill")),
              QStringLiteral("green"));
}

TEST(StyleSheetTest, StyleElementReadsTextAndCharacterDataPastCommentsAndEntities)
{
    ToyReader reader;
    // One style element delivers its text in several pieces. The comment between ".a" and ".b"
    // must not end the sheet, the entity must arrive as "&", and the "<x>" in the CDATA section
    // must stay text.
    const PresentationModelPtr deck = reader.readText(QStringLiteral(
        "<zdq><style>.a{fill:red}<!-- note -->.b{font-family:A&amp;B}<![CDATA[ rect.c{q:<x>} ]]>"
        "</style><page><rect class=\"a\"/><rect class=\"b\"/><rect class=\"c\"/></page></zdq>"));
    ASSERT_TRUE(deck) << reader.reason.toStdString();
    const XComponentList &elements = deck->getPages()[0]->getElements();
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<ToyShape>(elements[0])->properties.text(QStringLiteral("fill")),
              QStringLiteral("red"));
    EXPECT_EQ(std::dynamic_pointer_cast<ToyShape>(elements[1])->properties.text(
                  QStringLiteral("font-family")),
              QStringLiteral("A&B"));
    EXPECT_EQ(std::dynamic_pointer_cast<ToyShape>(elements[2])->properties.text(QStringLiteral("q")),
              QStringLiteral("<x>"));
}

TEST(StyleSheetTest, HrefNeedsDoubleQuotes)
{
    EXPECT_EQ(StyleSheetInstruction::hrefOf(QStringLiteral("xml-stylesheet type=\"text/css\" href=\"a.css\"")),
              QStringLiteral("a.css"));
    // A single-quoted value, a value without its closing quote and a missing href all give an
    // empty result.
    EXPECT_TRUE(StyleSheetInstruction::hrefOf(QStringLiteral("xml-stylesheet href='a.css'")).isEmpty());
    EXPECT_TRUE(StyleSheetInstruction::hrefOf(QStringLiteral("xml-stylesheet href=\"a.css")).isEmpty());
    EXPECT_TRUE(StyleSheetInstruction::hrefOf(QStringLiteral("xml-stylesheet type=\"text/css\"")).isEmpty());
}

TEST(StyleSheetTest, LocalFilesOnly)
{
    // A relative name is joined to the directory in the second argument, an absolute one ignores
    // it, and a file URL becomes a plain path. A remote address on either side, or a relative name
    // without a directory, gives an empty string.
    EXPECT_EQ(StyleSheetInstruction::localFile(QStringLiteral("s.css"), QStringLiteral("/tmp/d")),
              QStringLiteral("/tmp/d/s.css"));
    EXPECT_EQ(StyleSheetInstruction::localFile(QStringLiteral("/etc/s.css"), QStringLiteral("/tmp/d")),
              QStringLiteral("/etc/s.css"));
    EXPECT_EQ(StyleSheetInstruction::localFile(QStringLiteral("file:///tmp/s.css"), QString()),
              QStringLiteral("/tmp/s.css"));
    EXPECT_TRUE(StyleSheetInstruction::localFile(QStringLiteral("http://h/s.css"), QStringLiteral("/tmp"))
                    .isEmpty());
    EXPECT_TRUE(StyleSheetInstruction::localFile(QStringLiteral("s.css"), QStringLiteral("http://h/a"))
                    .isEmpty());
    EXPECT_TRUE(StyleSheetInstruction::localFile(QStringLiteral("s.css"), QString()).isEmpty());
}

TEST(StyleSheetTest, InstructionAppliesAFileBesideTheDocument)
{
    QTemporaryDir dir;
    // The file starts with the UTF-8 byte order mark, which must not become part of the selector
    // "rect".
    writeFile(dir.filePath(QStringLiteral("s.css")), "\xef\xbb\xbfrect { fill: \xc3\xa9t\xc3\xa9 }");
    // The rule after the 9 MiB of blanks is well formed, so an empty fill in its case shows that
    // the file was not applied.
    writeFile(dir.filePath(QStringLiteral("big.css")),
              QByteArray(9 * 1024 * 1024, ' ') + "rect { fill: big }");
    QDir(dir.path()).mkdir(QStringLiteral("folder.css"));
    // An empty fill means that no rule reached the shape. /dev/zero can be opened but has no end,
    // so reading it to the end would not return.
    const struct {
        const char *instruction;
        const char *fill;
    } cases[] = {
        {"<?xml-stylesheet type=\"text/css\" href=\"s.css\"?>", "été"},
        {"<?xml-stylesheet type='text/css' href='s.css'?>", ""},
        {"<?xml-stylesheet href=\"missing.css\"?>", ""},
        {"<?xml-stylesheet href=\"folder.css\"?>", ""},
        {"<?xml-stylesheet href=\"/dev/zero\"?>", ""},
        {"<?xml-stylesheet href=\"big.css\"?>", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.instruction);
        const QString path = dir.filePath(QStringLiteral("doc.zdq"));
        writeFile(path, QByteArray("<?xml version=\"1.0\"?>") + c.instruction
                            + "<zdq><page><rect/></page></zdq>");
        // A new reader per case brings a new context, so the rule loaded by the first case cannot
        // fill the shapes of the later ones.
        ToyReader reader;
        const PresentationModelPtr deck = reader.readFile(path);
        // A sheet that cannot be used must not fail the document itself.
        ASSERT_TRUE(deck) << reader.reason.toStdString();
        const auto rect = std::dynamic_pointer_cast<ToyShape>(deck->getPages()[0]->getElements()[0]);
        EXPECT_EQ(rect->properties.text(QStringLiteral("fill")), QString::fromUtf8(c.fill));
    }
}

TEST(StyleSheetTest, StyleSheetFilesDecodeByTheirMark)
{
    const QString text = QStringLiteral("a{b:é}");
    QByteArray big;
    QByteArray little;
    // Builds the UTF-16 bytes by hand in both orders: "é" is U+00E9, so big gets 00 E9 and little
    // gets E9 00.
    for (const QChar c : text) {
        big.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        little.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    }
    EXPECT_EQ(StyleSheetInstruction::decode("\xfe\xff" + big), text);
    EXPECT_EQ(StyleSheetInstruction::decode("\xff\xfe" + little), text);
    EXPECT_EQ(StyleSheetInstruction::decode("\xef\xbb\xbf" + text.toUtf8()), text);
    // Without a mark the bytes are taken as UTF-8.
    EXPECT_EQ(StyleSheetInstruction::decode(text.toUtf8()), text);
}
