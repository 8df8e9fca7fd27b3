/*
 * Holds the text cases of an SVG test suite to their reference images and keeps account of those
 * that differ. The first test registers the suite's fonts, then renders each listed case, loads
 * its reference at the same size and compares the two pixel by pixel. The second test renders
 * nothing: it walks the suite's text directory and checks that each case found there is either in
 * the list of matches or covered by a prefix that has a reason. Both tests skip when the suite's
 * files are absent.
 */
#include "SuiteTextRendering.h"

#include "support/ImageCompare.h"

#include <QDir>
#include <QDirIterator>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compared at the suite's own scale (the reference shrunk by area
// averaging): at most this share of the pixels inside the frame may differ
// by more than a quarter of the channel range.
constexpr int ChannelTolerance = 64;
// The share is taken of the area inside the margin, not of the drawn text. At 200 pixels the
// margin is 2 on each side, which leaves 196 * 196 = 38416 pixels, so 576 differing pixels pass
// and 577 fail.
constexpr double PixelBudget = 0.015;
constexpr int CompareSize = 200;

// The cases the text reading is held to. Along curved text paths the
// references place glyphs by lengths measured to about half a unit, so
// there a few edge pixels more differ than on straight text.
const char *const MatchingCases[] = {
    // Plain text, white space, anchors, weights and a text path.
    "text/text/simple-case", "text/text/xml-space", "text/text-anchor/start-on-text", "text/text-anchor/middle-on-text",
    "text/font-weight/700", "text/textPath/startOffset=30",
    // Cases that match as well.
    "text/baseline-shift/inheritance-3", "text/dominant-baseline/alphabetic", "text/font-family/double-quoted",
    "text/font-family/source-sans-pro", "text/font-kerning/as-property", "text/font-size/inheritance",
    "text/font-style/italic", "text/font-style/oblique", "text/font-weight/650", "text/font-weight/bolder-with-clamping",
    "text/font-weight/lighter-with-clamping", "text/font-weight/lighter-without-parent", "text/font-weight/normal",
    "text/text-anchor/invalid-value-on-text", "text/text-rendering/optimizeLegibility",
    "text/text-rendering/optimizeSpeed", "text/text/complex-graphemes", "text/text/escaped-text-1",
    "text/text/escaped-text-4", "text/text/fill-rule=evenodd", "text/text/rotate-with-an-invalid-angle",
    "text/text/transform", "text/text/zalgo", "text/textLength/150-on-parent", "text/textLength/negative",
    "text/tspan/xml-space-1", "text/word-spacing/normal",
    "text/writing-mode/lr-tb", "text/writing-mode/rl", "text/textPath/link-to-rect",
    // Styled spans, laid out by the notation layout.
    "text/baseline-shift/0", "text/baseline-shift/baseline", "text/baseline-shift/invalid-value",
    "text/font-size/zero-size-on-parent-1", "text/text-anchor/text-anchor-not-on-text-chunk",
    "text/text-decoration/with-textLength-on-a-single-character", "text/text-rendering/on-tspan",
    "text/text/escaped-text-2", "text/text/ligatures-handling-in-mixed-fonts-2", "text/tspan/mixed",
    "text/tspan/nested", "text/tspan/only-with-y", "text/tspan/with-dy", "text/writing-mode/on-tspan",
};

// Why the other text cases differ from their references; the first entry
// whose name starts the case's name applies.
struct Reason {
    // Compared from the start of the name. The slash at the end of a directory entry matters:
    // "text/font-size/" does not take in "text/font-size-adjust/", which has an entry of its own.
    const char *prefix;
    // Must not be null, because a null result from reasonFor means that no entry applies.
    const char *reason;
};
// Narrow prefixes have to stand above the broader ones that contain them.
// "text/text-decoration/with-textLength" comes before "text/text-decoration/", for example; the
// other way round its cases would be given the reason about decoration paint.
const Reason Reasons[] = {
    {"text/text/bidi-reordering", "bidirectional text"},
    {"text/tspan/bidi-reordering", "bidirectional text"},
    {"text/unicode-bidi/", "bidirectional text"},
    {"text/font-kerning/arabic-script", "bidirectional text"},
    {"text/text-anchor/on-tspan-with-arabic", "bidirectional text"},
    {"text/text/x-and-y-with-multiple-values-and-arabic-text", "per-glyph positions and bidirectional text"},
    {"text/text/dx-and-dy-", "per-glyph positions"},
    {"text/text/percent-value-on-dx-and-dy", "per-glyph positions"},
    {"text/text/x-and-y-with-dx-and-dy", "per-glyph positions"},
    {"text/text/complex-graphemes-and-coordinates-list", "per-glyph positions"},
    {"text/text/compound-emojis-and-coordinates-list", "per-glyph positions"},
    {"text/text/rotate-", "per-glyph rotation"},
    {"text/tspan/rotate-on-child", "per-glyph rotation"},
    {"text/textPath/with-rotate", "per-glyph rotation"},
    {"text/text/compound-emojis", "colour emoji glyphs"},
    {"text/text/emojis", "colour emoji glyphs"},
    {"text/text/filter-bbox", "a filter region measured on the glyphs rather than the layout bounds"},
    {"text/text/ligatures-handling-in-mixed-fonts", "shaping across runs of different fonts"},
    {"text/tspan/text-shaping-across-multiple-tspan", "shaping across runs of different fonts"},
    {"text/text/xml-lang=ja", "language-specific glyph forms"},
    {"text/textLength/", "textLength"},
    {"text/lengthAdjust/", "textLength"},
    {"text/text-decoration/with-textLength", "textLength"},
    {"text/text-decoration/", "decoration lines take the paint of the span they are drawn in, not of the one that "
                              "set them, at the text layout's own positions and thicknesses"},
    {"text/textPath/", "spans, positions, closed outlines, sides, anchors and the path attribute on a text path "
                       "are not taken"},
    {"text/tspan/", "opacity, filters, clip paths and white space of spans are not read"},
    {"text/text-rendering/", "decoration lines take the paint of the span they are drawn in"},
    {"text/text-anchor/", "anchors of spans and text chunks are not read"},
    {"text/alignment-baseline/", "baseline alignment is not read"},
    {"text/baseline-shift/", "baseline shifts are not read"},
    {"text/dominant-baseline/", "baseline alignment is not read"},
    {"text/font-family/", "generic families and fallback lists resolve to the logical fonts of the machine"},
    {"text/font-size/", "font-size keywords, percentages, ex units and sizes of spans"},
    {"text/font-size-adjust/", "font-size-adjust is not read"},
    {"text/font-stretch/", "font-stretch is not read"},
    {"text/font-variant/", "font-variant is not read"},
    {"text/font/", "the font shorthand is not read"},
    {"text/glyph-orientation-", "glyph orientation is not read"},
    {"text/kerning/", "kerning switched off is not read"},
    {"text/letter-spacing/", "letter-spacing is not read"},
    {"text/word-spacing/", "word-spacing is not read"},
    {"text/tref/", "tref is not read"},
    {"text/writing-mode/", "vertical text stands in the element's upright columns, not in the font's vertical "
                           "metrics; spans as above"},
};

