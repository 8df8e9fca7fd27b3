#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>
#include <QString>

class GridSelector;
class QToolButton;
class RibbonPopupToggle;
class TableTool;

// The grid tool's option panel: the ribbon toggle (popup form) and the row
// and column division selectors. Each change of a selector gives the tool
// the new division list; binding pushes none, so the tool keeps what the
// panel sent last.
class TableActionEditor : public ActionEditor
{
    Q_OBJECT

public:
    static QString rowProperty() { return QStringLiteral("ChangeRow"); }
    static QString columnProperty() { return QStringLiteral("ChangeCol"); }

    explicit TableActionEditor(QWidget *parent = nullptr);

    // The tool is expected to be the grid tool.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;
    GridSelector *rowSelector() const { return m_rows; }
    GridSelector *columnSelector() const { return m_columns; }

private:
    void divisionsChanged(const QString &propertyName, const QList<float> &positions);

    RibbonPopupToggle *m_ribbonToggle;
    GridSelector *m_rows;
    GridSelector *m_columns;
    QPointer<TableTool> m_tool;
};
