#include "xcomponent/XShapeGenerator.h"

#include "format/XObjectReader.h"
#include "format/XObjectRecord.h"
#include "format/XReadContext.h"
#include "util/XTokenizer.h"

#include "xcomponent/XShape.h"

QString XShapeGenerator::getTypeName() const
{
    return XShape::typeName();
}

XComponentPtr XShapeGenerator::create() const
{
    return std::make_shared<XShape>();
}

XComponentPtr XShapeGenerator::read(XReadContext &context, XTokenizer &tokenizer) const
{
    context.countElement();
    XObjectRecord record;
    for (;;) {
        const QString tag = tokenizer.next(XTokenizer::tagTokenDelimiters());
        if (XObjectReader::endsObject(tag))
            break;
        record.readTag(tag, context, tokenizer);
    }
    return record.makeElement(*this, false);
}
