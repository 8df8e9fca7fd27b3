// The HTML start page of a slide show: its script, its template, its name.
#include "SvgFileTestSupport.h"
#include "SvgWriterSupport.h"

#include "export/SvgExportOptions.h"
#include "export/SvgWriter.h"
#include "format/ZdqDocumentWriter.h"
#include "page/PresentationMetaData.h"
#include "support/FileBytes.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// Tests the HTML start page of an exported slide show from the inside out: the escaping of one
// string, the script block that carries the show's data, the page that embeds this block, and the
// page's path. The metadata built here is shared by the script and template tests. The template
// test calls buildSplashScript with the same values and expects buildSplashPage to place that
// exact text in the page, so the two tests depend on the same script format. Export options and
// the user's template folder lie outside the tests, so scope objects are created before either is
// touched.
PresentationMetaData talkMetaData()
{
    PresentationMetaData metadata;
    metadata.setTitle(QStringLiteral("Bob's talk"));
    metadata.setAbstractText(QStringLiteral("a\nb"));
    // The second field differs on purpose: empty, filled and blank. Filled gives "Bo, <i>Dr</i>";
    // two spaces count as empty, so Cy gets neither comma nor italics.
    metadata.setAuthors({{QStringLiteral("Ann"), QString(), QStringLiteral("Org")},
                         {QStringLiteral("Bo"), QStringLiteral("Dr"), QStringLiteral("Uni")},
                         {QStringLiteral("Cy"), QStringLiteral("  "), QStringLiteral("X")}});
    return metadata;
}

} // namespace

TEST(SplashPageTest, ScriptTellsThePageAboutTheShow)
{
    const OptionsScope options;
    // The maximum sizes are the page size plus one: 816 by 1056 gives 817 and 1057. The line end
    // in the abstract becomes <br>, and closing tags are written with <\/, which JavaScript reads
    // back as a plain slash.
    const QString common = QStringLiteral("<script language=\"JavaScript\">\n"
                                          "var SLIDESHOW_MAX_WIDTH='817';\n"
                                          "var SLIDESHOW_MAX_HEIGHT='1057';\n"
                                          "var SLIDESHOW_FILE='show.svg';\n"
                                          "var SLIDESHOW_TITLE='Bob\\\"s talk';\n"
                                          "var DOC_ABSTRACT='<i>Abstract<\\/i>. a<br>b';\n");
    const QString authors = QStringLiteral("var AUTHORS='<b>Ann<\\/b><br>Org<br><br>"
                                           "<b>Bo, <i>Dr<\\/i><\\/b><br>Uni<br><br>"
                                           "<b>Cy<\\/b><br>X<br><br>';\n"
                                           "</script>");
    // The texts before and after the mode line must be the same in both modes, so one flag may
    // change one line and nothing else.
    for (const bool fixedSize : {true, false}) {
        SvgExportOptions::setFixedSize(fixedSize);
        // One line end fewer when the show may go full screen.
        const QString mode = fixedSize ? QStringLiteral("var ENABLE_FULLSCREEN_MODE=false;\n\n")
                                       : QStringLiteral("var ENABLE_FULLSCREEN_MODE=true;\n");
        EXPECT_EQ(SvgWriter::buildSplashScript(QStringLiteral("show.svg"), talkMetaData(), QSize(816, 1056)),
                  common + mode + authors)
            << fixedSize;
    }
    // Nothing to tell.
    const QString empty = SvgWriter::buildSplashScript(QStringLiteral("s.svg"), PresentationMetaData(), QSize(9, 9));
    // Both variables are still declared without metadata. The "Abstract" heading goes too, so the
    // page can test for an empty string.
    EXPECT_TRUE(empty.contains(QStringLiteral("var DOC_ABSTRACT='';\n")));
    EXPECT_TRUE(empty.contains(QStringLiteral("var AUTHORS='';\n")));
}

