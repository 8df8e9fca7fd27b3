// The aligned, angle and leader kinds of the dimension line tool, drawn with
// the mouse on the working canvas.
#include "DimensionToolSupport.h"

#include "action/configurer/DimensionLineEditorPanel.h"
#include "action/configurer/IconToggle.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "util/GeneralPathD.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"

#include <QAction>
#include <QComboBox>
#include <QLineF>
#include <QPainterPath>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using Piece = QLineF;

void expectNear(QPointF actual, QPointF expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4) << what;
}

void expectPieces(const QList<Piece> &actual, const QList<Piece> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(actual.at(i).p1(), expected.at(i).p1(), "start");
        expectNear(actual.at(i).p2(), expected.at(i).p2(), "end");
    }
}

// The distance from the point to the nearest point of the outline.
double distanceTo(const QPainterPath &outline, QPointF point)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const QPolygonF &polygon : outline.toSubpathPolygons()) {
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
            const QPointF a = polygon.at(i);
            const QPointF ab = polygon.at(i + 1) - a;
            const double length2 = QPointF::dotProduct(ab, ab);
            const double t = length2 > 0.0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, QLineF(a + t * ab, point).length());
        }
    }
    return nearest;
}

QPainterPath pageOutline(XShape &shape)
{
    return shape.getTransformedShape().toPainterPath();
}

bool isFinite(const GeneralPath &path)
{
    for (qsizetype i = 0; i < path.segmentCount(); ++i)
        for (const QPointF &p : path.segmentPoints(i))
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
    return true;
}

class DimensionKindsTest : public DimensionToolTest
{
protected:
    int W() const { return tool->getLabel()->getBounds().width(); }
    int labelHeight() const { return tool->getLabel()->getBounds().height(); }
    double h() const { return lineHeight(*tool->getLabel()); }
    QPointF labelAt() const { return tool->getLabel()->getTransform().map(QPointF()); }
    CanvasEditor &editor() const { return *CanvasEditor::getInstance(); }

