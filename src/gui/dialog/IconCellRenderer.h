#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <optional>

class QPushButton;

// A table cell that shows its value as a small icon centred in the cell, or
// a text for no value, with the tooltip "Click to edit". Kinds say how a
// value is drawn. Their editors show the same on a flat button; pressing
// it asks for a new value (chooseValue), which is committed, and closes the
// editor.
class IconCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static const QString TOOL_TIP; // "Click to edit"

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    // A renderer alone edits nothing.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The icon of the cell value; a null pixmap when there is no value.
    virtual QPixmap iconOf(const QVariant &value) const = 0;
    // The text shown for no value.
    virtual QString noneText() const = 0;

protected:
    explicit IconCellRenderer(QObject *parent = nullptr);

    // Whether the cell is drawn in the disabled palette; no by default.
    virtual bool isDrawnDisabled(const QModelIndex &index) const;

    // The editor: a flat button without focus named "edit" that runs
    // chooseValue when pressed.
    QPushButton *createEditButton(QWidget *parent) const;
    // The new value of an editor's cell, asked of the user over `owner`;
    // none when the cell keeps its value. None by default.
    virtual std::optional<QVariant> chooseValue(QWidget *owner);

private:
    void buttonPressed();
    // Keeps the value on the button and shows it there as the cell does.
    void showOnButton(QPushButton *button, const QVariant &value) const;
};
