/*
 * Paints a cell's edit-role value as a centred icon or a fallback text, and runs the button that
 * edits it. The view fills an opened button through setEditorData; a press leads to buttonPressed,
 * which asks chooseValue, keeps the answer on the button and emits commitData. The view answers
 * that with setModelData, which reads the value back from the button and writes it to the model.
 */
#include "gui/dialog/IconCellRenderer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>

namespace {

// Name of the dynamic property that carries the cell value on the button from showOnButton to
// setModelData.
const char *const valueProperty = "cellValue";

} // namespace

const QString IconCellRenderer::TOOL_TIP = QStringLiteral("Click to edit");

IconCellRenderer::IconCellRenderer(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

bool IconCellRenderer::isDrawnDisabled(const QModelIndex &) const
{
    return false;
}

void IconCellRenderer::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    // initStyleOption also loads the model's text and icon; both are cleared so that the style
    // draws just the cell's background and selection.
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    const bool disabled = isDrawnDisabled(index);
    if (disabled)
        background.state &= ~QStyle::State_Enabled;
    const QWidget *widget = option.widget;
    QStyle *style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QPixmap icon = iconOf(index.data(Qt::EditRole));
    if (!icon.isNull()) {
        // QIcon derives the greyed picture; ratio 1.0 keeps it at the icon's own size, so the
        // centring below fits.
        const QPixmap shown = disabled ? QIcon(icon).pixmap(icon.size(), 1.0, QIcon::Disabled) : icon;
        const QRect place = QStyle::alignedRect(option.direction, Qt::AlignCenter, icon.size(), option.rect);
        painter->drawPixmap(place.topLeft(), shown);
        return;
    }
    const QPalette::ColorGroup group = disabled ? QPalette::Disabled : QPalette::Normal;
    const QPalette::ColorRole role =
        option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // The view uses one painter for many cells, so pen and font are restored afterwards.
    painter->save();
    painter->setPen(option.palette.color(group, role));
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, noneText());
    painter->restore();
}

QSize IconCellRenderer::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QPixmap icon = iconOf(index.data(Qt::EditRole));
    const QSize text = option.fontMetrics.size(Qt::TextSingleLine, noneText());
    const QSize wanted = icon.isNull() ? text : icon.size();
    // Leaves a small margin: a 36 x 12 icon asks for 42 x 16.
    return wanted + QSize(6, 4);
}

bool IconCellRenderer::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    if (event != nullptr && event->type() == QEvent::ToolTip) {
        QToolTip::showText(event->globalPos(), TOOL_TIP, view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

QWidget *IconCellRenderer::createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const
{
    // With a null editor the view opens none, even on an editable cell; a subclass that edits
    // overrides this and can return createEditButton.
    return nullptr;
}

QPushButton *IconCellRenderer::createEditButton(QWidget *parent) const
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("edit"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button is auto-default, so Enter could press it; this turns that off.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &IconCellRenderer::buttonPressed);
    return button;
}

std::optional<QVariant> IconCellRenderer::chooseValue(QWidget *)
{
    return std::nullopt;
}

void IconCellRenderer::buttonPressed()
{
    // One delegate can serve several buttons, so the signal's sender tells which was pressed.
    auto *button = qobject_cast<QPushButton *>(sender());
    if (button == nullptr)
        return;
    const std::optional<QVariant> value = chooseValue(button->window());
    if (value) {
        // The button must hold the new value before commitData, because setModelData reads it from
        // there. An empty answer skips both and just closes the editor.
        showOnButton(button, *value);
        emit commitData(button);
    }
    emit closeEditor(button, NoHint);
}

void IconCellRenderer::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *button = qobject_cast<QPushButton *>(editor))
        showOnButton(button, index.data(Qt::EditRole));
}

void IconCellRenderer::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *button = qobject_cast<QPushButton *>(editor))
        model->setData(index, button->property(valueProperty), Qt::EditRole);
}

void IconCellRenderer::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void IconCellRenderer::showOnButton(QPushButton *button, const QVariant &value) const
{
    button->setProperty(valueProperty, value);
    const QPixmap icon = iconOf(value);
    // Icon and text exclude each other; each branch clears what the other may have left from an
    // earlier value.
    if (icon.isNull()) {
        button->setIcon(QIcon());
        button->setText(noneText());
    } else {
        button->setIcon(QIcon(icon));
        // Without this the style's default icon size could shrink a wide icon.
        button->setIconSize(icon.size());
        button->setText(QString());
    }
}
