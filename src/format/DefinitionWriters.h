#pragma once

#include "filter/FilterDefinition.h"
#include "paint/PaintAgent.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

#include <functional>

class WrittenMap;
class XmlSerializer;

// The writers of the definitions that elements refer to by id, one per
// family: paints, line styles, the arrowhead markers of an element,
// filters, and the clip path of an element. A family without a writer
// writes nothing. Each writer skips what the written map holds already and
// records what it writes there (WrittenMap::assignId gives the id to write).
//
// The standard writers are a closed table built once, on first use, by one
// function that calls the writer registration of each area of the format;
// a test builds a table of its own and hands it to its WrittenMap.
class DefinitionWriters
{
public:
    using PaintWriter = std::function<void(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out)>;
    using LineStyleWriter =
        std::function<void(const GenericStrokePtr &lineStyle, WrittenMap &written, XmlSerializer &out)>;
    // Writes the markers of the element's arrowheads.
    using MarkerWriter = std::function<void(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out)>;
    using FilterWriter =
        std::function<void(const FilterDefinitionPtr &filter, WrittenMap &written, XmlSerializer &out)>;
    // Writes the "clipPath" of the element under clipId.
    using ClipPathWriter = std::function<void(const XComponentPtr &element, const QString &clipId,
                                              WrittenMap &written, XmlSerializer &out)>;

    DefinitionWriters() = default;
    DefinitionWriters(const DefinitionWriters &) = delete;
    DefinitionWriters &operator=(const DefinitionWriters &) = delete;

    static const DefinitionWriters &standard();

    // Building a table; a writer replaces the one before.
    void registerPaintWriter(PaintWriter writer) { m_paint = std::move(writer); }
    void registerLineStyleWriter(LineStyleWriter writer) { m_lineStyle = std::move(writer); }
    void registerMarkerWriter(MarkerWriter writer) { m_marker = std::move(writer); }
    void registerFilterWriter(FilterWriter writer) { m_filter = std::move(writer); }
    void registerClipPathWriter(ClipPathWriter writer) { m_clipPath = std::move(writer); }

    // Through the registered writer; nothing without one or for null.
    void writePaint(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out) const;
    void writeLineStyle(const GenericStrokePtr &lineStyle, WrittenMap &written, XmlSerializer &out) const;
    void writeMarkers(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const;
    void writeFilter(const FilterDefinitionPtr &filter, WrittenMap &written, XmlSerializer &out) const;
    void writeClipPath(const XComponentPtr &element, const QString &clipId, WrittenMap &written,
                       XmlSerializer &out) const;

private:
    PaintWriter m_paint;
    LineStyleWriter m_lineStyle;
    MarkerWriter m_marker;
    FilterWriter m_filter;
    ClipPathWriter m_clipPath;
};
