/*
 * Finds the reader for an element kind by its type name in a table built on first use. A name
 * without an entry gets the base class itself, whose read skips the block and returns null, so
 * callers get a usable reader for any name.
 */
#include "format/objects/XGeneratorReader.h"

#include "format/objects/XCompoundGeneratorReader.h"
#include "format/objects/XImageGeneratorReader.h"
#include "format/objects/XShapeGeneratorReader.h"
#include "format/objects/XTextGeneratorReader.h"
#include "util/XTokenizer.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XTextArt.h"

#include <QHash>

namespace {

// The readers of the program's element kinds, under their type names. Made
// once, then only read, so threads share it without a lock.
struct Table
{
    Table()
    {
        // One text reader serves two names, which works because readers hold no state.
        const auto text = std::make_shared<XTextGeneratorReader>();
        readers.insert(XShape::typeName(), std::make_shared<XShapeGeneratorReader>());
        readers.insert(XCompound::typeName(), std::make_shared<XCompoundGeneratorReader>());
        readers.insert(QStringLiteral("Text"), text);
        readers.insert(XTextArt::typeName(), text);
        readers.insert(XImage::typeName(), std::make_shared<XImageGeneratorReader>());
    }

    QHash<QString, std::shared_ptr<const XGeneratorReader>> readers;
    const XGeneratorReader passOver;
};

const Table &table()
{
    // C++ initialises a local static once even when several threads arrive together; after that
    // the table is const.
    static const Table instance;
    return instance;
}

} // namespace

XGeneratorReader::~XGeneratorReader() = default;

XComponentPtr XGeneratorReader::read(const XGenerator &, XReadContext &, XTokenizer &tokenizer) const
{
    // The block must be consumed even though nothing is made of it, or the caller would go on
    // reading in the middle of it.
    tokenizer.skipTo(QStringLiteral("</Object"));
    return nullptr;
}

const XGeneratorReader &XGeneratorReader::getReader(const QString &typeName)
{
    const Table &t = table();
    const auto found = t.readers.constFind(typeName);
    // The reference points into the static table, so callers neither own nor delete the reader.
    return found != t.readers.cend() ? **found : t.passOver;
}