    void chooseAngleOnPanel()
    {
        QTest::mouseClick(DimensionLineEditorPanel::getInstance()->kindToggles().at(4), Qt::LeftButton);
        ASSERT_EQ(tool->getKind(), 3);
    }
    void pickSuffix(const QString &text)
    {
        QComboBox *box = DimensionLineEditorPanel::getInstance()->suffixBox();
        const int index = box->findText(text);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

} // namespace

// On a level pair the aligned kind lays out what the horizontal kind does.
TEST_F(DimensionKindsTest, AlignedOnALevelPairIsTheHorizontalLayout)
{
    tool->setKind(2);
    click({100, 100});
    click({196, 100});
    hover({150, 60});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 1'' "));
    const double width = W();
    expectPieces(pieces(tool->getLinePath()),
                 {{0, -40, 50 - width, -40}, {0, 0, 0, -49}, {96, 0, 96, -49}, {50, -40, 96, -40}});
    const QTransform &placement = tool->getLabel()->getTransform();
    EXPECT_LE(placement.type(), QTransform::TxTranslate);
    expectNear(labelAt(), {150 - width, 60 + (labelHeight() + 2) / 2.0 - h() - 1}, "label");
}

TEST_F(DimensionKindsTest, AlignedOnATiltedPairFollowsTheLine)
{
    tool->setKind(2);
    click({100, 100});
    click({160, 180});
    hover({180, 100});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 1.04'' "));
    const QList<Piece> all = pieces(tool->getLinePath());
    ASSERT_EQ(all.size(), 4);
    // Inside the span the line leaves a gap of k before the pointer: the
    // label's height across the line, as the label is wider than tall.
    const double height = labelHeight() + 2 + int(std::abs(h() * 0.8));
    ASSERT_LE(height / std::hypot(W(), height), 0.8);
    const double k = height / 0.8;
    expectNear(all.at(0).p1(), {51.2, -38.4}, "D1");
    expectNear(all.at(0).p2(), QPointF(80, 0) - k * QPointF(0.6, 0.8), "G1");
    expectNear(all.at(1).p2(), {58.4, -43.8}, "E1");
    expectNear(all.at(2).p1(), {60, 80}, "second point");
    expectNear(all.at(2).p2(), {118.4, 36.2}, "E2");
    expectNear(all.at(3).p1(), {80, 0}, "G2");
    expectNear(all.at(3).p2(), {111.2, 41.6}, "D2");

    // On the other side of the measured points the offset turns negative.
    hover({180, 260});
    const QList<Piece> across = pieces(tool->getLinePath());
    expectNear(across.at(0).p1(), QPointF(-32 * 0.8, 32 * 0.6), "D1 at d = -32");
    expectNear(across.at(1).p2(), {-32.8, 24.6}, "E1 at d = -32");

    click({180, 260});
    EXPECT_EQ(canvas->getPage()->getElements().size(), 2);
    EXPECT_EQ(editor().getUndoItem()->text(), QStringLiteral("Undo Dimension Line (1)"));
}

// Above and below, the label turns with the line and stands beside it.
TEST_F(DimensionKindsTest, BesideATiltedLineTheLabelTurnsWithIt)
{
    const QPointF u(0.6, 0.8);
    const QPointF n(0.8, -0.6);
    struct Case {
        int location;
        QPoint mouse;
        // The label's origin for the pointer m, with W, H and h of the label.
        std::function<QPointF(QPointF m, double W, double H, double h)> origin;
    };
    const Case cases[] = {
        {1, {180, 100}, [&](QPointF m, double, double, double h) { return m + (h + 0.8) * n; }},
        {2, {180, 100},
         [&](QPointF m, double, double H, double h) { return m - (H - std::abs(h * 0.8) - 0.75 * h - 1) * n; }},
        // Beyond the second point the label ends at the pointer.
        {1, {260, 220}, [&](QPointF m, double W, double, double h) { return m + (h + 0.8) * n - W * u; }},
        // Beyond the first point it starts there.
        {2, {20, 40}, [&](QPointF m, double, double H, double h) { return m - (H - 0.75 * h - 2) * n; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location * 1000 + c.mouse.x());
        tool->setKind(2);
        tool->setLabelLocation(c.location);
        click({100, 100});
        click({160, 180});
        hover(c.mouse);
        const QTransform &placement = tool->getLabel()->getTransform();
        expectNear(placement.map(QPointF(1, 0)) - placement.map(QPointF()), u, "direction");
        const bool inside = c.mouse.x() == 180;
        const double H = labelHeight() + 2 + (inside ? int(std::abs(h() * 0.8)) : 0);
        expectNear(labelAt(), c.origin(QPointF(c.mouse), W(), H, h()), "origin");
        tool->resetAction();
    }
}

// Beyond an end the line runs from the near end to the pointer and a tail
// continues beyond the far end.
TEST_F(DimensionKindsTest, BeyondAnEndTheAlignedLineEndsAtThePointer)
{
    tool->setKind(2);
    click({100, 100});
    click({196, 100});
    hover({40, 60});
    QList<Piece> all = pieces(tool->getLinePath());
    expectPieces({all.first(), all.last()}, {{0, -40, -60, -40}, {114, -40, 96, -40}});
    expectNear(labelAt(), {40.0 - W(), 60 + (labelHeight() + 2) / 2.0 - h()}, "label beyond the first end");
    hover({250, 60});
    all = pieces(tool->getLinePath());
    expectPieces({all.first(), all.last()}, {{0, -40, -18, -40}, {150, -40, 96, -40}});
    expectNear(labelAt(), {250, 60 + (labelHeight() + 2) / 2.0 - h()}, "label beyond the second end");
}

TEST_F(DimensionKindsTest, ASecondClickOnTheFirstPointEndsAnAlignedGesture)
{
    tool->setKind(2);
    click({100, 100});
    hover({140, 130});
    click({100, 100});
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_FALSE(editor().getUndoItem()->isEnabled());
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->isReady());
    EXPECT_EQ(tool->getLine(), nullptr);

    // The tool is ready for the next dimension.
    click({100, 100});
    click({200, 100});
    click({150, 50});
    EXPECT_EQ(canvas->getPage()->getElements().size(), 2);
}

// Values without a builder of their own draw the aligned kind with both
// arrowheads.
TEST_F(DimensionKindsTest, AnyOtherKindDrawsTheAlignedKind)
{
    for (const int kind : {9, -1}) {
        tool->setKind(kind);
        click({100, 100});
        click({160, 180});
        hover({180, 100});
        EXPECT_NEAR(pieces(tool->getLinePath()).at(0).x1(), 51.2, 1e-4) << kind;
        click({180, 100});
    }
    const XComponentList &elements = canvas->getPage()->getElements();
    ASSERT_EQ(elements.size(), 4);
    const auto line = std::dynamic_pointer_cast<XShape>(elements.at(0));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->getArrowStyles().size(), 2);
    EXPECT_EQ(line->getArrowStyles().at(0).getPosition(), 0.0f);
    EXPECT_EQ(line->getArrowStyles().at(1).getPosition(), 1.0f);
}

