/*
 * Writes one drawing element as an SVG group, with what it refers to written beforehand as
 * definitions. writeDefs is meant to run first: it writes paints, clip path and filter and records
 * the clip's id, which writeElement then looks up in the same written map. writeElement opens the
 * group, sets its attributes, and leaves the content to writeContent. An element already written
 * becomes a "use" reference. Links pass through an address check that decides whether the group is
 * wrapped in an "a".
 */
#include "export/SvgElementWriter.h"

#include "export/SvgAttributeWriter.h"
#include "export/SvgElementWriterRegistry.h"
#include "export/SvgNumberFormat.h"
#include "export/SvgPaintWriter.h"
#include "export/SvgStrokeWriter.h"
#include "format/DocumentNamespaces.h"
#include "format/TransformFormatter.h"
#include "format/WrittenMap.h"
#include "format/XmlSerializer.h"
#include "format/filters/FilterDefinitionXml.h"
#include "util/TransformUtil.h"
#include "xcomponent/XComponent.h"

namespace {

const QString FILL = QStringLiteral("fill");
const QString FILL_OPACITY = QStringLiteral("fill-opacity");
const QString STROKE = QStringLiteral("stroke");
const QString STROKE_OPACITY = QStringLiteral("stroke-opacity");
const QString NONE = QStringLiteral("none");

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

// The address as a browser reads it: tabs and line breaks inside it left
// out, blanks and control characters around it cut off.
QString cleanedAddress(const QString &address)
{
    QString text;
    text.reserve(address.size());
    for (const QChar c : address) {
        // Dropping these first means that a scheme split by a tab or line break is joined again
        // before schemeOf reads it.
        if (c != u'\t' && c != u'\n' && c != u'\r')
            text += c;
    }
    qsizetype from = 0;
    qsizetype to = text.size();
    // The bound stops a text of nothing but blanks from running past its end; it comes out empty.
    while (from < to && isBlankOrControl(text[from]))
        ++from;
    while (to > from && isBlankOrControl(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

bool isSchemeCharacter(QChar c, bool first)
{
    // Tested before the cast to char, which would otherwise fold a wider character onto an ASCII
    // one.
    if (c.unicode() >= 0x80)
        return false;
    const char ascii = char(c.unicode());
    if ((ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z'))
        return true;
    return !first && ((ascii >= '0' && ascii <= '9') || ascii == '+' || ascii == '-' || ascii == '.');
}

// The scheme of an absolute address, lower-cased; empty for a relative
// reference (no ":" before the first "/", "?" or "#", or none that ends a
// scheme).
QString schemeOf(const QString &address)
{
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c == u':')
            return i > 0 ? address.left(i).toLower() : QString();
        // "/", "?" and "#" are no scheme characters, so the search ends at them: "page/a:b" stops
        // at the slash and counts as relative.
        if (!isSchemeCharacter(c, i == 0))
            return QString();
    }
    return QString();
}

// The key under which written keeps the id of an element's clip path.
QString clipKey(const QString &elementId)
{
    return elementId + QStringLiteral("_clip");
}

} // namespace

SvgElementWriter::~SvgElementWriter() = default;

// Governs the fill in both writeDefs and writeElement, so that a definition is written just when
// the group can refer to it.
bool SvgElementWriter::hasFillAttributes() const
{
    return true;
}

// Governs only the line style's attributes; the stroke paint is written whatever this returns.
bool SvgElementWriter::hasStrokeAttributes() const
{
    return true;
}

void SvgElementWriter::writeDefs(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    const SvgElementOutput &elements = SvgElementWriterRegistry::instance();
    if (hasFillAttributes() && element->getFillPaint())
        SvgPaintWriter::writeDefinition(element->getFillPaint(), elements, written, out);
    if (element->getStrokePaint())
        SvgPaintWriter::writeDefinition(element->getStrokePaint(), elements, written, out);
    if (const std::optional<GeneralPath> &clip = element->getClip()) {
        const QString key = clipKey(written.reserveId(element));
        // A null text means that this clip has no definition yet; a second call for the same
        // element adds none.
        if (written.getText(key).isNull()) {
            // The id granted may differ from the key, so it is stored for writeElement to find.
            const QString clipId = written.takeId(key);
            written.putText(key, clipId);
            out.startTag(QStringLiteral("clipPath"));
            out.attribute(QStringLiteral("id"), clipId);
            out.startTag(QStringLiteral("path"));
            // The clip lies in the element's own coordinates, which are the
            // group's only when the transform stands on the group.
            const bool own = isTransformOnGroup(*element) || element->getTransform().isIdentity();
            if (clip->getWindingRule() == GeneralPath::WIND_EVEN_ODD)
                out.attribute(QStringLiteral("clip-rule"), QStringLiteral("evenodd"));
            out.attribute(QStringLiteral("d"),
                          own ? SvgAttributeWriter::toPathData(*clip)
                              : SvgAttributeWriter::toPathData(
                                    TransformUtil::createTransformedShape(element->getTransform(), *clip)));
            out.endTag();
            out.endTag();
        }
    }
    // The same filter object is asked for its reference id in writeElement, so definition and
    // reference meet in the written map.
    if (element->hasFilterEffect())
        FilterDefinitionXml::writeSvg(element->getFilter(), elements, written, out);
}

void SvgElementWriter::writeElement(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    // Comes before anything else is opened, so a repeated element gets neither its own link nor
    // its own group.
    if (written.isWritten(element)) {
        out.startTag(QStringLiteral("use"));
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), u'#' + written.writtenId(element));
        out.endTag();
        return;
    }
    const QString id = written.reserveId(element);
    // Empty for an element without a link and for one whose address is refused; both are written
    // without an "a".
    const QString link = safeLink(element->getLink());
    if (!link.isEmpty()) {
        const QString target = element->getLinkTarget();
        out.startTag(QStringLiteral("a"));
        out.attribute(QStringLiteral("target"), target.isEmpty() ? QStringLiteral("new") : target);
        out.attribute(DocumentNamespaces::XLINK, QStringLiteral("href"), link);
    }
    out.startTag(QStringLiteral("g"));
    out.attribute(DocumentNamespaces::ZDQ, QStringLiteral("element-type"), getElementType());
    out.attribute(QStringLiteral("id"), id);
    if (element->getClip()) {
        // Without a stored id the key itself is used, the name that writeDefs asks for first.
        const QString clipId = written.getText(clipKey(id));
        out.attribute(QStringLiteral("clip-path"),
                      QStringLiteral("url(#") + (clipId.isNull() ? clipKey(id) : clipId) + u')');
    }
    if (isTransformOnGroup(*element) && !element->getTransform().isIdentity())
        out.attribute(QStringLiteral("transform"), TransformFormatter::format(element->getTransform()));
    // A hidden element is not painted on its page either.
    if (!element->isVisible())
        out.attribute(QStringLiteral("display"), NONE);
    if (hasStrokeAttributes() && element->getLineStyle())
        SvgStrokeWriter::writeStroke(*element->getLineStyle(), out);
    // SVG fills with black when nothing is said, so a missing fill paint needs an attribute of its
    // own. For a linked element the fill stays present but fully transparent, since an area with
    // fill "none" does not receive clicks by default.
    if (hasFillAttributes()) {
        if (element->getFillPaint())
            SvgAttributeWriter::writePaint(false, element->getFillOpacity(), element->getFillPaint(), FILL_OPACITY,
                                           FILL, written, out);
        else if (!link.isEmpty())
            // Invisible, but the area stays clickable.
            out.attribute(FILL_OPACITY, QStringLiteral("0"));
        else
            out.attribute(FILL, NONE);
    }
    // Passes true, unlike the fill, so that an element without a stroke paint says "none" instead
    // of inheriting a stroke.
    SvgAttributeWriter::writePaint(true, element->getStrokeOpacity(), element->getStrokePaint(), STROKE_OPACITY,
                                   STROKE, written, out);
    if (element->hasFilterEffect())
        out.attribute(QStringLiteral("filter"),
                      QStringLiteral("url(#") + written.referenceId(element->getFilter()) + u')');
    // The last chance to add attributes to the group: the background and the content start child
    // tags.
    writeRenderingAttributes(element, written, out);
    // SVG paints in document order, so the background has to come before the content to lie
    // beneath it.
    if (element->hasBackgroundFill())
        writeBackground(element, out);
    writeContent(element, written, out);
    out.endTag();
    // Must repeat the test that opened the "a", or the tags no longer pair up.
    if (!link.isEmpty())
        out.endTag();
    // Done last, after the content; it pairs with the isWritten test at the top, which turns later
    // calls into references.
    written.assignId(element);
}

void SvgElementWriter::writeBackground(const XComponentPtr &element, XmlSerializer &out) const
{
    // With the transform on the group the local bounds are right, as the group moves them;
    // otherwise the bounds must already include it.
    const QRectF bounds = isTransformOnGroup(*element) ? element->getLocalBounds2D() : element->getBounds2D();
    out.startTag(QStringLiteral("rect"));
    // Keeps the rectangle from inheriting the group's stroke.
    out.attribute(STROKE, NONE);
    // Full opacity is passed, so only the colour's own alpha counts: alpha 128 gives about 0.502,
    // whatever the element's fill opacity.
    SvgAttributeWriter::writeColor(1.0, element->getBackgroundFill(), FILL_OPACITY, FILL, out);
    out.attribute(QStringLiteral("x"), SvgNumberFormat::format(bounds.x()));
    out.attribute(QStringLiteral("y"), SvgNumberFormat::format(bounds.y()));
    out.attribute(QStringLiteral("width"), SvgNumberFormat::format(bounds.width()));
    out.attribute(QStringLiteral("height"), SvgNumberFormat::format(bounds.height()));
    out.endTag();
}

// writeDefs, writeElement and writeBackground all ask this, and have to agree on it: otherwise
// clip or background would be transformed twice or not at all.
bool SvgElementWriter::isTransformOnGroup(const XComponent &element)
{
    return element.hasSeparateTransform() || element.isApplyTransformAll();
}

// Returns the cleaned text, so the address written is the very one that was checked. Cleaning it
// again in isSafeLink changes nothing.
QString SvgElementWriter::safeLink(const QString &address)
{
    const QString cleaned = cleanedAddress(address);
    return isSafeLink(cleaned) ? cleaned : QString();
}

bool SvgElementWriter::isSafeLink(const QString &address)
{
    const QString cleaned = cleanedAddress(address);
    if (cleaned.isEmpty())
        return false;
    const QString scheme = schemeOf(cleaned);
    // Relative references are accepted, and since schemeOf lowers the case, "MAILTO:" matches as
    // well; an address with another scheme is refused.
    return scheme.isEmpty() || scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}
