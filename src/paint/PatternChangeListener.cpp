/*
 * Turns a change report from any element into two raised marks shared with the pattern; as an
 * element itself it is empty, with no bounds, outline or painting.
 */
#include "paint/PatternChangeListener.h"

PatternChangeListener::PatternChangeListener(const MarksPtr &marks)
    : m_marks(marks)
{
}

void PatternChangeListener::elementChanged(const XComponentPtr &)
{
    if (m_marks) {
        m_marks->dirty.store(true);
        m_marks->tileStale.store(true);
    }
}

XComponentPtr PatternChangeListener::clone() const
{
    // The clone shares the same marks, so a change reported to either one is seen in both.
    return std::make_shared<PatternChangeListener>(m_marks);
}

QRectF PatternChangeListener::getBounds2D()
{
    return {};
}

GeneralPath PatternChangeListener::getShape() const
{
    return GeneralPath();
}

QString PatternChangeListener::getTypeName() const
{
    return QStringLiteral("PatternChangeListener");
}

void PatternChangeListener::paintContent(QPainter &, bool)
{
}

void PatternChangeListener::setShape(const GeneralPath &)
{
}

GeneralPathD PatternChangeListener::updateShape()
{
    return GeneralPathD();
}
