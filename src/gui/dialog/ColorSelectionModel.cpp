/*
 * Holds one colour; setSelectedColor drops the alpha before comparing, so a change of alpha alone
 * sends no signal.
 */
#include "gui/dialog/ColorSelectionModel.h"

ColorSelectionModel::ColorSelectionModel(QObject *parent)
    : QObject(parent)
    , m_color(Qt::black)
{
}

void ColorSelectionModel::setSelectedColor(const QColor &color)
{
    if (!color.isValid())
        return;
    const QColor opaque(color.red(), color.green(), color.blue());
    if (opaque == m_color)
        return;
    m_color = opaque;
    emit changed();
}
