#pragma once

#include <QList>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QToolButton;
class ToolPaletteListener;

// The tool palette of the main window: one checkable button per canvas
// tool, in a grid of drawing tools and a grid of editing tools, two columns
// each. At most one button is checked: the one last clicked (none at
// first). Each click is handed on to the one listener with the button's
// tool key, also a click on the button already checked, so that the tool is
// activated afresh. The palette itself activates nothing.
//
// A button's key follows from its position in its grid. One palette for
// the program (getInstance); the main window places it.
class XCollectionPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DRAWING_TOOL_COUNT = 18;
    static constexpr int EDITING_TOOL_COUNT = 20;
    static QSize buttonSize() { return QSize(30, 25); }
    static QSize iconSize() { return QSize(24, 20); }
    // The keys of the two grids, in button order.
    static const QStringList &drawingToolKeys();
    static const QStringList &editingToolKeys();

    // The program's palette, owned by the ApplicationOwner: the first call
    // makes it with the listener, later calls ignore theirs. Null without an
    // owner.
    static XCollectionPanel *getInstance(ToolPaletteListener *listener = nullptr);

    // Keeps the listener (not owned; may be null).
    explicit XCollectionPanel(ToolPaletteListener *listener, QWidget *parent = nullptr);
    ~XCollectionPanel() override;

    QSize sizeHint() const override;

    // Chooses the edit tool as a click on its button does.
    void selectEditTool();

    ToolPaletteListener *getListener() const { return m_listener; }
    // The checked button; null before the first choice.
    QAbstractButton *getCurrentButton() const { return m_currentButton; }
    // Null for a key without a button.
    QAbstractButton *getButton(const QString &toolKey) const;
    // The key the button carries; empty for a button not on the palette.
    QString getToolKey(const QAbstractButton *button) const;
    // Drawing grid first, each grid in order.
    QList<QAbstractButton *> getButtons() const;
    QWidget *getDrawingGrid() const { return m_drawingGrid; }
    QWidget *getEditingGrid() const { return m_editingGrid; }

private:
    void onToolButton(QAbstractButton *button);
    void buildButtons();
    void assignToolKeys();
    void assignToolKeys(QGridLayout &grid, const QStringList &keys);
    // Makes the source the checked button.
    void selectButton(QAbstractButton *source);
    void forward(QAbstractButton *source);

    ToolPaletteListener *m_listener;
    QButtonGroup *m_buttonGroup = nullptr;
    QWidget *m_drawingGrid = nullptr;
    QWidget *m_editingGrid = nullptr;
    QList<QToolButton *> m_buttons;
    QStringList m_buttonKeys;
    QAbstractButton *m_currentButton = nullptr;
};
