/*
 * Replaces a gradient or pattern fill by a rebuilt copy that carries the typed transform. Loading
 * keeps the target and enables the controls by the kind of its fill. Pressing the button parses
 * the field, has withTransform pick the builder for the fill's concrete type, puts the new paint
 * on the shape and hands the notifier a record holding the old and the new paint. The old paint
 * stays untouched, so undo can put it back as it was.
 */
#include "gui/configurer/PaintTransformEditor.h"

#include "gui/configurer/PropertyEditors.h"
#include "gui/configurer/ResetPanel.h"
#include "gui/configurer/XShapeConfigurerPane.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintAgentGenerator.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgentGenerator.h"
#include "paint/RadialGradientPaintParam.h"
#include "paint/XPatternPaintAgent.h"
#include "paint/XPatternPaintAgentGenerator.h"
#include "paint/XPatternPaintParam.h"
#include "util/FontResolver.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomFillPaint.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int gap = 5;

void copyGradientValues(const GradientPaintAgent &from, GradientPaintParam &to, const QTransform &transform)
{
    // The gradient constructors used below take none of these three values. A builder that left
    // this call out would lose the typed transform as well as the fill's colour and unit settings.
    to.setTransform(transform);
    to.setSRGB(from.isSRGB());
    to.setBoundingBoxUnits(from.isBoundingBoxUnits());
}

PaintAgentPtr linearWith(const LinearGradientPaintAgent &fill, const QTransform &transform)
{
    LinearGradientPaintParam param(fill.getStartX(), fill.getStartY(), fill.getEndX(), fill.getEndY(),
                                   fill.getColors(), fill.getFractions(), fill.getCycleMethod());
    copyGradientValues(fill, param, transform);
    return LinearGradientPaintAgentGenerator::instance()->createPaintAgent(param);
}

PaintAgentPtr radialWith(const RadialGradientPaintAgent &fill, const QTransform &transform)
{
    RadialGradientPaintParam param(fill.getStartX(), fill.getStartY(), fill.getEndX(), fill.getEndY(),
                                   fill.getFocus(), fill.getColors(), fill.getFractions(), fill.getCycleMethod());
    copyGradientValues(fill, param, transform);
    // Radial fills have this value beyond what the shared copy covers, so it is carried over here.
    param.setGivenCoordinates(fill.getGivenCoordinates());
    return RadialGradientPaintAgentGenerator::instance()->createPaintAgent(param);
}

PaintAgentPtr patternWith(const XPatternPaintAgent &fill, const QTransform &transform)
{
    // The pattern paints smoothly whatever its record says.
    const XPatternPaintParam param(fill.getContent(), fill.getBounds(), true, transform, fill.getBackground());
    PaintAgentPtr paint = XPatternPaintAgentGenerator::instance()->createPaintAgent(param);
    // The two unit flags are not part of the record's constructor call, so they go onto the
    // finished paint. The generator returns the general paint type, hence the cast.
    if (auto *pattern = dynamic_cast<XPatternPaintAgent *>(paint.get()))
        pattern->setBoundingBoxUnits(fill.isTileBoundingBox(), fill.isContentBoundingBox());
    return paint;
}

} // namespace

PaintTransformEditor *PaintTransformEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->paintTransformEditor() : nullptr;
}

PaintTransformEditor::PaintTransformEditor(QWidget *parent)
    : PropertyEditor(parent), m_label(new QLabel(QStringLiteral("transform pattern/gradient fill:"), this)),
      m_field(new QLineEdit(QStringLiteral("rotate(30) translate(20 20)"), this)),
      m_set(new QPushButton(QStringLiteral("Set"), this))
{
    QFont labelFont(FontResolver::resolveFamily(QStringLiteral("Default")));
    labelFont.setPixelSize(11);
    m_label->setFont(labelFont);
    m_field->setFixedSize(140, 20);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    layout->addWidget(m_label);
    layout->addWidget(m_field);
    layout->addWidget(m_set);
    layout->addStretch();

    connect(m_set, &QPushButton::clicked, this, &PaintTransformEditor::setPressed);
    // Nothing is loaded yet. Called from a constructor, the virtual call runs this class's
    // version, which needs the label, field and button to exist already.
    setControlsEnabled(false);
}

void PaintTransformEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    // Without an element the earlier target and the state of the controls stay; clear is the call
    // that drops them.
    if (!element)
        return;
    setTarget(element, notifier);
    setControlsEnabled(XShapeConfigurerPane::isEditableFill(element->getFillPaint()));
}

void PaintTransformEditor::setControlsEnabled(bool enabled)
{
    // The tab as a whole too: the tabbed pane shows it idle.
    PropertyEditor::setControlsEnabled(enabled);
    m_label->setEnabled(enabled);
    m_field->setEnabled(enabled);
    m_set->setEnabled(enabled);
}

PaintAgentPtr PaintTransformEditor::withTransform(const PaintAgentPtr &fill, const QTransform &transform)
{
    // A null fill fails all three casts and so ends in the null result, like a paint of another
    // kind.
    if (const auto *linear = dynamic_cast<const LinearGradientPaintAgent *>(fill.get()))
        return linearWith(*linear, transform);
    if (const auto *radial = dynamic_cast<const RadialGradientPaintAgent *>(fill.get()))
        return radialWith(*radial, transform);
    if (const auto *pattern = dynamic_cast<const XPatternPaintAgent *>(fill.get()))
        return patternWith(*pattern, transform);
    return nullptr;
}

void PaintTransformEditor::setPressed()
{
    // A copy, not the reference getElement returns: it keeps the element alive should the editor
    // be cleared during the edit.
    const XComponentPtr shape = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    // An edit nobody records could not be undone.
    if (!shape || !notifier)
        return;
    // The typed list replaces the fill's transform and does not add to it: pressing twice with
    // rotate(30) leaves 30 degrees, not 60. Text that does not parse counts as the identity and
    // still goes through as an edit.
    const QTransform transform = ResetPanel::parsedOrIdentity(*m_field);
    const PaintAgentPtr oldPaint = shape->getFillPaint();
    if (!oldPaint)
        return;
    runEdit([&] {
        const PaintAgentPtr newPaint = withTransform(oldPaint, transform);
        if (!newPaint)
            return;
        // Read before the paint is exchanged and used for both sides of the record, which
        // therefore describes a change of paint with the opacity kept.
        const float opacity = shape->getFillOpacity();
        shape->setFillPaint(newPaint);
        const auto record = std::make_shared<UndoAtomFillPaint>(shape, oldPaint, opacity, newPaint, opacity,
                                                                notifier->getUndoAtomReceptor());
        record->setPresentationName(QStringLiteral("transform fill"));
        shape->invalidateRendering();
        // The report comes last, when the new paint is set and the old rendering dropped, so the
        // bounds are asked of the changed element.
        notifier->objectEdited(shape, QRectF(shape->getRepaintBounds()), record);
    });
}
