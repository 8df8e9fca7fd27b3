#pragma once

#include "format/filters/FilterGeneratorXml.h"
#include "xcomponent/XComponentPtr.h"

// The document and SVG form of FeImageGen's primitives, "feImage".
class FeImageGenXml : public FilterGeneratorXml
{
public:
    FeImageGenXml();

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

private:
    // Whether the element is to be written before the filter that shows it.
    static bool writesElementFirst(const XComponentPtr &element, WrittenMap &written);
};
