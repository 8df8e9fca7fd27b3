/*
 * Turns the stroke attributes of an element into one line style, or into null. It checks that at
 * least one attribute is present, reads the numbers into variables that already hold the defaults,
 * and stops with a single warning if one does not read. After that the words and the dash list are
 * looked up and everything goes to LineStyleSyntax::createStroke, whose answer is returned as it
 * is.
 */
#include "format/ReaderSupport.h"

#include "format/LengthParser.h"
#include "format/LineStyleSyntax.h"
#include "format/PropertyMap.h"
#include "format/ReadContext.h"
#include "stroke/BasicStrokeParam.h"
#include "util/FormatException.h"
#include "util/NumberParser.h"

#include <QStringList>

namespace {

const QString WIDTH = QStringLiteral("stroke-width");
const QString OFFSET = QStringLiteral("stroke-dashoffset");
const QString MITER_LIMIT = QStringLiteral("stroke-miterlimit");
const QString DASH_ARRAY = QStringLiteral("stroke-dasharray");
const QString CAP = QStringLiteral("stroke-linecap");
const QString JOIN = QStringLiteral("stroke-linejoin");

} // namespace

GenericStrokePtr ReaderSupport::strokeFromAttributes(ReadContext &context, const PropertyMap &properties)
{
    const QStringList names = {WIDTH, OFFSET, MITER_LIMIT, DASH_ARRAY, CAP, JOIN};
    bool any = false;
    // One attribute is enough: a lone "stroke-linecap" still makes a line style, with the defaults
    // for the rest.
    for (const QString &name : names)
        any = any || properties.contains(name);
    if (!any)
        return nullptr;

    const QString what = QStringLiteral("the stroke attributes");
    float width = 1.0f;
    float offset = 0.0f;
    float miterLimit = 2.0f;
    QString unreadable;
    // An absent attribute leaves target at its default. The first name that fails is kept, so the
    // warning names one attribute even when several are bad.
    auto number = [&](const QString &name, float &target) {
        if (!properties.contains(name))
            return;
        if (const std::optional<float> value = NumberParser::parseFiniteFloat(properties.text(name)))
            target = *value;
        else if (unreadable.isEmpty())
            unreadable = name;
    };
    // Width is a length, measured on the horizontal axis, and its parser reports failure by
    // throwing, so it cannot go through the lambda. It is read first, so a bad width is the one
    // named.
    if (properties.contains(WIDTH)) {
        try {
            width = LengthParser::length(context, properties.text(WIDTH), LengthParser::Axis::Horizontal);
        } catch (const FormatException &) {
            unreadable = WIDTH;
        }
    }
    number(OFFSET, offset);
    number(MITER_LIMIT, miterLimit);
    if (!unreadable.isEmpty()) {
        // With "stroke-dashoffset" set to "abc" the text becomes: No line style from the stroke
        // attributes: "stroke-dashoffset" is not a number.
        context.warn(QStringLiteral("No line style from %1: \"%2\" is not a number.").arg(what, unreadable));
        return nullptr;
    }
    if (offset < 0.0f)
        offset = 0.0f;
    const int cap = LineStyleSyntax::capOf(properties.text(CAP)).value_or(GenericStroke::CAP_BUTT);
    const int join = LineStyleSyntax::joinOf(properties.text(JOIN)).value_or(GenericStroke::JOIN_MITER);
    const std::optional<QList<float>> dashes =
        properties.contains(DASH_ARRAY) ? LineStyleSyntax::dashArrayOf(properties.text(DASH_ARRAY))
                                        : std::nullopt;
    return LineStyleSyntax::createStroke(context, BasicStrokeParam(width, cap, join, miterLimit, dashes, offset),
                                         what);
}
