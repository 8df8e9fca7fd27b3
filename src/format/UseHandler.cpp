/*
 * Reads a reference element into a placeholder that is resolved later. The attribute parser leaves
 * the reference itself as text, from which createResult takes the id. It then creates the
 * placeholder, applies the common attributes to it, notes which of them were given, and queues it
 * in the context as delayed. Without an id nothing is queued and the result is empty.
 */
#include "format/UseHandler.h"

#include "format/DocumentBaseResolver.h"
#include "format/ReadContext.h"
#include "format/ReferenceText.h"
#include "format/UsePlaceholder.h"
#include "format/XmlPullParser.h"
#include "util/TransformUtil.h"

namespace {

const QString SRC = QStringLiteral("src");
const QString HREF = QStringLiteral("href");
const QString USE = QStringLiteral("use");

float lengthOf(const PropertyMap &properties, const QString &key)
{
    return properties.get<float>(key).value_or(0.0f);
}

// Tests which attributes are present, not their values. The flags keep the placeholder's defaults
// from overwriting what the copy already has: without "visible", the copy's own visibility stands.
int replayedFlags(const PropertyMap &properties)
{
    const auto has = [&properties](const char16_t *key) {
        return properties.contains(QString::fromUtf16(key));
    };
    int flags = 0;
    if (has(u"id"))
        flags |= UsePlaceholder::ID;
    if (has(u"depth"))
        flags |= UsePlaceholder::DEPTH;
    if (has(u"visible"))
        flags |= UsePlaceholder::VISIBLE;
    // "edit-control" alone sets two flags, LOCKED and LAZY_AREA, 0x8 and 0x10, together 0x18.
    if (has(u"locked") || has(u"edit-control"))
        flags |= UsePlaceholder::LOCKED;
    if (has(u"edit-control"))
        flags |= UsePlaceholder::LAZY_AREA;
    if (has(u"tooltip") || has(u"desc"))
        flags |= UsePlaceholder::TOOLTIP;
    if (has(u"link-to"))
        flags |= UsePlaceholder::LINK;
    if (has(u"background-fill"))
        flags |= UsePlaceholder::BACKGROUND_FILL;
    if (properties.contains(XObjectHandler::FILTER_ATTRIBUTE_KEY) || has(u"filter"))
        flags |= UsePlaceholder::FILTER;
    if (has(u"clip-path"))
        flags |= UsePlaceholder::CLIP;
    return flags;
}

} // namespace

const AttributeParser *UseHandler::getAttributeParser(const ReadContext &context,
                                                      const QString &name) const
{
    // No parser for these two, so the text stays as written for referencedId to read.
    if (name == SRC || name == HREF)
        return nullptr;
    return XObjectHandler::getAttributeParser(context, name);
}

ReadValue UseHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                   PropertyMap &properties) const
{
    const QString elementName = parser.getName();
    const QString id = referencedId(elementName, properties);
    if (id.isEmpty()) {
        // Elements of other documents are not read; a network reference is
        // reported as such.
        const QString href = properties.text(HREF);
        // Called for its report only; the resolved value is not used.
        if (elementName == USE && !href.isEmpty())
            DocumentBaseResolver::resolve(context, href);
        return ReadValue();
    }
    const std::shared_ptr<UsePlaceholder> placeholder = UsePlaceholder::create(id);
    // A page keeps its elements by layer: the placeholder stands on the
    // layer of an element read before (its own "depth" may change it).
    if (const XComponentPtr target = context.element(id))
        placeholder->setDepth(target->getDepth());
    properties.insert(ReadContext::CURRENT_OBJECT_KEY, XComponentPtr(placeholder));
    applyCommonAttributes(context, properties, placeholder);
    // Other reference elements have no offset read here. With both values 0 the transform stays as
    // the common attributes left it.
    if (elementName == USE) {
        const float x = lengthOf(properties, QStringLiteral("x"));
        const float y = lengthOf(properties, QStringLiteral("y"));
        if (x != 0.0f || y != 0.0f)
            placeholder->setTransform(TransformUtil::translation(x, y));
    }
    placeholder->setReplayed(replayedFlags(properties));
    context.addDelayed(XComponentPtr(placeholder));
    return XComponentPtr(placeholder);
}

// For "use", "#a" gives "a", while "other.svg#a" gives a null text, which createResult then passes
// to the base resolver. A lone "#" gives an empty id and counts as no reference. Blanks around the
// text are trimmed first.
QString UseHandler::referencedId(const QString &elementName, const PropertyMap &properties)
{
    if (elementName == USE) {
        const QString href = properties.text(HREF).trimmed();
        return href.startsWith(u'#') ? href.mid(1) : QString();
    }
    return ReferenceText::idOf(properties.text(SRC).trimmed());
}
