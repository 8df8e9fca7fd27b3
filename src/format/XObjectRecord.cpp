/*
 * Gathers the shared tags of one object block and puts them on the element made for it. The caller
 * passes each tag to readTag, which reads the value from the tokenizer into a member and answers
 * whether it knew the tag. Once the block is read, makeElement creates the element from the stored
 * paints and line style, places the transform and outline, and leaves the rest to applyTo.
 */
#include "format/XObjectRecord.h"

#include "format/DefinitionGenerator.h"
#include "format/ReferenceParser.h"
#include "xcomponent/XGenerator.h"
#include "format/XReadContext.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"
#include "xcomponent/XComponent.h"

namespace {

// "<fill_use" and "<fill?use" alike.
bool isUseTag(const QString &tag, QLatin1String stem)
{
    // For "<fill_use" the stem has 5 characters and the tag 9, with the separator at 5 and "use"
    // from 6. The length test comes first so that the later index and slice stay inside the tag.
    const qsizetype length = stem.size();
    return tag.size() == length + 4 && tag.startsWith(stem)
           && (tag.at(length) == QLatin1Char('_') || tag.at(length) == QLatin1Char('?'))
           && QStringView(tag).sliced(length + 1) == QLatin1String("use");
}

int toComponent(double value)
{
    // QColor turns invalid when a component is outside 0 to 255, and applyTo drops an invalid
    // background, so 300 becomes 255 and -4 becomes 0.
    return MathUtil::toInt(qBound(0.0, value, 255.0));
}

} // namespace

template <typename T>
std::shared_ptr<T> XObjectRecord::lookup(XReadContext &context, const QString &name) const
{
    std::shared_ptr<T> found = context.lookup<T>(name);
    // The callers test for null before storing, so an unknown name does not clear a paint, stroke
    // or filter found earlier.
    if (!found)
        context.warn(ReferenceParser::notRenderedWarning(name));
    return found;
}

