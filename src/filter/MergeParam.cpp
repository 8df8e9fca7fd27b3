/*
 * Holds the inputs as an optional list, so that no list (the default constructor) stays distinct
 * from an empty one.
 */
#include "filter/MergeParam.h"

MergeParam::MergeParam() = default;

MergeParam::MergeParam(const QStringList &inputs)
    : m_inputs(inputs)
{
}

QString MergeParam::getKind() const
{
    return QStringLiteral("merge");
}

bool MergeParam::isTranslationInvariant() const
{
    return true;
}
