/*
 * Plays exported shows in Chromium and checks what their script really does. Show exports a
 * presentation into a temporary folder; played adds the test's statements to a copy of the HTML,
 * runs it on virtual time and reads the results back from an attribute of the dumped page. The
 * statements collect their findings in the script's result object and have to end with done(), or
 * played reports "no result". Without a value from played a test is skipped, while script errors
 * arrive in the "errors" list that each test expects to be empty.
 */
#include "SvgFileTestSupport.h"
#include "SvgOracles.h"
#include "SvgWriterSupport.h"
#include "export/DhtmlWriter.h"
#include "export/SvgWriter.h"
#include "page/PresentationMetaData.h"
#include "page/TransitionCatalog.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace svgwriter;

namespace {

// The helpers a driver uses: log (the status line's texts with the time in
// ms since the page started), click(id), result and done().
const QString DRIVER = QStringLiteral(R"JS(<script>
var result = {errors: [], log: []};
window.addEventListener("error", function (e) { result.errors.push(String(e.message)); });
var started = performance.now();
function now() { return Math.round(performance.now() - started); }
new MutationObserver(function () {
    result.log.push([now(), document.getElementById("statusLine").textContent]);
}).observe(document.getElementById("statusLine"), {childList: true, characterData: true, subtree: true});
function click(id) { document.getElementById(id).click(); }
function shown() { var s = document.getElementById("myslide").src; return s.substring(s.lastIndexOf("/") + 1); }
function done() { document.documentElement.setAttribute("data-result", btoa(JSON.stringify(result))); }
function at(ms, work) { setTimeout(function () { try { work(); } catch (e) { result.errors.push(String(e)); } }, ms); }
%1
</script>
)JS");

// The exported show at file played by Chromium with driver statements added
// before the end of the body; none when the browser is missing or failed.
std::optional<QJsonObject> played(const QString &file, const QString &driver, int budgetMs)
{
    // The kind of answer matters: no value makes the tests skip, whereas an object with an
    // "errors" entry makes their comparison fail. A missing show is therefore a failure and a
    // missing browser is not.
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        return std::nullopt;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QJsonObject{{QStringLiteral("errors"), QJsonArray{QStringLiteral("no show")}}};
    QString text = QString::fromUtf8(in.readAll());
    in.close();
    // At the end of the body the status line element already exists, which the observer needs when
    // the script runs. The single arg call replaces only the %1 of DRIVER, so a percent sign in
    // the driver itself, as in "t % 24", stays as it is.
    text.insert(text.lastIndexOf(QStringLiteral("</body>")), DRIVER.arg(driver));
    // The copy lies in the same folder as the show, so its relative image paths still resolve, and
    // the exported file stays unchanged for the caller.
    const QString probe = file + QStringLiteral(".probe.html");
    QFile out(probe);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        return std::nullopt;
    // Closing flushes the text to disk before the browser opens the file.
    out.close();
    // Timers run on virtual time, so the budget has to reach past the last at() of the driver: a
    // driver that ends at 2500 ms is given 4000.
    const std::optional<QString> dom = testsupport::domWithChromium(
        probe, {QStringLiteral("--allow-file-access-from-files"),
                QStringLiteral("--virtual-time-budget=%1").arg(budgetMs)});
    if (!dom)
        return std::nullopt;
    // The result is base64, which contains no quotation mark, so the value ends at the next one
    // and needs no unescaping.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("data-result=\"([^\"]*)\"")).match(*dom);
    if (!match.hasMatch())
        return QJsonObject{{QStringLiteral("errors"), QJsonArray{QStringLiteral("no result")}}};
    return QJsonDocument::fromJson(QByteArray::fromBase64(match.captured(1).toLatin1())).object();
}

QString json(const QJsonValue &value)
{
    // A JSON document has an array or an object at its root, so the value is wrapped in an array.
    // This is why an empty error list is compared with "[[]]" and not with "[]".
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

// A duration of 0 leaves autoplay unset, which gives a page that waits for the buttons.
SlideModelPtr timedPage(float duration, const QColor &colour)
{
    SlideModelPtr page = pageOf(QSize(160, 120), {rectangle(10, 10, 60, 40, colour)});
    if (duration > 0.0f) {
        page->setAutoplay(true);
        page->setPageDuration(duration);
    }
    return page;
}

struct Show
{
    QTemporaryDir root;
    QString file() const { return root.filePath(QStringLiteral("show/deck.html")); }

    // The folder has to exist before the writer runs. The show lies one level below the root
    // because the export also puts a second deck.html into the parent folder, which then is still
    // inside the temporary directory.
    explicit Show(const PresentationModelPtr &presentation)
    {
        QDir(root.path()).mkpath(QStringLiteral("show"));
        DhtmlWriter writer(presentation, file(), QStringLiteral("png"), 1.0f);
        writer.run();
    }
};

// The status line's page numbers in the order shown, with the times.
QList<QPair<int, int>> pagesShown(const QJsonObject &result)
{
    QList<QPair<int, int>> shown;
    static const QRegularExpression viewing(QStringLiteral("^You are viewing page (\\d+) of \\d+$"));
    for (const QJsonValue &entry : result.value(QStringLiteral("log")).toArray()) {
        // A log entry is [time, text] and the pair is turned round: [1500, "You are viewing page 2
        // of 3"] becomes {2, 1500}. Other texts of the status line do not match and are dropped.
        const QRegularExpressionMatch match = viewing.match(entry.toArray().at(1).toString());
        if (match.hasMatch())
            shown.append({match.captured(1).toInt(), entry.toArray().at(0).toInt()});
    }
    return shown;
}

} // namespace

TEST(DhtmlShowPlayTest, BothCopiesLoadEveryImageAtItsSize)
{
    SlideModelPtr first = timedPage(0.0f, Qt::red);
    auto area = rectangle(10, 10, 60, 40);
    // This link and the title below both try to set window.pwned, one by a click on the area, the
    // other by ending the script element early. The driver clicks the area and reads the variable
    // a second later.
    area->setLink(QStringLiteral("javascript:window.pwned=1"), QString());
    first->getElements().append(area);
    PresentationModelPtr presentation = presentationOf({first, timedPage(0.0f, Qt::green), timedPage(0.0f, Qt::blue)});
    auto metadata = std::make_shared<PresentationMetaData>();
    metadata->setTitle(QStringLiteral("</script><script>window.pwned=1</script>"));
    presentation->setMetaData(metadata);
    const Show show(presentation);
    // The expected size is taken from a rendered image of the page and not from 160 x 120, so the
    // test follows the renderer's own rounding. All three pages have the same size.
    const QImage image = SvgWriter::renderPageImage(*first, 1.0f, 1.0f, 2, false);

    const QString driver = QStringLiteral(R"JS(
at(1500, function () {
    var slide = document.getElementById("myslide");
    result.count = pages.length;
    result.shown = shown();
    result.size = [slide.width, slide.height, slide.naturalWidth, slide.naturalHeight];
    result.loaded = [];
    pages.forEach(function (p) { var i = new Image(); i.onload = function () { result.loaded.push(i.naturalWidth > 0); }; i.src = p; });
    var area = document.querySelector("area");
    if (area) area.click();
});
at(2500, function () { result.pwned = typeof window.pwned; result.title = SLIDESHOW_TITLE; done(); });
)JS");
    // The outer copy refers to its images through the "show/" folder. The driver's shown() cuts
    // the path down to the file name, so one expected value serves for both copies.
    for (const QString &file : {show.file(), show.root.filePath(QStringLiteral("deck.html"))}) {
        const auto result = played(file, driver, 4000);
        if (!result)
            GTEST_SKIP() << "chromium is not installed or failed";
        EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]")) << file.toStdString();
        EXPECT_EQ(result->value(QStringLiteral("count")).toInt(), 3);
        EXPECT_EQ(result->value(QStringLiteral("shown")).toString(), QStringLiteral("deck_1.png"));
        EXPECT_EQ(json(result->value(QStringLiteral("size"))),
                  QStringLiteral("[[%1,%2,%1,%2]]").arg(image.width()).arg(image.height()));
        // Only an image that loads adds an entry, so a broken path makes the list shorter instead
        // of adding a false.
        EXPECT_EQ(json(result->value(QStringLiteral("loaded"))), QStringLiteral("[[true,true,true]]"));
        EXPECT_EQ(result->value(QStringLiteral("pwned")).toString(), QStringLiteral("undefined"));
        // The entities are still there because HTML does not decode them inside a script element;
        // the variable holds the escaped text itself.
        EXPECT_EQ(result->value(QStringLiteral("title")).toString(),
                  QStringLiteral("&lt;/script&gt;&lt;script&gt;window.pwned=1&lt;/script&gt;"));
    }
}

