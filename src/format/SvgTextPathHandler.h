#pragma once

#include "format/ElementHandler.h"
#include "util/GeneralPath.h"

#include <optional>

// What a "textPath" inside SVG text gives: its content as plain text, the
// outline of the element its "xlink:href" names (when that was read
// before) and its "startOffset" as written.
struct SvgTextPath
{
    QString plain;
    std::optional<GeneralPath> outline;
    QString startOffset;
};

// A "textPath" inside SVG text; its spans are read as runs, of which only
// the plain text is kept. A reference to an element not read yet is
// reported and gives no outline.
class SvgTextPathHandler : public ElementHandler
{
public:
    static const SvgTextPathHandler &getInstance();

    QString getListKey(const QString &childName) const override;
    void readChildren(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
    const TagHandler *getChildHandler(const ReadContext &context, const QString &childName) const override;
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