bool XObjectRecord::readTag(const QString &tag, XReadContext &context, XTokenizer &tokenizer)
{
    const QString &values = XTokenizer::valueDelimiters();
    if (tag == QLatin1String("<id")) {
        // Input that ends right after the tag keeps the id as it was.
        const QString id = tokenizer.next(values);
        if (id != XTokenizer::endToken())
            m_id = id;
    } else if (tag == QLatin1String("<layer")) {
        const QString token = tokenizer.next(values);
        const std::optional<qint32> layer = NumberParser::parseInt(token);
        if (!layer)
            throw FormatException(QStringLiteral("Not a layer number: \"%1\"").arg(token));
        m_depth = *layer;
    } else if (tag == QLatin1String("<transform")) {
        double m[6];
        for (double &value : m)
            value = tokenizer.readNumber(QStringLiteral("<transform"));
        tokenizer.skipIf(QStringLiteral("</transform"));
        // The numbers are m11, m12, m21, m22, dx and dy, so 1 0 0 1 10 20 moves the element by 10
        // and 20.
        m_transform = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    } else if (tag == QLatin1String("<object-background")) {
        // Separate statements fix the reading order, which C++ does not promise for calls made
        // inside an argument list.
        const double red = tokenizer.readNumber(QStringLiteral("<object-background"));
        const double green = tokenizer.readNumber(QStringLiteral("<object-background"));
        const double blue = tokenizer.readNumber(QStringLiteral("<object-background"));
        const double alpha = tokenizer.readOptionalNumber().value_or(255.0);
        tokenizer.skipIf(QStringLiteral("</object-background"));
        m_background = QColor(toComponent(red), toComponent(green), toComponent(blue), toComponent(alpha));
    } else if (tag == QLatin1String("<object-opacity")) {
        m_opacity = float(qBound(0.0, tokenizer.readNumber(QStringLiteral("<object-opacity")), 1.0));
    } else if (tag == QLatin1String("<path")) {
        m_outline = tokenizer.readPath();
    } else if (isUseTag(tag, QLatin1String("<fill"))) {
        if (PaintAgentPtr paint = lookup<PaintAgent>(context, tokenizer.next(values)))
            m_fillPaint = paint;
    } else if (isUseTag(tag, QLatin1String("<brush"))) {
        if (PaintAgentPtr paint = lookup<PaintAgent>(context, tokenizer.next(values)))
            m_strokePaint = paint;
    } else if (isUseTag(tag, QLatin1String("<stroke"))) {
        if (GenericStrokePtr stroke = lookup<GenericStroke>(context, tokenizer.next(values)))
            m_lineStyle = stroke;
    } else if (isUseTag(tag, QLatin1String("<marker"))) {
        // Markers add up instead of replacing each other: two known names give two arrow styles,
        // in reading order.
        if (std::shared_ptr<ArrowStyle> style = lookup<ArrowStyle>(context, tokenizer.next(values)))
            m_arrowStyles.append(style->copy());
    } else if (isUseTag(tag, QLatin1String("<filters"))) {
        if (FilterDefinitionPtr filter = lookup<FilterDefinition>(context, tokenizer.next(values)))
            m_filter = filter;
    } else if (tag == QLatin1String("<bindPaint/")) {
        m_applyTransformAll = true;
    } else if (tag == QLatin1String("<locked/") || tag == QLatin1String("<freeze/")) {
        m_locked = true;
    } else if (tag == QLatin1String("<antiAliasing/")) {
        m_antiAliasing = true;
    } else if (tag == QLatin1String("<antiAliasingOff/")) {
        m_antiAliasing = false;
    } else if (tag == QLatin1String("<animation")) {
        // Animations are not kept; the tag stands alone.
    } else if (tag == QLatin1String("<xlink")) {
        m_link = tokenizer.readText(QStringLiteral("</xlink"));
    } else if (tag == QLatin1String("<desc")) {
        m_tooltip = tokenizer.readText(QStringLiteral("</desc"));
    } else if (tag == QLatin1String("<Define")) {
        DefinitionGenerator::read(context, tokenizer);
    } else {
        // No token has been taken at this point, so the caller can still read the tag's value.
        return false;
    }
    return true;
}

XComponentPtr XObjectRecord::makeElement(const XGenerator &generator, bool clipOutline) const
{
    XComponentPtr element = generator.createStyled(m_strokePaint, m_fillPaint, m_lineStyle);
    if (!element)
        return nullptr;
    // The transform goes first, so that the outline is mapped once.
    if (m_transform)
        element->setTransform(m_transform);
    if (m_outline) {
        if (clipOutline)
            element->setClip(m_outline);
        else
            element->setShape(*m_outline);
    }
    applyTo(*element);
    return element;
}

void XObjectRecord::applyTo(XComponent &element) const
{
    // Set even when no "<id" was read, and then empty.
    element.setId(m_id);
    if (m_depth)
        element.setDepth(*m_depth);
    // A default QColor is invalid, which here stands for no background read.
    if (m_background.isValid())
        element.setBackgroundFill(m_background);
    if (m_opacity) {
        element.setFillOpacity(*m_opacity);
        element.setStrokeOpacity(*m_opacity);
    }
    if (m_antiAliasing)
        element.setAntiAliasing(*m_antiAliasing);
    element.setApplyTransformAll(m_applyTransformAll);
    if (m_filter)
        element.setFilter(m_filter);
    if (!m_link.isEmpty())
        element.setLink(m_link, QString());
    if (!m_tooltip.isEmpty())
        element.setTooltip(m_tooltip);
    // After makeElement the transform is normally in place already, so this mainly serves a caller
    // that brings its own element.
    if (m_transform && element.getTransform() != *m_transform)
        element.setTransform(m_transform);
    if (!m_arrowStyles.isEmpty())
        element.setArrowStyles(m_arrowStyles);
    if (m_locked)
        element.setLocked(true);
}
