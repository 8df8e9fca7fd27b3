// Style-sheet transforms: the result written, failures told with their
// messages, and a user's style sheet kept from writing files, reaching the
// network or loading external entities.
#include "fileIO/XslTransformer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Gives one rect for each item: the x attribute is carried over and the item's text becomes the
// id, so <item x="9">second</item> ends as a rect with x="9" and id="second".
const char *kCopyRoot = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="xml"/>
<xsl:template match="/list">
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<xsl:for-each select="item"><rect x="{@x}" y="0" width="5" height="5"><xsl:attribute name="id"><xsl:value-of select="."/></xsl:attribute></rect></xsl:for-each>
</svg>
</xsl:template>
</xsl:stylesheet>)";

// A listening socket on the loopback that tells whether anyone connected.
class LoopbackListener
{
public:
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then tells which. If any step fails, m_port stays 0, and the test checks for that before
    // using it.
    LoopbackListener()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The short circuit keeps the calls in their needed order and stops at the first failure:
        // bind, listen, then ask for the port.
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_socket, 4) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    // The socket is closed even when bind or listen failed, since m_socket is negative only if no
    // socket was made.
    ~LoopbackListener()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    // A copy would hold the same descriptor and close it a second time.
    LoopbackListener(const LoopbackListener &) = delete;
    LoopbackListener &operator=(const LoopbackListener &) = delete;

    int port() const { return m_port; }
    // A listening socket becomes readable when a connection waits to be accepted. The system
    // completes the handshake by itself, so neither accept nor a server thread is needed. A
    // timeout gives 0 and an error -1, and both count as not connected.
    bool connected(int waitMs) const
    {
        pollfd entry{m_socket, POLLIN, 0};
        return ::poll(&entry, 1, waitMs) > 0;
    }

private:
    int m_socket = -1;
    int m_port = 0;
};

class XslTransformerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_work.isValid()); }
    QString path(const QString &name) const { return m_work.filePath(name); }
    // Returns the full path, so a call can stand where transform needs an argument. EXPECT is used
    // because the fatal ASSERT macros cannot return from a function with a result.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_work;
};

TEST_F(XslTransformerTest, TransformsIntoTheOutputFile)
{
    // The space in the name tries a character that would have to be escaped if the path were
    // handled as a URI.
    const QString xml = write(QStringLiteral("in put.xml"), "<list><item x=\"3\">first</item><item x=\"9\">second</item></list>");
    const QString xsl = write(QStringLiteral("copy.xsl"), kCopyRoot);
    // The returned text is the failure message; an empty one means success.
    const QString failure = XslTransformer::transform(xml, xsl, path(QStringLiteral("out.svg")));
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    const QByteArray out = read(QStringLiteral("out.svg"));
    // Only fragments are compared, so the XML declaration, white space and attribute order are
    // free to differ.
    EXPECT_TRUE(out.contains("<svg")) << out.constData();
    EXPECT_TRUE(out.contains("id=\"second\"")) << out.constData();
    EXPECT_TRUE(out.contains("x=\"9\"")) << out.constData();
}

TEST_F(XslTransformerTest, FailuresAreToldAndLeaveTheOutputAlone)
{
    const QString xml = write(QStringLiteral("in.xml"), "<list><item x=\"1\">a</item></list>");
    const QString xsl = write(QStringLiteral("copy.xsl"), kCopyRoot);
    const QString broken = write(QStringLiteral("broken.xml"), "<list><item>");
    const QString notXsl = write(QStringLiteral("plain.xsl"), "<notAStyleSheet/>");
    // This sheet is well-formed XML and fails only on its XPath expression, whereas plain.xsl is
    // well-formed but has the wrong root element. Both must be told as not valid.
    const QString badXsl = write(QStringLiteral("bad.xsl"),
                                 R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><xsl:value-of select="((("/></xsl:template></xsl:stylesheet>)");
    // The sheet itself compiles; the run ends at the message, whose own text has to reach the
    // returned failure.
    const QString terminates = write(QStringLiteral("stop.xsl"),
                                     R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><xsl:message terminate="yes">stopped here</xsl:message></xsl:template></xsl:stylesheet>)");
    struct Case
    {
        QString xml;
        QString xsl;
        const char *expected;
    };
    // The cases fail at three stages: reading the input, compiling the sheet and running it. The
    // output has to survive each of them.
    const QList<Case> cases = {
        {broken, xsl, "cannot be read"},
        {path(QStringLiteral("missing.xml")), xsl, "cannot be read"},
        {xml, notXsl, "not valid"},
        {xml, badXsl, "not valid"},
        {xml, terminates, "stopped here"},
    };
    for (const Case &c : cases) {
        // Written again for each case, so a file emptied or replaced by one case cannot hide
        // behind another.
        write(QStringLiteral("out.svg"), "previous");
        const QString failure = XslTransformer::transform(c.xml, c.xsl, path(QStringLiteral("out.svg")));
        EXPECT_TRUE(failure.contains(QLatin1String(c.expected))) << failure.toStdString();
        EXPECT_EQ(read(QStringLiteral("out.svg")), QByteArray("previous")) << c.xsl.toStdString();
    }
}

