#pragma once

// Reading one primitive element and writing primitives back, for the tests
// of each kind's document form.

#include "FilterXmlFixture.h"

#include "filter/FilterParam.h"

#include <QLocale>
#include <QString>

#include <memory>

// The primitive read from xml (one primitive element) through the reader's
// handler, as Param; null when none was read or it is of another class.
template <class Param>
std::shared_ptr<Param> readPrimitiveAs(FilterReader &reader, const QString &xml)
{
    const ReadValue value = reader.readElement(xml);
    const FilterParamPtr *primitive = value.get<FilterParamPtr>();
    return primitive ? std::dynamic_pointer_cast<Param>(*primitive) : nullptr;
}

inline FilterParamPtr readAnyPrimitive(FilterReader &reader, const QString &xml)
{
    return readPrimitiveAs<FilterParam>(reader, xml);
}

// The element text primitive writes in the document form (inside a filter,
// the filter's own tags cut off).
QString primitiveDocumentText(const FilterParamPtr &primitive);
// The same in the SVG form.
QString primitiveSvgText(const FilterParamPtr &primitive);

// Sets the default locale for a scope and puts the previous one back.
class DefaultLocaleScope
{
public:
    explicit DefaultLocaleScope(const QLocale &locale) : saved(QLocale()) { QLocale::setDefault(locale); }
    ~DefaultLocaleScope() { QLocale::setDefault(saved); }
    DefaultLocaleScope(const DefaultLocaleScope &) = delete;
    DefaultLocaleScope &operator=(const DefaultLocaleScope &) = delete;

private:
    QLocale saved;
};

inline QLocale germanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
