/*
 * Feeds attribute texts to the default, list and table parsers and compares each resulting map,
 * written out as one line, with the expected line. The parsers share some keys and ignore others,
 * so each table also holds keys its parser must leave out. Line styles are followed further, from
 * text to style to stroke, because a style that parses must also be accepted by the stroke. The
 * last test reads the pieces before any key is interpreted.
 */
#include "notation/ListAttributeParser.h"
#include "notation/MarkupAttributeParser.h"
#include "notation/MarkupLineStyle.h"
#include "notation/TableAttributeParser.h"
#include "stroke/MarkupLineStroke.h"
#include "util/StellarcException.h"

#include "NotationTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using notationtest::attributeLine;

namespace {

// In the expected line, "none" means that no map was returned. A letter before a value tells its
// type: f for float, i for integer, c for colour and s for string; flags are bare true or false.
struct ParseCase
{
    QString text;
    QString expected;
};

void expectParses(const MarkupAttributeParser &parser, const std::vector<ParseCase> &cases)
{
    // EXPECT lets the remaining cases run after a mismatch, and the input is printed because the
    // whole table shares this one line.
    for (const ParseCase &c : cases)
        EXPECT_EQ(attributeLine(parser.parse(c.text)), c.expected) << c.text.toStdString();
}

} // namespace

TEST(MarkupAttributeParser, DefaultParser)
{
    // Points become pixels by a factor of 4/3, so 12pt is 16. A bad number leaves its key out,
    // while a bad colour keeps the key with null. For bold and italic only a lower-case "true"
    // counts, whereas ul, ol, cl and antialiasing ignore case. The flag plain writes false to both
    // bold and italic, so the later flag wins. The alpha of rgba is read as 0 to 255 and printed
    // first: rgba(1,2,3,4) is #04010203. Only the first "=" splits a piece, and a repeated key
    // takes its last value.
    expectParses(MarkupAttributeParser::getInstance(), {
        {QString(), u"none"_s},
        {u""_s, u"none"_s},
        {u";;"_s, u""_s},
        {u"size=12pt"_s, u"size=f:16"_s},
        {u"size=10pt"_s, u"size=f:13.3333"_s},
        {u"size=20px"_s, u"size=f:20"_s},
        {u"size=14.5"_s, u"size=f:14.5"_s},
        {u"size=12 pt"_s, u"size=f:16"_s},
        // A number that does not parse drops its piece only.
        {u"size=abc;bold"_s, u"bold=true"_s},
        {u"size=pt;x=NaN;y=Infinity;dx=1e2;dy=-2.5"_s, u"dx=f:100;dy=f:-2.5"_s},
        // Values are trimmed of characters <= U+0020 only.
        {u"x=\u00A05;y= 5 "_s, u"y=f:5"_s},
        {u"fg=\"red\""_s, u"fg=c:#ff0000"_s},
        {u"fill=#f00"_s, u"fg=c:#ff0000"_s},
        {u"fg=Red;stroke=rgb(0, 128, 0);bg=#0000ff"_s, u"fg=c:#ff0000;stroke=c:#008000;bg=c:#0000ff"_s},
        {u"bg=rgba(1,2,3,4)"_s, u"bg=c:#04010203"_s},
        // No colour: stored as null, and never an exception.
        {u"fg=none"_s, u"fg=c:null"_s},
        {u"fg=url(#a)"_s, u"fg=c:null"_s},
        {u"fg=nosuchcolour;stroke=rgb(300,0,0);bg=#zz0"_s, u"fg=c:null;stroke=c:null;bg=c:null"_s},
        {u"bold=TRUE;italic=true"_s, u"bold=false;italic=true"_s},
        {u"ul=TRUE;ol=false;cl=yes;antialiasing=True"_s, u"ul=true;ol=false;cl=false;antialiasing=true"_s},
        {u"plain"_s, u"bold=false;italic=false"_s},
        {u"bold;plain"_s, u"bold=false;italic=false"_s},
        {u"m;bold;italic;antialiasing;ul;ol;cl;small"_s,
         u"m=true;bold=true;italic=true;antialiasing=true;ul=true;ol=true;cl=true;small=true"_s},
        // Flags are compared as written.
        {u" bold;bold ;=bold;BOLD"_s, u""_s},
        {u"m=true"_s, u""_s},
        {u"t"_s, u"m=false"_s},
        {u"m;t"_s, u"m=false"_s},
        {u"align=center"_s, u"halign=i:0"_s},
        {u"align=right"_s, u"halign=i:2"_s},
        {u"align = left"_s, u"halign=i:1"_s},
        {u"font = Times New Roman ;href=http://host/a?b=c"_s, u"font=s:Times New Roman;href=s:http://host/a?b=c"_s},
        {u"length=12;bullind=3;textind=4"_s, u"length=f:12;bullind=f:3;textind=f:4"_s},
        // Keys of the other parsers are ignored.
        {u"col=2;index=1;halign=left;hspace=3;gridon;autolabel=(#);linestyle=linewidth:2"_s, u""_s},
        {u"x=1;y=2;x=3"_s, u"x=f:3;y=f:2"_s},
    });
    // The exact float of 10pt.
    EXPECT_FLOAT_EQ(*MarkupAttributeParser::getInstance().parse(u"size=10pt"_s)->getFloat(u"size"_s), 13.333333f);
}

