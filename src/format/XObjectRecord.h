#pragma once

#include "filter/FilterDefinition.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "util/GeneralPath.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTransform>

#include <optional>

class XGenerator;
class XReadContext;
class XTokenizer;

// What the tags shared by the objects of the older dialect say about one
// element, gathered while its block is read and then put on the element
// the generator makes: identity, layer, placement, outline (the clip of
// an image), paints and line style by name, arrow styles, flags, link,
// tooltip and filter.
class XObjectRecord
{
public:
    // Reads the value of one shared tag (the tag token already taken); false
    // for a tag this record does not know, which the caller handles or
    // passes over. Names of definitions the context lacks leave the
    // property and give the not-rendered warning.
    bool readTag(const QString &tag, XReadContext &context, XTokenizer &tokenizer);

    // A new element of the generator's kind with the paints and line style
    // read, every other property read put on it. The outline goes to the
    // element's shape, or to its clip when clipOutline is set.
    XComponentPtr makeElement(const XGenerator &generator, bool clipOutline) const;
    // The properties besides style and outline.
    void applyTo(XComponent &element) const;

    const std::optional<GeneralPath> &outline() const { return m_outline; }
    const std::optional<float> &opacity() const { return m_opacity; }

private:
    template <typename T>
    std::shared_ptr<T> lookup(XReadContext &context, const QString &name) const;

    QString m_id;
    std::optional<int> m_depth;
    std::optional<QTransform> m_transform;
    QColor m_background;
    std::optional<float> m_opacity;
    std::optional<GeneralPath> m_outline;
    PaintAgentPtr m_fillPaint;
    PaintAgentPtr m_strokePaint;
    GenericStrokePtr m_lineStyle;
    QList<ArrowStyle> m_arrowStyles;
    FilterDefinitionPtr m_filter;
    bool m_applyTransformAll = false;
    bool m_locked = false;
    std::optional<bool> m_antiAliasing;
    QString m_link;
    QString m_tooltip;
};
