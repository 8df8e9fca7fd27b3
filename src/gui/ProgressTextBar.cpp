/*
 * Stores the bar's text and asks for a repaint only when the text differs.
 */
#include "gui/ProgressTextBar.h"

ProgressTextBar::ProgressTextBar(QWidget *parent) : QProgressBar(parent) {}

void ProgressTextBar::setBarText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QString ProgressTextBar::text() const
{
    return m_text;
}
