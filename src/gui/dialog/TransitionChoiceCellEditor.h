#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

// The transition cell of the export pages tables: shown as its text with
// the tooltip "Click for pull-down menu", edited with a pull-down of the
// choices; picking one sets the cell at once.
class TransitionChoiceCellEditor : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static inline const QString TOOLTIP = QStringLiteral("Click for pull-down menu");

    explicit TransitionChoiceCellEditor(const QStringList &choices, QObject *parent = nullptr);

    const QStringList &getChoices() const { return m_choices; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    void picked(QWidget *editor);

    QStringList m_choices;
};
