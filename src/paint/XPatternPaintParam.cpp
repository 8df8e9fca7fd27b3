/*
 * Holds the values of an object pattern, each shorter constructor filling in defaults and
 * delegating until the five-argument one stores them.
 */
#include "paint/XPatternPaintParam.h"

#include "xcomponent/XComponent.h"

QString XPatternPaintParam::kind()
{
    return QStringLiteral("CustomPattern");
}

XPatternPaintParam::XPatternPaintParam(const XComponentPtr &content, const std::optional<QRectF> &anchorBounds,
                                       bool antiAliasing, const QTransform &transform, const QColor &background)
    : m_content(content), m_anchorBounds(anchorBounds), m_background(background), m_transform(transform)
{
    // The flag lives in the base class, so it cannot be set in the member initializer list.
    setAntiAliasing(antiAliasing);
}

XPatternPaintParam::XPatternPaintParam(const XComponentPtr &content, const std::optional<QRectF> &anchorBounds,
                                       bool antiAliasing)
    : XPatternPaintParam(content, anchorBounds, antiAliasing, QTransform(), QColor())
{
}

XPatternPaintParam::XPatternPaintParam(const XComponentPtr &content, bool antiAliasing)
    : XPatternPaintParam(content, std::nullopt, antiAliasing)
{
}

XPatternPaintParam::XPatternPaintParam()
    : XPatternPaintParam(nullptr, true)
{
}

QString XPatternPaintParam::getKind() const
{
    return kind();
}

std::unique_ptr<XPatternPaintParam> XPatternPaintParam::clone() const
{
    // The copy constructor shares the content element, so the copy is given its own afterwards;
    // null content stays null. A derived kind must override this, or its clone comes back as a
    // plain XPatternPaintParam.
    auto copy = std::make_unique<XPatternPaintParam>(*this);
    if (m_content)
        copy->m_content = m_content->clone();
    return copy;
}

XComponentPtr XPatternPaintParam::getContent() const
{
    return m_content;
}
