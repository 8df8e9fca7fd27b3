#pragma once

#include "support/ScriptedPrompter.h"
#include "gui/ApplicationOwner.h"
#include "gui/CMouseEvent.h"
#include "gui/CMouseListener.h"
#include "gui/CMouseMotionListener.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/HorizontalRuler.h"
#include "gui/VerticalRuler.h"
#include "page/PresentationModel.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Keeps every canvas event it receives; `react` runs after each one.
class RecordingListener : public CMouseListener, public CMouseMotionListener
{
public:
    void mousePressed(const CMouseEvent &event) override { take(event); }
    void mouseReleased(const CMouseEvent &event) override { take(event); }
    void mouseClicked(const CMouseEvent &event) override { take(event); }
    void mouseEntered(const CMouseEvent &event) override { take(event); }
    void mouseExited(const CMouseEvent &event) override { take(event); }
    void mouseMoved(const CMouseEvent &event) override { take(event); }
    void mouseDragged(const CMouseEvent &event) override { take(event); }

    // The kinds received, as letters: p r c e x m d.
    QString kinds() const;
    const CMouseEvent &last() const { return events.last(); }

    QList<CMouseEvent> events;
    std::function<void(const CMouseEvent &)> react;

private:
    void take(const CMouseEvent &event);
};

// A presentation of one page of the size, titled by its file "a.zdq" unless
// `file` is null.
PresentationModelPtr makePresentation(const QSize &pageSize, const QString &file = QStringLiteral("/tmp/a.zdq"));

// The program's owner for one test, a scripted prompter, and a document
// window shown in a top-level window of `windowSize` (the window's parent).
class DocWindowTest : public ::testing::Test
{
protected:
    DocWindowTest();
    ~DocWindowTest() override;

    // A new shown document window on a page of the size, replacing the
    // previous one; the listener, when given, listens to its canvas.
    CanvasInternalFrame &openWindow(const QSize &pageSize = QSize(612, 792), const QSize &windowSize = QSize(600, 500));
    CanvasPanel &canvas() { return *frame->getCanvas(); }
    // Adds `listener` to both canvas lists.
    void listen(const std::shared_ptr<RecordingListener> &listener);

    ApplicationOwner owner;
    PrompterRestorer restorePrompter;
    std::unique_ptr<QWidget> top;
    QPointer<CanvasInternalFrame> frame;
};

// Sends a mouse event with a fractional position to the widget.
void sendMouse(QWidget *widget, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Lets the deferred deletions run.
void flushDeletes();

std::ostream &operator<<(std::ostream &os, const QString &text);