// An empty label of the user's own still has a place on the line.
TEST_F(DimensionKindsTest, AnEmptyCustomLabelStaysOnTheLine)
{
    tool->setKind(2);
    tool->setAutoLabel(false);
    tool->setCustomLabel(QString());
    click({100, 100});
    click({160, 180});
    hover({180, 100});
    EXPECT_TRUE(tool->getLabel()->getText().isEmpty());
    EXPECT_TRUE(isFinite(tool->getLinePath()));
    const QPointF at = labelAt();
    EXPECT_TRUE(std::isfinite(at.x()) && std::isfinite(at.y()));
    EXPECT_LT(QLineF(at, QPointF(180, 100)).length(), 20);
}

TEST_F(DimensionKindsTest, AnAngleIsMeasuredBetweenTwoRaysAndAddedWithThem)
{
    chooseAngleOnPanel();
    click({200, 200});
    click({300, 200});
    hover({200, 300});
    EXPECT_EQ(tool->getLabel()->getText(), QString::fromUtf8(" 90\u00b0 "));
    QPainterPath outline = pageOutline(*tool->getLine());
    // The quarter below the first ray, not the three quarters above it.
    const double r = 100 / std::numbers::sqrt2;
    for (const QPointF on : {QPointF(200, 300), QPointF(300, 200), QPointF(200 + r, 200 + r), QPointF(309, 200)})
        EXPECT_LT(distanceTo(outline, on), 0.05) << on.x() << "," << on.y();
    EXPECT_GT(distanceTo(outline, QPointF(200 + r, 200 - r)), 10);
    EXPECT_GT(distanceTo(outline, QPointF(100, 200)), 10);

    click({200, 300});
    // The arc now runs at the pointer's distance between the fixed rays;
    // beyond the rays' ends their extensions reach past it.
    hover({300, 300});
    outline = pageOutline(*tool->getLine());
    const double far = 100 * std::numbers::sqrt2;
    for (const QPointF on : {QPointF(200 + far, 200), QPointF(200, 200 + far), QPointF(300, 300),
                             QPointF(200 + far + 9, 200), QPointF(200, 200 + far + 9), QPointF(320, 200)})
        EXPECT_LT(distanceTo(outline, on), 0.05) << on.x() << "," << on.y();
    // The arrowheads sit on the arc's ends.
    const GeneralPath &path = tool->getLinePath();
    ASSERT_GT(path.segmentCount(), 2);
    expectNear(path.segmentPoints(0).at(0), {far, 0}, "the path's start");
    expectNear(path.segment(path.segmentCount() - 1).endPoint(), {0, far}, "the path's end");
    // The rays are not drawn twice.
    EXPECT_GT(distanceTo(outline, QPointF(250, 200)), 10);
    EXPECT_GT(distanceTo(outline, QPointF(200 + far + 12, 200)), 2);
    hover({250, 250});
    outline = pageOutline(*tool->getLine());
    const double R = 50 * std::numbers::sqrt2;
    for (const QPointF on : {QPointF(200 + R, 200), QPointF(200, 200 + R), QPointF(250, 250)})
        EXPECT_LT(distanceTo(outline, on), 0.05) << on.x() << "," << on.y();
    EXPECT_GT(distanceTo(outline, QPointF(200 + R + 5, 200)), 2);
    EXPECT_EQ(tool->getLabel()->getText(), QString::fromUtf8(" 90\u00b0 "));
    expectNear(labelAt(), {250 - W() / 2.0, 250 + labelHeight() / 3.0}, "label");
    EXPECT_GE(overlayItems(), 3);
    EXPECT_FALSE(editor().getUndoItem()->isEnabled());

    click({250, 250});
    const XComponentList &elements = canvas->getPage()->getElements();
    ASSERT_EQ(elements.size(), 3);
    const auto line = std::dynamic_pointer_cast<XShape>(elements.at(0));
    const auto rays = std::dynamic_pointer_cast<XShape>(elements.at(1));
    const auto text = std::dynamic_pointer_cast<XText>(elements.at(2));
    ASSERT_TRUE(line && rays && text);
    const GeneralPath &polyline = rays->getShape();
    ASSERT_EQ(polyline.segmentCount(), 3);
    expectNear(polyline.segmentPoints(0).at(0), {100, 0}, "first ray point");
    expectNear(polyline.segmentPoints(1).at(0), {0, 0}, "vertex");
    expectNear(polyline.segmentPoints(2).at(0), {0, 100}, "second ray point");
    EXPECT_EQ(rays->getTransform(), QTransform::fromTranslate(200, 200));
    EXPECT_NE(rays->getStrokePaint(), line->getStrokePaint());
    EXPECT_EQ(text->getText(), QString::fromUtf8(" 90\u00b0 "));
    const QPointF at = text->getTransform().map(QPointF());
    expectNear(at, {250 - text->getBounds().width() / 2.0, 250 + text->getBounds().height() / 3.0}, "added label");

    EXPECT_EQ(editor().getUndoItem()->text(), QStringLiteral("Undo Dimension Line (1)"));
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->isReady());
    EXPECT_EQ(tool->getArcElement(), nullptr);
    editor().getUndoItem()->trigger();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_FALSE(editor().getUndoItem()->isEnabled());
}

