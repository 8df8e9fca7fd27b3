#pragma once

#include "filter/FilterGenerator.h"

#include <QList>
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

// The document and SVG form of one kind of primitive: the format half of the
// kind's FilterGenerator, which it holds. One stateless instance per kind,
// held by FilterFactoryXml under the kind key and the element name, shared by
// every read and write on any thread.
class FilterGeneratorXml
{
public:
    explicit FilterGeneratorXml(FilterGeneratorPtr generator);
    FilterGeneratorXml(const FilterGeneratorXml &) = delete;
    FilterGeneratorXml &operator=(const FilterGeneratorXml &) = delete;
    virtual ~FilterGeneratorXml();

    // The kind's generator.
    const FilterGenerator &generator() const { return *m_generator; }
    // The generator's kind key and element name.
    QString getKind() const { return m_generator->getKind(); }
    QString getElementName() const { return m_generator->getElementName(); }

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


private:
    FilterGeneratorPtr m_generator;
};

using FilterGeneratorXmlPtr = std::shared_ptr<const FilterGeneratorXml>;
