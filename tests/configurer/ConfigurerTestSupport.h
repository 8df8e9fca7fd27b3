#pragma once

#include "action/DrawAction.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasInternalFrame.h"
#include "paint/PaintAgent.h"
#include "xcomponent/XShape.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "PaintedRegions.h"
#include "ShownDocumentWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class CanvasPanel;
class ObjectEditTabbedPane;
class QComboBox;
class XText;
class UndoManager;

// A tool that does nothing with the mouse: the notifier of the editors.
class NotifyingTool : public DrawAction
{
public:
    QString getActionName() const override { return QStringLiteral("NotifyingTool"); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override { return getActionName(); }
};

// A shape of a kind the configurer has no pane for.
class StrangeShape : public XShape
{
public:
    QString getTypeName() const override { return QStringLiteral("Strange"); }
};

// A rectangle in page coordinates with the fill (none for null), the
// default outline paint and stroke, and the winding rule.
std::shared_ptr<XShape> makeRectangle(double x, double y, double w, double h, const PaintAgentPtr &fill,
                                      int windingRule = 1);
PaintAgentPtr colorPaint(const QColor &color);
// A text element of the kind's defaults with the content.
std::shared_ptr<XText> makeText(const QString &content);

// Types the text into the field of an editable combo box and presses
// Enter, as a user does.
void typeIntoCombo(QComboBox *combo, const QString &text);
// Opens the combo box's list and clicks the item.
void chooseFromCombo(QComboBox *combo, const QString &text);

// The program's owner and a shown configurer window that holds the tabbed
// pane, as the main window's option corner does.
class ConfigurerTest : public ::testing::Test
{
protected:
    ConfigurerTest();
    ~ConfigurerTest() override;

    static ObjectEditTabbedPane *pane();
    static QStringList tabTitles();
    // Whether the tab's editor is enabled.
    static bool tabEnabled(const QString &title);

    ApplicationOwner owner;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

// Adds a document window on a 400 x 300 page in a shown top-level widget,
// the working window of the canvas editor, and the notifying tool active
// on its canvas, with the window unmodified.
class DocumentTest : public ConfigurerTest
{
protected:
    DocumentTest();
    ~DocumentTest() override;

    CanvasPanel &canvas() const;
    UndoManager &undoManager() const;
    // Puts the element on the page; the window stays unmodified.
    void add(const XComponentPtr &element);
    // Lets the canvas paint what is pending and collects the regions it
    // paints from then on.
    void startCollectingPaint();
    // What the canvas painted since startCollectingPaint, once the events
    // posted so far have run.
    QRegion paintedRegion();

    std::unique_ptr<ShownDocumentWindow> top = std::make_unique<ShownDocumentWindow>(QSize(400, 300), QPoint(0, 120));
    CanvasInternalFrame *frame = top->frame();
    std::shared_ptr<NotifyingTool> tool = std::make_shared<NotifyingTool>();
    PaintedRegions regions;
};

std::ostream &operator<<(std::ostream &os, const QString &text);
