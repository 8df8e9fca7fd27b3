/*
 * Maps keywords to shared boxes and turns attribute maps into the position and look of runs. The
 * table is filled on first use, and lookup then lets the box it finds select the one that parses.
 * createRun applies the attributes first and the context second, since the context adds to the
 * offsets and scales the font that the attributes may have set. The attribute map is shared by the
 * runs of a group and loses its position keys as they are applied.
 */
#include "notation/NotationBoxRegistry.h"

#include "notation/AccentBox.h"
#include "notation/AlignBox.h"
#include "notation/BigOperatorBox.h"
#include "notation/BoxedBox.h"
#include "notation/CircledBox.h"
#include "notation/ExtArrowBox.h"
#include "notation/FenceBox.h"
#include "notation/FractionBox.h"
#include "notation/LeftFenceBox.h"
#include "notation/ListBox.h"
#include "notation/MatrixBox.h"
#include "notation/NotationBox.h"
#include "notation/OverArrowBox.h"
#include "notation/ParenMatrixBox.h"
#include "notation/RadicalBox.h"
#include "notation/RightFenceBox.h"
#include "notation/SpanBox.h"
#include "notation/SubscriptBox.h"
#include "notation/SuperscriptBox.h"
#include "notation/TableStyleBox.h"

#include <cmath>

namespace {

// Rejects NaN and infinity as well as zero and negative sizes, so neither an attribute nor a scale
// can put such a size into a font.
bool usableSize(float size)
{
    return std::isfinite(size) && size > 0.0f;
}

// One box may stand under several keywords, as with "frac" and "sfrac". parse is not told the
// keyword, so a box that must tell them apart does so in select.
NotationBoxRegistry programTable()
{
    NotationBoxRegistry registry;
    // The plain group parse looks this keyword up for the content of unknown groups, so it has to
    // stay in the table.
    registry.registerBox(SpanBox::getInstance(), QStringLiteral("tspan"));
    registry.registerBox(SpanBox::getInstance(), QStringLiteral("label"));
    // The big operators.
    for (const QString &keyword : BigOperatorBox::keywords())
        registry.registerBox(BigOperatorBox::getInstance(), keyword);
    // Scripts and fractions.
    registry.registerBox(SuperscriptBox::getInstance(), QStringLiteral("sup"));
    registry.registerBox(SubscriptBox::getInstance(), QStringLiteral("sub"));
    registry.registerBox(FractionBox::getInstance(), QStringLiteral("frac"));
    registry.registerBox(FractionBox::getInstance(), QStringLiteral("sfrac"));
    // Arrows, accents and frames.
    for (const QString &keyword : ExtArrowBox::keywords())
        registry.registerBox(ExtArrowBox::getInstance(), keyword);
    for (const QString &keyword : OverArrowBox::keywords())
        registry.registerBox(OverArrowBox::getInstance(), keyword);
    for (const QString &keyword : AccentBox::keywords())
        registry.registerBox(AccentBox::getInstance(), keyword);
    registry.registerBox(BoxedBox::getInstance(), QStringLiteral("boxed"));
    registry.registerBox(CircledBox::getInstance(), QStringLiteral("circled"));
    // Matrices and tables.
    registry.registerBox(MatrixBox::getInstance(), QStringLiteral("matrix"));
    for (const QString &keyword : TableStyleBox::keywords())
        registry.registerBox(TableStyleBox::getInstance(), keyword);
    // Lists and their items.
    registry.registerBox(ListBox::getInstance(), QStringLiteral("list"));
    registry.registerBox(ListBox::getInstance(), QStringLiteral("item"));
    // Fences, the radical and alignment.
    for (const QString &keyword : FenceBox::keywords())
        registry.registerBox(FenceBox::getInstance(), keyword);
    for (const QString &keyword : LeftFenceBox::keywords())
        registry.registerBox(LeftFenceBox::getInstance(), keyword);
    for (const QString &keyword : RightFenceBox::keywords())
        registry.registerBox(RightFenceBox::getInstance(), keyword);
    registry.registerBox(ParenMatrixBox::getInstance(), QStringLiteral("pmatrix"));
    registry.registerBox(RadicalBox::getInstance(), QStringLiteral("sqrt"));
    for (const QString &keyword : AlignBox::keywords())
        registry.registerBox(AlignBox::getInstance(), keyword);
    return registry;
}

} // namespace

const NotationBoxRegistry &NotationBoxRegistry::getInstance()
{
    // A local static is initialised once even when several threads arrive together, and it is
    // const from then on, so lookups need no lock.
    static const NotationBoxRegistry registry = programTable();
    return registry;
}

// Only the address is kept, so the box must outlive the table. Registering a keyword again
// replaces its box.
void NotationBoxRegistry::registerBox(const NotationBox &box, const QString &keyword)
{
    m_boxes.insert(keyword, &box);
}

const NotationBox *NotationBoxRegistry::lookup(const QString &keyword) const
{
    // A missing keyword gives a null pointer here, which is passed on without asking for a
    // selection.
    const NotationBox *box = m_boxes.value(keyword);
    return box ? &box->select(keyword) : nullptr;
}

