// The serializer's comments, CDATA sections, raw texts, declaration and
// indentation, over a text and over a device alike.
#include "format/XmlSerializer.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <functional>

#include <gtest/gtest.h>

namespace {

// What write puts out, written once into a text and once into a device.
QList<QString> writtenBothWays(const std::function<void(XmlSerializer &)> &write)
{
    QString text;
    {
        XmlSerializer out(&text);
        write(out);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        XmlSerializer out(&buffer);
        write(out);
    }
    return {text, QString::fromUtf8(buffer.data())};
}

// The text content of the first element named name.
QString textOf(const QString &document, const QString &name)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return QString();
}

} // namespace

TEST(XmlSerializerTest, CommentsCdataAndRawTextsGoIntoTheSameOutput)
{
    const auto write = [](XmlSerializer &out) {
        out.startDocument(QStringLiteral("UTF-8"));
        out.raw(QStringLiteral("\n"));
        out.comment(QStringLiteral("made -- by--me-"));
        out.startTag(QStringLiteral("root"));
        out.attribute(QStringLiteral("a"), QStringLiteral("1"));
        // The start tag is still open: the raw text closes it first.
        out.raw(QStringLiteral("<script><![CDATA[if (a < b && c) go();]]></script>"));
        out.startTag(QStringLiteral("style"));
        out.cdata(QStringLiteral(" a{b:c} ]]> d "));
        out.endTag();
        out.endTag();
        out.endDocument();
    };
    for (const QString &document : writtenBothWays(write)) {
        EXPECT_TRUE(document.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--")))
            << document.toStdString();
        EXPECT_TRUE(document.contains(
            QStringLiteral("<root a=\"1\"><script><![CDATA[if (a < b && c) go();]]></script>")))
            << document.toStdString();
        // "--" cannot stand in a comment, nor a "-" at its end.
        EXPECT_TRUE(document.contains(QStringLiteral("<!--made - - by- -me- -->"))) << document.toStdString();
        // Read back, the CDATA holds the text as written, "]]>" included;
        // the raw text is markup of the document.
        EXPECT_EQ(textOf(document, QStringLiteral("style")), QStringLiteral(" a{b:c} ]]> d "));
        EXPECT_EQ(textOf(document, QStringLiteral("script")), QStringLiteral("if (a < b && c) go();"));
    }
}

TEST(XmlSerializerTest, IndentationChangesAtAnyPoint)
{
    const auto write = [](XmlSerializer &out) {
        out.startTag(QStringLiteral("a"));
        out.startTag(QStringLiteral("b"));
        out.endTag();
        out.setIndentation(3);
        out.startTag(QStringLiteral("c"));
        out.startTag(QStringLiteral("d"));
        out.endTag();
        out.endTag();
        out.endTag();
        out.endDocument();
    };
    for (const QString &document : writtenBothWays(write))
        EXPECT_EQ(document, QStringLiteral("<a><b/>\n   <c>\n      <d/>\n   </c>\n</a>\n")) << document.toStdString();
}

TEST(XmlSerializerTest, FailingOutputIsAnError)
{
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    XmlSerializer out(&readOnly);
    EXPECT_FALSE(out.hasError());
    out.raw(QStringLiteral("text"));
    EXPECT_TRUE(out.hasError());
}
