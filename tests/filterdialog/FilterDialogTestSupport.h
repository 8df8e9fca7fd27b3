#pragma once

#include "filter/FilterGenerator.h"
#include "filter/FilterParam.h"
#include "filter/gui/FilterDialog.h"
#include "filter/gui/RebuildingFilterDialog.h"
#include "xcomponent/XShape.h"

#include <QDoubleSpinBox>

#include <atomic>
#include <memory>

// A filled rectangle in page coordinates, without outline.
std::shared_ptr<XShape> filledRectangle(double x, double y, double w, double h);

// Waits until the dialog's previews are no longer rendering (at most 10 s).
bool previewsSettle(FilterDialog &dialog);

// A primitive of the test kind "slowTestKind": its evaluation takes `delayMs`
// (ending early when the evaluation is stopped), or fails as invalid.
class SlowTestParam : public FilterParam
{
public:
    static QString kindKey() { return QStringLiteral("slowTestKind"); }
    QString getKind() const override { return kindKey(); }
    double value = 0.0;
};

// The generator of the test kind, entered once with FilterFactory. Counts
// the evaluations started and those that ended stopped.
class SlowTestGenerator : public FilterGenerator
{
public:
    static SlowTestGenerator &installed();

    QString getKind() const override { return SlowTestParam::kindKey(); }
    QString getElementName() const override { return QStringLiteral("feSlowTest"); }
    int getInputCount() const override { return 2; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;

    mutable std::atomic<int> started{0};
    mutable std::atomic<int> stopped{0};
    mutable std::atomic<int> running{0};
    mutable std::atomic<int> maxRunning{0};
    // The value of the primitive last evaluated.
    mutable std::atomic<double> lastValue{0.0};
    std::atomic<int> delayMs{0};
    std::atomic<bool> invalid{false};
};

// A two-input dialog of the test kind with one spinner ("valueSpinner").
class SlowTestDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit SlowTestDialog(QWidget *owner);
    QDoubleSpinBox *spinner() const { return m_spinner; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    QDoubleSpinBox *m_spinner;
};
