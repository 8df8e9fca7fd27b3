/*
 * Checks the files and the text that DhtmlWriter produces, without running them in a browser. Some
 * tests send a presentation through Export, which runs the whole export in a temporary folder and
 * returns the progress reports, and then look at the files left behind. Others call buildScript,
 * buildHtml or escapeTitle directly and compare strings, for which no output file is needed. Tests
 * that run an export or read the template open a HomeScope first, whose template folder is where a
 * user's own template is placed.
 */
#include "SvgFileTestSupport.h"
#include "SvgWriterSupport.h"
#include "export/DhtmlWriter.h"
#include "page/PresentationMetaData.h"
#include "page/TransitionCatalog.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// The marker for a file that cannot be opened keeps it apart from an empty file and shows up in
// the message of a failed comparison.
QString textOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The three pages of the show: timed 3 s with a dissolve of the stored
// duration 0.0001, untimed with a stored duration of 9, timed 0.5 s
// without a transition; "Bob's\ntalk", two rounds.
PresentationModelPtr deck()
{
    SlideModelPtr first = pageOf(QSize(200, 150), {rectangle(10, 10, 50, 30, Qt::red)});
    first->setAutoplay(true);
    first->setPageDuration(3.0f);
    // The tiny duration does not reach the script: for a transition the catalogue knows,
    // expectedScript has 2.0 in its place.
    auto dissolve = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 0.0001f);
    dissolve->setDhtmlTransition(QStringLiteral("dhtml.dissolve"));
    first->setTransition(dissolve);
    SlideModelPtr second = pageOf(QSize(200, 150), {rectangle(20, 20, 40, 40, Qt::blue)});
    // Without autoplay this duration must not have any effect, and the script lists 0 for the
    // page.
    second->setPageDuration(9.0f);
    // This page is narrower but taller than the others, so the largest width and the largest
    // height come from different pages.
    SlideModelPtr third = pageOf(QSize(180, 160), {rectangle(30, 30, 60, 20, Qt::green)});
    third->setAutoplay(true);
    third->setPageDuration(0.5f);
    PresentationModelPtr presentation = presentationOf({first, second, third});
    auto metadata = std::make_shared<PresentationMetaData>();
    metadata->setTitle(QStringLiteral("Bob's\ntalk"));
    presentation->setMetaData(metadata);
    presentation->setSlideshowRepeatLimit(2);
    return presentation;
}

struct Export
{
    QTemporaryDir root;
    QString folder() const { return root.filePath(QStringLiteral("show")); }
    // The file lies in a subfolder since the writer puts a second copy of the HTML into the folder
    // above.
    QString file() const { return root.filePath(QStringLiteral("show/deck.html")); }

    Export() { QDir(root.path()).mkpath(QStringLiteral("show")); }

    // The listener is declared before the writer that points to it and so outlives it. The reports
    // are returned in the order they came in.
    QList<RecordingListener::Report> run(const PresentationModelPtr &presentation, float scale = 1.0f,
                                         const QString &ext = QStringLiteral("png"))
    {
        RecordingListener listener;
        DhtmlWriter writer(presentation, file(), ext, scale);
        writer.setProgressListener(&listener);
        writer.run();
        return listener.reports();
    }
};

// Gives the text of the first failure, or an empty string if none of the reports is one.
QString failureOf(const QList<RecordingListener::Report> &reports)
{
    for (const auto &report : reports) {
        if (report.message.isFailure())
            return report.message.content();
    }
    return {};
}

// The script that deck() has to give, where only the path in front of the image numbers differs
// between the two copies. The maximum sizes are one more than the largest page sides: 200 gives
// 201 and 160 gives 161. An entry of 0 in pageDurs stands for a page that is not timed, and -1 in
// transitions for a page without a transition. The one arg call fills all three places of %1.
QString expectedScript(const QString &prefix)
{
    return QStringLiteral("<script language=\"JavaScript\">\n"
                          "var SLIDESHOW_MAX_WIDTH='201';\n"
                          "var SLIDESHOW_MAX_HEIGHT='161';\n"
                          "var SLIDESHOW_TITLE='Bob\"s<br>talk';\n"
                          "\tvar loopLimit=2;\n"
                          "\tvar pages=[\"%1_1.png\", \"%1_2.png\", \"%1_3.png\" ];\n"
                          "\tvar pageDurs=[3.0, 0, 0.5 ];\n"
                          "\tvar transitionDurs=[2.0, 0, 0 ];\n"
                          "\tvar transitions=[12, -1, -1 ];\n"
                          "\tvar pageMaps=[\"\", \"\", \"\" ];\n"
                          "</script>\n")
        .arg(prefix);
}

} // namespace

