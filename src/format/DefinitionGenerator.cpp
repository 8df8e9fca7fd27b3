/*
 * Reads a definitions section as a flat stream of tokens: the outer loop recognises an opening tag
 * and hands the tokenizer to the reader for that block. Paints and line styles are passed on to a
 * reader chosen by the kind named in the block, while markers and filters are built here. The
 * tokenizer's position is the shared state, so each reader has to leave it behind its own end tag.
 * An unknown kind costs a warning and the block, but a malformed integer ends the read with an
 * exception.
 */
#include "format/DefinitionGenerator.h"

#include "filter/FilterDefinition.h"
#include "format/XReadContext.h"
#include "format/filters/FilterFactoryXml.h"
#include "format/paints/ColorPaintAgentGeneratorReader.h"
#include "format/paints/PaintAgentGeneratorReader.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"
#include "util/XTokenizer.h"
#include "xcomponent/ArrowheadFactory.h"

namespace {

const QLatin1String kEndPaint("</Paint");

// Takes tag tokens up to "<type" and answers the word after it; "NULL"
// when the block or the stream ends first (endTag taken).
QString readKind(XTokenizer &tokenizer, const QString &endTag)
{
    // Tokens ahead of "<type" are consumed and do not reach the reader chosen by it, so the kind
    // has to come first in a paint block.
    for (;;) {
        const QString token = tokenizer.next(XTokenizer::tagDelimiters());
        if (token == XTokenizer::endToken() || token == endTag)
            return XTokenizer::endToken();
        if (token == QLatin1String("<type"))
            return tokenizer.next(XTokenizer::tagDelimiters());
    }
}

// Red, green, blue, alpha, all four required. Each is held to 0..255 because QColor turns invalid
// outside that range: 300 becomes 255 and -5 becomes 0.
QColor readColor(XTokenizer &tokenizer, const QString &tag)
{
    int components[4];
    for (int &component : components)
        component = MathUtil::toInt(qBound(0.0, tokenizer.readNumber(tag), 255.0));
    return QColor(components[0], components[1], components[2], components[3]);
}

int readInteger(XTokenizer &tokenizer, const QString &tag)
{
    const QString token = tokenizer.next(XTokenizer::tagTokenDelimiters());
    const std::optional<qint32> value = NumberParser::parseInt(token);
    // The tag and the token go into the message, since the caller passes the exception on without
    // adding where it happened.
    if (!value)
        throw FormatException(QStringLiteral("Not an integer in %1: \"%2\"").arg(tag, token));
    return *value;
}

} // namespace

void DefinitionGenerator::read(XReadContext &context, XTokenizer &tokenizer)
{
    // Held by scope, so it ends on every return and also when a reader throws.
    const XReadContext::Level level(context);
    for (;;) {
        const QString token = tokenizer.next(XTokenizer::tagDelimiters());
        // The end of the stream closes the section just as the end tag does, so definitions
        // entered before a cut-off stay in the context.
        if (token == XTokenizer::endToken() || token == QLatin1String("</Define"))
            return;
        // Tokens that match no branch are passed over one at a time. Whatever a reader left of its
        // block would be examined here as if it were a new definition.
        if (token == QLatin1String("<Paint"))
            readPaint(context, tokenizer);
        else if (token == QLatin1String("<Color"))
            ColorPaintAgentGeneratorReader().read(tokenizer, context);
        else if (token == QLatin1String("<LineStyle"))
            readLineStyle(context, tokenizer);
        else if (token == QLatin1String("<Marker"))
            readMarker(context, tokenizer);
        else if (token == QLatin1String("<filterGroup"))
            readFilter(context, tokenizer, QStringLiteral("</filterGroup"));
        else if (token == QLatin1String("<filterComplex"))
            readFilter(context, tokenizer, QStringLiteral("</filterComplex"));
    }
}

void DefinitionGenerator::readPaint(XReadContext &context, XTokenizer &tokenizer)
{
    const QString kind = readKind(tokenizer, kEndPaint);
    // The block's end tag is already taken here, so skipping to it again would run on into a later
    // paint.
    if (kind == XTokenizer::endToken())
        return;
    const PaintAgentGeneratorReaderPtr reader = PaintAgentGeneratorReader::getReader(kind);
    if (!reader) {
        context.warn(QStringLiteral("Don't understand paint type ") + kind);
        // Without this the outer loop would go on inside the block and could take a nested tag for
        // a definition of its own.
        tokenizer.skipTo(kEndPaint);
        return;
    }
    reader->read(tokenizer, context);
}