TEST(MarkupAttributeParser, ListParser)
{
    // A bare autolabel still stores its key, so the map tells it apart from a list without one.
    // Keys such as bold are read here as in the default parser, while the table's col and gridon
    // are ignored.
    expectParses(ListAttributeParser::getInstance(), {
        {u"autolabel"_s, u"autolabel=s:"_s},
        {u"autolabel=([#])"_s, u"autolabel=s:([#])"_s},
        {u"autolabel=\"#.\";bullind=10;textind=20;bold"_s, u"autolabel=s:#.;bullind=f:10;textind=f:20;bold=true"_s},
        {u"col=2;gridon"_s, u""_s},
    });
}

TEST(MarkupAttributeParser, TableParser)
{
    // Integers must parse whole: "two" and 1.5 are dropped and the later col=3 stands. Both halign
    // and align write to halign, so the last one wins. A stroke is printed as width, cap, join,
    // miter limit, dashes and dash offset. Its items are split by commas, which leaves the
    // semicolon to separate attributes.
    expectParses(TableAttributeParser::getInstance(), {
        {u"col=2;index=1"_s, u"col=i:2;index=i:1"_s},
        {u"col=two;index=1.5;col=3"_s, u"col=i:3"_s},
        {u"hspace=4;vspace=2.5"_s, u"hspace=f:4;vspace=f:2.5"_s},
        {u"gridon;borderon=TRUE"_s, u"gridon=true;borderon=true"_s},
        {u"gridon=no"_s, u"gridon=false"_s},
        {u"halign=right;align=left"_s, u"halign=i:1"_s},
        {u"linestyle=linewidth:2,cap:butt,dasharray:[4 2]"_s, u"linestyle=stroke(2 0 1 2 [4 2] 0)"_s},
        {u"linestyle=\"linewidth:3, join:bevel\";size=12pt;fg=blue"_s,
         u"linestyle=stroke(3 1 2 2 [] 0);size=f:16;fg=c:#0000ff"_s},
        // The default parser's indents and lengths are not the table's.
        {u"length=3;bullind=1;textind=1;autolabel"_s, u""_s},
    });
    // The line style as a stroke of the document.
    const MarkupAttributeMap table =
        *TableAttributeParser::getInstance().parse(u"linestyle=linewidth:2,cap:butt,dasharray:[4 2]"_s);
    // Only width, cap and dashes are given in the text; the round join, the miter limit of 2 and
    // the zero dash phase checked below are the style's defaults.
    const GenericStrokePtr stroke = MarkupLineStroke::create(*table.getLineStyle(u"linestyle"_s));
    EXPECT_EQ(stroke->getLineWidth(), 2.0f);
    EXPECT_EQ(stroke->getEndCap(), GenericStroke::CAP_BUTT);
    EXPECT_EQ(stroke->getLineJoin(), GenericStroke::JOIN_ROUND);
    EXPECT_EQ(stroke->getMiterLimit(), 2.0f);
    EXPECT_EQ(stroke->getDashArray(), (QList<float>{4.0f, 2.0f}));
    EXPECT_EQ(stroke->getDashPhase(), 0.0f);
}

