#include "gui/XTemplateLabel.h"

XTemplateLabel::XTemplateLabel(const QIcon &icon, const QString &markup, const QString &tooltip, QWidget *parent)
    : QToolButton(parent), m_template(markup)
{
    setIcon(icon);
    setIconSize(QSize(21, 21));
    setToolTip(tooltip);
    setFixedSize(25, 25);
}
