/*
 * Turns slider movement into opacity changes on the loaded element and into undo records. For a
 * mouse edit the event filter sees the press, which copies the element into m_snapshot;
 * valueChanged then applies and reports each step without a record, and the release commits one
 * record against that copy. A step without a press copies, applies and commits within one
 * valueChanged call. Commit takes the snapshot away, so one copy yields at most one record.
 */
#include "gui/configurer/OpacityEditor.h"

#include "util/FontResolver.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"
#include "xundo/AbstractUndoAtom.h"
#include "xundo/UndoAtomBrushPaint.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QFont rowFont()
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    font.setPixelSize(10);
    return font;
}

QLineEdit *valueField(QWidget *parent)
{
    auto *field = new QLineEdit(QString::number(OpacityEditor::MAXIMUM), parent);
    field->setReadOnly(true);
    field->setFont(rowFont());
    field->setFixedSize(32, 20);
    return field;
}

QSlider *percentSlider(QWidget *parent)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(0, OpacityEditor::MAXIMUM);
    slider->setValue(OpacityEditor::MAXIMUM);
    slider->setFixedSize(100, 16);
    return slider;
}

void addRow(QVBoxLayout *rows, const QString &text, QLineEdit *field, QSlider *slider)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(5);
    auto *label = new QLabel(text, field->parentWidget());
    label->setFont(rowFont());
    row->addWidget(label);
    row->addWidget(field);
    row->addWidget(slider);
    rows->addLayout(row);
}

// Whether the element, or for a group one of its members, has an outline
// paint: a group has none of its own, but its members' outlines show the
// opacity.
bool hasStrokePaint(const XComponentPtr &element)
{
    if (element->getStrokePaint())
        return true;
    if (!AbstractUndoAtom::isGroup(element))
        return false;
    const XComponentList leaves = AbstractUndoAtom::collectLeaves(element);
    return std::any_of(leaves.cbegin(), leaves.cend(),
                       [](const XComponentPtr &leaf) { return leaf && leaf->getStrokePaint(); });
}

} // namespace

OpacityEditor::OpacityEditor(QWidget *parent)
    : PropertyEditor(parent), m_fillSlider(percentSlider(this)), m_strokeSlider(percentSlider(this)),
      m_fillField(valueField(this)), m_strokeField(valueField(this))
{
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(5, 5, 5, 5);
    rows->setSpacing(5);
    addRow(rows, QStringLiteral("     Fill opacity"), m_fillField, m_fillSlider);
    addRow(rows, QStringLiteral("Stroke opacity"), m_strokeField, m_strokeSlider);

    for (const Row row : {Row::Fill, Row::Stroke}) {
        slider(row)->installEventFilter(this);
        // Connected after percentSlider has set the starting value, so construction does not run
        // the handler.
        connect(slider(row), &QSlider::valueChanged, this, [this, row](int value) { valueChanged(row, value); });
    }
}

void OpacityEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    if (!element)
        return;
    const std::pair<Row, float> opacities[] = {{Row::Fill, element->getFillOpacity()},
                                               {Row::Stroke, element->getStrokeOpacity()}};
    for (const auto &[row, opacity] : opacities) {
        // Without the blocker, setValue would run valueChanged while the previous element is still
        // the target and write the new element's opacity into it. The field is therefore filled by
        // hand below.
        const QSignalBlocker blocker(slider(row));
        slider(row)->setValue(MathUtil::roundToInt(opacity * float(MAXIMUM)));
        field(row)->setText(QString::number(slider(row)->value()));
    }
    setTarget(element, notifier);
    // A copy of the previous element must not become the "before" state of an edit to the new one.
    m_snapshot.reset();
    m_pressed = false;
}

bool OpacityEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fillSlider || watched == m_strokeSlider) {
        const Row row = watched == m_fillSlider ? Row::Fill : Row::Stroke;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt delivers the second press of a double click as this type instead of a press; without
        // this case the steps that follow it would each be recorded as an edit of their own.
        case QEvent::MouseButtonDblClick:
            // The filter runs before the slider handles the event, so the copy is taken before a
            // click can move the value.
            pressed();
            break;
        case QEvent::MouseButtonRelease:
            // buttons() holds the buttons still down after this release, so with two held the edit
            // ends only when the last one goes up.
            if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
                released(row);
            break;
        default:
            break;
        }
    }
    // Passing the event on lets the slider still do its own mouse handling.
    return PropertyEditor::eventFilter(watched, event);
}

void OpacityEditor::valueChanged(Row row, int value)
{
    field(row)->setText(QString::number(value));
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    if (!element || !notifier)
        return;
    runEdit([&] {
        // Keys and the wheel move the slider without a press: each step is
        // an edit of its own.
        const bool wholeEdit = !m_pressed;
        if (wholeEdit)
            m_snapshot = element->clone();
        applyValue(row);
        notifier->objectEdited(element, QRectF(element->getRepaintBounds()), nullptr);
        if (wholeEdit)
            commit(row);
    });
}

void OpacityEditor::pressed()
{
    // A second button pressed during a drag keeps the first copy, so the record still starts from
    // the state before the whole edit.
    if (m_pressed)
        return;
    m_pressed = true;
    if (const XComponentPtr element = getElement())
        runEdit([&] { m_snapshot = element->clone(); });
}

void OpacityEditor::released(Row row)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    field(row)->setText(QString::number(slider(row)->value()));
    runEdit([&] { commit(row); });
}

void OpacityEditor::applyValue(Row row)
{
    // A slider at 33 sets 0.33, so an element loaded with 0.333 takes the whole percent once an
    // edit is applied.
    const float opacity = float(slider(row)->value()) / float(MAXIMUM);
    if (row == Row::Fill)
        getElement()->setFillOpacity(opacity);
    else
        getElement()->setStrokeOpacity(opacity);
}

void OpacityEditor::commit(Row row)
{
    // The member is emptied before the checks, so an early return leaves no old copy behind for a
    // later edit.
    const XComponentPtr before = std::exchange(m_snapshot, nullptr);
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    // There is no copy when the press found no element loaded, or when a load during the drag
    // dropped it.
    if (!before || !element || !notifier)
        return;
    applyValue(row);
    const bool hasPaint = row == Row::Fill ? element->hasFillPaint() : hasStrokePaint(element);
    if (!hasPaint)
        return;
    // The record belongs to the page the notifier names, and is built from the copy and the
    // element as it is now, so the final value must be applied first.
    const std::shared_ptr<UndoObserver> receptor = notifier->getUndoAtomReceptor();
    const UndoAtomPtr record = row == Row::Fill ? UndoAtomFillPaint::create(receptor, before, element)
                                                : UndoAtomBrushPaint::create(receptor, before, element);
    if (!record)
        return;
    element->invalidateRendering();
    record->setPresentationName(QStringLiteral("Opacity"));
    notifier->objectEdited(element, QRectF(element->getRepaintBounds()), record);
}
