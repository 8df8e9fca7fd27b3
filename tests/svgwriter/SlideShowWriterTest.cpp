// The slide-show export behind its progress dialog: the SVG file, then the
// start page beside it, opened in headless Chromium as a visitor opens it.
#include "SvgFileTestSupport.h"
#include "SvgWriterSupport.h"

#include "export/SvgExportOptions.h"
#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/ZdqDocumentWriter.h"
#include "gui/MyProgressMessageDialog.h"
#include "gui/SvgSlideShowWriter.h"
#include "page/PresentationMetaData.h"
#include "support/ArchiveStateScope.h"
#include "support/FileBytes.h"
#include "support/RecordingStatusSink.h"
#include "support/SvgOracles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace svgwriter;

namespace {

// The texts are chosen for what the start page must convert: an apostrophe in the title, a line
// break in the abstract, and an author with an organisation. Each call builds a new presentation,
// so tests can change theirs freely.
PresentationModelPtr talk()
{
    const PresentationModelPtr presentation = presentationOf({drawnPage(QSize(816, 1056)), drawnPage(QSize(816, 1056))});
    auto metadata = std::make_shared<PresentationMetaData>();
    metadata->setTitle(QStringLiteral("Bob's talk"));
    metadata->setAbstractText(QStringLiteral("a\nb"));
    metadata->setAuthors({{QStringLiteral("Ann"), QString(), QStringLiteral("Org")}});
    presentation->setMetaData(metadata);
    return presentation;
}

bool progressDialogShown()
{
    // Qt lists hidden top-level widgets as well, so a dialog that was closed but not yet deleted
    // must not count as shown.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<MyProgressMessageDialog *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// The start page as Chromium holds it after its scripts ran, with the
// script's variables as the browser evaluated them in the attribute
// "data-variables" of the body (JSON). The page is copied beside itself
// with a probe script at its end.
struct LoadedPage
{
    QString dom;
    // Stays empty when the probe did not run to its end, for example because one of the variables
    // it names is undefined.
    QJsonObject variables;
};

std::optional<LoadedPage> loadInChromium(const QString &splash)
{
    QString page = QString::fromUtf8(readFile(splash));
    // Standing right before the end of the body, the probe runs after the scripts above it. It
    // reads all variables in one expression, so a single undefined name throws and the attribute
    // is not set at all.
    const QString probe = QStringLiteral(
        "<script>document.body.setAttribute('data-variables', JSON.stringify({"
        "SLIDESHOW_MAX_WIDTH: SLIDESHOW_MAX_WIDTH, SLIDESHOW_MAX_HEIGHT: SLIDESHOW_MAX_HEIGHT,"
        "SLIDESHOW_FILE: SLIDESHOW_FILE, SLIDESHOW_TITLE: SLIDESHOW_TITLE, DOC_ABSTRACT: DOC_ABSTRACT,"
        "ENABLE_FULLSCREEN_MODE: ENABLE_FULLSCREEN_MODE, AUTHORS: AUTHORS, hasSVGPlugin: hasSVGPlugin,"
        "title: document.title}));</script>\n</body>");
    page.replace(QStringLiteral("</body>"), probe);
    // The copy lies in the same folder so that relative names, such as that of the show, still
    // lead to the same files.
    const QString probed = QFileInfo(splash).dir().filePath(QStringLiteral("probed_splash.htm"));
    writeFile(probed, page.toUtf8());
    const std::optional<QString> dom = testsupport::domWithChromium(probed);
    if (!dom)
        return std::nullopt;
    // In the dumped page the quotes inside the value are written as entities, so the first plain
    // quotation mark ends it.
    static const QRegularExpression attribute(QStringLiteral("data-variables=\"([^\"]*)\""));
    const QRegularExpressionMatch match = attribute.match(*dom);
    LoadedPage loaded{*dom, {}};
    if (match.hasMatch()) {
        QString json = match.captured(1);
        // The ampersand has to be decoded last. A literal "&lt;" in a variable is dumped as
        // "&amp;lt;"; decoding the ampersand first would turn it into "<" instead of giving the
        // text back.
        json.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        json.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        loaded.variables = QJsonDocument::fromJson(json.toUtf8()).object();
    }
    return loaded;
}

} // namespace

TEST(SlideShowWriterTest, StartPageBesideTheShowTellsAboutIt)
{
    const OptionsScope options;
    const HomeScope home;
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    QTemporaryDir dir;
    DocumentArchiveIO::setDocumentFolder(dir.path());
    const QString svg = dir.filePath(QStringLiteral("show.svg"));
    const QString splash = dir.filePath(QStringLiteral("show_splash.htm"));

    // Both passes write to the same paths, so the second also shows that an earlier show and its
    // start page are replaced.
    for (const bool fixedSize : {false, true}) {
        SCOPED_TRACE(fixedSize);
        SvgExportOptions::setFixedSize(fixedSize);
        ASSERT_TRUE(SvgSlideShowWriter::writeSvgWithSplash(svg, talk()));
        // The export has returned by now, and its dialog must be gone with it.
        EXPECT_FALSE(progressDialogShown());
        EXPECT_EQ(messages.messages().constLast(), QStringLiteral("File successfully created in ") + svg);
        ASSERT_TRUE(QFileInfo(svg).isFile());
        const QString text = QString::fromUtf8(readFile(splash));
        EXPECT_TRUE(text.contains(QStringLiteral("<META NAME=\"Generator\" CONTENT=\"") + ZdqDocumentWriter::generatorName()
                                  + QStringLiteral("\" >")));

        const std::optional<LoadedPage> loaded = loadInChromium(splash);
        if (!loaded)
            GTEST_SKIP() << "chromium is not installed or failed";
        const QJsonObject &variables = loaded->variables;
        // Without the probe's values the checks below would each fail with an empty text, so the
        // test stops here and prints the page.
        ASSERT_FALSE(variables.isEmpty()) << loaded->dom.toStdString();
        // Page size plus one: 816 gives 817 and 1056 gives 1057. The script holds them as strings;
        // a number would read as an empty text through toString().
        EXPECT_EQ(variables[u"SLIDESHOW_MAX_WIDTH"].toString(), QStringLiteral("817"));
        EXPECT_EQ(variables[u"SLIDESHOW_MAX_HEIGHT"].toString(), QStringLiteral("1057"));
        EXPECT_EQ(variables[u"SLIDESHOW_FILE"].toString(), QStringLiteral("show.svg"));
        // The apostrophe becomes a double quote, because the script writes its texts between
        // apostrophes and one inside would end the string early.
        EXPECT_EQ(variables[u"SLIDESHOW_TITLE"].toString(), QStringLiteral("Bob\"s talk"));
        EXPECT_EQ(variables[u"AUTHORS"].toString(), QStringLiteral("<b>Ann</b><br>Org<br><br>"));
        // Full-screen mode is offered just for a show that scales.
        EXPECT_EQ(variables[u"ENABLE_FULLSCREEN_MODE"].toBool(), !fixedSize);
        EXPECT_TRUE(variables[u"hasSVGPlugin"].toBool());
        EXPECT_EQ(variables[u"title"].toString(), QStringLiteral("Bob\"s talk"));
        // What shows, without the scripts' own texts.
        static const QRegularExpression scripts(QStringLiteral("<script[^>]*>[\\s\\S]*?</script>"));
        // The scripts hold the messages and links of both variants as source text, which would
        // satisfy or spoil the searches below. The lazy pattern stops at the nearest end tag and
        // so keeps what lies between two scripts. The removal works on a copy, since it changes
        // its string in place.
        const QString dom = QString(loaded->dom).remove(scripts);
        EXPECT_FALSE(dom.contains(QStringLiteral("Oops!")));
        if (fixedSize) {
            static const QRegularExpression object(QStringLiteral("<object [^>]*id=\"svgFileObj\"[^>]*>"));
            // The whole tag is taken so that the order of its attributes doesn't matter. If there
            // is no such element the text is empty, and the first check fails and prints the page.
            const QString element = object.match(dom).captured(0);
            EXPECT_TRUE(element.contains(QStringLiteral("width=\"817\""))) << dom.toStdString();
            EXPECT_TRUE(element.contains(QStringLiteral("height=\"1057\""))) << element.toStdString();
            EXPECT_TRUE(element.contains(QStringLiteral("data=\"show.svg\""))) << element.toStdString();
            EXPECT_FALSE(dom.contains(QStringLiteral("View in current window")));
        } else {
            // A scaling show is not embedded: the page describes it and offers links. The line
            // break of the abstract arrives as a br element.
            EXPECT_TRUE(dom.contains(QStringLiteral("<h1 id=\"slideShowTitle\">Bob\"s talk</h1>"))) << dom.toStdString();
            EXPECT_TRUE(dom.contains(QStringLiteral("<i>Abstract</i>. a<br>b")));
            EXPECT_TRUE(dom.contains(QStringLiteral(">View in current window</a>")));
            EXPECT_TRUE(dom.contains(QStringLiteral(">Start full-screen mode</a>")));
            EXPECT_TRUE(dom.contains(QStringLiteral("Note: to exit full screen mode, click on the screen, then  press key "
                                                    "<b style=\"color: seagreen;\">Esc</b> located at the top left "
                                                    "corner on your keyboard).")))
                << dom.toStdString();
            EXPECT_FALSE(dom.contains(QStringLiteral("svgFileObj")));
        }
    }
}

TEST(SlideShowWriterTest, CompressedShowHasItsStartPageByItsName)
{
    const HomeScope home;
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    QTemporaryDir dir;
    ASSERT_TRUE(SvgSlideShowWriter::writeSvgWithSplash(dir.filePath(QStringLiteral("talk.svgz")), talk()));
    // The two bytes 1f 8b open every gzip stream.
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("talk.svgz"))).left(2), QByteArray("\x1f\x8b"));
    const QString text = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("talk_splash.htm"))));
    // The start page's name drops the extension, but the page refers to the show by its full name,
    // here "talk.svgz" from "talk_splash.htm".
    EXPECT_TRUE(text.contains(QStringLiteral("var SLIDESHOW_FILE='talk.svgz';"))) << text.toStdString();
    // A null presentation is refused with false, and no start page is left behind.
    EXPECT_FALSE(SvgSlideShowWriter::writeSvgWithSplash(dir.filePath(QStringLiteral("none.svg")), nullptr));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none_splash.htm"))));
}