TEST_F(DimensionKindsTest, AnglesReadInTheChosenUnitWithTheirSign)
{
    struct Case {
        const char *suffix;
        QPoint mouse;
        const char *text;
    };
    const Case cases[] = {
        {" rad", {200, 300}, " 1.57 rad "},
        {" degree", {200, 300}, " 90 degree "},
        // Counter-clockwise on the screen the sweep is negative.
        {"\u00b0", {200, 100}, " -90\u00b0 "},
        {" radian", {200, 100}, " -1.57 radian "},
    };
    chooseAngleOnPanel();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        pickSuffix(QString::fromUtf8(c.suffix));
        click({200, 200});
        // Before the second click the label reads the angle from the right.
        hover({200, 250});
        EXPECT_EQ(tool->getLabel()->getText(), tool->angleLabel(90).trimmed());
        click({300, 200});
        hover(c.mouse);
        EXPECT_EQ(tool->getLabel()->getText(), QString::fromUtf8(c.text));
        tool->resetAction();
    }
}

// Going round the vertex, the sweep grows past half a turn instead of
// jumping to the other side where the pointer crosses the seam behind the
// screen's x axis.
TEST_F(DimensionKindsTest, TheSweepStaysContinuousAcrossTheSeam)
{
    const auto onCircle = [](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return QPoint(qRound(200 + 100 * std::cos(a)), qRound(200 + 100 * std::sin(a)));
    };
    struct Path {
        QPoint firstRay;
        QList<double> mouse;
        QList<double> sweeps;
    };
    const Path paths[] = {
        // A first ray at 135 degrees, the seam close by.
        {{100, 300}, {170, -170, -100, -170, 170}, {35, 55, 125, 55, 35}},
        // At -135 degrees, the other way round.
        {{100, 100}, {-170, 170, 100, 170, -170}, {-35, -55, -125, -55, -35}},
        // At 0 degrees the seam lies opposite.
        {{300, 200}, {90, 170, -170, -90, -170, 170}, {90, 170, 190, 270, 190, 170}},
    };
    chooseAngleOnPanel();
    for (const Path &path : paths) {
        SCOPED_TRACE(path.firstRay.x() * 1000 + path.firstRay.y());
        click({200, 200});
        click(path.firstRay);
        for (qsizetype i = 0; i < path.mouse.size(); ++i) {
            hover(onCircle(path.mouse.at(i)));
            EXPECT_NEAR(tool->getSweep(), path.sweeps.at(i), 1.0) << path.mouse.at(i);
        }
        // The third click keeps the sweep as it stands.
        click(onCircle(path.mouse.last()));
        EXPECT_NEAR(tool->getKeptSweep(), path.sweeps.last(), 1.0);
        tool->resetAction();
    }
}

