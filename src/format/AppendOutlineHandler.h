#pragma once

#include "format/SubOutline.h"
#include "format/TagHandler.h"

#include <QList>
#include <QString>

#include <optional>

class ReadContext;
class XmlPullParser;

// The handler of one kind of "append" child of a path or shape element:
// reads the child's attributes directly (plain numbers without units; a
// missing or empty one counts 0), skips its content and answers one
// SubOutline record, with the operator code of its "operator" attribute.
// A child whose number does not read is left out with a warning; an
// ellipse, circle or arc with a negative radius gives no record.
class AppendOutlineHandler : public TagHandler
{
public:
    enum class Kind { Path, Rect, Ellipse, Circle, Arc, Line, Polyline, Polygon };

    explicit AppendOutlineHandler(Kind kind) : m_kind(kind) {}

    // All eight kinds, and the element name of each ("appendPath" ...).
    static const QList<Kind> &kinds();
    static QString elementName(Kind kind);

    ReadValue handle(ReadContext &context, XmlPullParser &parser) const override;

private:
    // The record of the child at whose start tag the parser stands; throws
    // FormatException for a number that does not read.
    std::optional<SubOutline> readRecord(ReadContext &context, const XmlPullParser &parser) const;

    Kind m_kind;
};
