#pragma once

#include "filter/FilterParam.h"

#include <QStringList>

#include <optional>

// A merge primitive: its inputs stacked with "over", the first at the bottom.
// The list itself may be none (then the primitive passes the previous output
// through), and an entry may be none (a null text) or empty; the evaluation
// skips the entries that name nothing.
class MergeParam : public FilterParam
{
public:
    // No input list.
    MergeParam();
    explicit MergeParam(const QStringList &inputs);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    std::optional<QStringList> getInputs() const { return m_inputs; }

private:
    std::optional<QStringList> m_inputs;
};
