/*
 * Runs the canvas tools in tests on a real canvas with simulated mouse events. The constructor
 * points the process-wide registries at the fixture's own widgets and installs a prompter that
 * answers text dialogs from a script; the destructor undoes the registrations. A test picks its
 * tool with useTool, puts objects on the canvas and then sends mouse events. The script is shared
 * by test and prompter, so entries can be added and observations read at any time.
 */
#include "EditToolFixture.h"

#include "CanvasTool.h"
#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTransform>

TextDialogPrompter::TextDialogPrompter(std::shared_ptr<Log> log, std::shared_ptr<Script> script)
    : ScriptedPrompter(std::move(log)), m_script(std::move(script))
{
}

// Notes the state of the mouse and the element first, even for a dialog that is then cancelled. An
// empty script, a missing element or an entry without a value cancels with -1; otherwise the text
// is set and 0 returned.
int TextDialogPrompter::runTextInputDialog(QWidget *, const TextFont &, ObjectEditNotifier *,
                                           const std::shared_ptr<XText> &element)
{
    m_script->pressedWhileOpen.append(QApplication::mouseButtons() != Qt::NoButton
                                      || (m_script->canvas && QWidget::mouseGrabber() == m_script->canvas));
    m_script->filterWhileOpen.append(element && element->getFilter() != nullptr);
    if (m_script->entries.isEmpty() || !element)
        return -1;
    const std::optional<QString> entry = m_script->entries.takeFirst();
    if (!entry)
        return -1;
    element->setText(*entry);
    return 0;
}

EditToolTest::EditToolTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    ToolEditorRegistry::setToolOptionBar(&bar);
    ObjectConfigurerRegistry::setConfigurerWindow(&configurerWindow);
    configurerWindow.hide();
    dialogs->canvas = &canvas;
    Prompter::install(std::make_unique<TextDialogPrompter>(prompts, dialogs));
    canvas.resize(600, 450);
    canvas.show();
}

EditToolTest::~EditToolTest()
{
    // The tool stops listening while it and the canvas both still exist.
    listenWithTool(canvas, undoManager, tool.get(), nullptr);
    tool.reset();
    ToolEditorRegistry::setToolOptionBar(nullptr);
    ObjectConfigurerRegistry::setConfigurerWindow(nullptr);
    LayerBrowser::setMessageLabel(nullptr);
    // No event loop runs between tests, so objects marked with deleteLater are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DrawAction *EditToolTest::useTool(const QString &key)
{
    DrawAction *registered = ActionRegistry::getTool(key);
    const std::shared_ptr<DrawAction> next = registered ? registered->shared_from_this() : nullptr;
    // The old tool is released only after this call, which still needs it. An unknown key leaves
    // the canvas without a tool.
    listenWithTool(canvas, undoManager, tool.get(), next);
    tool = next;
    return registered;
}

std::shared_ptr<XShape> EditToolTest::addRect(double x, double y, double w, double h)
{
    return addFilledRect(canvas, QRectF(x, y, w, h), 0, QColor(60, 120, 200));
}

std::shared_ptr<XCompound> EditToolTest::groupOf(const XComponentList &members)
{
    // The members leave the canvas first, or they would be there twice, alone and in the group.
    canvas.removeObjects(members);
    auto group = std::make_shared<XCompound>();
    group->setChildren(members);
    canvas.addObject(group, true);
    return group;
}

std::shared_ptr<XText> EditToolTest::addText(const QString &content, double x, double y)
{
    auto text = std::make_shared<XText>();
    text->setText(content);
    text->setTransform(QTransform::fromTranslate(x, y));
    canvas.addObject(text, true);
    return text;
}

void EditToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(&canvas, button, Qt::NoModifier, at);
}

void EditToolTest::dragTo(QPoint at)
{
    mouseMoveHeld(&canvas, at);
}

void EditToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
}

void EditToolTest::hover(QPoint at)
{
    mouseHover(&canvas, at);
}

void EditToolTest::click(QPoint at, Qt::MouseButton button)
{
    press(at, button);
    release(at, button);
}

void EditToolTest::doubleClick(QPoint at)
{
    click(at);
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, at);
    // Ends the second press, so no button stays down.
    release(at);
}

void EditToolTest::settle()
{
    QCoreApplication::processEvents();
    // The second pass handles events posted during the first.
    QCoreApplication::processEvents();
}
