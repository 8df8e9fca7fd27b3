#pragma once

#include "ShownDocumentWindow.h"

#include "action/DrawAction.h"
#include "action/OrderPopupMenu.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "xcomponent/XShape.h"

#include <QLabel>
#include <QPointer>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

class CanvasInternalFrame;
class UndoManager;

// A red rectangle (0, 0, w, h) without outline placed by translate(x, y) on
// the layer.
std::shared_ptr<XShape> redRect(double x, double y, double w, double h, int layer = 0);

// A tool that counts its resets.
class MenuTool : public DrawAction
{
public:
    QString getActionName() const override { return QStringLiteral("SelectTool"); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return getActionName(); }
    void resetAction() override { ++resets; }

    int resets = 0;
};

// A document window of one 400 x 300 page with a recording tool active on
// it, the message line, and the context menu as the tool would show it.
class MenuTest : public ::testing::Test
{
protected:
    MenuTest();
    ~MenuTest() override;

    // redRect added to the canvas keeping its layer.
    std::shared_ptr<XShape> addRect(double x, double y, double w, double h, int layer = 0);
    // The menu prepared for the object.
    OrderPopupMenu &menuFor(const XComponentPtr &object);
    // Prepares the menu for the object and triggers the entry (which must
    // be enabled) as the user would.
    void choose(const XComponentPtr &object, const QString &entry);
    // Appends pages until the presentation holds `count`.
    void growTo(int count);
    UndoManager &undo() const;
    QString undoName() const;
    QString message() const { return messageLine.text(); }

    ApplicationOwner owner;
    QLabel messageLine;
    std::unique_ptr<ShownDocumentWindow> top = std::make_unique<ShownDocumentWindow>();
    CanvasInternalFrame *frame;
    CanvasPanel *canvas;
    SlideModelPtr page;
    std::shared_ptr<MenuTool> tool = std::make_shared<MenuTool>();
    QPointer<OrderPopupMenu> menu;
};
