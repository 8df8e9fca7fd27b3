/*
 * Builds the elements, the simulated combo box input and the window set-up that the configurer
 * tests share. ConfigurerTest shows a small window and registers it as the configurer window.
 * DocumentTest then makes its frame the working one of the canvas editor and activates a tool with
 * that frame's undo manager, so a test can edit an element and read the records. The destructors
 * release the pieces before the widgets they refer to, and then run the deletions still queued.
 */
#include "ConfigurerTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/ObjectEditTabbedPane.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XText.h"
#include "xundo/UndoManager.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QHBoxLayout>
#include <QRegion>

std::shared_ptr<XShape> makeRectangle(double x, double y, double w, double h, const PaintAgentPtr &fill,
                                      int windingRule)
{
    GeneralPath outline = ShapeBuilder::rectangle(x, y, w, h);
    outline.setWindingRule(windingRule);
    auto shape = std::make_shared<XShape>();
    shape->setShape(outline);
    shape->setFillPaint(fill);
    return shape;
}

PaintAgentPtr colorPaint(const QColor &color)
{
    return std::make_shared<ColorPaintAgent>(color);
}

std::shared_ptr<XText> makeText(const QString &content)
{
    auto text = std::make_shared<XText>();
    text->setText(content);
    return text;
}

void typeIntoCombo(QComboBox *combo, const QString &text)
{
    // Typing inserts into what the field already holds, so the old text has to go first.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo, text);
    QTest::keyClick(combo, Qt::Key_Return);
}

void chooseFromCombo(QComboBox *combo, const QString &text)
{
    // A failed ASSERT leaves this helper only; the calling test carries on with the old choice.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    const QModelIndex item = view->model()->index(index, 0);
    // An item outside the visible part of a long list would give a click position outside the
    // viewport.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

ConfigurerTest::ConfigurerTest()
{
    auto *layout = new QHBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    window->resize(600, 80);
    window->show();
    ObjectConfigurerRegistry::setConfigurerWindow(window.get());
}

ConfigurerTest::~ConfigurerTest()
{
    // Destroyed here rather than as a member, so that deletions it queues run while the owner
    // still exists.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ObjectEditTabbedPane *ConfigurerTest::pane()
{
    return ObjectEditTabbedPane::getInstance();
}

QStringList ConfigurerTest::tabTitles()
{
    QStringList titles;
    for (int i = 0; i < pane()->count(); ++i)
        titles << pane()->tabText(i);
    return titles;
}

bool ConfigurerTest::tabEnabled(const QString &title)
{
    const int index = tabTitles().indexOf(title);
    // A title without a tab gives index -1 and counts as not enabled, without asking for a widget.
    return index >= 0 && pane()->widget(index)->isEnabled();
}

DocumentTest::DocumentTest()
{
    canvas().clearViewOffset();
    canvas().setZoom(1.0f);
    CanvasEditor::getInstance()->setWorkingCanvasFrame(frame);
    frame->setDocumentModified(false);
    tool->activate(&canvas(), frame->getUndoManager());
}

DocumentTest::~DocumentTest()
{
    // The tool and the canvas editor let go of the frame before the window is destroyed, because
    // frame is a plain pointer obtained from top.
    tool->deactivate();
    CanvasEditor::getInstance()->setWorkingCanvasFrame(nullptr);
    top.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

CanvasPanel &DocumentTest::canvas() const
{
    return *frame->getCanvas();
}

UndoManager &DocumentTest::undoManager() const
{
    return *frame->getUndoManager();
}

void DocumentTest::add(const XComponentPtr &element)
{
    canvas().addObjects({element});
    // Cleared so that a flag found later comes from the edit under test.
    frame->setDocumentModified(false);
}

void DocumentTest::startCollectingPaint()
{
    // Paint events already waiting run before the watch begins, and the reset drops what was
    // collected earlier.
    QCoreApplication::processEvents();
    regions.watch(&canvas());
    regions.reset();
}

QRegion DocumentTest::paintedRegion()
{
    regions.waitForPaint();
    return regions.painted;
}

// Lets failed expectations print readable text. It stands in the global namespace like QString,
// where argument-dependent lookup finds it from inside the test library.
std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
