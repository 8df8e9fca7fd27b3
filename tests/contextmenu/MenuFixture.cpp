/*
 * Sets up a document window for context menu tests and supplies the steps they share. The
 * constructor takes frame, canvas and page from the window, fixes the view at zoom 1 without
 * offset and activates the counting tool. choose() goes through menuFor(), which creates the menu
 * when there is none and prepares it for the given object on every call. undo() and undoName()
 * then read the history of the same frame.
 */
#include "MenuFixture.h"

#include "gui/CanvasInternalFrame.h"
#include "gui/LayerBrowser.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QCoreApplication>

// Each initializer reads the member before it, so top, frame, canvas and page must stay declared
// in this order.
MenuTest::MenuTest() : frame(top->frame()), canvas(frame->getCanvas()), page(canvas->getPage())
{
    LayerBrowser::setMessageLabel(&messageLine);
    canvas->clearViewOffset();
    canvas->setZoom(1.0f);
    frame->activate(tool.get());
    // Activation may already have reset the tool, so counting starts here.
    tool->resets = 0;
}

MenuTest::~MenuTest()
{
    // The menu goes before the window whose canvas it was given, and deferred deletions are
    // flushed last.
    delete menu.data();
    LayerBrowser::setMessageLabel(nullptr);
    top.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::shared_ptr<XShape> redRect(double x, double y, double w, double h, int layer)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0, 0, w, h));
    shape->translate(x, y);
    shape->setDepth(layer);
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    shape->setStrokePaint(nullptr);
    return shape;
}

std::shared_ptr<XShape> MenuTest::addRect(double x, double y, double w, double h, int layer)
{
    auto shape = redRect(x, y, w, h, layer);
    canvas->addObject(shape, true);
    return shape;
}

OrderPopupMenu &MenuTest::menuFor(const XComponentPtr &object)
{
    if (!menu)
        menu = new OrderPopupMenu(canvas);
    menu->prepare(tool.get(), object, canvas);
    return *menu;
}

void MenuTest::choose(const XComponentPtr &object, const QString &entry)
{
    QAction *action = menuFor(object).findEntry(entry);
    // A failed assertion leaves only choose(), not the calling test.
    ASSERT_NE(action, nullptr) << entry.toStdString();
    ASSERT_TRUE(action->isEnabled()) << entry.toStdString();
    action->trigger();
}

void MenuTest::growTo(int count)
{
    const PresentationModelPtr &presentation = frame->getPresentation();
    while (presentation->getPageCount() < count)
        presentation->addPage(presentation->createPage());
}

UndoManager &MenuTest::undo() const
{
    return *frame->getUndoManager();
}

QString MenuTest::undoName() const
{
    return undo().getUndoPresentationName();
}
