/*
 * Plays page transitions in Chromium and checks what they did to the pages. For each case the
 * definition is turned into the text a show would hold, then wrapped with two pages and a script
 * into one SVG that the browser loads. The script plays the transition, samples it midway and
 * leaves its findings in an attribute of the root. The test cuts that attribute out of the dumped
 * DOM, decodes it and compares it with the catalog and the expected range. Without a chromium
 * executable the test is skipped.
 */
#include "SvgOracles.h"
#include "page/TransitionCatalog.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The renamed definition and the driver's constructor call must agree on this name, so both take
// it from here.
const QString FUNCTION_NAME = QStringLiteral("tr8f3k2q9z1");

// The definition as the SVG export writes it into a show: each line's
// first "transitionTheme" named after the transition.
QString definitionText(const QString &file)
{
    QFile in(file);
    // An unreadable file gives an empty text, which the test turns into a failure naming the
    // transition.
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QString text;
    for (QString line : QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(QLatin1String("transitionTheme"));
        // 15 is the length of "transitionTheme" and has to change with it. Later matches in the
        // same line stay as they are.
        if (at >= 0)
            line.replace(at, 15, FUNCTION_NAME);
        text += line + QLatin1Char('\n');
    }
    return text;
}

// Two pages of 401 x 301 as the export writes them (a nested svg with its
// view group, the second hidden), the definition, and a driver that plays
// the transition for 0.4 s, measures the effect halfway, looks at both
// pages 550 ms after the start and leaves what it found, as base64 JSON,
// in the root's "data-result".
QString showFixture(const QString &definition, const QString &measure, bool reversed)
{
    // One arg call fills all placeholders in a single pass, so a "%2" inside the definition would
    // not be replaced again. The measurement reads the opacity or the x of the translation from
    // the view, or else follows its clip-path to the clip's first child and reads the width or
    // radius. An absent attribute gives NaN, which JSON stores as null. The sample at 200 ms is
    // half of the 0.4 s play, and the look at 550 ms leaves 150 ms for the transition to clean up.
    // An error thrown in run is recorded and still reaches finish.
    return QString::fromUtf8(R"SVG(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="401" height="301" viewBox="0 0 401 301">
<defs><clipPath id="clip0"><rect width="401" height="301" fill="white"/></clipPath></defs>
<svg id="p1" viewBox="0 0 401 301"><g id="p1_view" clip-path="url(#clip0)"><rect width="401" height="301" fill="red"/></g></svg>
<svg id="p2" display="none" viewBox="0 0 401 301"><g id="p2_view" clip-path="url(#clip0)"><rect width="401" height="301" fill="blue"/></g></svg>
%1
<script type="text/ecmascript"><![CDATA[
var result = {errors: []};
window.addEventListener("error", function (e) { result.errors.push(String(e.message)); });
var KIND = "%2", REVERSED = %3;
function attrs(element) {
    return {opacity: element.getAttribute("opacity"), clip: element.getAttribute("clip-path"),
            transform: element.getAttribute("transform"), display: element.getAttribute("display")};
}
function measure(page) {
    var view = document.getElementById(page.id + "_view");
    if (KIND == "opacity")
        return parseFloat(view.getAttribute("opacity"));
    if (KIND == "offset") {
        var m = /translate\(([-0-9.e]+)/.exec(view.getAttribute("transform") || "");
        return m ? parseFloat(m[1]) : NaN;
    }
    var url = /url\(#([^)]+)\)/.exec(view.getAttribute("clip-path") || "");
    var clip = url ? document.getElementById(url[1]) : null;
    var shape = clip ? clip.firstElementChild : null;
    return shape ? parseFloat(shape.getAttribute(KIND == "width" ? "width" : "r")) : NaN;
}
function finish() {
    document.documentElement.setAttribute("data-result", btoa(JSON.stringify(result)));
}
function run() {
    try {
        var oldPage = document.getElementById("p1"), newPage = document.getElementById("p2");
        var transition = new %4();
        result.reversable = transition.isReversable();
        result.defaultDur = transition.getDefaultDurTime();
        var top = REVERSED && transition.isReversable() ? oldPage : newPage;
        top.parentNode.appendChild(top);
        transition.transit(oldPage, newPage, 0.4, null, REVERSED);
        setTimeout(function () { result.half = measure(REVERSED ? oldPage : newPage); }, 200);
        setTimeout(function () {
            result.oldPage = attrs(oldPage);
            result.oldView = attrs(document.getElementById("p1_view"));
            result.newPage = attrs(newPage);
            result.newView = attrs(document.getElementById("p2_view"));
            result.clips = document.getElementsByTagName("clipPath").length;
            finish();
        }, 550);
    } catch (e) {
        result.errors.push(String(e));
        finish();
    }
}
setTimeout(run, 0);
]]></script>
</svg>
)SVG")
        .arg(definition, measure, reversed ? QStringLiteral("true") : QStringLiteral("false"), FUNCTION_NAME);
}

} // namespace

TEST(TransitionPlay, EachShippedDefinitionPlaysInChromium)
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    // For a path /a/b, absolutePath gives /a, so the catalog is pointed at the parent folder. The
    // setting is static and would reach later tests, hence the reset at the end.
    TransitionCatalog::setSearchFolders(QFileInfo(QStringLiteral(STELLARC_TRANSITIONS_DIR)).absolutePath(), QString());
    // A circle around the centre covers the corners of a 401 x 301 page at a radius of about
    // 250.7.
    const double halfDiagonal = std::sqrt(401.0 * 401.0 + 301.0 * 301.0) / 2;
    const struct {
        const char *type;
        const char *measure;
        double start;
        double end;
        bool reversed;
    } cases[] = {
        {"fade.crossfade", "opacity", 0, 1, false},
        {"barWipe.leftToRight", "width", 0, 401, false},
        {"barWipe.leftToRight", "width", 401, 0, true},
        {"slideWipe.fromLeft", "offset", -401, 0, false},
        {"ellipseWipe.circle", "radius", 0, halfDiagonal, false},
        {"ellipseWipe.circle", "radius", halfDiagonal, 0, true},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        const QString type = QString::fromLatin1(c.type);
        const TransitionCatalog transition(type, 0.4f);
        const QString definition = definitionText(transition.getSvgImplFile());
        ASSERT_FALSE(definition.isEmpty()) << c.type;
        // The suffix keeps the reversed run of a type from overwriting the forward one.
        const QString file = dir.filePath(type + (c.reversed ? QStringLiteral("-r.svg") : QStringLiteral(".svg")));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(showFixture(definition, QString::fromLatin1(c.measure), c.reversed).toUtf8());
        // Closing flushes the buffered text to disk before the browser reads it.
        out.close();

        // The driver's timers need 550 ms; the virtual time budget of 3000 ms lets them fire
        // before the DOM is dumped.
        const std::optional<QString> dom =
            testsupport::domWithChromium(file, {QStringLiteral("--virtual-time-budget=3000")});
        ASSERT_TRUE(dom.has_value()) << c.type;
        const qsizetype at = dom->indexOf(QLatin1String("data-result=\""));
        ASSERT_GE(at, 0) << c.type << qPrintable(dom->left(400));
        // 13 is the length of the searched text with its opening quote. Base64 holds no quote, so
        // the next one ends the value.
        const qsizetype from = at + 13;
        const QByteArray json = QByteArray::fromBase64(dom->mid(from, dom->indexOf(QLatin1Char('"'), from) - from).toLatin1());
        const QJsonObject result = QJsonDocument::fromJson(json).object();
        SCOPED_TRACE(std::string(c.type) + (c.reversed ? " reversed" : "") + " " + json.toStdString());

        EXPECT_TRUE(result.value(QStringLiteral("errors")).toArray().isEmpty());
        EXPECT_EQ(result.value(QStringLiteral("reversable")).toBool(), transition.isReversible());
        // This is the definition's own default, not the 0.4 the test plays with.
        EXPECT_EQ(result.value(QStringLiteral("defaultDur")).toDouble(), 1.0);
        // A null or missing sample becomes NaN, which fails both comparisons below.
        const double half = result.value(QStringLiteral("half")).toDouble(std::nan(""));
        // The limits are exclusive, so a transition stuck at its start or already at its end
        // fails. min and max let reversed cases list them in falling order, such as 401 to 0.
        EXPECT_GT(half, std::min(c.start, c.end));
        EXPECT_LT(half, std::max(c.start, c.end));

        const QJsonObject oldPage = result.value(QStringLiteral("oldPage")).toObject();
        const QJsonObject newPage = result.value(QStringLiteral("newPage")).toObject();
        EXPECT_EQ(oldPage.value(QStringLiteral("display")).toString(), QStringLiteral("none"));
        // An absent attribute reads as an empty string here and passes.
        EXPECT_NE(newPage.value(QStringLiteral("display")).toString(), QStringLiteral("none"));
        for (const char *name : {"oldPage", "newPage", "oldView", "newView"}) {
            const QJsonObject element = result.value(QString::fromLatin1(name)).toObject();
            // getAttribute gives null for a removed attribute. A key missing from the result is
            // undefined, not null, so an incomplete result fails too.
            EXPECT_TRUE(element.value(QStringLiteral("opacity")).isNull()) << name;
            EXPECT_TRUE(element.value(QStringLiteral("transform")).isNull()) << name;
        }
        EXPECT_TRUE(oldPage.value(QStringLiteral("clip")).isNull());
        EXPECT_TRUE(newPage.value(QStringLiteral("clip")).isNull());
        // A wipe clips through this same attribute while it plays, so the page's own clip has to
        // be back afterwards.
        for (const char *name : {"oldView", "newView"})
            EXPECT_EQ(result.value(QString::fromLatin1(name)).toObject().value(QStringLiteral("clip")).toString(),
                      QStringLiteral("url(#clip0)"))
                << name;
        // The one left is clip0 of the fixture; a clip added for the play must be gone.
        EXPECT_EQ(result.value(QStringLiteral("clips")).toInt(), 1);
    }
    TransitionCatalog::setSearchFolders(QString(), QString());
}
