// A tool as the notifier of the editors: what it repaints and records.
#include "ConfigurerTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/CanvasEditor.h"
#include "page/SlideModel.h"
#include "xundo/UndoAtomWindingRule.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QRegion>

namespace {

// The tests call objectEdited on the tool themselves, in the place of an editor, and then look at
// the painted region and the undo list.
class NotifierTest : public DocumentTest
{
protected:
    // Both winding rules are 1, so the record describes no real change. The tests need it only as
    // an object to recognise and for its name.
    UndoAtomPtr record(const XComponentPtr &element) const
    {
        return std::make_shared<UndoAtomWindingRule>(canvas().getPage(), element, 1, 1);
    }
    // Maps page coordinates to canvas pixels. toAlignedRect rounds outwards, so a left edge at
    // 12.5 becomes 12 and partly covered pixels belong to the region.
    QRect onScreen(const QRectF &area) const { return canvas().viewTransform().mapRect(area).toAlignedRect(); }
};

} // namespace

TEST_F(NotifierTest, NeitherElementNorAreaRepaintsTheWholeCanvasAndTheRecordIsPushed)
{
    const auto shape = makeRectangle(20, 20, 40, 30, colorPaint(Qt::red));
    add(shape);
    const UndoAtomPtr edit = record(shape);
    // Collecting starts after the shape is added, so the painting asked for by the edit is what
    // gets compared.
    startCollectingPaint();
    tool->objectEdited(nullptr, std::nullopt, edit);
    EXPECT_EQ(paintedRegion(), QRegion(canvas().rect()));
    ASSERT_EQ(undoManager().getUndoList().size(), 1);
    EXPECT_EQ(undoManager().getUndoList().first(), edit);
    EXPECT_TRUE(frame->isDocumentModified());
    EXPECT_EQ(CanvasEditor::getInstance()->getUndoItem()->text(), QStringLiteral("Undo Winding-Rule (1)"));
}

TEST_F(NotifierTest, WithoutARecordOnlyTheUnionIsRepainted)
{
    const auto shape = makeRectangle(150, 100, 40, 30, colorPaint(Qt::red));
    add(shape);
    const QRectF bounds(shape->getRepaintBounds());
    struct Case
    {
        const char *name;
        float zoom;
        XComponentPtr element;
        std::optional<QRectF> area;
        QRectF expected;
    };
    // This area ends at (30, 40), well away from the shape at (150, 100). The union is the one
    // rectangle around both, including the gap, so repainting the two separately would fail the
    // comparison.
    const QRectF area(20, 30, 10, 10);
    const Case cases[] = {
        {"element and area", 1.0f, shape, area, area.united(bounds)},
        {"element only", 1.0f, shape, std::nullopt, bounds},
        {"area only", 1.0f, nullptr, area, area},
        {"zoomed", 2.0f, shape, area, area.united(bounds)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        canvas().setZoom(c.zoom);
        // The canvas grows with the zoom, to 800 by 600 at zoom 2, so the expected area is not cut
        // off at its edge.
        canvas().resize(QSize(400, 300) * c.zoom);
        startCollectingPaint();
        tool->objectEdited(c.element, c.area, nullptr);
        EXPECT_EQ(paintedRegion(), QRegion(onScreen(c.expected)));
        // A null record means a repaint only: nothing to undo and no modified document.
        EXPECT_TRUE(undoManager().getUndoList().isEmpty());
        EXPECT_FALSE(frame->isDocumentModified());
    }
}

TEST_F(NotifierTest, TheReceptorIsTheCanvasPage)
{
    EXPECT_EQ(tool->getUndoAtomReceptor(), canvas().getPage());
    // This tool was never activated, so it has no canvas and no page to offer.
    NotifyingTool idle;
    EXPECT_EQ(idle.getUndoAtomReceptor(), nullptr);
    // Without a canvas nothing is repainted or recorded, and nothing fails.
    idle.objectEdited(nullptr, std::nullopt, record(makeRectangle(0, 0, 5, 5, nullptr)));
    EXPECT_TRUE(undoManager().getUndoList().isEmpty());
}
