/*
 * Checks the escaping of text that is put into a script string, as pairs of input and expected
 * output. Quotes, backslashes and control characters are escaped, and so are the two Unicode line
 * separators.
 */
#include "export/ScriptString.h"

#include <gtest/gtest.h>

TEST(ScriptStringTest, EscapesWhatCouldEndTheStringTheStatementOrTheScript)
{
    struct Case {
        QString text;
        QString escaped;
    };
    // A slash is escaped only right after "<", so "a/b</c" keeps its first slash. In "a\'b" the
    // backslash and the quote each get a backslash of their own, making three in a row.
    const Case cases[] = {
        {QStringLiteral("photo 1.png"), QStringLiteral("photo 1.png")},
        {QString(), QString()},
        {QStringLiteral("x');alert(1);('.png"), QStringLiteral("x\\');alert(1);(\\'.png")},
        {QStringLiteral("say \"hi\".png"), QStringLiteral("say \\\"hi\\\".png")},
        {QStringLiteral("a\\'b"), QStringLiteral("a\\\\\\'b")},
        {QStringLiteral("two\nlines\r.png"), QStringLiteral("two\\nlines\\r.png")},
        {QStringLiteral("tab\there"), QStringLiteral("tab\\u0009here")},
        {QString::fromUtf16(u"a\u2028b\u2029c"), QStringLiteral("a\\u2028b\\u2029c")},
        {QStringLiteral("</script><b>.png"), QStringLiteral("<\\/script><b>.png")},
        {QStringLiteral("a/b</c"), QStringLiteral("a/b<\\/c")},
        {QString::fromUtf16(u"Bild \u00e4\u4e2d.png"), QString::fromUtf16(u"Bild \u00e4\u4e2d.png")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ScriptString::escape(c.text), c.escaped) << c.text.toStdString();
}
