/*
 * Implements the helpers and the fixture that the document window tests share. The fixture builds
 * a real top-level window around one document window, and tests drive it with synthetic mouse
 * events whose effects a RecordingListener keeps in order. The top-level widget owns the document
 * window through Qt parenting, so replacing or resetting it also destroys the window, and the
 * fixture's QPointer then reads null.
 */
#include "DocWindowTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

// One letter per event in order of arrival, so a press, release and click in that order give
// "prc".
QString RecordingListener::kinds() const
{
    QString letters;
    for (const CMouseEvent &event : events) {
        switch (event.getKind()) {
        case CMouseEvent::Kind::Pressed:
            letters += QLatin1Char('p');
            break;
        case CMouseEvent::Kind::Released:
            letters += QLatin1Char('r');
            break;
        case CMouseEvent::Kind::Clicked:
            letters += QLatin1Char('c');
            break;
        case CMouseEvent::Kind::Entered:
            letters += QLatin1Char('e');
            break;
        case CMouseEvent::Kind::Exited:
            letters += QLatin1Char('x');
            break;
        case CMouseEvent::Kind::Moved:
            letters += QLatin1Char('m');
            break;
        case CMouseEvent::Kind::Dragged:
            letters += QLatin1Char('d');
            break;
        }
    }
    return letters;
}

void RecordingListener::take(const CMouseEvent &event)
{
    // Stored before the callback runs, so the callback already sees this event through last().
    events.append(event);
    if (react)
        react(event);
}

PresentationModelPtr makePresentation(const QSize &pageSize, const QString &file)
{
    auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(pageSize));
    presentation->setFile(file);
    return presentation;
}

DocWindowTest::DocWindowTest()
{
    ScriptedPrompter::installWith({});
}

DocWindowTest::~DocWindowTest()
{
    // The destructor body runs before the members are destroyed, so the window and its deferred
    // deletions are finished while the ApplicationOwner still exists.
    top.reset();
    flushDeletes();
}

CanvasInternalFrame &DocWindowTest::openWindow(const QSize &pageSize, const QSize &windowSize)
{
    top = std::make_unique<QWidget>();
    top->resize(windowSize);
    auto *layout = new QVBoxLayout(top.get());
    layout->setContentsMargins(0, 0, 0, 0);
    frame = new CanvasInternalFrame(makePresentation(pageSize), top.get());
    layout->addWidget(frame);
    top->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(top.get()));
    // Qt drops a move to where the pointer is already: start off the canvas.
    QTest::mouseMove(frame->getCloseButton());
    return *frame;
}

void DocWindowTest::listen(const std::shared_ptr<RecordingListener> &listener)
{
    canvas().addCanvasMouseListener(listener);
    canvas().addCanvasMouseMotionListener(listener);
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // The global position is derived from the local one so that the two agree; sendEvent delivers
    // synchronously, which lets the event live on the stack.
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void flushDeletes()
{
    // Qt holds deferred deletions back until control returns to the event loop, which a test body
    // doesn't do, so they are requested by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets GoogleTest print a QString as readable text when a comparison fails.
std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
