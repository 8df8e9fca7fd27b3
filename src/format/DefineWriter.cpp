/*
 * Finds the writer for an element's type name and always answers with one, since an unknown name
 * gets the default writer. The static lookup asks a shared table that is filled on first use and
 * only read afterwards, while a table built by hand answers through the same member function.
 */
#include "format/DefineWriter.h"

#include "format/ShapeWriter.h"
#include "format/StructureRegistration.h"
#include "format/UnknownKindWriter.h"
#include "format/XGlyphWriter.h"
#include "format/XImageWriter.h"
#include "format/XTextWriter.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

namespace {

// The one place the standard writers are registered: each area of the
// format adds the writers of its kinds.
void buildStandardWriters(DefineWriter &writers)
{
    // The shared instance of the shape writer; the table does not own it.
    writers.registerWriter(XShape::typeName(),
                           std::shared_ptr<const XObjectWriter>(std::shared_ptr<void>(),
                                                                &ShapeWriter::getInstance()));
    // An aliasing pointer with an empty owner: it points at the shared instance and deletes
    // nothing. It still tests as non-null, so registerWriter accepts it.
    writers.registerWriter(XImage::typeName(),
                           std::shared_ptr<const XObjectWriter>(std::shared_ptr<void>(),
                                                                &XImageWriter::getInstance()));
    writers.registerWriter(QStringLiteral("Text"),
                           std::shared_ptr<const XObjectWriter>(std::shared_ptr<void>(),
                                                                &XTextWriter::getInstance()));
    writers.registerWriter(QStringLiteral("TextArt"),
                           std::shared_ptr<const XObjectWriter>(std::shared_ptr<void>(),
                                                                &XGlyphWriter::getInstance()));
    StructureRegistration::registerElementWriters(writers);
}

} // namespace

const DefineWriter &DefineWriter::standard()
{
    // Never deleted, so references handed out stay valid while other statics are destroyed at
    // exit. The language runs the initialiser once even when threads meet here.
    static const DefineWriter *const instance = [] {
        auto *writers = new DefineWriter;
        buildStandardWriters(*writers);
        return writers;
    }();
    return *instance;
}

const XObjectWriter &DefineWriter::getWriterForType(const QString &typeName)
{
    return standard().writerFor(typeName);
}

const XObjectWriter &DefineWriter::defaultWriter()
{
    static const UnknownKindWriter writer;
    return writer;
}

const XObjectWriter &DefineWriter::writerFor(const QString &typeName) const
{
    const auto found = m_writers.constFind(typeName);
    if (found == m_writers.cend() || !*found)
        return defaultWriter();
    return **found;
}

void DefineWriter::registerWriter(const QString &typeName, std::shared_ptr<const XObjectWriter> writer)
{
    // A null writer is dropped, so an earlier entry for the name stays in place.
    if (writer)
        m_writers.insert(typeName, std::move(writer));
}
