/*
 * Checks the text element from its defaults and setters through layout to painted pixels. Setting
 * a property lays the text out anew, and the tests then read the result as lines, markup runs, a
 * shape along a path or bounds. Painting is compared with what TextEngine draws directly, on small
 * white images. Later tests cover cloning, copied attributes, clips and change listeners, and
 * repeat layouts on other threads and under scaled painters, where the line breaks have to stay
 * the same.
 */
#include "xcomponent/XGenerator.h"
#include "paint/PaintAgentFactory.h"
#include "util/MathUtil.h"
#include "util/ShapeBuilder.h"
#include "util/TextEngine.h"
#include "xcomponent/XText.h"

#include "TextTestSupport.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

namespace {

// The pixel font of a new text: its 12 points are 12 × 96 / 72 = 16 pixels. Tests that measure
// lines on their own use it to match the element.
const TextFont Serif16(QStringLiteral("Times New Roman"), false, false, 16.0f);

// Leaves everything but the string at its default, so plain text wraps at 508 and is painted
// without anti-aliasing.
std::shared_ptr<XText> makeText(const QString &content)
{
    auto text = std::make_shared<XText>();
    text->setText(content);
    return text;
}

// A text that counts the change notices it hears.
class ListeningText : public XText
{
public:
    void elementChanged(const XComponentPtr &element) override
    {
        ++notices;
        // A strong reference to the sender. The text holds its listeners weakly, so the two do not
        // keep each other alive.
        last = element;
    }
    int notices = 0;
    XComponentPtr last;
};

} // namespace

TEST(XText, NewTextHasTheDefaultsOfAText)
{
    const XComponentPtr made = XGenerator::findGenerator(QStringLiteral("Text"));
    ASSERT_TRUE(made);
    auto *text = dynamic_cast<XText *>(made.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTypeName(), QStringLiteral("Text"));
    EXPECT_TRUE(text->isEmpty());
    // A text is painted with its fill alone, so it starts without a stroke paint.
    EXPECT_FALSE(text->getStrokePaint());
    ASSERT_TRUE(text->getFillPaint());
    EXPECT_EQ(text->getFillPaint()->getPaint().color(), QColor(Qt::black));
    EXPECT_FALSE(text->isAntiAliasing());
    EXPECT_EQ(text->getStrokeControl(), XComponent::STROKE_PRECISE);
    // The setter has no effect on a text; the control stays precise whatever is passed.
    text->setStrokeControl(0);
    EXPECT_EQ(text->getStrokeControl(), XComponent::STROKE_PRECISE);
    EXPECT_TRUE(text->isApplyTransformAll());
    EXPECT_TRUE(text->hasSeparateTransform());
    EXPECT_EQ(text->getPointFont(), TextFont(QStringLiteral("Times New Roman"), false, false, 12.0f));
    EXPECT_EQ(text->getPixelFont(), Serif16);
    EXPECT_FLOAT_EQ(text->getLineSpacing(), 1.0f);
    EXPECT_FLOAT_EQ(text->getWrapWidth(), 508.0f);
    EXPECT_TRUE(text->isWordWrap());
    EXPECT_FALSE(text->isSyntax());
    EXPECT_FALSE(text->isVertical());
    EXPECT_FALSE(text->isLeftToRightColumns());
    EXPECT_EQ(text->getAlignment(), 0);
    // An empty text still has a small area of its own rather than an empty rectangle.
    EXPECT_EQ(text->getBounds(), QRect(0, 0, 2, 2));

    // A new text paints nothing.
    QImage image = texttest::whiteImage(40, 40);
    QPainter painter(&image);
    text->paint(painter);
    // Ends the painting before the pixels are read.
    painter.end();
    EXPECT_TRUE(texttest::inkBounds(image).isEmpty());
}

TEST(XText, FontsDescribeOneFontInPointsAndPixels)
{
    XText text;
    // True means that the size is in pixels: 24 × 72 / 96 = 18 points.
    text.setFont(true, TextFont(QStringLiteral("Arial"), true, false, 24.0f));
    EXPECT_EQ(text.getPointFont(), TextFont(QStringLiteral("Arial"), true, false, 18.0f));
    EXPECT_EQ(text.getPixelFont().size(), 24.0f);
    // False means points: 12 × 96 / 72 = 16 pixels. Either way the call sets both fonts, so they
    // never describe different faces.
    text.setFont(false, TextFont(QStringLiteral("Arial"), false, true, 12.0f));
    EXPECT_EQ(text.getPixelFont(), TextFont(QStringLiteral("Arial"), false, true, 16.0f));
    text.setFont(false, TextFont(QStringLiteral("Arial"), false, false, 11.0f));
    EXPECT_NEAR(text.getPixelFont().size(), 14.6667f, 1e-4f);
    // No font changes neither.
    text.setFont(true, std::nullopt);
    EXPECT_EQ(text.getPointFont().size(), 11.0f);
    EXPECT_NEAR(text.getPixelFont().size(), 14.6667f, 1e-4f);
}