TEST_F(XslTransformerTest, AStyleSheetCannotWriteFiles)
{
    const QString xml = write(QStringLiteral("in.xml"), "<list/>");
    const QString target = path(QStringLiteral("written.txt"));
    // Two elements that write a further document are tried, exsl:document and the xsl:document of
    // version 1.1. The third sheet aims into a folder that does not exist, so creating newdir
    // would already count as a write. The paths are joined in at run time because the work
    // folder's name is not known before.
    const QList<QByteArray> sheets = {
        QByteArray(R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
 xmlns:exsl="http://exslt.org/common" extension-element-prefixes="exsl">
<xsl:template match="/"><exsl:document href=")") + target.toUtf8() + R"(">secret</exsl:document><r/></xsl:template>
</xsl:stylesheet>)",
        QByteArray(R"(<xsl:stylesheet version="1.1" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><xsl:document href=")") + target.toUtf8() + R"(">secret</xsl:document><r/></xsl:template>
</xsl:stylesheet>)",
        QByteArray(R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
 xmlns:exsl="http://exslt.org/common" extension-element-prefixes="exsl">
<xsl:template match="/"><exsl:document href=")") + path(QStringLiteral("newdir/inner.txt")).toUtf8()
            + R"(">secret</exsl:document><r/></xsl:template></xsl:stylesheet>)",
    };
    for (const QByteArray &sheet : sheets) {
        const QString xsl = write(QStringLiteral("write.xsl"), sheet);
        const QString failure = XslTransformer::transform(xml, xsl, path(QStringLiteral("out.xml")));
        EXPECT_TRUE(failure.contains(QLatin1String("denied"))) << failure.toStdString();
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("newdir"))));
        // Nothing in this test creates out.xml, so its presence would mean that a result was
        // written despite the refusal.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.xml"))));
    }
}

TEST_F(XslTransformerTest, AStyleSheetReachesNoNetwork)
{
    const LoopbackListener server;
    ASSERT_GT(server.port(), 0);
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(server.port()) + "/x";
    const QString xml = write(QStringLiteral("in.xml"), "<list/>");
    // The two sheets load at different times: document() while the transform runs, xsl:import
    // while the sheet is compiled. The delimiter x is needed because the text itself contains a
    // parenthesis followed by a quote, which would end a plain raw string.
    const QList<QByteArray> sheets = {
        R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><r><xsl:copy-of select="document(')" + url + R"x(')"/></r></xsl:template></xsl:stylesheet>)x",
        R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href=")" + url + R"("/><xsl:template match="/"><r/></xsl:template></xsl:stylesheet>)",
    };
    for (const QByteArray &sheet : sheets) {
        const QString xsl = write(QStringLiteral("net.xsl"), sheet);
        const QString failure = XslTransformer::transform(xml, xsl, path(QStringLiteral("out.xml")));
        // With no connection, poll waits out the full 200 ms for each sheet. The socket is checked
        // as well as the message, since a message alone would not show that no connection was
        // attempted.
        EXPECT_FALSE(server.connected(200)) << sheet.constData();
        EXPECT_TRUE(failure.contains(QLatin1String("denied"))) << failure.toStdString();
    }
}

TEST_F(XslTransformerTest, ExternalEntitiesOfTheInputAreNotLoaded)
{
    // The entity's relative name resolves against the folder of in.xml, so the file lies where a
    // loading parser would find it.
    write(QStringLiteral("secret.txt"), "TOPSECRET");
    const QString xml = write(QStringLiteral("in.xml"), R"(<?xml version="1.0"?>
<!DOCTYPE list [<!ENTITY leak SYSTEM "secret.txt">]>
<list><item x="1">&leak;</item></list>)");
    const QString xsl = write(QStringLiteral("copy.xsl"), kCopyRoot);
    // The result is ignored on purpose: refusing the input and dropping the entity are both
    // acceptable. The sheet copies the item's text into an id, so a loaded entity would show up in
    // the output.
    XslTransformer::transform(xml, xsl, path(QStringLiteral("out.svg")));
    EXPECT_FALSE(read(QStringLiteral("out.svg")).contains("TOPSECRET"));
}

} // namespace
