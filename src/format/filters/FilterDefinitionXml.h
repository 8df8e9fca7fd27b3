#pragma once

#include "filter/FilterDefinition.h"

#include <QString>

#include <memory>

class SvgElementOutput;
class WrittenMap;
class XmlSerializer;

// The document and SVG form of a whole filter: the format half of
// FilterDefinition. Each primitive is written by the form of its kind
// (FilterFactoryXml).
class FilterDefinitionXml
{
public:
    FilterDefinitionXml() = delete;

    // Writes filter as a document "filter" element, once per output: nothing
    // when written holds it already; else filter recorded in written (first,
    // so that what its primitives refer to may use it again), each
    // primitive's prepareDocumentWrite, then "filter" with "id", "desc"
    // (when set), "filterUnits" (user space only), "x", "y", "width",
    // "height" and "filterRes" (when both are above 0) and each primitive's
    // element. A primitive without form is left out.
    static void writeXml(const std::shared_ptr<FilterDefinition> &filter, WrittenMap &written,
                         XmlSerializer &out);
    // Writes filter as an SVG "filter" element, once per output, as writeXml
    // does, but over the flattened list (a compound's primitives plain, in
    // its place) with each form's prepareSvgWrite and writeSvg;
    // elements writes what a primitive refers to.
    static void writeSvg(const std::shared_ptr<FilterDefinition> &filter, const SvgElementOutput &elements,
                         WrittenMap &written, XmlSerializer &out);
    // A region value as both written forms have it: C-locale digits, no
    // grouping, at most three fraction digits ("-0.1", "200.25", "5").
    static QString regionNumberText(double value);

private:
    // The start tag "filter" with its attributes, filter recorded in written.
    static void writeStartTag(const std::shared_ptr<FilterDefinition> &filter, WrittenMap &written,
                              XmlSerializer &out);
};
