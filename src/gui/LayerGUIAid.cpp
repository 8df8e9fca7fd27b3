/*
 * Lays out a single small-font hint label in a bar of its own.
 */
#include "gui/LayerGUIAid.h"

#include "util/FontResolver.h"

#include <QHBoxLayout>
#include <QLabel>

const QString &LayerGUIAid::hintText()
{
    // Built once and kept for the whole run, because callers receive a reference to it.
    static const QString text = QStringLiteral("right click nodes below for options ");
    return text;
}

LayerGUIAid::LayerGUIAid(QWidget *parent)
    : QWidget(parent), m_hint(new QLabel(hintText(), this))
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    font.setPixelSize(10);
    m_hint->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    // The stretch takes all spare width and so pushes the label to the right edge.
    layout->addStretch(1);
    layout->addWidget(m_hint);
}