TEST(SlideShowWriterTest, AFailedShowGetsNoStartPageAndKeepsTheEarlierFile)
{
    const HomeScope home;
    const testsupport::ArchiveStateScope archive;
    QTemporaryDir dir;
    // An ordinary file in the place of a folder: no path below "x.txt" can be created, whatever
    // rights the user has.
    writeFile(dir.filePath(QStringLiteral("x.txt")), QByteArrayLiteral("text"));
    const PresentationModelPtr presentation = talk();
    // Pages big enough to pass the first kilobyte.
    const QString noise = writeNoisePng(dir.filePath(QStringLiteral("noise.png")), 64, 3);
    addImage(*presentation->getPages().first(), noise, 10, 10);

    // Two ways to fail, each for both formats: with refused set, the output breaks off after the
    // file could be started; otherwise it can't be opened at all.
    const struct
    {
        const char *name;
        bool refused;
    } cases[] = {{"show.svg", true}, {"show.svgz", true}, {"x.txt/show.svg", false}, {"x.txt/show.svgz", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A sink for each pass, so that an error message from the pass before can't satisfy the
        // check.
        const testsupport::StatusSinkScope messages;
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        const QByteArray earlier = QByteArrayLiteral("<svg>the earlier show</svg>");
        if (c.refused)
            writeFile(file, earlier);
        bool written = true;
        {
            // The optional creates the refusal just for the cases that need it, and the block ends
            // it before the results are looked at.
            std::optional<RefusingOutputScope> refusing;
            if (c.refused)
                refusing.emplace(1024);
            written = SvgSlideShowWriter::writeSvgWithSplash(file, presentation);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(progressDialogShown());
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_TRUE(messages.messages().constLast().startsWith(QStringLiteral("Saving error: ")))
            << messages.messages().constLast().toStdString();
        EXPECT_FALSE(QFileInfo::exists(SvgWriter::splashPathOf(file)));
        if (c.refused) {
            // A show that breaks off halfway must leave the previous file byte for byte as it was.
            EXPECT_EQ(readFile(file), earlier);
        }
    }
    // The failed exports must not have replaced the file that blocked their path.
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("x.txt"))), QByteArrayLiteral("text"));
}

