#pragma once

#include "ScriptedPrompter.h"

#include "gui/ApplicationOwner.h"
#include "gui/Test.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class CanvasInternalFrame;
class CanvasPanel;
class DrawAction;
class XCompound;
class XShape;

// The main window with its working document window at zoom 1, a scripted
// prompter, and the events a user makes on the canvas, in page points.
class PaintToolTest : public ::testing::Test
{
protected:
    PaintToolTest();
    ~PaintToolTest() override;

    // Clicks the tool's palette button; the registry's tool under the key.
    DrawAction *chooseTool(const QString &key);
    template <typename Tool>
    Tool *choose()
    {
        return dynamic_cast<Tool *>(chooseTool(Tool::key()));
    }

    // The rectangle (0, 0, w, h) at translate(x, y), filled with `fill`,
    // outlined in black `lineWidth` wide, on top of the page.
    std::shared_ptr<XShape> addRect(double x, double y, double w, double h, const QColor &fill = Qt::red,
                                    float lineWidth = 2.0f);
    // A group of the elements, which leave the page, on top of it.
    std::shared_ptr<XCompound> groupOf(const XComponentList &members);

    QPoint view(QPoint page) const;
    void hover(QPoint page);
    void press(QPoint page, Qt::MouseButton button = Qt::LeftButton);
    void dragTo(QPoint page);
    void release(QPoint page, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint page, Qt::MouseButton button = Qt::LeftButton);
    // A left drag from one point to another, with one step half way.
    void drag(QPoint from, QPoint to);

    QString undoText() const;
    void undo() const;
    QString message() const;

    ApplicationOwner owner;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    QPointer<::Test> frame;
    CanvasInternalFrame *window = nullptr;
    CanvasPanel *canvas = nullptr;
};
