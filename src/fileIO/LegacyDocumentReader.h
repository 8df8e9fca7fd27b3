#pragma once

#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

#include <optional>

class WarningCollector;
class XReadContext;
class XTokenizer;

// Reads a document of the older dialect (".jqv", the main file of a ".jqva")
// into a presentation: the token stream over the whole text is walked tag
// by tag for the document's structure (pages, design themes, master
// dimension); the objects and definitions inside are read by the object
// generators from the same stream. Bounds of the read: nesting, element
// count and page sizes (1..100000; others are ignored with a warning).
// A read that cannot go on throws DocumentReadException with the reason.
class LegacyDocumentReader
{
public:
    LegacyDocumentReader() = delete;

    // A stream over text with the default delimiters, then parse().
    static PresentationModelPtr readText(const QString &text, WarningCollector *reporter = nullptr);
    // The presentation of the stream; null only without a stream.
    static PresentationModelPtr parse(XTokenizer *tokens, WarningCollector *reporter = nullptr);
    // The objects of one block up to endTag; none when it held none.
    static std::optional<XComponentList> readObjects(XReadContext &context, const QString &endTag,
                                                     XTokenizer &tokens);
    static void readThemes(XReadContext &context, XTokenizer &tokens);
    static SlideModelPtr readPageCanvas(XReadContext &context, XTokenizer &tokens);
    static void readThemeCanvas(XReadContext &context, XTokenizer &tokens);
    // The token cut before its first "</" when that comes after the first
    // character.
    static QString stripClosing(const QString &token);

    // Page and master dimensions outside 1..MAX_DIMENSION are ignored.
    static constexpr int MAX_DIMENSION = 100000;
};