TextRunPtr NotationBoxRegistry::createRun(const std::optional<QTransform> &context, const TextFont &font,
                                          std::optional<MarkupAttributeMap> &attributes, const QString &text)
{
    auto run = std::make_shared<TextRun>(text);
    // This order matters: with "dx" 3 and a context translation of 5 the run ends at an offset of
    // 8. The other way round, setDx would come after the translation was added.
    applyAttributes(true, font, *run, attributes);
    applyContext(context, font, *run);
    return run;
}

void NotationBoxRegistry::applyContext(const std::optional<QTransform> &context, const TextFont &font, TextRun &run)
{
    if (!context)
        return;
    // The translation is added to what is there, so applying the same context twice moves the run
    // twice.
    run.setXOffset(run.getXOffset() + context->dx());
    run.setYOffset(run.getYOffset() + context->dy());
    // Only the x scale is read; a different y scale has no effect on the font.
    const qreal scale = context->m11();
    if (scale != 1.0) {
        // A run without a font of its own gets one here, made from the given font: size 12 at a
        // scale of 0.5 gives 6. At a scale of exactly 1 it stays without and takes the layout's
        // fallback font.
        const TextFont base = run.getFont().value_or(font);
        const float size = float(qreal(base.size()) * scale);
        // A scale that leads to no usable size, such as 0, keeps the font as it was, though the
        // offsets have already moved.
        if (usableSize(size))
            run.setFont(base.withSize(size));
    }
}

void NotationBoxRegistry::applyAttributes(bool withFont, const TextFont &font, TextRun &run,
                                          std::optional<MarkupAttributeMap> &attributes)
{
    if (!attributes)
        return;
    // A reference and not a copy, so that the removals below reach the caller's map and the
    // group's next run.
    MarkupAttributeMap &map = *attributes;
    // A value that gives no number is neither applied nor removed. With "x" 10, the first run is
    // put at 10 and the key goes, so the second run simply follows the first.
    if (const std::optional<float> x = map.getFloat(QStringLiteral("x"))) {
        run.setX(true, *x);
        map.remove(QStringLiteral("x"));
    }
    if (const std::optional<float> y = map.getFloat(QStringLiteral("y"))) {
        run.setY(true, *y);
        map.remove(QStringLiteral("y"));
    }
    if (const std::optional<float> dx = map.getFloat(QStringLiteral("dx"))) {
        run.setDx(*dx);
        map.remove(QStringLiteral("dx"));
    }
    if (const std::optional<float> dy = map.getFloat(QStringLiteral("dy"))) {
        run.setDy(*dy);
        map.remove(QStringLiteral("dy"));
    }
    // Asks for the key and not for a colour: a key that is there without a colour clears the
    // background, while a missing key leaves it alone. "fg" and "stroke" work the same way.
    if (map.contains(QStringLiteral("bg")))
        run.setBackground(map.getColor(QStringLiteral("bg")));
    if (map.contains(QStringLiteral("fg"))) {
        const std::optional<QColor> fill = map.getColor(QStringLiteral("fg"));
        run.setFill(fill ? std::optional<QBrush>(QBrush(*fill)) : std::nullopt);
    }
    if (map.contains(QStringLiteral("stroke")))
        run.setStroke(map.getColor(QStringLiteral("stroke")));
    // Stands after "fg", because a link turns blue only when no colour was given, and before "ul",
    // so that an explicit underline setting has the last word over the one the link brings.
    if (const std::optional<QString> href = map.getString(QStringLiteral("href")))
        run.setHref(*href);
    if (const std::optional<bool> underline = map.getBool(QStringLiteral("ul")))
        run.setUnderline(*underline);
    if (const std::optional<bool> overline = map.getBool(QStringLiteral("ol")))
        run.setOverline(*overline);
    if (const std::optional<bool> lineThrough = map.getBool(QStringLiteral("cl")))
        run.setLineThrough(*lineThrough);
    if (withFont) {
        // Without font attributes the run's font is left untouched, so the run can still fall back
        // to another one later.
        if (std::optional<TextFont> own = fontFromAttributes(font, attributes))
            run.setFont(own);
    }
}

// Each property the attributes leave out comes from the given font: "bold" true over a regular
// font of size 12 gives the same family and slant, bold, at 12.
std::optional<TextFont> NotationBoxRegistry::fontFromAttributes(const TextFont &font,
                                                                const std::optional<MarkupAttributeMap> &attributes)
{
    if (!attributes)
        return std::nullopt;
    const std::optional<float> size = attributes->getFloat(QStringLiteral("size"));
    // An unusable size counts as not given. With "size" -3 alone there is no font at all; with
    // "size" -3 and "bold" the result is bold in the given font's size.
    const bool sizeTaken = size && usableSize(*size);
    const std::optional<QString> family = attributes->getString(QStringLiteral("font"));
    const std::optional<bool> bold = attributes->getBool(QStringLiteral("bold"));
    const std::optional<bool> italic = attributes->getBool(QStringLiteral("italic"));
    if (!sizeTaken && !family && !bold && !italic)
        return std::nullopt;
    return TextFont(family.value_or(font.family()), bold.value_or(font.isBold()), italic.value_or(font.isItalic()),
                    sizeTaken ? *size : font.size());
}
