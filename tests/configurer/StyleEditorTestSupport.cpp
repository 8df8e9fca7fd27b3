/*
 * Writes an element's style as text, so that tests can compare it before and after in one step,
 * and drives the style editor for the fixture through mouse clicks and the canvas editor's undo
 * and redo items. The fixture lends its own label as message line for as long as it lives;
 * loadOnPage adds an element before configuring it.
 */
#include "StyleEditorTestSupport.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/configurer/LineSizeCombo.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XComponent.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

QString paintText(const PaintAgentPtr &paint)
{
    if (!paint)
        return QStringLiteral("none");
    // Alpha is part of the name: opaque red gives #ffff0000.
    if (const auto *color = dynamic_cast<const ColorPaintAgent *>(paint.get()))
        return color->getColor().name(QColor::HexArgb);
    // Other paints give their kind alone, so two linear gradients with different colours read the
    // same.
    return paint->getKind();
}

QString strokeText(const GenericStrokePtr &stroke)
{
    if (!stroke)
        return QStringLiteral("none");
    QStringList dashes;
    for (float dash : stroke->getDashArray())
        dashes << QString::number(dash);
    // A stroke 3 wide and dashed 5, 3 might read w3 c0 j0 m10 d[5,3] p0.
    return QStringLiteral("w%1 c%2 j%3 m%4 d[%5] p%6")
        .arg(stroke->getLineWidth())
        .arg(stroke->getEndCap())
        .arg(stroke->getLineJoin())
        .arg(stroke->getMiterLimit())
        .arg(dashes.join(QLatin1Char(',')))
        .arg(stroke->getDashPhase());
}

QString styleOf(const XComponentPtr &element)
{
    // The link and tooltip go in with one arg call, so a percent sign and digits inside the link
    // are not taken for the tooltip's place. %10 is its own marker, as arg reads two digits.
    return QStringLiteral("fill %1@%2 brush %3@%4 %5 arrows %6 aa %7 bound %8 link '%9' tip '%10'")
        .arg(paintText(element->getFillPaint()))
        .arg(element->getFillOpacity())
        .arg(paintText(element->getStrokePaint()))
        .arg(element->getStrokeOpacity())
        .arg(strokeText(element->getLineStyle()))
        .arg(element->getArrowStyles().size())
        .arg(element->isAntiAliasing())
        .arg(element->isApplyTransformAll())
        .arg(element->getLink(), element->getTooltip());
}

StyleEditorTest::StyleEditorTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    ObjectConfigurerRegistry::showIdle(XShape::typeName());
}

StyleEditorTest::~StyleEditorTest()
{
    // The label is destroyed after this body, so the layer browser has to let go of it here.
    LayerBrowser::setMessageLabel(nullptr);
}

void StyleEditorTest::loadOnPage(const XComponentPtr &element)
{
    add(element);
    ObjectConfigurerRegistry::configure(element, tool.get());
    // The tool bar lays out the buttons it shows now.
    QCoreApplication::processEvents();
}

void StyleEditorTest::click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void StyleEditorTest::typeWidth(const QString &text)
{
    typeIntoCombo(editor()->lineSizeCombo(), text);
}

void StyleEditorTest::chooseWidth(const QString &text)
{
    chooseFromCombo(editor()->lineSizeCombo(), text);
}

QString StyleEditorTest::undoText() const
{
    return CanvasEditor::getInstance()->getUndoItem()->text();
}

void StyleEditorTest::undo()
{
    CanvasEditor::getInstance()->getUndoItem()->trigger();
}

void StyleEditorTest::redo()
{
    CanvasEditor::getInstance()->getRedoItem()->trigger();
}