TEST_F(DimensionKindsTest, ALeaderBendsToTheLabel)
{
    tool->setKind(6);
    click({100, 100});
    click({150, 150});
    hover({250, 200});
    EXPECT_EQ(tool->getLabel()->getText(), QStringLiteral(" 0.74'' "));
    const GeneralPath &path = tool->getLinePath();
    const QList<std::pair<int, QPointF>> expected = {
        {GeneralPath::SEG_MOVETO, {0, 0}},    {GeneralPath::SEG_LINETO, {25, 25}},
        {GeneralPath::SEG_MOVETO, {50, 50}},  {GeneralPath::SEG_LINETO, {100, 100}},
        {GeneralPath::SEG_LINETO, {150, 100}}, {GeneralPath::SEG_MOVETO, {25, 25}},
        {GeneralPath::SEG_LINETO, {50, 50}},
    };
    ASSERT_EQ(path.segmentCount(), expected.size());
    for (qsizetype i = 0; i < path.segmentCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(path.segmentType(i), expected.at(i).first);
        expectNear(path.segmentPoints(i).at(0), expected.at(i).second, "point");
    }
    expectNear(labelAt(), {250, 200 + (labelHeight() + 1) / 3.0}, "label after the shoulder");

    // Above the first point the leader starts there and the label ends at
    // the pointer.
    hover({0, 50});
    ASSERT_EQ(tool->getLinePath().segmentCount(), 7);
    expectNear(tool->getLinePath().segmentPoints(2).at(0), {0, 0}, "start");
    expectNear(tool->getLinePath().segmentPoints(3).at(0), {-50, -50}, "bend");
    expectNear(tool->getLinePath().segmentPoints(4).at(0), {-100, -50}, "pointer");
    EXPECT_NEAR(labelAt().x() + W(), 0, 1e-4);

    click({0, 50});
    const auto line = std::dynamic_pointer_cast<XShape>(canvas->getPage()->getElements().value(0));
    ASSERT_TRUE(line);
    ASSERT_EQ(line->getArrowStyles().size(), 1);
    EXPECT_EQ(line->getArrowStyles().at(0).getPosition(), 1.0f);
}

TEST_F(DimensionKindsTest, ALeaderStartsWhereThePointerLeadsIt)
{
    struct Case {
        int location;
        QPoint mouse;
        QPointF start;
        QPointF bend;
        // The label's left end for the pointer's x and the label's width,
        // and its baseline for the pointer's y, H and h.
        std::function<double(double x, double W)> left;
        std::function<double(double y, double H, double h)> baseline;
    };
    const auto after = [](double x, double) { return x; };
    const auto before = [](double x, double W) { return x - W; };
    const auto onShoulder = [](double y, double H, double) { return y + H / 3.0; };
    const auto over = [](double y, double, double h) { return y - h; };
    const auto under = [](double y, double H, double h) { return y + H - 0.75 * h; };
    const Case cases[] = {
        // Between the points the leader starts and bends at the second.
        {0, {250, 130}, {50, 50}, {50, 50}, after, onShoulder},
        {0, {20, 130}, {50, 50}, {50, 50}, before, onShoulder},
        // Over or under the shoulder the label stands on the pointer's side
        // of the bend.
        {1, {250, 200}, {50, 50}, {100, 100}, before, over},
        {2, {20, 200}, {50, 50}, {100, 100}, after, under},
        // On the first point's height the leader starts and bends there.
        {0, {250, 100}, {0, 0}, {0, 0}, after, onShoulder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location * 1000 + c.mouse.x() + c.mouse.y() * 10000);
        tool->setKind(5);
        tool->setLabelLocation(c.location);
        click({100, 100});
        click({150, 150});
        hover(c.mouse);
        const GeneralPath &path = tool->getLinePath();
        ASSERT_EQ(path.segmentCount(), 7);
        expectNear(path.segmentPoints(2).at(0), c.start, "start");
        expectNear(path.segmentPoints(3).at(0), c.bend, "bend");
        const double H = labelHeight() + 1;
        expectNear(labelAt(), {c.left(c.mouse.x(), W()), c.baseline(c.mouse.y(), H, h())}, "label");
        EXPECT_EQ(tool->getMarkers().size(), 1);
        EXPECT_EQ(tool->getMarkers().at(0).getPosition(), 0.0f);
        tool->resetAction();
    }
}

// Level points have no leader line at the pointer's height: the leader turns
// at its start.
TEST_F(DimensionKindsTest, ALeaderFromLevelPointsTurnsAtItsStart)
{
    for (const QPoint mouse : {QPoint(250, 150), QPoint(250, 50), QPoint(150, 100)}) {
        tool->setKind(6);
        click({100, 100});
        click({200, 100});
        hover(mouse);
        const GeneralPath &path = tool->getLinePath();
        EXPECT_TRUE(isFinite(path)) << mouse.y();
        ASSERT_EQ(path.segmentCount(), 7);
        expectNear(path.segmentPoints(3).at(0), path.segmentPoints(2).at(0), "bend at the start");
        click(mouse);
    }
    EXPECT_EQ(canvas->getPage()->getElements().size(), 6);
}
