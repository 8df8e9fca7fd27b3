/*
 * Keeps the paint and opacity for the derived tools, beginning with opaque black; the setters only
 * store values and repaint nothing.
 */
#include "action/AbstractPaintAction.h"

#include "paint/ColorPaintAgent.h"

QColor AbstractPaintAction::initialColor()
{
    return QColor(Qt::black);
}

AbstractPaintAction::AbstractPaintAction() : paint(std::make_shared<ColorPaintAgent>(initialColor())) {}

void AbstractPaintAction::setAlpha(float newAlpha)
{
    alpha = newAlpha;
}

void AbstractPaintAction::setPaintAgent(const PaintAgentPtr &newPaint)
{
    paint = newPaint;
}
