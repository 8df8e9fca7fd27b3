/*
 * Offers a fixed list of line widths in an editable combo box and passes a choice on as text
 * through widthChosen. parseWidth is a separate static step that turns such a text into pixels.
 */
#include "gui/configurer/LineSizeCombo.h"

#include "util/NumberParser.h"

#include <cmath>

LineSizeCombo::LineSizeCombo(QWidget *parent) : EditableChoiceCombo(items(), parent)
{
    connect(this, &EditableChoiceCombo::chosen, this, &LineSizeCombo::widthChosen);
}

const QStringList &LineSizeCombo::items()
{
    static const QStringList texts = {
        QStringLiteral("line width"), QStringLiteral("0.333 px (=1/4 pt)"), QStringLiteral("0.5 px"),
        QStringLiteral("0.667 px (=0.5 pt)"), QStringLiteral("1 px (default)"), QStringLiteral("1.333 px (=1 pt)"),
        QStringLiteral("2 px"), QStringLiteral("3 px"), QStringLiteral("4 px"), QStringLiteral("5 px"),
        QStringLiteral("6 px"), QStringLiteral("7 px"), QStringLiteral("8 px"), QStringLiteral("9 px"),
        QStringLiteral("10 px"), QStringLiteral("12 px"), QStringLiteral("18 px"), QStringLiteral("24 px"),
        QStringLiteral("36 px"), QStringLiteral("48 px"), QStringLiteral("72 px")};
    return texts;
}

std::optional<float> LineSizeCombo::parseWidth(const QString &text)
{
    qsizetype unit = text.indexOf(QStringLiteral("px"));
    const bool points = unit < 0;
    if (points)
        unit = text.indexOf(QStringLiteral("pt"));
    // The first item, "line width", has neither unit and yields no width here.
    if (unit < 0)
        return std::nullopt;
    // Only the text left of the unit is parsed: "0.667 px (=0.5 pt)" gives 0.667 and the bracketed
    // part is ignored.
    const std::optional<float> number = NumberParser::parseFiniteFloat(QStringView(text).left(unit));
    if (!number || *number < 0.0f)
        return std::nullopt;
    // For example, "3 pt" gives 3 * 4 / 3 = 4 pixels.
    const float width = points ? *number * 4.0f / 3.0f : *number;
    // A finite number of points can still overflow when multiplied by 4.
    if (!std::isfinite(width))
        return std::nullopt;
    return width;
}
