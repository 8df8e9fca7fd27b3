#pragma once

#include "notation/MarkupAttributeMap.h"
#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QString>
#include <QTransform>

#include <functional>
#include <optional>

class MarkupAttributeParser;
class NotationParseState;

// The handler of one kind of group of notation markup (a keyword): it reads
// the group's tokens and adds its runs to a run list, moving them by offsets
// where the construct needs it. Every box is one shared instance that keeps
// nothing between calls: what a parse needs travels in its
// NotationParseState.
//
// A context is an affine transform handed to nested groups and to new runs:
// its x scale scales their font and its translation adds to their offsets;
// none changes nothing.
class NotationBox
{
public:
    virtual ~NotationBox() = default;
    NotationBox(const NotationBox &) = delete;
    NotationBox &operator=(const NotationBox &) = delete;

    // The run that what follows the box's runs links to: here the last run
    // the parse left, which is then forgotten.
    virtual TextRun *takeLastRun(TextRun *prevRun, NotationParseState &state) const;
    // Reads the group whose KEYWORD token was just read, up to its closing
    // brace or the end, appends its runs to runs after prevRun and leaves its
    // last run in the state; gives the number of runs added. Here the plain
    // group: text, math letters and symbols become runs in the group's
    // attributes, nested groups are parsed by their boxes with the group's
    // attributes under their own (but for the position keys "x", "y", "dx"
    // and "dy", which only the group's first run takes), and a closing brace
    // after something other than text adds an empty run.
    virtual int parse(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                      std::optional<MarkupAttributeMap> attributes, TextRun *prevRun,
                      NotationParseState &state) const;
    // The context of nested groups and of the group's own runs; here the
    // parent's.
    virtual std::optional<QTransform> childContext(const TextFont &font,
                                                   const std::optional<QTransform> &parentContext) const;
    // The box that parses a group of the keyword, told at every lookup; here
    // this box, whatever the keyword.
    virtual const NotationBox &select(const QString &keyword) const;
    // Whether the first run of the group starts at its predecessor's own
    // right edge; not here.
    virtual bool firstRunAttached() const;
    // The parser of the group's attribute text; here the default one.
    virtual const MarkupAttributeParser &attributeParser() const;

    // A run of the text in the group's attributes, in the box's child
    // context.
    static TextRunPtr createRun(const std::optional<QTransform> &context, const TextFont &font,
                                std::optional<MarkupAttributeMap> &attributes, const QString &text,
                                const NotationBox &box);

protected:
    NotationBox() = default;

    // Told of every nested group of a plain group parse once its box has
    // parsed it: the group's keyword and the runs [start, end) it added.
    using NestedGroupWatcher = std::function<void(const QString &keyword, qsizetype start, qsizetype end)>;
    // Asked before a nested group of a plain group parse is parsed, with
    // its keyword, the attributes it wrote itself, the attributes it will be
    // parsed with (which may be changed) and whether the group has added
    // runs yet: a run list of its own to parse the nested group into, or
    // none for the group's runs. The runs of a group parsed into a list of
    // its own are not counted, and what follows does not link to them.
    using NestedGroupRouter = std::function<TextRunList *(const QString &keyword,
                                                          const std::optional<MarkupAttributeMap> &own,
                                                          std::optional<MarkupAttributeMap> &attributes,
                                                          bool hasContent)>;
    // The plain group parse of parse, telling the watcher of the nested
    // groups and asking the router where they go.
    int parseGroup(const std::optional<QTransform> &context, const TextFont &font, TextRunList &runs,
                   std::optional<MarkupAttributeMap> attributes, TextRun *prevRun, NotationParseState &state,
                   const NestedGroupWatcher &watcher, const NestedGroupRouter &router = {}) const;
    // Whether any of the runs [start, end) shows something: the empty runs
    // that close groups show nothing.
    static bool showsContent(const TextRunList &runs, qsizetype start, qsizetype end);
    // The attributes of a nested group: the group's own but for the
    // position keys, with the nested group's over them.
    static std::optional<MarkupAttributeMap> nestedAttributes(const std::optional<MarkupAttributeMap> &attributes,
                                                              std::optional<MarkupAttributeMap> inner);
};
