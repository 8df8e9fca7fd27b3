#pragma once

#include "action/ActionDrawDimensionLine.h"
#include "gui/ApplicationOwner.h"
#include "util/GeneralPath.h"

#include "ScriptedPrompter.h"

#include <QLineF>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class CanvasInternalFrame;
class CanvasPanel;
class Test;
class XText;

// The main window with its working canvas at zoom 1 on an 800 x 600 page,
// the dimension line tool chosen from the palette. The mouse helpers take
// page points.
class DimensionToolTest : public ::testing::Test
{
protected:
    DimensionToolTest();
    ~DimensionToolTest() override;

    void chooseTool(const QString &key);
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void hover(QPoint at);
    int overlayItems() const;

    // The path's pieces, one a move and the line after it.
    static QList<QLineF> pieces(const GeneralPath &path);
    // The ascent and descent of the label's font.
    static double lineHeight(const XText &label);

    ApplicationOwner owner;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    QPointer<::Test> frame;
    CanvasInternalFrame *window = nullptr;
    CanvasPanel *canvas = nullptr;
    ActionDrawDimensionLine *tool = nullptr;
};
