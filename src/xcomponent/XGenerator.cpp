/*
 * Keeps one process-wide table from type name to generator, filled with the built-in kinds the
 * first time anything touches it. Lookups, registrations and removals hold the table's lock just
 * for the table access itself, while elements are created after it is released. Generators are
 * handed out as shared pointers, so one that is replaced or removed meanwhile stays usable for
 * whoever still holds it.
 */
#include "xcomponent/XGenerator.h"

#include "xcomponent/XCompoundGenerator.h"
#include "xcomponent/XImageGenerator.h"
#include "xcomponent/XShapeGenerator.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XTextArtGenerator.h"
#include "xcomponent/XTextGenerator.h"

#include <QHash>

#include <mutex>

namespace {

// The table and its lock. Readers run on threads of their own, so every
// access goes through the lock.
struct Registry
{
    Registry()
    {
        // The program's element kinds enter their generators here, each
        // under the type name it reports.
        for (XGeneratorPtr generator : {XGeneratorPtr(std::make_shared<XShapeGenerator>()),
                                        XGeneratorPtr(std::make_shared<XCompoundGenerator>()),
                                        XGeneratorPtr(std::make_shared<XTextGenerator>()),
                                        XGeneratorPtr(std::make_shared<XTextArtGenerator>()),
                                        XGeneratorPtr(std::make_shared<XImageGenerator>())})
            generators.insert(generator->getTypeName(), generator);
    }

    std::mutex lock;
    QHash<QString, XGeneratorPtr> generators;
};

Registry &registry()
{
    // A local static is built on the first call, and the language makes that safe when several
    // threads arrive at once.
    static Registry table;
    return table;
}

} // namespace

XGenerator::~XGenerator() = default;

XComponentPtr XGenerator::createStyled(const PaintAgentPtr &strokePaint, const PaintAgentPtr &fillPaint,
                                       const GenericStrokePtr &lineStyle) const
{
    // The virtual create() decides the kind; a null result is passed on unstyled.
    XComponentPtr element = create();
    if (element)
        element->applyStyle(strokePaint, fillPaint, lineStyle);
    return element;
}

XGeneratorPtr XGenerator::getGenerator(const QString &typeName)
{
    Registry &table = registry();
    std::lock_guard<std::mutex> guard(table.lock);
    // value() answers a null pointer for an unknown name and, unlike operator[], adds no entry for
    // it.
    return table.generators.value(typeName);
}

XComponentPtr XGenerator::findGenerator(const QString &typeName)
{
    // The lock is already released when create() runs, so a generator may use the registry itself;
    // std::mutex cannot be locked twice by one thread.
    const XGeneratorPtr generator = getGenerator(typeName);
    return generator ? generator->create() : XComponentPtr();
}

XGeneratorPtr XGenerator::registerGenerator(XGeneratorPtr generator)
{
    if (!generator)
        return {};
    // Asked before locking, because this virtual call runs the generator's own code.
    const QString typeName = generator->getTypeName();
    Registry &table = registry();
    std::lock_guard<std::mutex> guard(table.lock);
    // Read before the insert, which overwrites the entry of the same name.
    XGeneratorPtr previous = table.generators.value(typeName);
    table.generators.insert(typeName, std::move(generator));
    return previous;
}

XGeneratorPtr XGenerator::removeGenerator(const QString &typeName)
{
    Registry &table = registry();
    std::lock_guard<std::mutex> guard(table.lock);
    return table.generators.take(typeName);
}
