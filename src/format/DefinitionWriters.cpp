/*
 * Passes each family of definitions on to the function registered for it, together with the
 * written map and the output. The table holds no record of what has been written; that lives in
 * the map, so one const table can serve many outputs. The standard table is filled by the
 * registration functions on first use and only read from then on.
 */
#include "format/DefinitionWriters.h"

#include "format/FilterFormatRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/ShapeFormatRegistration.h"
#include "format/StructureRegistration.h"

namespace {

// The one place the standard writers are registered: each area of the
// format adds its writers through its registration function.
void buildStandardWriters(DefinitionWriters &writers)
{
    FilterFormatRegistration::registerWriters(writers);
    PaintFormatRegistration::registerWriters(writers);
    ShapeFormatRegistration::registerWriters(writers);
    // Runs last, so a writer it sets for a family replaces one set by the calls above.
    StructureRegistration::registerWriters(writers);
}

} // namespace

const DefinitionWriters &DefinitionWriters::standard()
{
    // Left undeleted on purpose of lifetime: references to the table stay valid until the process
    // ends.
    static const DefinitionWriters *const instance = [] {
        auto *writers = new DefinitionWriters;
        buildStandardWriters(*writers);
        return writers;
    }();
    return *instance;
}

void DefinitionWriters::writePaint(const PaintAgentPtr &paint, WrittenMap &written, XmlSerializer &out) const
{
    // Calling an empty std::function throws std::bad_function_call, so an unregistered family has
    // to be caught here.
    if (paint && m_paint)
        m_paint(paint, written, out);
}

void DefinitionWriters::writeLineStyle(const GenericStrokePtr &lineStyle, WrittenMap &written,
                                       XmlSerializer &out) const
{
    if (lineStyle && m_lineStyle)
        m_lineStyle(lineStyle, written, out);
}

void DefinitionWriters::writeMarkers(const XComponentPtr &element, WrittenMap &written, XmlSerializer &out) const
{
    if (element && m_marker)
        m_marker(element, written, out);
}

void DefinitionWriters::writeFilter(const FilterDefinitionPtr &filter, WrittenMap &written,
                                    XmlSerializer &out) const
{
    if (filter && m_filter)
        m_filter(filter, written, out);
}

// The caller chooses the clip id, and it is handed to the writer unchanged.
void DefinitionWriters::writeClipPath(const XComponentPtr &element, const QString &clipId, WrittenMap &written,
                                      XmlSerializer &out) const
{
    if (element && m_clipPath)
        m_clipPath(element, clipId, written, out);
}