TEST(DhtmlShowPlayTest, ButtonsWrapAndTheStatusLineFollows)
{
    // None of the pages is timed, so only the clicks change the page and the results do not depend
    // on the speed of the browser.
    const Show show(presentationOf({timedPage(0.0f, Qt::red), timedPage(0.0f, Qt::green), timedPage(0.0f, Qt::blue)}));
    const auto result = played(show.file(), QStringLiteral(R"JS(
at(1500, function () {
    result.controls = getComputedStyle(document.getElementById("slideCtrl")).visibility;
    click("backwardKey"); result.back = shown();
    click("forwardKey"); result.wrapped = shown();
    click("forwardKey"); result.next = shown();
    result.status = document.getElementById("statusLine").textContent;
    result.windowStatus = window.status;
    done();
});
)JS"), 3000);
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    EXPECT_EQ(result->value(QStringLiteral("controls")).toString(), QStringLiteral("visible"));
    // From page 1 the back button goes round to page 3, forward returns to page 1, and one more
    // forward reaches page 2.
    EXPECT_EQ(result->value(QStringLiteral("back")).toString(), QStringLiteral("deck_3.png"));
    EXPECT_EQ(result->value(QStringLiteral("wrapped")).toString(), QStringLiteral("deck_1.png"));
    EXPECT_EQ(result->value(QStringLiteral("next")).toString(), QStringLiteral("deck_2.png"));
    EXPECT_EQ(result->value(QStringLiteral("status")).toString(), QStringLiteral("You are viewing page 2 of 3"));
}

TEST(DhtmlShowPlayTest, TimedPagesAdvanceAfterPageAndTransitionAndStopAtTheLoopLimit)
{
    SlideModelPtr first = timedPage(1.0f, Qt::red);
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 0.5f);
    transition->setDhtmlTransition(QStringLiteral("dhtml.wipeRight"));
    first->setTransition(transition);
    PresentationModelPtr presentation = presentationOf({first, timedPage(0.5f, Qt::green)});
    // Two rounds of two pages give the four entries expected in the log.
    presentation->setSlideshowRepeatLimit(2);
    const Show show(presentation);
    const auto result = played(show.file(), QStringLiteral(R"JS(
at(1200, function () { result.during = [shown(), getComputedStyle(document.getElementById("mynext")).visibility]; });
at(9000, function () {
    result.shown = shown();
    result.overlay = getComputedStyle(document.getElementById("mynext")).visibility;
    result.controls = getComputedStyle(document.getElementById("slideCtrl")).visibility;
    done();
});
)JS"), 10000);
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    const QList<QPair<int, int>> shown = pagesShown(*result);
    // Page 1 (1 s + 0.5 s of its transition), page 2 (0.5 s), page 1, page
    // 2 again, then the show stays on the last page of the second round.
    ASSERT_EQ(shown.size(), 4) << json(result->value(QStringLiteral("log"))).toStdString();
    const int expectedPages[] = {1, 2, 1, 2};
    // Each time is the sum of the stays before it: 1000 + 500 = 1500 for page 1 with its
    // transition, 1500 + 500 = 2000 after page 2, then 2000 + 1500 = 3500 for the second round.
    const int expectedTimes[] = {0, 1500, 2000, 3500};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown.at(i).first, expectedPages[i]) << i;
        // Times are taken relative to the first entry, since the log's clock starts with the
        // driver script and not with the first page. The tolerance of 150 ms is well below the
        // shortest stay of 500 ms.
        EXPECT_NEAR(shown.at(i).second - shown.at(0).second, expectedTimes[i], 150) << i;
    }
    // This was read at 9000 ms, long after the last change at about 3500, so a third round would
    // have shown up by then.
    EXPECT_EQ(result->value(QStringLiteral("shown")).toString(), QStringLiteral("deck_2.png"));
    EXPECT_EQ(result->value(QStringLiteral("overlay")).toString(), QStringLiteral("hidden"));
    // The buttons are hidden in this timed show, while the untimed one in the test above has them
    // visible.
    EXPECT_EQ(result->value(QStringLiteral("controls")).toString(), QStringLiteral("hidden"));
}

