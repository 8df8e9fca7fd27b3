/*
 * Implements a solid colour paint whose equality and hash share one 32-bit value, so equal paints
 * hash alike. An invalid colour is handled apart in both, and yields an empty brush.
 */
#include "paint/ColorPaintAgent.h"

#include "util/MathUtil.h"
#include "util/TextHash.h"

#include <typeinfo>

namespace {
constexpr double kPi = 3.141592653589793;

// The colour as the signed 32-bit ARGB value its equality and hash are made of.
qint32 argb(const QColor &color)
{
    return static_cast<qint32>(color.rgba());
}
} // namespace

QString ColorPaintAgent::kind()
{
    return QStringLiteral("color");
}

ColorPaintAgent::ColorPaintAgent()
    : m_color(Qt::black)
{
}

ColorPaintAgent::ColorPaintAgent(const QColor &color)
    : m_color(color)
{
}

PaintAgentPtr ColorPaintAgent::clone() const
{
    // A paint already held by a shared pointer returns itself, so its clone is the same object.
    if (auto self = weak_from_this().lock())
        return std::const_pointer_cast<PaintAgent>(self);
    // Not shared yet (a stack object): a copy is as good as itself.
    return std::make_shared<ColorPaintAgent>(*this);
}

bool ColorPaintAgent::equals(const PaintAgent &other) const
{
    if (this == &other)
        return true;
    // Both sides must be exactly this class, which keeps the comparison symmetric if a subclass
    // appears.
    if (typeid(other) != typeid(ColorPaintAgent) || typeid(*this) != typeid(ColorPaintAgent))
        return false;
    const auto &that = static_cast<const ColorPaintAgent &>(other);
    // Two invalid colours are equal; an invalid one never equals a valid one.
    if (!m_color.isValid() || !that.m_color.isValid())
        return m_color.isValid() == that.m_color.isValid();
    return argb(m_color) == argb(that.m_color);
}

qint32 ColorPaintAgent::hashCode() const
{
    if (!m_color.isValid())
        return TextHash::hashCode(u"NULL COLOR PA_");
    // Opaque white is -1 as a signed value, so about -3.14159 goes to toInt.
    return MathUtil::toInt(static_cast<double>(argb(m_color)) * kPi);
}

QBrush ColorPaintAgent::getPaint() const
{
    if (!m_color.isValid())
        return QBrush();
    return QBrush(m_color);
}

QString ColorPaintAgent::getKind() const
{
    return kind();
}