void DefinitionGenerator::readLineStyle(XReadContext &context, XTokenizer &tokenizer)
{
    // A block names its kind with "<type" before its tags; without one it is
    // of the one kind there is.
    QString kind = BasicStrokeParam::kind();
    // Only peeked at, because any other token belongs to the generator, which must still find it
    // in the stream.
    if (tokenizer.peek(XTokenizer::tagDelimiters()) == QLatin1String("<type")) {
        tokenizer.next(XTokenizer::tagDelimiters());
        kind = tokenizer.next(XTokenizer::tagDelimiters());
    }
    const StrokeGeneratorPtr generator = StrokeFactory::getGenerator(kind);
    if (!generator) {
        context.warn(QStringLiteral("Don't understand line style type ") + kind);
        tokenizer.skipTo(QStringLiteral("</LineStyle"));
        return;
    }
    generator->read(tokenizer, context);
}

void DefinitionGenerator::readMarker(XReadContext &context, XTokenizer &tokenizer)
{
    QString id;
    // These values stand for tags the block leaves out; a tag given twice keeps its last value. A
    // colour left out stays an invalid QColor and is passed on as such.
    QString shape = QStringLiteral("arrow");
    double length = 10.0;
    double width = 10.0;
    int fillMode = Arrowhead::PAINT_OUTLINE;
    int drawMode = Arrowhead::PAINT_OUTLINE;
    QColor fillColor;
    QColor drawColor;
    float position = 1.0f;
    float rotation = 0.0f;
    const QString &tags = XTokenizer::tagTokenDelimiters();
    // Length and width are held to 0..10000, so -3 becomes 0; position and rotation are taken as
    // they come.
    for (;;) {
        const QString tag = tokenizer.next(tags);
        if (tag == XTokenizer::endToken() || tag == QLatin1String("</Marker"))
            break;
        if (tag == QLatin1String("<id"))
            id = tokenizer.next(tags);
        else if (tag == QLatin1String("<shape"))
            shape = tokenizer.next(tags);
        else if (tag == QLatin1String("<length"))
            length = qBound(0.0, tokenizer.readNumber(tag), 10000.0);
        else if (tag == QLatin1String("<width"))
            width = qBound(0.0, tokenizer.readNumber(tag), 10000.0);
        else if (tag == QLatin1String("<fill-mode"))
            fillMode = readInteger(tokenizer, tag);
        else if (tag == QLatin1String("<draw-mode"))
            drawMode = readInteger(tokenizer, tag);
        else if (tag == QLatin1String("<fill-color"))
            fillColor = readColor(tokenizer, tag);
        else if (tag == QLatin1String("<draw-color"))
            drawColor = readColor(tokenizer, tag);
        else if (tag == QLatin1String("<position"))
            position = float(tokenizer.readNumber(tag));
        else if (tag == QLatin1String("<rotation"))
            rotation = float(tokenizer.readNumber(tag));
    }
    // Tested after the loop so that a marker without an id is still consumed to its end. The end
    // token as id means the stream stopped right after "<id".
    if (id.isEmpty() || id == XTokenizer::endToken())
        return;
    const ArrowheadPtr arrowhead
        = ArrowheadFactory::createArrowhead(shape, length, width, fillMode, fillColor, drawMode, drawColor);
    // Position and rotation belong to the style that wraps the arrowhead, not to the arrowhead's
    // own geometry.
    context.put(id, std::make_shared<ArrowStyle>(position, rotation, arrowhead));
}

void DefinitionGenerator::readFilter(XReadContext &context, XTokenizer &tokenizer, const QString &endTag)
{
    QString id;
    QList<FilterParamPtr> primitives;
    bool skipped = false;
    const QString &tags = XTokenizer::tagDelimiters();
    for (;;) {
        const QString tag = tokenizer.next(tags);
        if (tag == XTokenizer::endToken() || tag == endTag)
            break;
        if (tag == QLatin1String("<id")) {
            id = tokenizer.next(tags);
        } else if (tag == QLatin1String("<desc")) {
            // Descriptions of filters are not kept.
            tokenizer.readText(QStringLiteral("</desc"));
        } else if (tag == QLatin1String("<filter")) {
            // A null result means the effect is not understood; reading goes on with the next one.
            if (FilterParamPtr primitive = FilterFactoryXml::readLegacyPrimitive(tokenizer)) {
                primitives.append(primitive);
            } else {
                skipped = true;
                tokenizer.skipTo(QStringLiteral("</filter"));
            }
        }
    }
    // One warning covers all effects left out, and it waits for the end of the block because "<id"
    // may come after them. The others are kept: of three effects with one unknown, two remain.
    if (skipped)
        context.warn(QStringLiteral("The effects of filter ") + id + QStringLiteral(" are not understood and left out."));
    // A filter left with no effects is not entered, so a reference to its id finds nothing from
    // this block.
    if (id.isEmpty() || primitives.isEmpty())
        return;
    auto filter = std::make_shared<FilterDefinition>();
    filter->setId(id);
    filter->setPrimitives(primitives);
    context.put(id, filter);
}
