/*
 * Builds the elements and presentations the page tests use, and the fixture's window with its side
 * tabs, panel and document frames.
 */
#include "PagesTestSupport.h"

#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"

#include <QCoreApplication>
#include <QTest>

std::shared_ptr<XShape> filledRectangle(double x, double y, double w, double h, const QColor &colour)
{
    auto element = std::make_shared<XShape>();
    element->setShape(ShapeBuilder::rectangle(x, y, w, h), ShapeOrigin::rectangle(float(x), float(y), float(w), float(h)));
    element->setFillPaint(std::make_shared<ColorPaintAgent>(colour));
    element->setStrokePaint(nullptr);
    return element;
}

PresentationModelPtr pagesOfSize(int count, const QSize &size)
{
    // The presentation is created with its first page, so the loop adds count - 1 more: a count of
    // 3 adds two, and a count of 0 still gives one page.
    auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(size));
    presentation->setDefaultDimension(size);
    for (int i = 1; i < count; ++i)
        presentation->addPage(std::make_shared<SlideModel>(size));
    return presentation;
}

PagesTest::PagesTest() : log(ScriptedPrompter::installWith({})), top(std::make_unique<QWidget>())
{
    top->resize(1000, 700);
    layout = new QHBoxLayout(top.get());
    host = new QTabWidget(top.get());
    host->addTab(new QWidget(host), QStringLiteral("Library"));
    panel = new SlideControlPanel(host);
    panel->dock();
    layout->addWidget(host);
}

PagesTest::~PagesTest()
{
    // The window and its children go first, while the owner and the log, destroyed after this
    // body, still exist.
    top.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CanvasInternalFrame *PagesTest::open(const PresentationModelPtr &presentation)
{
    auto *frame = new CanvasInternalFrame(presentation, top.get());
    layout->addWidget(frame, 1);
    top->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));
    CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
    strip()->setPresentation(presentation);
    // Comes last so that tests start unmodified, whatever the binding above has set.
    CanvasEditor::getInstance()->setDocumentModified(false);
    return frame;
}
