#pragma once

#include "paint/PaintParam.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <memory>
#include <optional>

// An object pattern ("CustomPattern"): a document element (usually a group)
// repeated as a tile. The tile rectangle (anchor bounds; none: the
// content's bounds) places the content's origin at its top left corner and
// cuts the tile out of the content; the background colour (invalid: none)
// fills each tile first, and the pattern transform maps the whole tiling.
//
// A copy shares the content element; clone() copies it deeply.
class XPatternPaintParam : public PaintParam
{
public:
    // The kind name, "CustomPattern".
    static QString kind();

    XPatternPaintParam(const XComponentPtr &content, const std::optional<QRectF> &anchorBounds, bool antiAliasing,
                       const QTransform &transform, const QColor &background);
    // Identity transform, no background.
    XPatternPaintParam(const XComponentPtr &content, const std::optional<QRectF> &anchorBounds, bool antiAliasing);
    // No bounds (the content's), identity transform, no background.
    XPatternPaintParam(const XComponentPtr &content, bool antiAliasing);
    // No content: a record to fill in.
    XPatternPaintParam();
    XPatternPaintParam(const XPatternPaintParam &) = default;
    XPatternPaintParam &operator=(const XPatternPaintParam &) = default;

    QString getKind() const override;

    // A copy whose content is a deep copy of this one's.
    virtual std::unique_ptr<XPatternPaintParam> clone() const;

    // The tile content; kinds that generate it bring it up to date here.
    virtual XComponentPtr getContent() const;
    void setContent(const XComponentPtr &content) { m_content = content; }
    // A copy of the anchor bounds; none means the content's bounds.
    std::optional<QRectF> getAnchorBounds() const { return m_anchorBounds; }
    void setAnchorBounds(const std::optional<QRectF> &anchorBounds) { m_anchorBounds = anchorBounds; }
    // Invalid: no background.
    QColor getBackground() const { return m_background; }
    void setBackground(const QColor &background) { m_background = background; }
    QTransform getTransform() const { return m_transform; }
    void setTransform(const QTransform &transform) { m_transform = transform; }
    using PaintParam::setAntiAliasing;

protected:
    // The content as it is held, for kinds that regenerate it.
    const XComponentPtr &contentField() const { return m_content; }

private:
    XComponentPtr m_content;
    std::optional<QRectF> m_anchorBounds;
    QColor m_background;
    QTransform m_transform;
};
