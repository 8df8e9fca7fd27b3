/*
 * Turns a transfer function into one XML element and back. Both directions branch on the
 * function's type, and the word in "type" decides which other attributes count. Writing opens the
 * element, adds its attributes and closes it again. Reading only looks at the attributes of the
 * current start tag, so moving the parser past the element is left to the caller. Missing numbers
 * fall back to defaults, but a table without values gives no function.
 */
#include "format/filters/TransferFunctionParser.h"

#include "filter/FilterNumberText.h"
#include "format/filters/PrimitiveAttributes.h"
#include "format/XmlSerializer.h"
#include "util/NumberParser.h"

namespace {

// These words must match the ones read compares with, letter for letter, or a written function
// does not come back. Identity leaves the switch and takes the return at the end.
QString typeName(TransferFunction::Type type)
{
    switch (type) {
    case TransferFunction::Type::Table:
        return QStringLiteral("table");
    case TransferFunction::Type::Discrete:
        return QStringLiteral("discrete");
    case TransferFunction::Type::Linear:
        return QStringLiteral("linear");
    case TransferFunction::Type::Gamma:
        return QStringLiteral("gamma");
    case TransferFunction::Type::Identity:
        break;
    }
    return QStringLiteral("identity");
}

// The float of name; fallback when it is missing, empty or (with a
// warning) no number.
float floatOr(const PrimitiveAttributes &attributes, const QString &name, float fallback)
{
    // Blank text is caught before toFloat, so it takes the fallback silently, while a text such as
    // "abc" goes on to toFloat and is warned about.
    if (NumberParser::trim(attributes.value(name)).isEmpty())
        return fallback;
    return attributes.toFloat(name).value_or(fallback);
}

} // namespace

void TransferFunctionParser::write(const QString &elementName, const TransferFunction &function, XmlSerializer &out)
{
    out.startTag(elementName);
    out.attribute(QStringLiteral("type"), typeName(function.type()));
    switch (function.type()) {
    case TransferFunction::Type::Linear:
        out.numberAttribute(QStringLiteral("slope"), function.slope());
        out.numberAttribute(QStringLiteral("intercept"), function.intercept());
        break;
    case TransferFunction::Type::Gamma:
        out.numberAttribute(QStringLiteral("amplitude"), function.amplitude());
        out.numberAttribute(QStringLiteral("exponent"), function.exponent());
        out.numberAttribute(QStringLiteral("offset"), function.offset());
        break;
    case TransferFunction::Type::Table:
    case TransferFunction::Type::Discrete: {
        QList<float> values = function.tableValues();
        // read refuses an empty list, so two values are written in its place to keep the element
        // readable.
        if (values.isEmpty())
            values = {0.0f, 1.0f};
        out.attribute(QStringLiteral("tableValues"), FilterNumberText::floatList(values));
        break;
    }
    case TransferFunction::Type::Identity:
        break;
    }
    out.endTag();
}

std::optional<TransferFunction> TransferFunctionParser::read(ReadContext &context, const XmlPullParser &parser)
{
    const PrimitiveAttributes attributes(context, parser);
    const QString type = attributes.value(QStringLiteral("type"));
    if (type == u"identity")
        return TransferFunction::identity();
    // With only intercept="0.5" given, the slope falls back to 1 and the result is linear(1, 0.5).
    if (type == u"linear") {
        return TransferFunction::linear(floatOr(attributes, QStringLiteral("slope"), 1.0f),
                                        floatOr(attributes, QStringLiteral("intercept"), 0.0f));
    }
    if (type == u"gamma") {
        return TransferFunction::gamma(floatOr(attributes, QStringLiteral("amplitude"), 1.0f),
                                       floatOr(attributes, QStringLiteral("exponent"), 1.0f),
                                       floatOr(attributes, QStringLiteral("offset"), 0.0f));
    }
    if (type == u"table" || type == u"discrete") {
        // A missing, an unreadable and an empty list all end as an empty one here, and so as
        // nullopt.
        const QList<float> values = attributes.toFloatList(QStringLiteral("tableValues")).value_or(QList<float>());
        if (values.isEmpty())
            return std::nullopt;
        return type == u"table" ? TransferFunction::table(values) : TransferFunction::discrete(values);
    }
    return std::nullopt;
}
