#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QHash>
#include <QString>
#include <QTransform>

#include <optional>

class NotationBox;

// The keywords of notation markup and the boxes that parse their groups: a
// closed table built once, read-only afterwards and shared by every thread.
// A keyword that is not in it looks up as none: the markup then shows the
// name and lays the group out as a plain one.
//
// Also the rules by which a group's attributes make a run's position,
// colours, decorations and font.
class NotationBoxRegistry
{
public:
    // An empty table.
    NotationBoxRegistry() = default;

    // The program's table.
    static const NotationBoxRegistry &getInstance();

    void registerBox(const NotationBox &box, const QString &keyword);
    // The box for a group of the keyword (as the box selects for it), or
    // none.
    const NotationBox *lookup(const QString &keyword) const;

    // A run of the text with the attributes applied (its font among them);
    // a context adds its translation to the run's offsets and, when its x
    // scale is not 1, scales the run's font (its own or the given one).
    static TextRunPtr createRun(const std::optional<QTransform> &context, const TextFont &font,
                                std::optional<MarkupAttributeMap> &attributes, const QString &text);
    // What a context does to a run that the attributes were applied to: adds
    // its translation to the run's offsets and, when its x scale is not 1,
    // scales the run's font (its own, else the given one).
    static void applyContext(const std::optional<QTransform> &context, const TextFont &font, TextRun &run);
    // Applies, in this order: "x", "y" (the position, marked as given), "dx",
    // "dy" (each taken out of the map once applied, so that only a group's
    // first run takes them), "bg", "fg" (null: not filled), "stroke", "href"
    // (underlined unless "ul" was false before, blue unless "fg" came
    // before), "ul", "ol", "cl"; then, when withFont, the attributes' font.
    static void applyAttributes(bool withFont, const TextFont &font, TextRun &run,
                                std::optional<MarkupAttributeMap> &attributes);
    // The font with the attributes' "size", "font", "bold" and "italic";
    // none when they give none of them. A size that is not a number above 0
    // is not taken. The size stays exact (13.333... for "10pt").
    static std::optional<TextFont> fontFromAttributes(const TextFont &font,
                                                      const std::optional<MarkupAttributeMap> &attributes);

private:
    QHash<QString, const NotationBox *> m_boxes;
};
