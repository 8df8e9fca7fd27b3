#pragma once

#include "filter/FilterDefinition.h"
#include "filter/FilterParam.h"

#include <QMetaType>
#include <QString>

// One entry of the filter effect editor's list: a saved filter of the
// user's library, or the default primitive of a kind that the kind's
// dialog starts from. Exactly one of filter and primitive is set.
struct FilterEffectItem
{
    QString name;
    FilterDefinitionPtr filter;
    FilterParamPtr primitive;

    bool isSavedFilter() const { return filter != nullptr; }
};

Q_DECLARE_METATYPE(FilterEffectItem)