TEST(DhtmlWriterTest, WritesTheImagesAndBothPagesWithTheScriptBlock)
{
    const HomeScope home;
    Export out;
    const auto reports = out.run(deck());
    EXPECT_EQ(failureOf(reports), QString());
    QList<int> percents;
    for (const auto &report : reports)
        percents << report.percent;
    // The values are compared in the order they were reported, which is not a rising one: 47
    // follows 62. Sorting them would lose what is checked here.
    EXPECT_EQ(percents, (QList<int>{14, 28, 30, 62, 47, 95, 100}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(QFileInfo::exists(out.folder() + QStringLiteral("/deck_%1.png").arg(n))) << n;

    // The inner copy lies beside the images and names them directly; the outer one lies a folder
    // higher and has to put "show/" in front.
    const QString inner = textOf(out.file());
    const QString outer = textOf(out.root.filePath(QStringLiteral("deck.html")));
    EXPECT_TRUE(inner.contains(expectedScript(QStringLiteral("deck")))) << inner.left(900).toStdString();
    EXPECT_TRUE(outer.contains(expectedScript(QStringLiteral("show/deck")))) << outer.left(900).toStdString();
    EXPECT_TRUE(inner.contains(QStringLiteral("<head>\n<META NAME=\"Generator\" CONTENT=\"Stellarc ")));
    EXPECT_TRUE(inner.contains(QStringLiteral("<title>A Wonderful Presentation</title>")));
    // The folder must not slip into the inner copy, where it would point to show/show.
    EXPECT_FALSE(inner.contains(QStringLiteral("show/deck")));
}

// A single entry must come without a comma. The page has no duration, transition or map, so this
// also pins down the value written for each of them when it is absent.
TEST(DhtmlWriterTest, ScriptListsOfOnePage)
{
    PresentationModelPtr presentation = presentationOf({pageOf(QSize(10, 20))});
    const DhtmlWriter writer(presentation, QStringLiteral("x.html"), QStringLiteral("gif"), 1.0f);
    const QString script = writer.buildScript(QStringLiteral("gif"), QStringLiteral("deck"));
    EXPECT_TRUE(script.contains(QStringLiteral("\tvar pages=[\"deck_1.gif\" ];\n"))) << script.toStdString();
    EXPECT_TRUE(script.contains(QStringLiteral("\tvar pageDurs=[0 ];\n\tvar transitionDurs=[0 ];\n"
                                               "\tvar transitions=[-1 ];\n\tvar pageMaps=[\"\" ];\n")));
    EXPECT_TRUE(script.endsWith(QStringLiteral("</script>\n")));
}

TEST(DhtmlWriterTest, TransitionDurations)
{
    // The expected text holds the duration and the index as they appear in the script, parted by
    // ", ": "2.5, 23" is split below into transitionDurs=[2.5 ] and transitions=[23 ].
    struct Case
    {
        const char *dhtml;
        float duration;
        const char *expected;
    };
    const Case cases[] = {
        {"dhtml.boxIn", 0.0f, "2.0, 0"},        // known, no duration of its own
        {"dhtml.random", 2.5f, "2.5, 23"},      // known, its own duration
        {"", 0.0001f, "1.0E-4, -1"},            // not the catalogue's: kept
    };
    // A known transition without a usable duration gets 2.0, as deck() shows for 0.0001 too. With
    // an unknown name the same 0.0001 is kept, and it is written with an exponent.
    for (const Case &c : cases) {
        SlideModelPtr page = pageOf(QSize(10, 10));
        auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), c.duration);
        transition->setDhtmlTransition(QString::fromLatin1(c.dhtml));
        page->setTransition(transition);
        const DhtmlWriter writer(presentationOf({page}), QStringLiteral("x.html"), QStringLiteral("png"), 1.0f);
        const QString script = writer.buildScript(QStringLiteral("png"), QStringLiteral("x"));
        const QStringList parts = QString::fromLatin1(c.expected).split(QStringLiteral(", "));
        EXPECT_TRUE(script.contains(QStringLiteral("\tvar transitionDurs=[%1 ];\n\tvar transitions=[%2 ];\n")
                                        .arg(parts.at(0), parts.at(1))))
            << c.dhtml << "\n"
            << script.toStdString();
    }
}

