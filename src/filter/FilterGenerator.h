#pragma once

#include "filter/FilterContext.h"
#include "filter/FilterImage.h"
#include "filter/FilterParam.h"

#include <QRect>
#include <QString>

#include <memory>

// What knows one kind of primitive: one stateless instance per kind, held by
// FilterFactory under its kind key and its element name, shared by every
// evaluation on any thread. The kind's document and SVG form is its
// FilterGeneratorXml's.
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

protected:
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
