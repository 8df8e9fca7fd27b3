/*
 * Shows and changes the winding rule of one shape through two exclusive radio buttons. Loading a
 * shape copies its rule into the editor without any edit; only a user's click reaches ruleChosen,
 * which changes the shape and reports an undo record. Anything that is not a shape clears the
 * editor.
 */
#include "gui/configurer/WindingRuleEditor.h"

#include "gui/configurer/PropertyEditors.h"
#include "util/GeneralPath.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomWindingRule.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The blanks after the non-zero picture, and the gap between a label's
// picture and its text.
const QString pictureSpacing = QStringLiteral("    ");
constexpr int pictureTextGap = 4;

// The trailing text is never drawn; only its width counts, as an empty right margin beside the
// picture. If the four blanks measure 12 pixels, the margin is 4 + 12 = 16; an empty text leaves
// the margins alone.
QLabel *pictureLabel(const QString &resource, const QString &trailingText, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(QPixmap(resource));
    if (!trailingText.isEmpty())
        label->setContentsMargins(0, 0, pictureTextGap + label->fontMetrics().horizontalAdvance(trailingText), 0);
    return label;
}

} // namespace

WindingRuleEditor *WindingRuleEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->windingRuleEditor() : nullptr;
}

WindingRuleEditor::WindingRuleEditor(QWidget *parent)
    : PropertyEditor(parent), m_nonZero(new QRadioButton(QStringLiteral("nonzero  (recommended)"), this)),
      m_evenOdd(new QRadioButton(QStringLiteral("evenodd"), this)), m_chosenRule(GeneralPath::WIND_NON_ZERO)
{
    auto *choices = new QButtonGroup(this);
    choices->addButton(m_nonZero);
    choices->addButton(m_evenOdd);
    m_nonZero->setChecked(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    layout->setSpacing(5);
    layout->addWidget(m_nonZero);
    layout->addWidget(pictureLabel(QStringLiteral(":/icons/mainFrame/nonzero.png"), pictureSpacing, this));
    layout->addWidget(m_evenOdd);
    layout->addWidget(pictureLabel(QStringLiteral(":/icons/mainFrame/evenodd.png"), QString(), this));
    layout->addStretch();

    // clicked, not toggled: choosing the rule that is already checked is a
    // choice too.
    connect(m_nonZero, &QRadioButton::clicked, this, [this] { ruleChosen(GeneralPath::WIND_NON_ZERO); });
    connect(m_evenOdd, &QRadioButton::clicked, this, [this] { ruleChosen(GeneralPath::WIND_EVEN_ODD); });
    setControlsEnabled(false);
}

void WindingRuleEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    // The cast gives null for a null element as well as for another kind, so both clear the
    // editor.
    const auto shape = std::dynamic_pointer_cast<XShape>(element);
    if (!shape) {
        clear();
        return;
    }
    setTarget(shape, notifier);
    m_chosenRule = shape->getShape().getWindingRule();
    showRule(m_chosenRule);
    setControlsEnabled(true);
}

void WindingRuleEditor::clear()
{
    // m_chosenRule is left alone: after a clear getChosenRule still returns the last rule,
    // although "nonzero" is shown.
    forgetTarget();
    setControlsEnabled(false);
    showRule(GeneralPath::WIND_NON_ZERO);
}

void WindingRuleEditor::setControlsEnabled(bool enabled)
{
    m_nonZero->setEnabled(enabled);
    m_evenOdd->setEnabled(enabled);
}

// Checking one button unchecks the other, so both are blocked to keep a mere display change from
// sending signals. Any value other than WIND_NON_ZERO selects "evenodd".
void WindingRuleEditor::showRule(int rule)
{
    const QSignalBlocker nonZeroBlocker(m_nonZero);
    const QSignalBlocker evenOddBlocker(m_evenOdd);
    (rule == GeneralPath::WIND_NON_ZERO ? m_nonZero : m_evenOdd)->setChecked(true);
}

void WindingRuleEditor::ruleChosen(int rule)
{
    // Stored before the target is checked, so the chosen rule follows the click even when no shape
    // can be edited.
    m_chosenRule = rule;
    const auto shape = std::dynamic_pointer_cast<XShape>(getElement());
    ObjectEditNotifier *notifier = getNotifier();
    // An edit nobody records could not be undone.
    if (!shape || !notifier)
        return;
    runEdit([&] {
        // The record reads the old rule from the shape and must therefore be made before
        // setWindingRule. Clicking the rule already in force gives a record with the same rule as
        // old and new value.
        const auto record = std::make_shared<UndoAtomWindingRule>(notifier->getUndoAtomReceptor(), shape,
                                                                  shape->getShape().getWindingRule(), rule);
        shape->setWindingRule(rule);
        shape->refreshCaches();
        shape->invalidateRendering();
        // The repaint bounds are asked for last, after the new rule is set and the caches are
        // refreshed.
        notifier->objectEdited(shape, QRectF(shape->getRepaintBounds()), record);
    });
}