TEST(DhtmlWriterTest, ImageMapsOfLinksAndDescriptions)
{
    // At the scale of 0.5 this rectangle, from 10,20 to 40,60, becomes 5,10 to 20,30 in the map.
    // The polygon repeats its first point at the end.
    auto both = rectangle(10, 20, 30, 40);
    both->setLink(QStringLiteral("http://a.b/"), QString());
    both->setTooltip(QStringLiteral("A<b>"));
    auto described = rectangle(0, 0, 4, 4);
    described->setTooltip(QStringLiteral("Tom's \"box\" & co"));
    auto linked = rectangle(0, 0, 4, 4);
    linked->setLink(QStringLiteral("#intro"), QString());
    // The blank in front and the mixed case check that the scheme is recognised however it is
    // spelled. Such a link gets no href, but its area remains and shows the link as alt text.
    auto scripted = rectangle(0, 0, 4, 4);
    scripted->setLink(QStringLiteral(" JavaScript:window.pwned=1"), QString());
    auto data = rectangle(0, 0, 4, 4);
    data->setLink(QStringLiteral("data:text/html,x"), QString());
    // With neither a link nor a description an element gives no area. The second page has nothing
    // else, so its entry in pageMaps is empty and no map is written for it.
    auto plain = rectangle(1, 1, 2, 2);
    PresentationModelPtr presentation =
        presentationOf({pageOf(QSize(100, 100), {plain, both, described}), pageOf(QSize(100, 100), {plain}),
                        pageOf(QSize(100, 100), {linked, scripted, data})});
    const DhtmlWriter writer(presentation, QStringLiteral("x.html"), QStringLiteral("png"), 0.5f);
    const QString script = writer.buildScript(QStringLiteral("png"), QStringLiteral("x"));
    EXPECT_TRUE(script.contains(QStringLiteral("\tvar pageMaps=[\"#page0map\", \"\", \"#page2map\" ];\n")));
    // The maps follow the script block; 10 is the length of "</script>" with its line break.
    const QString maps = script.mid(script.indexOf(QStringLiteral("</script>\n")) + 10);
    // The alt text is the description if there is one and otherwise the link, as for "#intro".
    // Both quotation marks are escaped, since the attributes themselves stand in single ones.
    EXPECT_EQ(maps, QStringLiteral("<map name='page0map' >"
                                   "<area shape='polygon' coords='5,10,20,10,20,30,5,30,5,10' href='http://a.b/' "
                                   "alt='A&lt;b&gt;' > \n"
                                   "<area shape='polygon' coords='0,0,2,0,2,2,0,2,0,0' "
                                   "alt='Tom&#39;s &quot;box&quot; &amp; co' > \n"
                                   "</map>\n"
                                   "<map name='page2map' >"
                                   "<area shape='polygon' coords='0,0,2,0,2,2,0,2,0,0' href='#intro' alt='#intro' > \n"
                                   "<area shape='polygon' coords='0,0,2,0,2,2,0,2,0,0' "
                                   "alt=' JavaScript:window.pwned=1' > \n"
                                   "<area shape='polygon' coords='0,0,2,0,2,2,0,2,0,0' alt='data:text/html,x' > \n"
                                   "</map>\n"));
}

TEST(DhtmlWriterTest, MapCoordinatesRoundHalfUp)
{
    // The rectangle spans -5 to 5 across and 5 to 15 down, so that half of each coordinate ends in
    // .5. Rounding away from zero would give -3 at the left edge, and rounding to even would give
    // 2 instead of 3.
    auto element = rectangle(-5, 5, 10, 10);
    element->setTooltip(QStringLiteral("t"));
    const DhtmlWriter writer(presentationOf({pageOf(QSize(100, 100), {element})}), QStringLiteral("x.html"),
                             QStringLiteral("png"), 0.5f);
    // -2.5 -> -2, 2.5 -> 3, 7.5 -> 8
    EXPECT_TRUE(writer.buildScript(QStringLiteral("png"), QStringLiteral("x"))
                    .contains(QStringLiteral("coords='-2,3,3,3,3,8,-2,8,-2,3'")));
}