TEST(SplashPageTest, UserTextsCannotLeaveTheirStrings)
{
    // The C++ literals double each backslash: C:\x is expected as C:\\x. Breaking up "</" and
    // "<!--" keeps the HTML parser from ending or changing the script element inside a string,
    // while JavaScript still reads the same characters. A line break inside the literal would be a
    // syntax error, hence <br> and \r.
    const struct
    {
        QString text;
        QString escaped;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("it's"), QStringLiteral("it\\\"s")},
        {QStringLiteral("a\nb"), QStringLiteral("a<br>b")},
        {QStringLiteral("C:\\x"), QStringLiteral("C:\\\\x")},
        {QStringLiteral("a\rb"), QStringLiteral("a\\rb")},
        {QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b"), QStringLiteral("a\\u2028b")},
        {QStringLiteral("</script><script>x()</script>"), QStringLiteral("<\\/script><script>x()<\\/script>")},
        {QStringLiteral("<!--<script>"), QStringLiteral("<\\!--<script>")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SvgWriter::escapeForScript(c.text), c.escaped) << c.text.toStdString();
    // Qt compares a null and an empty QString as equal, so the first row of the table cannot tell
    // them apart.
    EXPECT_FALSE(SvgWriter::escapeForScript(QString()).isNull());

    // The user's own texts are HTML text before they become the page's HTML;
    // a file name is an address and keeps its quote.
    PresentationMetaData metadata;
    metadata.setTitle(QStringLiteral("A & B </script><b>"));
    metadata.setAuthors({{QStringLiteral("<i>Zo\u00eb</i>"), QStringLiteral("R&D"), QStringLiteral("1 < 2")}});
    const QString script =
        SvgWriter::buildSplashScript(QStringLiteral("Bob's <!--.svg"), metadata, QSize(100, 100));
    // HTML escaping comes first and leaves no "</" in the title, so its slash stays bare. The tags
    // that the writer adds around the authors do get <\/.
    EXPECT_TRUE(script.contains(QStringLiteral("var SLIDESHOW_TITLE='A &amp; B &lt;/script&gt;&lt;b&gt;';\n")))
        << script.toStdString();
    EXPECT_TRUE(script.contains(QStringLiteral("var AUTHORS='<b>&lt;i&gt;Zo\u00eb&lt;/i&gt;, <i>R&amp;D<\\/i><\\/b>"
                                               "<br>1 &lt; 2<br><br>';\n")))
        << script.toStdString();
    EXPECT_TRUE(script.contains(QStringLiteral("var SLIDESHOW_FILE='Bob\\'s <\\!--.svg';\n"))) << script.toStdString();
    // The one match is the block's own end tag; a browser would end the script at an earlier one.
    EXPECT_EQ(script.count(QStringLiteral("</script>")), 1);
}

TEST(SplashPageTest, TemplateGetsTheGeneratorAndTheScriptAfterItsHead)
{
    const OptionsScope options;
    const HomeScope home;
    const PresentationModelPtr presentation = presentationOf({pageOf(QSize(816, 1056))});
    presentation->setMetaData(std::make_shared<PresentationMetaData>(talkMetaData()));
    // buildSplashPage is given no size, so a match with this script also shows that it takes 816
    // by 1056 from the presentation's page.
    const QString script =
        SvgWriter::buildSplashScript(QStringLiteral("show.svg"), talkMetaData(), QSize(816, 1056));
    const QString meta =
        QStringLiteral("<META NAME=\"Generator\" CONTENT=\"") + ZdqDocumentWriter::generatorName() + QStringLiteral("\" >");

    // Stored in the program.
    const std::optional<QString> stored = SvgWriter::buildSplashPage(QStringLiteral("show.svg"), *presentation);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->contains(QStringLiteral("<head>\n") + meta + u'\n' + script + u'\n')) << stored->toStdString();
    EXPECT_TRUE(stored->contains(QStringLiteral("<title>A Wonderful Presentation</title>\n"
                                                "<!-- Do not change the above context -->")));
    EXPECT_EQ(stored->count(QStringLiteral("<head>")), 1);
    // No plug-in, no installer, no second script language.
    EXPECT_FALSE(stored->contains(QStringLiteral("VBScript"), Qt::CaseInsensitive));
    EXPECT_FALSE(stored->contains(QStringLiteral("Adobe"), Qt::CaseInsensitive));
    // No address beside the SVG namespace's name.
    EXPECT_FALSE(QString(*stored).remove(QStringLiteral("http://www.w3.org/2000/svg")).contains(QStringLiteral("://")));

    // A template of the user's own wins; text around its head stays where
    // it stood, each line on its own.
    const QString own = QDir(home.templateFolder()).filePath(SvgWriter::SPLASH_TEMPLATE);
    // One input holds several edge cases: CRLF and LF line ends, text on both sides of the first
    // head tag, a second head tag and no final line end. The result has LF throughout, the
    // insertion after the first head tag only, and a closing line end.
    writeFile(own, QByteArrayLiteral("<html>\r\n<!-- mine --><head><title>T</title>\r\n<head>\n</head></html>"));
    const std::optional<QString> mine = SvgWriter::buildSplashPage(QStringLiteral("show.svg"), *presentation);
    ASSERT_TRUE(mine);
    EXPECT_EQ(*mine, QStringLiteral("<html>\n<!-- mine --><head>\n") + meta + u'\n' + script
                         + QStringLiteral("\n<title>T</title>\n<head>\n</head></html>\n"));

    // One that cannot be read gives no page; the stored one does not stand in.
    QFile::remove(own);
    // A folder under the template's name exists but cannot be read as a file. The file has to be
    // removed first, as mkpath cannot create a folder where a file stands.
    ASSERT_TRUE(QDir().mkpath(own));
    EXPECT_FALSE(SvgWriter::buildSplashPage(QStringLiteral("show.svg"), *presentation));
}

TEST(SplashPageTest, StartPageStandsBesideTheShow)
{
    // Only the last suffix of the file name is cut, so show.v2.svg keeps ".v2". A dot in a folder
    // name does not count, and a name that is nothing but a suffix, such as .svg, is kept whole.
    const struct
    {
        const char *svg;
        const char *splash;
    } cases[] = {
        {"talk.svgz", "talk_splash.htm"},
        {"/a/b/show.svg", "/a/b/show_splash.htm"},
        {"/a/b/show.v2.svg", "/a/b/show.v2_splash.htm"},
        {"/a/my.dir/show", "/a/my.dir/show_splash.htm"},
        {"/a/.svg", "/a/.svg_splash.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SvgWriter::splashPathOf(QString::fromLatin1(c.svg)), QString::fromLatin1(c.splash)) << c.svg;
}