// Takes the whole name, unlike the prefixes in Reasons, so "text/font-weight/700" does not let in
// another case whose name merely begins that way.
bool isMatchingCase(const QString &name)
{
    for (const char *matching : MatchingCases) {
        if (name == QLatin1String(matching))
            return true;
    }
    return false;
}

// Walks the table from the top and stops at the first hit. For
// "text/text/compound-emojis-and-coordinates-list" that is the entry about per-glyph positions,
// although "text/text/compound-emojis" further down fits too. Returns null if nothing fits.
const char *reasonFor(const QString &name)
{
    for (const Reason &entry : Reasons) {
        if (name.startsWith(QLatin1String(entry.prefix)))
            return entry.reason;
    }
    return nullptr;
}

// Tells whether something dark was drawn away from the border. One pixel with a grey value below
// 128 is enough, so pale drawing does not count as ink.
bool hasInk(const QImage &image)
{
    // Leaves out a border so that a frame drawn along the edge is not taken for text. At a width
    // of 200 the margin is 4, and columns 4 to 195 are searched.
    const int margin = image.width() / 50;
    for (int y = margin; y < image.height() - margin; ++y) {
        for (int x = margin; x < image.width() - margin; ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(SuiteTextRenderTest, TextCasesMatchTheirReferences)
{
    // This has to come before the first rendering, since the text is laid out with the fonts known
    // to the application at that time.
    if (!suitetext::registerSuiteFonts())
        GTEST_SKIP() << "the svg suite is not available";
    for (const char *name : MatchingCases) {
        // Adds the case's name to each failure reported below, which would otherwise look the same
        // for the whole list.
        SCOPED_TRACE(name);
        QString reason;
        const QImage ours = suitetext::renderCase(QString::fromLatin1(name), &reason, CompareSize);
        // A null image ends the whole test here, so later cases are not run; the EXPECT checks
        // further down let the loop go on.
        ASSERT_FALSE(ours.isNull()) << reason.toStdString();
        const QImage reference = suitetext::referenceOf(QString::fromLatin1(name), CompareSize);
        ASSERT_FALSE(reference.isNull());
        // The pixel budget alone would not catch a missing text: if the reference has fewer than
        // 577 strongly differing pixels, a blank page would stay within it.
        EXPECT_TRUE(hasInk(ours)) << "the case draws its text";
        EXPECT_LE(suitetext::differingShare(ours, reference, ChannelTolerance), PixelBudget);
    }
}

// Every text case of the suite is either held to its reference or listed
// with the reason it differs, so that the list is kept as cases are added.
TEST(SuiteTextRenderTest, EveryOtherTextCaseHasAReason)
{
    // The case name "text" without an extension gives the directory that holds the text cases.
    const QString root = suitetext::casePath(QStringLiteral("text"));
    if (!QDir(root).exists())
        GTEST_SKIP() << "the svg suite is not available";
    QDirIterator files(root, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    int cases = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // Turns the file's path back into a case name. With the root cut off,
        // "/text/simple-case.svg" is left; dropping the four characters of ".svg" and putting
        // "text" in front gives "text/text/simple-case", the form used in both tables.
        const QString name = QStringLiteral("text") + path.mid(root.size()).chopped(4);
        ++cases;
        // A case may be in both tables, as "text/textLength/negative" is through the prefix
        // "text/textLength/". It is still compared with its reference, because the first test goes
        // by MatchingCases alone.
        EXPECT_TRUE(isMatchingCase(name) || reasonFor(name)) << name.toStdString() << " has no reason";
    }
    // Without this, a directory with no cases in it would pass, as the loop would check nothing.
    EXPECT_GT(cases, int(std::size(MatchingCases)));
}