// A bad item keeps its default, never the whole style lost, and every style
// read makes a valid stroke.
TEST(MarkupAttributeParser, LineStyleItems)
{
    // Sixty-five dashes are one more than a style takes. The full list must be refused and the
    // earlier [5 0] kept, while the 64 left by mid(1) must be accepted.
    QStringList many;
    for (int i = 0; i < 65; ++i)
        many.append(u"1"_s);
    // A miter limit of 0.5 is raised to 1, but NaN leaves the default 2. One bad entry rejects a
    // whole dash array, as do dashes that are all zero, though a single zero beside a 5 is fine.
    // Brackets count as blanks, so [1 2]3 reads as 1 2 3. Names are trimmed but words are not,
    // which is why "join: bevel" stays round.
    const std::vector<ParseCase> cases = {
        {u""_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"join:miter,cap:square,miterlimit:4,dashoffset:1.5,linewidth:0"_s, u"stroke(0 2 0 4 [] 1.5)"_s},
        {u" linewidth :3,dasharray:\t[1\r\n2]3"_s, u"stroke(3 1 1 2 [1 2 3] 0)"_s},
        {u"join:miter,miterlimit:0.5"_s, u"stroke(1 1 0 1 [] 0)"_s},
        {u"linewidth:-1,dashoffset:-2,miterlimit:NaN,linewidth:inf"_s, u"stroke(1 1 1 2 [] 0)"_s},
        // Words are taken as written after the colon; unknown names and words are ignored.
        {u"cap:flat,join: bevel,colour:red,linewidth,cap:BUTT"_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"dasharray:[0 0]"_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"dasharray:[4 -2]"_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"dasharray:[4 x]"_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"dasharray:[]"_s, u"stroke(1 1 1 2 [] 0)"_s},
        {u"dasharray:[5 0],dasharray:["_s + many.join(u' ') + u"]"_s, u"stroke(1 1 1 2 [5 0] 0)"_s},
        {u"dasharray:"_s + many.mid(1).join(u' '), u"stroke(1 1 1 2 ["_s + many.mid(1).join(u' ') + u"] 0)"_s},
        // The colon ends the name; the rest is the value.
        {u"linewidth:2:3,linewidth:4"_s, u"stroke(4 1 1 2 [] 0)"_s},
    };
    for (const ParseCase &c : cases) {
        const MarkupLineStyle style = MarkupLineStyle::parse(c.text);
        EXPECT_EQ(notationtest::valueText(style), c.expected) << c.text.toStdString();
        // Creating the stroke shows that the defaults and limits applied while parsing are enough
        // for it; an exception here would mean the two disagree.
        EXPECT_NO_THROW(MarkupLineStroke::create(style)) << c.text.toStdString();
    }
}

TEST(MarkupAttributeParser, RawPieces)
{
    using Raw = QList<std::pair<QString, QString>>;
    // Copies the pieces into a plain list of pairs that can be compared with a literal, and keeps
    // "no result" apart from an empty list.
    auto raw = [](const QString &text) -> std::optional<Raw> {
        const auto pieces = MarkupAttributeParser::parseRaw(text);
        if (!pieces)
            return std::nullopt;
        return Raw(pieces->begin(), pieces->end());
    };
    EXPECT_EQ(raw(u"fg=red;bold"_s), (Raw{{u"fg"_s, u"red"_s}, {u"bold"_s, u"true"_s}}));
    // Values stay as text, so 14pt is not converted. The second size replaces the first but keeps
    // its place before plain. Unlike in the parsed maps, a flag with blanks around it is trimmed
    // and counts.
    EXPECT_EQ(raw(u" font = \"Times New Roman\" ;size=12pt; plain ;;size=14pt"_s),
              (Raw{{u"font"_s, u"Times New Roman"_s}, {u"size"_s, u"14pt"_s}, {u"plain"_s, u"true"_s}}));
    // Whatever the key: unknown ones are kept, "=" first makes no key.
    EXPECT_EQ(raw(u"=x;what=ever; "_s), (Raw{{u"=x"_s, u"true"_s}, {u"what"_s, u"ever"_s}}));
    EXPECT_EQ(raw(QString()), std::nullopt);
    EXPECT_EQ(raw(u""_s), std::nullopt);
}