TEST(XText, SettersFollowTheRulesOfText)
{
    XText text;
    text.setText(QStringLiteral("ab"));
    text.setLineSpacing(1.5f);
    // A negative spacing is ignored and the last valid one stays.
    text.setLineSpacing(-1.0f);
    EXPECT_FLOAT_EQ(text.getLineSpacing(), 1.5f);

    const PaintAgentPtr black = text.getFillPaint();
    // Null does not remove the fill, as the text would have nothing left to be painted with.
    text.setFillPaint(nullptr);
    EXPECT_EQ(text.getFillPaint(), black);
    const PaintAgentPtr red = PaintAgentFactory::createDefaultPaintAgent(QColor(Qt::red));
    // A stroke paint ends up as the fill, and getStrokePaint still gives nothing. Passing null
    // this way is ignored as well.
    text.setStrokePaint(red);
    EXPECT_EQ(text.getFillPaint(), red);
    EXPECT_FALSE(text.getStrokePaint());
    text.setStrokePaint(nullptr);
    EXPECT_EQ(text.getFillPaint(), red);

    text.setTransform(QTransform::fromTranslate(5, 6));
    // No transform means the identity, so the earlier move is undone rather than kept.
    text.setTransform(std::nullopt);
    EXPECT_TRUE(text.getTransform().isIdentity());

    // Arrow ends make no sense on glyphs; the list is dropped and stays empty.
    text.setArrowStyles({ArrowStyle(0.0f, 0.0f, nullptr)});
    EXPECT_TRUE(text.getArrowStyles().isEmpty());
}

TEST(XText, EveryTransformOperationSwitchesAntiAliasingOn)
{
    const std::vector<std::pair<const char *, std::function<void(XText &)>>> operations = {
        {"translate", [](XText &t) { t.translate(3, 4); }},
        {"scale", [](XText &t) { t.scale(2, 2); }},
        {"scaleAbout", [](XText &t) { t.scaleAbout(2, 3, 10, 10); }},
        {"rotate", [](XText &t) { t.rotate(std::numbers::pi / 2); }},
        {"rotateAbout", [](XText &t) { t.rotateAbout(0.3, 5, 5); }},
        {"shear", [](XText &t) { t.shear(0.2, 0); }},
        {"shearAbout", [](XText &t) { t.shearAbout(0.2, 0.1, 4, 4); }},
        {"flipHorizontal", [](XText &t) { t.flipHorizontal(1, 1); }},
        {"flipVertical", [](XText &t) { t.flipVertical(1, 1); }},
        {"setTransform", [](XText &t) { t.setTransform(QTransform::fromScale(2, 2)); }},
        {"setTransformValues", [](XText &t) { t.setTransformValues(QTransform::fromTranslate(1, 1)); }},
    };
    for (const auto &[name, operation] : operations) {
        // A new text for each operation, since the flag stays on once set and would hide an
        // operation that fails to set it.
        XText text;
        text.setText(QStringLiteral("ab"));
        ASSERT_FALSE(text.isAntiAliasing());
        operation(text);
        EXPECT_TRUE(text.isAntiAliasing()) << name;
    }
}