// The title ends up in a single-quoted string of the script and is later shown as HTML, so it is
// escaped for both. An apostrophe would end the string and becomes a double quotation mark, a line
// feed becomes <br>, and a backslash is doubled. U+2028 counts as a line break in older JavaScript
// and is written as an escape.
TEST(DhtmlWriterTest, TitlesAreSafeInTheScriptAndShowAsTheyStand)
{
    const struct
    {
        QString title;
        QString expected;
    } cases[] = {
        {QString(), QStringLiteral("")},
        {QStringLiteral("Bob's\ntalk"), QStringLiteral("Bob\"s<br>talk")},
        {QStringLiteral("</script><script>window.pwned=1</script>"),
         QStringLiteral("&lt;/script&gt;&lt;script&gt;window.pwned=1&lt;/script&gt;")},
        {QStringLiteral("a\\b\rc & d") + QChar(0x2028), QStringLiteral("a\\\\b\\rc &amp; d\\u2028")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DhtmlWriter::escapeTitle(c.title), c.expected) << c.title.toStdString();
}

TEST(DhtmlWriterTest, APageThatCannotBeWrittenStopsTheExport)
{
    const HomeScope home;
    Export out;
    // A folder that already has the name of the second image keeps the file from being created.
    ASSERT_TRUE(QDir(out.folder()).mkdir(QStringLiteral("deck_2.png")));
    const auto reports = out.run(deck());
    EXPECT_EQ(failureOf(reports), QStringLiteral("Failed to export page 2. Aborted."));
    ASSERT_FALSE(reports.isEmpty());
    // The last report is 100 even when the export stops, so a listener that waits for the end
    // still gets it.
    EXPECT_EQ(reports.constLast().percent, 100);
    EXPECT_TRUE(QFileInfo(out.folder() + QStringLiteral("/deck_1.png")).isFile());
    // The export stops at the failing page: the image before it stays, while later images and both
    // HTML files are not written.
    EXPECT_FALSE(QFileInfo::exists(out.folder() + QStringLiteral("/deck_3.png")));
    EXPECT_FALSE(QFileInfo::exists(out.file()));
    EXPECT_FALSE(QFileInfo::exists(out.root.filePath(QStringLiteral("deck.html"))));
}

TEST(DhtmlWriterTest, AnHtmlFileThatCannotBeWrittenIsReported)
{
    const HomeScope home;
    Export out;
    // Only the copy in the show folder is blocked by this folder; the path of the outer one is
    // free.
    ASSERT_TRUE(QDir(out.folder()).mkdir(QStringLiteral("deck.html")));
    const auto reports = out.run(deck());
    EXPECT_TRUE(failureOf(reports).contains(QStringLiteral("deck.html"))) << failureOf(reports).toStdString();
    EXPECT_EQ(reports.constLast().percent, 100);
    // The other copy is still written.
    EXPECT_TRUE(QFileInfo(out.root.filePath(QStringLiteral("deck.html"))).isFile());
}

TEST(DhtmlWriterTest, TemplatesOfTheUsersFolder)
{
    const HomeScope home;
    const QString own = QDir(home.templateFolder()).filePath(DhtmlWriter::TEMPLATE_NAME);
    // One writer serves for the whole test, although the template changes underneath it: buildHtml
    // reads the file anew on each call.
    const DhtmlWriter writer(deck(), QStringLiteral("x.html"), QStringLiteral("png"), 1.0f);
    const QString script = writer.buildScript(QStringLiteral("png"), QStringLiteral("d"));

    // Only the lower-case tag is taken as the place to insert, even with <HEAD> before it on the
    // same line. What follows the tag on that line moves to a line of its own after the script.
    writeFile(own, "<html>\n  <HEAD><head><b>after</b>\nlast\n");
    std::optional<QString> html = writer.buildHtml(QStringLiteral("png"), QStringLiteral("d"));
    ASSERT_TRUE(html);
    EXPECT_TRUE(html->startsWith(QStringLiteral("<html>\n  <HEAD><head>\n<META NAME=\"Generator\" CONTENT=\"Stellarc ")));
    EXPECT_TRUE(html->endsWith(QStringLiteral("\" >\n") + script + QStringLiteral("\n<b>after</b>\nlast\n")));

    // Without a <head> nothing is inserted. The text still passes through line by line, so "\r\n"
    // becomes "\n" and the last line gains a line break.
    writeFile(own, "<html><body>no head</body></html>\r\nend");
    html = writer.buildHtml(QStringLiteral("png"), QStringLiteral("d"));
    ASSERT_TRUE(html);
    EXPECT_EQ(*html, QStringLiteral("<html><body>no head</body></html>\nend\n"));

    ASSERT_TRUE(QFile::remove(own));
    // A folder in place of the template makes it unreadable, and buildHtml then returns no value.
    ASSERT_TRUE(QDir(home.templateFolder()).mkdir(DhtmlWriter::TEMPLATE_NAME));
    EXPECT_FALSE(writer.buildHtml(QStringLiteral("png"), QStringLiteral("d")));
    Export out;
    const auto reports = out.run(deck());
    // The images are written before the HTML is built, so they exist although the page does not,
    // and none of the reports is a failure.
    EXPECT_EQ(failureOf(reports), QString());
    EXPECT_TRUE(QFileInfo::exists(out.folder() + QStringLiteral("/deck_3.png")));
    EXPECT_FALSE(QFileInfo::exists(out.file()));
}
