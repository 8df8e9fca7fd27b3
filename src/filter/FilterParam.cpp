/*
 * Gives a primitive a generated result name at construction and keeps that name from becoming
 * empty later.
 */
#include "filter/FilterParam.h"

#include "util/IdGenerator.h"

FilterParam::FilterParam()
    : result(IdGenerator::generateId(resultPrefix(), 6))
{
}

FilterParam::~FilterParam() = default;

bool FilterParam::isTranslationInvariant() const
{
    return true;
}

void FilterParam::setIn2(const QString &name)
{
    in2 = name;
}

void FilterParam::setResult(const QString &name)
{
    // A null QString counts as empty too, so the name set before, generated or given, stays.
    if (!name.isEmpty())
        result = name;
}

QString FilterParam::toString() const
{
    if (!desc.isEmpty())
        return desc;
    return getKind() + QLatin1Char('(') + result + QLatin1Char(')');
}