TEST(XText, PlainLinesStandAtXZeroOnePitchApart)
{
    auto text = makeText(QStringLiteral("ab\ncd"));
    EXPECT_EQ(text->getLines(), (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
    // "\r\n", "\r" and "\n" each end one line, which gives "a", "b" and "c"; the break at the very
    // end adds no empty fourth line.
    EXPECT_EQ(makeText(QStringLiteral("a\r\nb\rc\n"))->getLines().size(), 3);

    const qreal pitch = TextEngine::lineMetrics(Serif16).height();
    auto render = [](const std::function<void(QPainter &)> &draw) {
        QImage image = texttest::whiteImage(120, 80);
        QPainter painter(&image);
        // The first baseline is at y 0 and the glyphs rise above it, so the origin is moved into
        // the image to keep them visible.
        painter.translate(20, 30);
        draw(painter);
        return image;
    };
    const QImage expected = render([&](QPainter &p) {
        // The element has not been transformed and so paints without anti-aliasing; the expected
        // image needs the same setting to match pixel for pixel.
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::black);
        TextEngine::drawString(p, Serif16, QStringLiteral("ab"), QPointF(0, 0));
        TextEngine::drawString(p, Serif16, QStringLiteral("cd"), QPointF(0, pitch));
    });
    EXPECT_EQ(render([&](QPainter &p) { text->paint(p); }), expected);
    // Alignment applies to marked-up text only.
    text->setAlignment(1);
    EXPECT_EQ(render([&](QPainter &p) { text->paint(p); }), expected);
    EXPECT_EQ(text->getLines(), (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
}

TEST(XText, WrapsPlainTextWithinTheWrapWidth)
{
    auto text = makeText(texttest::paragraph());
    ASSERT_GE(text->getLines().size(), 5);
    for (QString line : text->getLines()) {
        // Lines keep the blanks at their end, and these may hang over the wrap width. Only the
        // part without them has to fit.
        while (line.endsWith(u' '))
            line.chop(1);
        EXPECT_LE(TextEngine::advance(Serif16, line), 508.0);
    }
    // Wrapping only cuts the string: joined again, the lines give back every character, blanks
    // included.
    EXPECT_EQ(text->getLines().join(QString()), texttest::paragraph());
    text->setWordWrap(false);
    EXPECT_EQ(text->getLines().size(), 1);
    text->setWordWrap(true);
    text->setWrapWidth(200.0f);
    EXPECT_GT(text->getLines().size(), 10);
}

TEST(XText, BoundsOfEveryLayout)
{
    struct Case
    {
        const char *name;
        std::function<void(XText &)> setUp;
        QRect bounds;
    };
    // Plain lines have their first baseline at y 0, so the top is the ascent, -14, and two lines
    // of 18 are 36 high. A vertical column is 16 wide and centred on x 0, from -8 to 8; its height
    // is 16 for each character plus 8, so three characters give 56 and two give 40.
    const std::vector<Case> cases = {
        {"no text", [](XText &) {}, QRect(0, 0, 2, 2)},
        {"syntax without laid-out lines", [](XText &t) { t.setSyntax(true); }, QRect(0, 0, 1, 1)},
        {"two lines", [](XText &t) { t.setText(QStringLiteral("ab\ncd")); }, QRect(0, -14, 15, 36)},
        {"two marked-up lines", [](XText &t) {
             t.setSyntax(true);
             t.setText(QStringLiteral("ab\ncd"));
         }, QRect(0, -14, 15, 36)},
        {"vertical", [](XText &t) {
             t.setVertical(true);
             t.setText(QStringLiteral("abc"));
         }, QRect(-8, -16, 16, 56)},
        {"left-to-right columns", [](XText &t) {
             t.setVertical(true);
             // The second column goes to the right of the first, so the left edge stays at -8 and
             // the width doubles to 32.
             t.setLeftToRightColumns(true);
             t.setText(QStringLiteral("ab\ncd"));
         }, QRect(-8, -16, 32, 40)},
        {"right-to-left columns", [](XText &t) {
             t.setVertical(true);
             // Without the left-to-right flag the second column goes to the left: -8 - 16 = -24,
             // with the same width and height.
             t.setText(QStringLiteral("ab\ncd"));
         }, QRect(-24, -16, 32, 40)},
        {"markup flowed far from the origin", [](XText &t) {
             t.setSyntax(true);
             // The bounds have to start at the region's corner. If the origin were united with
             // them, they would be hundreds of thousands of pixels wide and high.
             t.setFlowRegions({QRect(200000, 300000, 400, 400)});
             t.setText(QStringLiteral("ab"));
         }, QRect(200000, 300000, 15, 18)},
    };
    for (const Case &c : cases) {
        XText text;
        c.setUp(text);
        EXPECT_EQ(text.getBounds(), c.bounds) << c.name;
    }
}

TEST(XText, VerticalColumnsCentreEachCharacter)
{
    XText text;
    text.setVertical(true);
    // Three columns, of which the middle one has no character but still takes up its 16 pixels.
    text.setText(QStringLiteral("i\n\nW"));
    QImage image = texttest::whiteImage(200, 120);
    QPainter painter(&image);
    painter.translate(100, 30);
    text.paint(painter);
    painter.end();
    // Right-to-left: the "i" on x 0, the empty column skipped, "W" on x -32.
    const QRect ink = texttest::inkBounds(image);
    ASSERT_FALSE(ink.isEmpty());
    // Each copy holds one column, x 85 to 115 for the "i" and 50 to 85 for the "W". Positions in a
    // copy count from its own left edge, so 85 or 50 is added back below.
    const QRect iInk = texttest::inkBounds(image.copy(85, 0, 30, 120));
    const QRect wInk = texttest::inkBounds(image.copy(50, 0, 35, 120));
    ASSERT_FALSE(iInk.isEmpty());
    ASSERT_FALSE(wInk.isEmpty());
    // QRect::right() is the last pixel inside the rectangle, one less than the edge; the + 1 makes
    // this the true centre.
    EXPECT_NEAR(85 + (iInk.left() + iInk.right() + 1) / 2.0, 100, 1.5);
    // Two columns of 16 to the left of x 100 is 68.
    EXPECT_NEAR(50 + (wInk.left() + wInk.right() + 1) / 2.0, 100 - 32, 1.5);
    EXPECT_LE(ink.top(), 30 - 10);
    // The first character's cell starts 16 above the origin, at y 14, so the ink may not begin
    // higher than that.
    EXPECT_GE(ink.top(), 30 - 16);
    // Nothing stands in the empty column.
    EXPECT_TRUE(texttest::inkBounds(image.copy(100 - 16 - 4, 0, 8, 120)).isEmpty());
}

TEST(XText, MarkupIsLaidOutIntoRunsAndAligned)
{
    XText text;
    text.setSyntax(true);
    // The markup makes only the "x" bold; the line break and "ab" after the brace use the text's
    // own font.
    text.setText(QStringLiteral("{$bold;$x}\nab"));
    // The empty first run, the bold "x", the line break and "ab".
    ASSERT_EQ(text.getLayoutLines().size(), 3);
    EXPECT_TRUE(text.getLines().isEmpty());
    EXPECT_TRUE(text.isLaidOutAsMarkup());
    const TextRun &x = *text.getLayoutLines().at(1);
    const TextRun &rest = *text.getLayoutLines().at(2);
    EXPECT_EQ(x.getText(), QStringLiteral("x"));
    ASSERT_TRUE(x.getFont());
    EXPECT_TRUE(x.getFont()->isBold());
    EXPECT_EQ(x.getFont()->size(), 16.0f);
    // The run starts on the first line, right after the "x", where it has nothing to show. That is
    // why "ab" has index 1 here and in the checks of its position.
    EXPECT_EQ(rest.getLines(), (QStringList{QString(), QStringLiteral("ab")}));
    const qreal pitch = TextEngine::lineMetrics(Serif16).height();
    EXPECT_EQ(rest.getLineYs().at(1), pitch);
    // Kept as numbers, because the runs are not used again once the alignment has changed.
    const qreal firstWidth = x.bounds2D().width();
    const qreal secondWidth = rest.lineBounds(1).width();
    // The centring checks below rest on "ab" being the wider line, which sets the width of the
    // bounds.
    ASSERT_GT(secondWidth, firstWidth);

    // Centred within the width of the text's bounds: "ab" by a fraction of
    // a pixel, the "x" by half the difference.
    text.setAlignment(1);
    // Fetched again after setAlignment, as the new layout need not hold the same runs as before.
    const TextRun &centredX = *text.getLayoutLines().at(1);
    const TextRun &centredRest = *text.getLayoutLines().at(2);
    const int width = text.getBounds().width();
    // The bounds are whole numbers, so lines are centred in the converted width, not in the exact
    // one. This is where the fraction of a pixel for "ab" comes from.
    EXPECT_EQ(width, MathUtil::toInt(secondWidth));
    EXPECT_NEAR(centredRest.getLineXs().at(1), (width - secondWidth) / 2.0, 1e-6);
    EXPECT_NEAR(centredX.getX(), (MathUtil::toInt(secondWidth) - firstWidth) / 2.0, 1e-6);
    // Makes sure that the "x" really has moved and that the two equal values are not both close to
    // zero.
    EXPECT_GT(centredX.getX(), 2.0);
}

TEST(XText, MarkupPaintsTheRunsOfItsLayout)
{
    // A bold "x" and an alpha, each as the engine draws them.
    struct Case
    {
        QString markup;
        QString drawn;
        bool bold;
    };
    const TextFont font(QStringLiteral("Liberation Serif"), false, false, 24.0f);
    for (const Case &c : {Case{QStringLiteral("{$bold$x}"), QStringLiteral("x"), true},
                          Case{QStringLiteral("&alpha;"), QString(QChar(0x3B1)), false}}) {
        XText text;
        text.setSyntax(true);
        text.setFont(true, font);
        text.setText(c.markup);
        // The move also switches anti-aliasing on. A new QPainter has text anti-aliasing on by
        // default, so the expected image needs no hint.
        text.translate(10, 40);
        QImage painted = texttest::whiteImage(80, 60);
        {
            // The block ends the painter before the image is compared.
            QPainter painter(&painted);
            text.paint(painter);
        }
        QImage expected = texttest::whiteImage(80, 60);
        {
            QPainter painter(&expected);
            painter.setPen(Qt::black);
            TextEngine::drawString(painter, TextFont(font.family(), c.bold, false, 24.0f), c.drawn, QPointF(10, 40));
        }
        // Two blank images would be equal too, so there has to be ink first.
        ASSERT_FALSE(texttest::inkBounds(painted).isEmpty()) << c.markup.toStdString();
        EXPECT_EQ(painted, expected) << c.markup.toStdString();
        // The bounds are the union of the runs'.
        QRectF united;
        for (const TextRunPtr &run : text.getLayoutLines())
            united |= run->bounds2D();
        // Position and size are converted separately, one number at a time; QRectF::toAlignedRect
        // could give another rectangle.
        EXPECT_EQ(text.getBounds(), QRect(MathUtil::toInt(united.x()), MathUtil::toInt(united.y()),
                                          MathUtil::toInt(united.width()), MathUtil::toInt(united.height())))
            << c.markup.toStdString();
    }
    // The plain text is not what is drawn.
    XText plain;
    plain.setSyntax(true);
    plain.setFont(true, font);
    plain.setText(QStringLiteral("{$bold$x}"));
    // Only the "x" of the nine characters is shown, so the width must be far below that of the
    // notation itself.
    EXPECT_LT(plain.getBounds().width(), TextEngine::advance(font, QStringLiteral("{$bold$x}")) / 2.0);
}

TEST(XText, WrappedMarkupBreaksTheSameOnEveryThreadAndAtEveryScale)
{
    // Builds a new element on each call, so the layout is made on the thread, and under the
    // painter, that is active at that moment.
    const auto layOut = [] {
        auto text = std::make_shared<XText>();
        text->setSyntax(true);
        text->setWrapWidth(300.0f);
        text->setText(QStringLiteral("{$bold$Notation} ") + texttest::paragraph());
        return text;
    };
    const auto breaks = [](const XText &text) {
        QStringList lines;
        // A run without a list of lines counts as one line with its whole text, so that runs of
        // both kinds end up in the comparison.
        for (const TextRunPtr &run : text.getLayoutLines())
            lines += run->getLines().isEmpty() ? QStringList{run->getText()} : run->getLines();
        return lines;
    };
    const std::shared_ptr<XText> gui = layOut();
    const QStringList expected = breaks(*gui);
    // The text has to break many times, or equal breaks would prove little.
    ASSERT_GT(expected.size(), 10);
    for (const QString &line : expected)
        EXPECT_LE(TextEngine::advance(Serif16, line.trimmed()), 300.0) << line.toStdString();

    QStringList onWorker;
    std::thread worker([&] { onWorker = breaks(*layOut()); });
    // The worker writes onWorker without a lock; joining first is what makes it right to read it
    // here.
    worker.join();
    EXPECT_EQ(onWorker, expected);

    // Painting at any scale leaves the layout as it is, and a layout made
    // while a scaled painter is active is the same.
    for (const qreal scale : {0.13, 1.0, 3.7}) {
        QImage image = texttest::whiteImage(400, 400);
        QPainter painter(&image);
        painter.scale(scale, scale);
        gui->paint(painter);
        // The first check is on the layout that was just painted, the next on one made while the
        // scaled painter is still open.
        EXPECT_EQ(breaks(*gui), expected) << scale;
        EXPECT_EQ(breaks(*layOut()), expected) << scale;
    }
}

TEST(XText, TextSetAlongAPath)
{
    XText text;
    text.setText(QStringLiteral("abc"));
    GeneralPath line;
    line.moveTo(0, 0);
    line.lineTo(200, 0);
    // Offset 0.5 on a path 200 long puts the first glyph at x 100.
    text.setTextPath(std::make_shared<const TextPathRecord>(line, 0.5f));
    ASSERT_TRUE(text.getPathShape());
    // With a path the bounds come from the glyphs' outline, rounded outwards to whole pixels.
    EXPECT_EQ(text.getBounds(), text.getPathShape()->getBounds2D().toAlignedRect());
    EXPECT_NEAR(text.getBounds().left(), 100, 2);
    EXPECT_FALSE(text.isLaidOutAsMarkup());
    // Markup is laid out by the notation layout even with a path.
    text.setSyntax(true);
    // The shape goes but the path stays set: once syntax is off again, the shape is back without
    // another call of setTextPath.
    EXPECT_FALSE(text.getPathShape());
    EXPECT_TRUE(text.isLaidOutAsMarkup());
    text.setSyntax(false);
    EXPECT_TRUE(text.getPathShape());
    text.setTextPath(nullptr);
    EXPECT_FALSE(text.getPathShape());

    // Emptied, the text keeps no glyphs on the path.
    text.setTextPath(std::make_shared<const TextPathRecord>(line, 0.5f));
    // The path is still set here. Without new text to shape, the old outline must go, and the
    // bounds fall back to those of an empty text.
    text.setText(QString());
    EXPECT_FALSE(text.getPathShape());
    EXPECT_EQ(text.getBounds(), QRect(0, 0, 2, 2));
    text.setText(QStringLiteral("abc"));

    // An empty outline is no text path.
    text.setTextPath(std::make_shared<const TextPathRecord>(GeneralPath(), 0.5f));
    EXPECT_FALSE(text.getPathShape());
    // The text falls back to plain lines, as if no path had been set.
    EXPECT_EQ(text.getLines(), QStringList{QStringLiteral("abc")});
}

TEST(XText, PaintsWithTheFillOpacityAndAntiAliasingFlag)
{
    auto render = [](XText &text) {
        QImage image = texttest::whiteImage(120, 70);
        QPainter painter(&image);
        text.paint(painter);
        return image;
    };
    auto darkest = [](const QImage &image) {
        // Starts at white, so an image without ink gives 255 and each darker pixel lowers the
        // value.
        int value = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                value = std::min(value, qGray(image.pixel(x, y)));
        return value;
    };
    auto text = makeText(QStringLiteral("Hi"));
    text->setFont(true, TextFont(QStringLiteral("Liberation Sans"), false, false, 40.0f));
    text->translate(10, 45);
    // Has to come after translate, which switches anti-aliasing on.
    text->setAntiAliasing(false);
    const QImage crisp = render(*text);
    ASSERT_FALSE(texttest::inkBounds(crisp).isEmpty());
    // Without anti-aliasing each pixel is either fully black or left white.
    EXPECT_EQ(texttest::greyPixels(crisp), 0);
    text->translate(0.25, 0);
    EXPECT_GT(texttest::greyPixels(render(*text)), 10) << "a move switches anti-aliasing on";

    text->setAntiAliasing(false);
    text->setFillOpacity(0.5f);
    // Half-opaque black on white leaves 255 × 0.5, about 127. Anti-aliasing is off again, so no
    // pixels at the glyphs' edges disturb the value.
    EXPECT_NEAR(darkest(render(*text)), 127, 4);
    text->setFillOpacity(0.995f);
    // A plain blend would leave 255 × 0.005, about 1. Exactly 0 shows that an opacity this close
    // to 1 is painted as fully opaque.
    EXPECT_EQ(darkest(render(*text)), 0);
    text->setFillOpacity(0.0f);
    // At opacity 0 nothing at all is painted, not even a faint trace.
    EXPECT_TRUE(texttest::inkBounds(render(*text)).isEmpty());
}

TEST(XText, LayoutIsTheSameOnEveryThreadAndUnderEveryZoom)
{
    auto text = makeText(texttest::paragraph());
    text->setWrapWidth(300.0f);
    const QStringList onGuiThread = text->getLines();
    ASSERT_GE(onGuiThread.size(), 8);

    QStringList onWorker;
    std::thread worker([&] { onWorker = makeText(texttest::paragraph())->getLines(); });
    worker.join();
    // The worker's element wraps at the default width; lay one out at 300.
    std::thread worker300([&] {
        // The element is created and laid out on this thread and shares nothing with the one
        // above.
        auto own = makeText(texttest::paragraph());
        own->setWrapWidth(300.0f);
        onWorker = own->getLines();
    });
    worker300.join();
    EXPECT_EQ(onWorker, onGuiThread);

    for (const qreal zoom : {0.13, 1.0, 3.7}) {
        QImage image = texttest::whiteImage(100, 100);
        QPainter painter(&image);
        painter.scale(zoom, zoom);
        // Called before paint under the scaled painter; neither call may lead to other line
        // breaks.
        text->prepareForPaint(painter);
        text->paint(painter);
        EXPECT_EQ(text->getLines(), onGuiThread) << zoom;
    }

    // Drawn at scale 4 the ink is four times as large.
    auto ink = [&](qreal scale) {
        // Large enough for scale 4: a line of at most 300 becomes 1200 wide, plus 4 × 5 for the
        // offset.
        QImage image = texttest::whiteImage(1400, 1000);
        QPainter painter(&image);
        painter.scale(scale, scale);
        // Comes after scale, so the offset grows with it and the left edge can be compared by the
        // same factor of 4.
        painter.translate(5, 20);
        // The line was broken at 300, so it fits the default width of 508 and stays a single line.
        auto line = makeText(onGuiThread.first());
        line->setAntiAliasing(true);
        line->paint(painter);
        return texttest::inkBounds(image);
    };
    const QRect one = ink(1.0);
    const QRect four = ink(4.0);
    // Ink is measured in whole pixels. Being one pixel out at scale 1 means 4 at scale 4, and one
    // more pixel is allowed for the large image itself.
    EXPECT_NEAR(four.width(), one.width() * 4, 4 + 1);
    EXPECT_NEAR(four.height(), one.height() * 4, 4 + 1);
    EXPECT_NEAR(four.left(), one.left() * 4, 4 + 1);
}

TEST(XText, CloneCopiesTheLayoutAndStaysApart)
{
    auto text = makeText(QStringLiteral("ab\ncd"));
    text->setVertical(true);
    text->setLeftToRightColumns(true);
    text->translate(7, 8);
    text->setClip(ShapeBuilder::rectangle(0, -16, 10, 10));
    const XComponentPtr copied = text->clone();
    auto *copy = dynamic_cast<XText *>(copied.get());
    ASSERT_NE(copy, nullptr);
    // The copy is an element of its own, so it gets a new id although everything else compared
    // here is equal.
    EXPECT_NE(copy->getId(), text->getId());
    EXPECT_EQ(copy->getText(), text->getText());
    EXPECT_EQ(copy->getLines(), text->getLines());
    EXPECT_EQ(copy->getBounds(), text->getBounds());
    EXPECT_TRUE(copy->isVertical());
    EXPECT_TRUE(copy->isLeftToRightColumns());
    // Carried over from the text, where translate had switched it on.
    EXPECT_TRUE(copy->isAntiAliasing());
    EXPECT_EQ(copy->getTransform(), text->getTransform());
    ASSERT_TRUE(copy->getClip());
    // Changing the copy must not reach back: the text keeps its string and its two lines.
    copy->setText(QStringLiteral("other"));
    EXPECT_EQ(text->getText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(text->getLines().size(), 2);
}

TEST(XText, CopyAttributesCarriesTheTextSettingsWithoutALayout)
{
    auto source = makeText(QStringLiteral("ab"));
    source->setVertical(true);
    source->setLeftToRightColumns(true);
    source->setLineSpacing(2.0f);
    source->setWrapWidth(99.0f);
    source->setWordWrap(false);
    auto target = makeText(QStringLiteral("cd"));
    const QRect before = target->getBounds();
    // Goes from source to target; the string is not among the copied attributes.
    source->copyAttributesTo(*target);
    EXPECT_TRUE(target->isVertical());
    EXPECT_TRUE(target->isLeftToRightColumns());
    EXPECT_FLOAT_EQ(target->getLineSpacing(), 2.0f);
    EXPECT_FLOAT_EQ(target->getWrapWidth(), 99.0f);
    EXPECT_FALSE(target->isWordWrap());
    // The flags now say vertical while the bounds are still those of the horizontal layout,
    // because copying does not lay the target out again.
    EXPECT_EQ(target->getBounds(), before) << "no new layout";
    EXPECT_EQ(target->getText(), QStringLiteral("cd"));
}

TEST(XText, ClipNarrowsTheBoundsAndTellsTheListeners)
{
    auto text = makeText(QStringLiteral("ab\ncd"));
    auto listener = std::make_shared<ListeningText>();
    text->addChangeListener(listener);
    // The rectangle lies wholly inside the text's bounds of (0, -14, 15, 36), so the narrowed
    // bounds are the clip itself.
    text->setClip(ShapeBuilder::rectangle(2, -10, 5, 5));
    EXPECT_EQ(listener->notices, 1);
    EXPECT_EQ(listener->last, text);
    EXPECT_EQ(text->getBounds(), QRect(2, -10, 5, 5));
    EXPECT_EQ(text->getShape().getTightBounds(), QRectF(2, -10, 5, 5));
    // Taking the clip away brings the full bounds back and counts as a change of its own, hence
    // the second notice.
    text->setClip(std::nullopt);
    EXPECT_EQ(text->getBounds(), QRect(0, -14, 15, 36));
    EXPECT_EQ(listener->notices, 2);

    // Every layout change is told, and a listener is held weakly.
    text->setLineSpacing(2.0f);
    EXPECT_EQ(listener->notices, 3);
    text->removeChangeListener(listener);
    // The text does change here, but a removed listener hears nothing and the count stays at 3.
    text->setLineSpacing(1.0f);
    EXPECT_EQ(listener->notices, 3);
    {
        auto passing = std::make_shared<ListeningText>();
        // The block holds the only strong reference, so this listener is gone once it ends,
        // without being removed.
        text->addChangeListener(passing);
    }
    EXPECT_FALSE(text->hasChangeListeners());
    // A change after the listener's end has to go through without calling it.
    text->setLineSpacing(1.5f);
}

TEST(XText, TransformedShapeFollowsTheClipOrTheBounds)
{
    auto text = makeText(QStringLiteral("ab"));
    text->translate(100, 50);
    // getBounds stays in the text's own coordinates, while getBounds2D includes the transform.
    EXPECT_EQ(text->getBounds2D(), QRectF(text->getBounds()).translated(100, 50));
    text->setClip(ShapeBuilder::rectangle(0, 0, 3, 3));
    // The clip is given in the text's own coordinates too, so it moves along by (100, 50) and
    // replaces the bounds.
    EXPECT_EQ(text->getBounds2D(), QRectF(100, 50, 3, 3));
}

TEST(XText, MarkupTextsLaidOutOnEightThreadsMatchTheGuiThread)
{
    // Lays out a text of its own and returns the result as plain strings, so threads share no
    // element and one comparison covers text, position and font of every run.
    auto layOut = [] {
        XText text;
        text.setSyntax(true);
        text.setAlignment(1);
        text.setText(QStringLiteral("{$bold;$x}\nab &alpha; {$size=12pt$c}\n\n{$sub;2}"));
        QStringList runs;
        for (const TextRunPtr &run : text.getLayoutLines()) {
            // A run may have no font of its own; it is then written as an empty string, which
            // still differs from any size and weight.
            const QString font = run->getFont() ? QStringLiteral("%1/%2").arg(run->getFont()->size()).arg(run->getFont()->isBold())
                                                : QString();
            runs << QStringLiteral("%1@%2,%3:%4 %5")
                        .arg(run->getText())
                        .arg(run->getX())
                        .arg(run->getY())
                        .arg(run->getLineXs().isEmpty() ? 0.0 : run->getLineXs().last())
                        .arg(font);
        }
        const QRect b = text.getBounds();
        runs << QStringLiteral("%1,%2,%3,%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
        return runs;
    };
    const QStringList expected = layOut();
    // Makes sure that the layout has many parts to compare, so that the threads are not matching
    // something almost empty.
    ASSERT_GT(expected.size(), 7);
    EXPECT_TRUE(expected.at(1).startsWith(QStringLiteral("x@"))) << "the markup is read";
    constexpr int Threads = 8;
    // One counter for each thread: no two threads write to the same element, so no lock is needed.
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; the
        // rest is shared by reference and outlives the threads.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 1000; ++i) {
                if (layOut() != expected)
                    ++mismatches[t];
            }
        });
    }
    // All threads are joined before the counters are read, and the checks are made on the main
    // thread.
    for (std::thread &thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << t;
}
