// The slide-show scripts of an exported document: the show's variables,
// the transition definitions, the navigation and image loader scripts, and
// the show as a browser plays it.
#include "SvgFileTestSupport.h"
#include "SvgOracles.h"
#include "SvgWriterSupport.h"

#include "export/SvgDocumentExporter.h"
#include "ArchiveStateScope.h"
#include "export/SvgExportOptions.h"
#include "export/SvgWriter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "page/TransitionCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// The text of the first CDATA section after the variables' start.
QString variablesText(const QString &document)
{
    // The search goes outwards from the declaration: back to the nearest CDATA opening and forward
    // to the first closing mark. The 9 is the length of that opening mark, so the result begins
    // right behind it. Without the declaration the two other searches still run, but their results
    // are dropped and a null string comes back.
    const qsizetype at = document.indexOf(QStringLiteral("var zdqMaxWidth"));
    const qsizetype start = document.lastIndexOf(QStringLiteral("<![CDATA["), at);
    const qsizetype end = document.indexOf(QStringLiteral("]]>"), at);
    return at < 0 ? QString() : document.mid(start + 9, end - start - 9);
}

// Missing parent folders are made first, and an existing file is overwritten. QFile::write returns
// -1 on failure and the byte count otherwise, so an empty text counts as a success with 0 bytes.
// The file is closed when the function returns, so callers can hand the path straight to another
// program.
bool writeFile(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// The transitions folder of the test's own while it lives.
class TransitionsScope
{
public:
    TransitionsScope()
    {
        // The folder, the transition file and the definitions have to be on disk before
        // reloadCatalogue() runs, because the reload is what should pick them up.
        QDir(m_home.path()).mkpath(TransitionCatalog::FOLDER_NAME);
        QFile::copy(QStringLiteral(STELLARC_TRANSITIONS_DIR) + QStringLiteral("/barWipeLeftToRight.svg"),
                    folder() + QStringLiteral("/barWipeLeftToRight.svg"));
        // One record takes two keys: the type itself with nothing after the equals sign, and the
        // type with ".svg" added, which names the file holding its script.
        writeFile(folder() + u'/' + TransitionCatalog::DEFINITIONS_FILE,
                  QStringLiteral("barWipe.leftToRight=\nbarWipe.leftToRight.svg=barWipeLeftToRight.svg\n"));
        TransitionCatalog::setSearchFolders(m_home.path(), QString());
        TransitionCatalog::reloadCatalogue();
    }
    ~TransitionsScope()
    {
        // The catalogue is set through static calls and would otherwise keep pointing at this
        // folder in later tests. The members are destroyed after this body, so the catalogue has
        // let go of the folder before it is deleted.
        TransitionCatalog::setSearchFolders(QString(), QString());
        TransitionCatalog::reloadCatalogue();
    }
    QString folder() const { return m_home.path() + u'/' + TransitionCatalog::FOLDER_NAME; }

private:
    // Owns the folder on disk and removes it with its contents at the end of the scope.
    QTemporaryDir m_home;
};

// The show of the presentation as Chromium plays it, with driver (script
// statements run 100 ms after the document loaded, with the helpers below)
// added at the end: the JSON the driver left in "result", or none when the
// browser is missing or failed. Uncaught errors are listed in
// result.errors.
std::optional<QJsonObject> playedInChromium(const PresentationModel &presentation, const QString &driver)
{
    // A missing browser, a file that can't be written and a failed browser run give no value, and
    // the callers skip. A page that loaded but went wrong still gives an object, so the callers
    // fail on its errors instead.
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        return std::nullopt;
    QString text = exported(presentation);
    // The last closing tag is the root's, even if the pages hold nested svg elements. The driver
    // thus comes after the show's own scripts and shares their globals, such as pages and
    // gotoPage().
    const qsizetype end = text.lastIndexOf(QStringLiteral("</svg>"));
    // The driver replaces %1 inside a CDATA section, so it must not contain that section's end
    // mark. It has to call done() itself, perhaps from a timer. The try block catches what the
    // driver throws at once, while errors from later callbacks reach the window's listener. Base64
    // keeps quotes and angle brackets out of the attribute, but btoa() accepts characters up to
    // U+00FF and throws on others.
    text.insert(end, QStringLiteral(R"JS(<script type="text/ecmascript"><![CDATA[
var result = {errors: []};
window.addEventListener("error", function (e) { result.errors.push(String(e.message)); });
function shown() {
    var list = [];
    for (var i = 0; i < pages.length; i++)
        if (document.getElementById(pages[i]).getAttribute("display") != "none")
            list.push(i + 1);
    return list;
}
function click(id) { document.getElementById(id).dispatchEvent(new MouseEvent("click", {bubbles: true})); }
function statusText() { return document.documentElement.getAttributeNS("urn:stellarc:zdq", "status"); }
function done() { document.documentElement.setAttribute("data-result", btoa(JSON.stringify(result))); }
window.addEventListener("load", function () { setTimeout(function () {
try {
%1
} catch (e) { result.errors.push(String(e)); done(); }
}, 100); });
]]></script>
)JS").arg(driver));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("show.svg"));
    if (!writeFile(file, text))
        return std::nullopt;
    // Virtual time lets the page's timers run ahead without real waiting, up to 8000 ms. A driver
    // has to finish within that budget; the longest here needs about 100 + 36 * 50 = 1900 ms.
    const std::optional<QString> dom = testsupport::domWithChromium(
        file, {QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--virtual-time-budget=8000")});
    if (!dom)
        return std::nullopt;
    // Base64 has no quotation mark, so the capture runs to the end of the value. The driver's own
    // source doesn't match, because there the attribute name is followed by a quote and a comma,
    // not by an equals sign.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("data-result=\"([^\"]*)\"")).match(*dom);
    // Reached when done() was not called in time. Reporting it as an error makes the test fail
    // rather than skip.
    if (!match.hasMatch())
        return QJsonObject{{QStringLiteral("errors"), QJsonArray{QStringLiteral("no result")}}};
    return QJsonDocument::fromJson(QByteArray::fromBase64(match.captured(1).toLatin1())).object();
}

// A JSON document needs an array or object at its top, so the value is wrapped in an array. That
// is why expected texts have one more pair of brackets: [1] becomes "[[1]]" and an empty list
// "[[]]". A missing key becomes "[null]" and so can't pass for an empty list.
QString json(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

// The pages are alike, 200 by 150 with one rectangle, so tests tell them apart by position. The
// duration is in seconds; with the default 0 the autoplay settings are left as they come.
PresentationModelPtr pagesOfCount(int count, float duration = 0.0f)
{
    SlideModelList pages;
    for (int i = 0; i < count; ++i) {
        SlideModelPtr page = pageOf(QSize(200, 150), {rectangle(10, 10, 50, 30, Qt::red)});
        if (duration > 0.0f) {
            page->setAutoplay(true);
            page->setPageDuration(duration);
        }
        pages << page;
    }
    return presentationOf(pages);
}

} // namespace

// Starting on page 1 of 3, one Next gives 2, two more give 3 and then 1 again, and Prev from page
// 1 goes round to 3.
TEST(SlideShowScriptTest, NavigatorButtonsSwitchPagesAndWrap)
{
    const OptionsScope options;
    const auto result = playedInChromium(*pagesOfCount(3), QStringLiteral(R"JS(
result.start = shown();
click("svgCtrlBtNext"); result.next = shown(); result.status = statusText();
click("svgCtrlBtNext"); click("svgCtrlBtNext"); result.wrapped = shown();
click("svgCtrlBtPrev"); result.back = shown();
done();
)JS"));
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    // Checked first, since an error in the driver leaves later results unset and would make the
    // failures below misleading.
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("start"))), QStringLiteral("[[1]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("next"))), QStringLiteral("[[2]]"));
    EXPECT_EQ(result->value(QStringLiteral("status")).toString(), QStringLiteral("You are viewing page 2 of 3"));
    EXPECT_EQ(json(result->value(QStringLiteral("wrapped"))), QStringLiteral("[[1]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("back"))), QStringLiteral("[[3]]"));
}

TEST(SlideShowScriptTest, TimedPagesAdvanceAndStopAtTheLoopLimit)
{
    const OptionsScope options;
    PresentationModelPtr presentation = pagesOfCount(2, 0.3f);
    // Two rounds of two pages show 1, 2, 1, 2, which makes the three switches counted below.
    presentation->setSlideshowRepeatLimit(2);
    // Seen every 50 ms from the start: 0.3 s a page, two rounds, then the
    // last page stays until Next.
    const auto result = playedInChromium(*presentation, QStringLiteral(R"JS(
result.seen = [];
var ticks = 0;
var timer = setInterval(function () {
    result.seen.push(shown()[0]);
    if (++ticks == 36) {
        clearInterval(timer);
        click("svgCtrlBtNext");
        result.afterClick = shown();
        done();
    }
}, 50);
)JS"));
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    const QJsonArray seen = result->value(QStringLiteral("seen")).toArray();
    // The size has to be certain before last() is called on the array, which must not be empty.
    ASSERT_EQ(seen.size(), 36);
    // The first switch comes 0.3 s after the load, the driver starts 0.1 s
    // after it: page 2 from about the fourth sample, page 1 again about six
    // samples later, page 2 for good from about the sixteenth.
    int switches = 0;
    // Changes between neighbouring samples are counted rather than compared at fixed positions,
    // because timers may come a sample early or late. Sampling ends about 1.9 s after the load,
    // while the two rounds take 4 * 0.3 = 1.2 s, so a show that ignored the limit would add
    // switches and be noticed.
    for (qsizetype i = 1; i < seen.size(); ++i)
        switches += seen[i] != seen[i - 1];
    EXPECT_EQ(switches, 3) << json(seen).toStdString();
    EXPECT_EQ(seen.last().toInt(), 2);
    // The limit ends the timed run but not the navigation: Next on the last page still wraps to
    // the first.
    EXPECT_EQ(json(result->value(QStringLiteral("afterClick"))), QStringLiteral("[[1]]"));
}

// gotoPage() counts from 0, so 5 is page 6, the starred entry. The window starts four pages before
// it and holds 2 to 9. More goes on from 10 and wraps after 12, which gives 10, 11, 12, 1 to 5.
// The entries are fetched anew after the last two Index clicks, since the list has been rebuilt by
// then.
TEST(SlideShowScriptTest, IndexListsEightPagesAroundTheCurrentOne)
{
    const OptionsScope options;
    const auto result = playedInChromium(*pagesOfCount(12), QStringLiteral(R"JS(
gotoPage(5, null);
function entries() {
    var list = [];
    var texts = document.getElementById("svgPageControlIndexEntries").getElementsByTagName("text");
    for (var i = 0; i < texts.length; i++)
        list.push(texts[i].textContent + (texts[i].getAttribute("fill") == "rgb(255,51,51)" ? "*" : ""));
    return list;
}
click("svgCtrlBtIndex");
result.index = entries();
click("svgPageControlMore");
result.more = entries();
click("svgCtrlBtIndex");
click("svgCtrlBtIndex");
var texts = document.getElementById("svgPageControlIndexEntries").getElementsByTagName("text");
texts[7].dispatchEvent(new MouseEvent("click", {bubbles: true}));
result.after = shown();
result.indexShown = document.getElementById("svgPageControlIndex").getAttribute("display");
done();
)JS"));
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("index"))),
              QStringLiteral(R"([["2","3","4","5","6*","7","8","9"]])"));
    EXPECT_EQ(json(result->value(QStringLiteral("more"))),
              QStringLiteral(R"([["10","11","12","1","2","3","4","5"]])"));
    // The eighth entry leads to page 9, so reopening the index went back to the window 2 to 9; in
    // the list that More had shown, the eighth entry was page 5.
    EXPECT_EQ(json(result->value(QStringLiteral("after"))), QStringLiteral("[[9]]"));
    // Choosing an entry also closes the index.
    EXPECT_EQ(result->value(QStringLiteral("indexShown")).toString(), QStringLiteral("none"));
}

TEST(SlideShowScriptTest, NavigatorPlacement)
{
    // The middle position lies halfway between the left and right ones: (2 + 81) / 2 = 41.5. Codes
    // 5 and 9 are expected in the same corner, once with a scaled and once with a fixed size.
    const struct {
        int code;
        bool fixed;
        const char *aspect;
        const char *panel;
    } cases[] = {
        {0, false, "xMinYMin", "translate(2,2)"},
        {4, false, "xMidYMax", "translate(41.5,124)"},
        {5, false, "xMaxYMax", "translate(81,124)"},
        {9, true, "xMaxYMax", "translate(81,124)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Made anew in each pass, before the options are set, so that one case's settings don't
        // reach the next.
        const OptionsScope options;
        SvgExportOptions::setFixedSize(c.fixed);
        SvgExportOptions::setUniformScaling(false);
        PresentationModelPtr presentation = pagesOfCount(2);
        presentation->setNavControlPosition(c.code);
        const auto result = playedInChromium(*presentation, QStringLiteral(R"JS(
var control = document.getElementById("svgPageControl");
result.aspect = control.getAttribute("preserveAspectRatio");
result.panel = document.getElementById("svgControlsPanel").getAttribute("transform");
result.size = [control.getAttribute("width"), control.getAttribute("height")];
done();
)JS"));
        if (!result)
            GTEST_SKIP() << "chromium is not installed or failed";
        EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
        EXPECT_EQ(result->value(QStringLiteral("aspect")).toString(), QString::fromUtf8(c.aspect));
        EXPECT_EQ(result->value(QStringLiteral("panel")).toString(), QString::fromUtf8(c.panel));
        // With a fixed size the control gets the page size plus one, 200 by 150 becoming 201 by
        // 151. Otherwise the attributes are absent, and getAttribute() gives null for both.
        EXPECT_EQ(json(result->value(QStringLiteral("size"))),
                  c.fixed ? QStringLiteral(R"([["201","151"]])") : QStringLiteral("[[null,null]]"));
    }
}

// The largest width and height come from different pages: 300 from the first and 400 from the
// second, each written with one added. A show that took both from one page would not match.
TEST(SlideShowScriptTest, VariablesListEveryPage)
{
    const OptionsScope options;
    const TransitionsScope folders;
    SvgExportOptions::setFixedSize(true);
    SvgExportOptions::setUniformScaling(false);
    SlideModelPtr first = pageOf(QSize(300, 200));
    first->setId(QStringLiteral("p1"));
    first->setAutoplay(true);
    first->setPageDuration(5.0f);
    // The last argument marks the transition as reversed, which shows up as the first entry of
    // transDirReversed.
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("barWipe.leftToRight"), 1.5f, true);
    first->setTransition(transition);
    SlideModelPtr second = pageOf(QSize(250, 400));
    second->setId(QStringLiteral("p2"));
    PresentationModelPtr presentation = presentationOf({first, second});
    presentation->setSlideshowRepeatLimit(2);
    presentation->setNavControlPosition(4);

    const QString text = exported(*presentation);

    // The whole section is compared, tabs and the blank before each closing bracket included. The
    // second page has neither autoplay nor a transition, so its entries are 0, 0, false and the
    // name stdTrans. The transition's id differs between objects and is therefore taken from the
    // object.
    EXPECT_EQ(variablesText(text).toStdString(),
              (QStringLiteral("\n\tvar zdqMaxWidth=301;\n\tvar zdqMaxHeight=401;\n\tvar isWidthFixed=true;"
                              "\n\tvar isUniformlyScaled=false;\n\tvar loopLimit=2;\n\tvar svgCtrlPositionCode=4;"
                              "\n\tvar pages=[\"p1\", \"p2\" ];\n\tvar pageDurs=[5.0, 0 ];"
                              "\n\tvar transitionDurs=[1.5, 0 ];\n\tvar transDirReversed=[true, false ];"
                              "\n\tvar transitions=[\"")
               + transition->getId() + QStringLiteral("\", \"stdTrans\" ];\n   "))
                  .toStdString());
    // The name in the list is of use only if a function of that very name is defined.
    EXPECT_TRUE(text.contains(QStringLiteral("function ") + transition->getId() + QStringLiteral("() {\n")));
}

TEST(SlideShowScriptTest, DefinitionsAreWrittenOnceUnderTheFirstName)
{
    const OptionsScope options;
    const TransitionsScope folders;
    // The name stands twice on purpose, as the function's name and in a comment, to show that just
    // the declaration is renamed.
    writeFile(folders.folder() + QStringLiteral("/twice.svg"),
              QStringLiteral("<script><![CDATA[\nfunction transitionTheme() { /* transitionTheme */ }\n]]></script>\n"));
    const struct {
        const char *type;
        const char *file;
    } records[] = {
        {"barWipe.leftToRight", nullptr},
        {"barWipe.leftToRight", nullptr},
        {"my.test", "twice.svg"},
        {"my.own", nullptr},
    };
    SlideModelList pages;
    QList<TransitionCatalogPtr> transitions;
    for (const auto &record : records) {
        SlideModelPtr page = pageOf(QSize(100, 100));
        // The duration is taken before the page is appended, so the first two records get 1 and 2
        // seconds. They must share one definition although their durations differ.
        auto transition = record.file ? std::make_shared<TransitionCatalog>(QString::fromUtf8(record.type), 1.0f,
                                                                            QString::fromUtf8(record.file))
                                      : std::make_shared<TransitionCatalog>(QString::fromUtf8(record.type),
                                                                            float(pages.size() + 1));
        page->setTransition(transition);
        transitions << transition;
        pages << page;
    }
    const QString text = exported(*presentationOf(pages));
    const QString variables = variablesText(text);

    const QString shared = transitions[0]->getId();
    // Both pages of the same type name the first transition's id. With the quotation marks
    // included, the count takes in list entries and not longer names.
    EXPECT_EQ(variables.count(u'"' + shared + u'"'), 2) << variables.toStdString();
    EXPECT_FALSE(variables.contains(transitions[1]->getId()));
    EXPECT_EQ(text.count(QStringLiteral("function ") + shared + u'('), 1);
    EXPECT_EQ(text.count(QStringLiteral("Bar wipe from left to right")), 1);
    // The function has taken the transition's id while the comment in its body still reads as in
    // the file.
    EXPECT_TRUE(text.contains(QStringLiteral("function ") + transitions[2]->getId()
                              + QStringLiteral("() { /* transitionTheme */ }\n")));
    // This type has neither a file nor a record in the definitions, so there is nothing to write
    // for it.
    EXPECT_FALSE(text.contains(QStringLiteral("function ") + transitions[3]->getId()));
}

TEST(SlideShowScriptTest, ScriptsComeFromTheUserTemplateAndOnlyWithSeveralPages)
{
    const OptionsScope options;
    const HomeScope home;
    const PresentationModelPtr one = presentationOf({pageOf(QSize(100, 100))});
    const QString single = exported(*one);
    // The tag is left open in the search so that a script with attributes would be found too.
    EXPECT_FALSE(single.contains(QStringLiteral("<script")));

    const QString shipped = exported(*presentationOf({pageOf(QSize(100, 100)), pageOf(QSize(100, 100))}));
    // The spelling is part of the shipped template and has to be matched as it stands.
    EXPECT_TRUE(shipped.contains(QStringLiteral("function initSvgPageContorl(evt) { \n")));
    EXPECT_TRUE(shipped.contains(QStringLiteral("zdq:element-type=\"page-navigator\"")));
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("show.svg"));
    ASSERT_TRUE(writeFile(file, shipped));
    if (const std::optional<QString> errors = testsupport::xmlErrors(file)) {
        EXPECT_EQ(errors->toStdString(), "");
    }

    // From here on the template folder has its own file of this name, and the next export takes it
    // up without any reload.
    ASSERT_TRUE(writeFile(home.templateFolder() + QStringLiteral("/slideSvgControl.ijs"),
                          QStringLiteral("<g id=\"own\">\n<!-- ours -->\n</g>\n")));
    const QString own = exported(*presentationOf({pageOf(QSize(100, 100)), pageOf(QSize(100, 100))}));
    // Each line of the template is written with a blank before its line break, so "</g>" followed
    // by a break becomes "</g> " and a break.
    EXPECT_TRUE(own.contains(QStringLiteral("<g id=\"own\"> \n<!-- ours --> \n</g> \n")));
    // The user's template takes the place of the shipped one and is not added to it.
    EXPECT_FALSE(own.contains(QStringLiteral("initSvgPageContorl")));
}

TEST(SlideShowScriptTest, TransitionsPlayAndBrokenOnesFallBackToTheStandardOne)
{
    const OptionsScope options;
    const TransitionsScope folders;
    writeFile(folders.folder() + QStringLiteral("/throwing.svg"),
              QStringLiteral("<script type=\"text/ecmascript\"><![CDATA[\n"
                             "function transitionTheme() { throw new Error(\"broken\"); }\n]]></script>\n"));
    // A second temporary folder, so that the file exists and is readable but lies outside the
    // transitions folder.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.svg"));
    writeFile(outside, QStringLiteral("<script><![CDATA[\n// OUTSIDE THE FOLDER\n]]></script>\n"));
    PresentationModelPtr presentation = pagesOfCount(4);
    // A reference to the presentation's own list: the changes below have to reach the model that
    // is exported.
    SlideModelList &pages = presentation->getPages();
    // An id that would end the string, the list and the CDATA section.
    pages[0]->setId(QStringLiteral("p\"];window.hacked=1;//]]>"));
    pages[1]->setTransition(std::make_shared<TransitionCatalog>(QStringLiteral("barWipe.leftToRight"), 0.4f, true));
    pages[2]->setTransition(
        std::make_shared<TransitionCatalog>(QStringLiteral("my.throwing"), 0.4f, QStringLiteral("throwing.svg")));
    pages[3]->setTransition(std::make_shared<TransitionCatalog>(QStringLiteral("my.outside"), 0.4f, outside));
    // This needs no browser and stands before the skip, so it is checked on every machine.
    EXPECT_FALSE(exported(*presentation).contains(QStringLiteral("OUTSIDE THE FOLDER")));

    // Next starts the 0.4 s transition, during which pages 1 and 2 are both visible. The 550 ms
    // wait outlasts it, leaving page 2 alone. The next two clicks meet a transition that throws
    // and one that was not exported; both pages must appear at once, and the exception must not
    // reach the error list.
    const auto result = playedInChromium(*presentation, QStringLiteral(R"JS(
result.firstId = pages[0];
result.hacked = window.hacked === 1;
click("svgCtrlBtNext");
result.during = shown();
setTimeout(function () {
    result.after = shown();
    click("svgCtrlBtNext");
    result.broken = shown();
    click("svgCtrlBtNext");
    result.outside = shown();
    done();
}, 550);
)JS"));
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    // The browser reads back exactly the id that was set, so the escaping changes its written form
    // and not its value.
    EXPECT_EQ(result->value(QStringLiteral("firstId")).toString(), pages[0]->getId());
    // A missing value would read as false too; the id compared above shows that the driver's
    // results did arrive.
    EXPECT_FALSE(result->value(QStringLiteral("hacked")).toBool());
    EXPECT_EQ(json(result->value(QStringLiteral("during"))), QStringLiteral("[[1,2]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("after"))), QStringLiteral("[[2]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("broken"))), QStringLiteral("[[3]]"));
    EXPECT_EQ(json(result->value(QStringLiteral("outside"))), QStringLiteral("[[4]]"));
}

TEST(SlideShowScriptTest, ImagesShowTheirEmbeddedMediaOrTheFileBesideTheDocument)
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    const testsupport::ArchiveStateScope archive;
    QTemporaryDir sources;
    QTemporaryDir output;
    // The output folder becomes the document's folder, while the pictures start out in another
    // one. The names expected for the plain file are relative to this folder.
    DocumentArchiveIO::setDocumentFolder(output.path());
    const QString first = writeNoisePng(sources.filePath(QStringLiteral("one.png")), 16, 1);
    const QString second = writeNoisePng(sources.filePath(QStringLiteral("two.png")), 16, 2);
    SlideModelPtr page = drawnPage(QSize(200, 150));
    addImage(*page, first, 10, 10);
    addImage(*page, second, 60, 60);
    const PresentationModelPtr presentation = presentationOf({page});
    const QRegularExpression image(QStringLiteral("<image [^>]*>"));
    const QRegularExpression href(QStringLiteral(" href=\"([^\"]*)\""));
    // Each href is cut to 11 characters, the length of "data:image/", which leaves a short file
    // name such as "one.png" whole. The blank before href in the pattern keeps prefixed attributes
    // like xlink:href out. If the browser fails the list is empty and the comparison fails.
    const auto hrefsOf = [&](const QString &file) {
        QStringList found;
        const std::optional<QString> dom =
            testsupport::domWithChromium(file, {QStringLiteral("--allow-file-access-from-files")});
        if (dom) {
            for (const QRegularExpressionMatch &match : image.globalMatch(*dom))
                found << href.match(match.captured(0)).captured(1).left(11);
        }
        return found;
    };

    const QString svgz = output.filePath(QStringLiteral("show.svgz"));
    ASSERT_TRUE(SvgWriter::writeSvgzFile(svgz, *presentation));
    // The show is unpacked first, so that the browser is given plain SVG text.
    const std::optional<QByteArray> bytes = gunzipped(svgz);
    if (!bytes)
        GTEST_SKIP() << "gzip is not installed";
    const QString unzipped = output.filePath(QStringLiteral("unzipped.svg"));
    ASSERT_TRUE(writeFile(unzipped, QString::fromUtf8(*bytes)));
    // The loader has put the embedded data into both images.
    EXPECT_EQ(hrefsOf(unzipped), QStringList({QStringLiteral("data:image/"), QStringLiteral("data:image/")}));

    const QString plain = output.filePath(QStringLiteral("plain.svg"));
    ASSERT_TRUE(SvgWriter::writeSvgFile(plain, *presentation));
    // The uncompressed file refers to the pictures by name, in the order in which they were added.
    EXPECT_EQ(hrefsOf(plain), QStringList({QStringLiteral("one.png"), QStringLiteral("two.png")}));
}
