#pragma once

#include "notation/SymbolTable.h"
#include "util/OrderedMap.h"

#include <QString>
#include <QWidget>

class XTemplateLabel;

// The templates of one group in a grid of 16 columns; a template without an
// icon is not offered. Activating one fires xUnicode with its markup.
class XTemplatePanel : public QWidget
{
    Q_OBJECT

public:
    // name (with "_") to markup, in the order shown; icons from the icon
    // table of tables.
    explicit XTemplatePanel(const OrderedMap<QString, QString> &templates,
                            const SymbolTableData &tables = SymbolTable::tables(), QWidget *parent = nullptr);

    QList<XTemplateLabel *> labels() const { return m_labels; }

    // The button border the panel gives back after an action.
    static const QString &normalBorder();

signals:
    // "XUnicode": the text to insert.
    void xUnicode(const QString &text);

private:
    QList<XTemplateLabel *> m_labels;
};