TEST(DhtmlShowPlayTest, EveryTransitionEndsWithTheNewImage)
{
    SlideModelList pages;
    for (int t = 0; t < 24; ++t) {
        // The hue grows by 15 degrees a page and ends at 23 * 15 = 345, within the range fromHsv
        // accepts, so neighbouring pages differ in colour.
        SlideModelPtr page = timedPage(0.0f, QColor::fromHsv(t * 15, 200, 200));
        auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 0.3f);
        // The transition is chosen by its index here, not by name, so that the loop covers 0 to 23
        // without a list of names.
        transition->setDhtmlIndex(t);
        page->setTransition(transition);
        pages << page;
    }
    const Show show(presentationOf(pages));
    // Step t clicks forward to the page with index t % 24, looks 150 ms into its 300 ms transition
    // and again 300 ms later, when it has to be over. The 24 steps of 450 ms take 10.8 s after the
    // start at 2.5 s, which fits into the budget of 20 s.
    const auto result = played(show.file(), QStringLiteral(R"JS(
result.steps = [];
function step(t) {
    if (t == 25) { done(); return; }
    click("forwardKey");
    at(150, function () {
        var during = getComputedStyle(document.getElementById("mynext")).visibility;
        at(300, function () {
            result.steps.push([t % 24, during, shown(), getComputedStyle(document.getElementById("mynext")).visibility]);
            step(t + 1);
        });
    });
}
at(2500, function () { step(1); });
)JS"), 20000);
    if (!result)
        GTEST_SKIP() << "chromium is not installed or failed";
    EXPECT_EQ(json(result->value(QStringLiteral("errors"))), QStringLiteral("[[]]"));
    const QJsonArray steps = result->value(QStringLiteral("steps")).toArray();
    // Pages 2 ... 24, then page 1 again: every transition once.
    ASSERT_EQ(steps.size(), 24);
    for (const QJsonValue &step : steps) {
        const QJsonArray s = step.toArray();
        // The step holds an index from 0 and the image names count from 1: index 0, reached last,
        // belongs to deck_1.png.
        const int n = s.at(0).toInt() + 1;
        EXPECT_EQ(s.at(1).toString(), QStringLiteral("visible")) << n;
        EXPECT_EQ(s.at(2).toString(), QStringLiteral("deck_%1.png").arg(n)) << n;
        EXPECT_EQ(s.at(3).toString(), QStringLiteral("hidden")) << n;
    }
}
