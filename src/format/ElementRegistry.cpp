/*
 * Fills and serves the lookup tables that connect names in a document to the objects that read
 * them. The standard tables are built on first use and then handed out as const, so lookups need
 * no locking. Lookups return plain pointers, while the registry keeps ownership.
 */
#include "format/ElementRegistry.h"

#include "format/AttributeParser.h"
#include "format/CommonAttributeRegistration.h"
#include "format/FilterFormatRegistration.h"
#include "format/FrameworkRegistration.h"
#include "format/ImageFormatRegistration.h"
#include "format/PaintFormatRegistration.h"
#include "format/ShapeFormatRegistration.h"
#include "format/StrokeAttributeReader.h"
#include "format/StructureRegistration.h"
#include "format/TagHandler.h"
#include "format/TextFormatRegistration.h"

namespace {

// The one place the standard tables are filled: each area of the format
// adds its names through its registration function.
void buildStandardTables(ElementRegistry &registry)
{
    // The order counts only where two areas register the same name: the later entry then replaces
    // the earlier.
    FrameworkRegistration::registerEntries(registry);
    CommonAttributeRegistration::registerEntries(registry);
    FilterFormatRegistration::registerEntries(registry);
    PaintFormatRegistration::registerEntries(registry);
    ShapeFormatRegistration::registerEntries(registry);
    StructureRegistration::registerEntries(registry);
    ImageFormatRegistration::registerEntries(registry);
    TextFormatRegistration::registerEntries(registry);
}

} // namespace

const ElementRegistry &ElementRegistry::standard()
{
    // Initialising a local static runs once even when several threads arrive together. The
    // registry is never deleted, so its handlers remain usable during program exit.
    static const ElementRegistry *const instance = [] {
        auto *registry = new ElementRegistry;
        buildStandardTables(*registry);
        return registry;
    }();
    return *instance;
}

const TagHandler *ElementRegistry::getHandler(const QString &name) const
{
    // An unknown name gives an empty pointer. The temporary copy may go, since the table still
    // holds the handler.
    return m_handlers.value(name).get();
}

const TagHandler *ElementRegistry::getRootHandler(const QString &name) const
{
    // Roots have their own table, so one name can have different handlers as a root and as a
    // nested element.
    return m_rootHandlers.value(name).get();
}

const AttributeParser *ElementRegistry::getAttributeParser(const QString &name) const
{
    return m_parsers.value(name).get();
}

void ElementRegistry::registerHandler(const QString &name, std::shared_ptr<const TagHandler> handler)
{
    // A null handler is ignored and leaves an existing entry in place.
    if (handler)
        m_handlers.insert(name, std::move(handler));
}

void ElementRegistry::registerRootHandler(const QString &name,
                                          std::shared_ptr<const TagHandler> handler)
{
    if (handler)
        m_rootHandlers.insert(name, std::move(handler));
}

void ElementRegistry::registerAttributeParser(const QString &name,
                                              std::shared_ptr<const AttributeParser> parser)
{
    if (parser)
        m_parsers.insert(name, std::move(parser));
}

void ElementRegistry::registerStrokeAttributeReader(std::shared_ptr<const StrokeAttributeReader> reader)
{
    // Unlike the tables, this accepts null, which removes the reader.
    m_strokeAttributeReader = std::move(reader);
}
