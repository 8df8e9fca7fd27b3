// Indenting written fragments: several top-level elements, prefixes and
// attribute order kept, text content kept, broken text refused.
#include "format/XmlIndenter.h"

#include <QList>

#include <gtest/gtest.h>

TEST(XmlIndenterTest, Fragments)
{
    struct Case
    {
        QString in;
        // No value means that the input must be refused with an error that names a line.
        std::optional<QString> out;
    };
    // The prefixes "xlink" and "zdq" are accepted without a declaration, while the undeclared "q"
    // is refused. Empty input is valid and gives empty output. The other refused inputs are an
    // unfinished tag and an end tag that does not match.
    const QList<Case> cases = {
        {QStringLiteral("<define><a/></define>\n<rect b=\"2\" a=\"1\" xlink:href=\"#x\"/>"),
         QStringLiteral("<define>\n  <a/>\n</define>\n<rect b=\"2\" a=\"1\" xlink:href=\"#x\"/>\n")},
        {QStringLiteral("<g><text zdq:syntax=\"true\">a &amp; b</text></g>"),
         QStringLiteral("<g>\n  <text zdq:syntax=\"true\">a &amp; b</text>\n</g>\n")},
        {QStringLiteral("<g xmlns:p=\"urn:p\"><p:x/></g>"),
         QStringLiteral("<g xmlns:p=\"urn:p\">\n  <p:x/>\n</g>\n")},
        {QString(), QString()},
        {QStringLiteral("<rect"), std::nullopt},
        {QStringLiteral("<a></b>"), std::nullopt},
        {QStringLiteral("<q:a/>"), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        QString error;
        const std::optional<QString> out = XmlIndenter::indent(c.in, &error);
        // Must stop the test on a mismatch, because c.out is dereferenced below whenever out has a
        // value.
        ASSERT_EQ(out.has_value(), c.out.has_value()) << error.toStdString();
        // Both sides are trimmed, so blanks and line breaks at the ends are not compared.
        if (out)
            EXPECT_EQ(out->trimmed(), c.out->trimmed());
        else
            EXPECT_TRUE(error.contains(QStringLiteral("line"))) << error.toStdString();
    }
}
