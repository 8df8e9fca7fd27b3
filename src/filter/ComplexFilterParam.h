#pragma once

#include "filter/FilterParam.h"

#include <QList>

// A compound primitive: a whole inner chain (which may hold compounds again)
// standing as one entry of a filter's list. The document keeps the nesting;
// evaluation and SVG export use the flattened chain.
class ComplexFilterParam : public FilterParam
{
public:
    ComplexFilterParam() = default;
    explicit ComplexFilterParam(const QList<FilterParamPtr> &primitives);

    static QString kindKey() { return QStringLiteral("compoundFilter"); }
    QString getKind() const override { return kindKey(); }
    // True when every inner primitive is (an empty compound too).
    bool isTranslationInvariant() const override;

    // The live inner list; edited only while the compound is not shared.
    QList<FilterParamPtr> &getPrimitives() { return primitives; }
    const QList<FilterParamPtr> &getPrimitives() const { return primitives; }

private:
    QList<FilterParamPtr> primitives;
};
