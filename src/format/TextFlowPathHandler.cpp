/*
 * Builds a text path record from an element's parsed outline and its start offset. The two forms
 * of offset end up in one float, and children are not gathered into a list.
 */
#include "format/TextFlowPathHandler.h"

#include "format/DocumentReadException.h"
#include "util/GeneralPath.h"
#include "util/NumberParser.h"
#include "xcomponent/TextPathRecord.h"
#include "xcomponent/XText.h"

QString TextFlowPathHandler::getListKey(const QString &childName) const
{
    Q_UNUSED(childName);
    return QString();
}

std::optional<float> TextFlowPathHandler::startOffset(const QString &text)
{
    const qsizetype percent = text.indexOf(u'%');
    if (percent < 0)
        return NumberParser::parseFiniteFloat(text);
    // The part before the sign is divided by 100: "25%" gives 0.25, while a plain "25" stays 25.
    const std::optional<float> number = NumberParser::parseFiniteFloat(QStringView(text).left(percent));
    if (!number)
        return std::nullopt;
    return *number / 100.0f;
}

ReadValue TextFlowPathHandler::createResult(ReadContext &context, XmlPullParser &parser,
                                            PropertyMap &properties) const
{
    Q_UNUSED(context);
    Q_UNUSED(parser);
    const std::optional<float> offset = startOffset(properties.text(QStringLiteral("start-offset")));
    // Checked before the path, so a bad offset throws even when the element has no "d" and would
    // otherwise give nothing.
    if (!offset)
        throw DocumentReadException(QStringLiteral("The start offset of a text flow path is missing or not a number."));
    const std::optional<GeneralPath> path = properties.get<GeneralPath>(QStringLiteral("d"));
    if (!path)
        return ReadValue();
    return ReadValue::of(TextPathRecordPtr(std::make_shared<TextPathRecord>(*path, *offset)));
}
