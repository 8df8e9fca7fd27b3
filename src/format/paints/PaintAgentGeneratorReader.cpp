/*
 * Maps a kind name to the reader that parses that kind's paint blocks, and holds the helpers the
 * readers share. A caller asks getReader for a reader and then calls its read. Once a block has
 * yielded a paint, the reader can pass it to define, which enters it in the definitions and hands
 * it back as the result.
 */
#include "format/paints/PaintAgentGeneratorReader.h"

#include "format/paints/ColorPaintAgentGeneratorReader.h"
#include "format/paints/GradientPaintAgentGeneratorReader.h"
#include "format/paints/ImagePaintAgentGeneratorReader.h"
#include "format/paints/XPatternPaintAgentGeneratorReader.h"
#include "paint/ColorPaintAgent.h"
#include "paint/ImagePaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintAgentGenerator.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgentGenerator.h"
#include "paint/XPatternPaintAgent.h"
#include "util/DefinitionTable.h"
#include "util/XTokenizer.h"

#include <QHash>

namespace {

// The readers of the built-in kinds, under their kind names. Made once, then
// only read, so threads share it without a lock.
struct Table
{
    Table()
    {
        readers.insert(ColorPaintAgent::kind(), std::make_shared<ColorPaintAgentGeneratorReader>());
        const auto linear = LinearGradientPaintAgentGenerator::instance();
        const auto radial = RadialGradientPaintAgentGenerator::instance();
        // The two gradient kinds share one reader class; the generator passed in is what tells the
        // two instances apart.
        readers.insert(LinearGradientPaintAgent::kind(), std::make_shared<GradientPaintAgentGeneratorReader>(linear));
        readers.insert(RadialGradientPaintAgent::kind(), std::make_shared<GradientPaintAgentGeneratorReader>(radial));
        readers.insert(ImagePaintAgent::kind(), std::make_shared<ImagePaintAgentGeneratorReader>());
        readers.insert(XPatternPaintAgent::kind(), std::make_shared<XPatternPaintAgentGeneratorReader>());
    }

    QHash<QString, PaintAgentGeneratorReaderPtr> readers;
};

const Table &table()
{
    static const Table instance;
    return instance;
}

} // namespace

PaintAgentGeneratorReaderPtr PaintAgentGeneratorReader::getReader(const QString &kind)
{
    // For a kind that is not in the table, value() answers a default-constructed pointer, which is
    // null, and adds no entry.
    return table().readers.value(kind);
}

QString PaintAgentGeneratorReader::nextToken(StringTokenizer &tokenizer, const QString &delimiters)
{
    return XTokenizer::nextTokenOrEnd(tokenizer, delimiters);
}

QString PaintAgentGeneratorReader::nextToken(StringTokenizer &tokenizer)
{
    return XTokenizer::nextTokenOrEnd(tokenizer);
}

PaintAgentPtr PaintAgentGeneratorReader::define(const PaintAgentPtr &paint, const QString &id,
                                                DefinitionTable &definitions)
{
    // The paint must not be null, as it is dereferenced here. The key below is taken from the
    // paint after setId, not from the parameter, so an empty id still gives a usable key.
    if (!id.isEmpty())
        paint->setId(id);
    definitions.put(paint->getId(), paint);
    return paint;
}
