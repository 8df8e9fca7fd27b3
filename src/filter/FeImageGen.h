#pragma once

#include "filter/FilterGenerator.h"
#include "xcomponent/XComponentPtr.h"

// The image primitive, "feImage": the referenced element painted as it
// paints onto the region's grid, transparent elsewhere. Without an element
// the input is passed on; an element whose rendering or filter is already
// under way on this thread (the primitive shows its own element, two
// elements show each other, or the way back leads through elements that
// only a definition holds) gives a transparent image.
class FeImageGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feImage"); }
    // The input only matters while no element is bound: it is passed on.
    int getInputCountFor(const FilterParam &primitive) const override;
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
    // Writes the referenced element, inside "define", before the filter
    // that shows it, once per output; an element whose writing is under way
    // (the filter is its own, or one of an element it leads to) is written
    // where it stands instead.
    void prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    // The same with the SVG writers of elements, inside "defs".
    void prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements, WrittenMap &written,
                         XmlSerializer &out) const override;
    // "feImage" with "result", "desc" (when set) and "xlink:href" = "#" +
    // the element's id; nothing without element. The document form is the
    // same.
    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    // "href" or "xlink:href" (the later one wins), "in", "result", "desc";
    // no primitive without a reference. The primitive waits in the read's
    // delayed objects until the whole document is read.
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;

    // The element's rendering over region (grid pixels) through the
    // context's user-to-grid transform, in linear RGB; null when the
    // evaluation stops.
    static FilterImagePtr renderElement(XComponent &element, FilterContext &context, const QRect &region);

private:
    // Whether the element is to be written before the filter that shows it.
    static bool writesElementFirst(const XComponentPtr &element, WrittenMap &written);
};