TEST(SlideShowWriterTest, AStartPageThatCannotBeMadeLeavesTheShowWritten)
{
    const HomeScope home;
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    QTemporaryDir dir;
    // The user's template is there but cannot be read.
    ASSERT_TRUE(QDir().mkpath(QDir(home.templateFolder()).filePath(SvgWriter::SPLASH_TEMPLATE)));
    const QString svg = dir.filePath(QStringLiteral("show.svg"));
    // The result speaks for the show itself; a start page that fails doesn't turn it into false.
    EXPECT_TRUE(SvgSlideShowWriter::writeSvgWithSplash(svg, talk()));
    EXPECT_TRUE(QFileInfo(svg).isFile());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("show_splash.htm"))));

    // Nor may the start page's own target stop the show.
    QDir().rmdir(QDir(home.templateFolder()).filePath(SvgWriter::SPLASH_TEMPLATE));
    // The folder inside keeps the target from being empty, so it can't simply be removed to make
    // room for the page.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("other_splash.htm/inside"))));
    EXPECT_TRUE(SvgSlideShowWriter::writeSvgWithSplash(dir.filePath(QStringLiteral("other.svg")), talk()));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("other.svg"))).isFile());
    // The folder in the way is still there after the export.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("other_splash.htm"))).isDir());
}
