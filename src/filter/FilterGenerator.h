#pragma once

#include "filter/FilterContext.h"
#include "filter/FilterImage.h"
#include "filter/FilterParam.h"

#include <QList>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ReadContext;
class SvgElementOutput;
class WrittenMap;
class XmlPullParser;
class XmlSerializer;

// What knows one kind of primitive: one stateless instance per kind, held by
// FilterFactory under its kind key and its element name, shared by every
// evaluation on any thread.
//
// Evaluation is eager: createNode gets its input images and answers the
// primitive's result image.
class FilterGenerator
{
public:
    FilterGenerator() = default;
    FilterGenerator(const FilterGenerator &) = delete;
    FilterGenerator &operator=(const FilterGenerator &) = delete;
    virtual ~FilterGenerator();

    // The kind key, the same as FilterParam::getKind of the kind's
    // primitives ("offset").
    virtual QString getKind() const = 0;
    // The filter element's name in the document and in SVG ("feOffset").
    virtual QString getElementName() const = 0;

    // How many inputs createNode reads: 0 (flood), 1 (in, the default) or 2
    // (in and in2). An input that is not read is passed as null and never
    // made, so a chain that reads no source never paints its element.
    virtual int getInputCount() const { return 1; }
    // How many inputs createNode reads for this primitive: getInputCount()
    // unless the kind's primitives differ (an image primitive bound to an
    // element reads none).
    virtual int getInputCountFor(const FilterParam &primitive) const
    {
        Q_UNUSED(primitive);
        return getInputCount();
    }

    // The result of primitive over region, the evaluation's region in grid
    // pixels (the same as context.region()). User-unit parameters are
    // multiplied by context.scaleX() and context.scaleY(), the grid pixels
    // per user unit. in covers region and is never null when
    // getInputCountFor(primitive) >= 1; in2 covers region or is null when its name does
    // not resolve (the kind decides what that means). An answer that does
    // not cover region exactly is cropped or padded to it.
    //
    // Null means no image: the evaluation stopped (the kernels' checks of
    // context), or, after context.fail(FilterContext::Failure::
    // InvalidParameters), the parameters are in error and the element is not
    // painted. Exceptions are caught by the evaluation.
    virtual FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                      const FilterImagePtr &in2, const FilterImagePtr &in) const = 0;

    // --- The document form and SVG ----------------------------------------

    // Called for each primitive before the document's "filter" element is
    // opened, to write what the primitive refers to; nothing by default.
    virtual void prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const;
    // The same before an SVG "filter" element, with the SVG writers of
    // elements; nothing by default.
    virtual void prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements, WrittenMap &written,
                                 XmlSerializer &out) const;
    // Writes the primitive's SVG element. By default the element with the
    // attributes every kind has ("in", "in2" for two-input kinds, "result",
    // "desc"); the kinds with parameters write their own.
    virtual void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const;
    // Writes the primitive's element into the document: writeSvg unless the
    // kind's document form differs.
    virtual void writeXml(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const;
    // A new primitive read from the element at whose start tag the parser
    // stands, the parser left on its end tag; null when the kind cannot be
    // read from a document (the reader then skips the element). readerMap is
    // the read's context, the only place per-read state may live. A number
    // that does not parse is left at the kind's default with a warning.
    virtual FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const;

    // The attributes of the parser's current element, name and value, in
    // document order.
    using AttributeList = QList<std::pair<QString, QString>>;
    static AttributeList readAttributes(const XmlPullParser &parser);
    // The value of the first attribute of that name, or a null text.
    static QString attributeValue(const AttributeList &attributes, const QString &name);

protected:
    // Sets "in", "in2" (when readsIn2), "result" (only when not empty) and
    // "desc" of primitive from attributes.
    static void readCommonAttributes(const AttributeList &attributes, FilterParam &primitive, bool readsIn2);
    // A double attribute: nullopt when absent; a text that is no finite
    // number is reported to the read as a warning and gives nullopt.
    static std::optional<double> readDouble(ReadContext &readerMap, const AttributeList &attributes,
                                            const QString &name);
    // Passes over the rest of the element up to its end tag.
    static void skipContent(ReadContext &readerMap, XmlPullParser &parser);
    // Reads on from the element's start tag to its end tag (the end tag of
    // that name at that depth, or the end of the document) and calls
    // onStartTag for every start tag on the way, the parser standing on it.
    static void readChildren(XmlPullParser &parser, const std::function<void()> &onStartTag);
    // "in" when set, "in2" when set and writesIn2.
    static void writeInputs(const FilterParam &primitive, XmlSerializer &out, bool writesIn2);
    // "desc" when not empty.
    static void writeDesc(const FilterParam &primitive, XmlSerializer &out);

    // primitive as the kind's class; null, with the failure recorded in
    // context, when it is of another class.
    template <class Param>
    static const Param *primitiveAs(const FilterParam &primitive, FilterContext &context)
    {
        const auto *param = dynamic_cast<const Param *>(&primitive);
        if (!param)
            context.fail(FilterContext::Failure::PrimitiveFailed);
        return param;
    }
};

using FilterGeneratorPtr = std::shared_ptr<const FilterGenerator>;
