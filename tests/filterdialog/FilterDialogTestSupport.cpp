/*
 * Supplies plain shapes, a wait for renderings, and a filter kind whose evaluation can be delayed,
 * made to fail and counted. The dialog turns its spinner value into a fresh primitive at each
 * change, and the value reaches the generator when that primitive is evaluated. One generator
 * serves the whole process, so its settings and counters carry over from test to test.
 */
#include "FilterDialogTestSupport.h"

#include "filter/FilterContext.h"
#include "filter/FilterFactory.h"
#include "filter/gui/FilterPreviewRenderer.h"
#include "filter/gui/SpinnerPairPanel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

std::shared_ptr<XShape> filledRectangle(double x, double y, double w, double h)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(x, y, w, h));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    shape->setStrokePaint(nullptr);
    shape->setLineStyle(nullptr);
    return shape;
}

bool previewsSettle(FilterDialog &dialog)
{
    QDeadlineTimer deadline(10000);
    // An idle dialog passes at once. While a renderer is busy, events are handled between short
    // sleeps, so the dialog's timers and queued calls can still run.
    while (dialog.inputRenderer()->isBusy() || dialog.outputRenderer()->isBusy()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // One more pass handles what was posted just before the renderers went idle, so callers see
    // the finished state.
    QCoreApplication::processEvents();
    return true;
}

SlowTestGenerator &SlowTestGenerator::installed()
{
    static const std::shared_ptr<SlowTestGenerator> generator = [] {
        auto made = std::make_shared<SlowTestGenerator>();
        FilterFactory::registerGenerator(made);
        return made;
    }();
    return *generator;
}

FilterImagePtr SlowTestGenerator::createNode(FilterContext &context, const QRect &region,
                                             const FilterParam &primitive, const FilterImagePtr &in2,
                                             const FilterImagePtr &in) const
{
    Q_UNUSED(region);
    Q_UNUSED(in2);
    lastValue = static_cast<const SlowTestParam &>(primitive).value;
    ++started;
    const int now = ++running;
    int seen = maxRunning.load();
    // A failed exchange reloads the peak: with 2 running and 1 seen, 2 is written unless another
    // thread has already stored 2 or more.
    while (now > seen && !maxRunning.compare_exchange_weak(seen, now)) {
    }
    if (invalid) {
        --running;
        context.fail(FilterContext::Failure::InvalidParameters);
        return nullptr;
    }
    // The delay is read once, so a later change does not affect an evaluation under way. With 0
    // the loop is skipped.
    QDeadlineTimer wait(delayMs.load());
    while (!wait.hasExpired()) {
        if (context.shouldStop()) {
            ++stopped;
            --running;
            return nullptr;
        }
        QThread::msleep(5);
    }
    --running;
    return in;
}

SlowTestDialog::SlowTestDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, true),
      m_spinner(SpinnerPairPanel::realSpinner(1.0, 0.0, 100.0, 1.0, 1, QStringLiteral("valueSpinner")))
{
    SlowTestGenerator::installed();
    // The spinner already exists here, as buildPrimitive() reads it.
    setCurrentPrimitive(buildPrimitive());
    auto *panel = new QWidget(this);
    m_spinner->setParent(panel);
    buildLayout(QStringLiteral("Slow Test Filter"), panel);
    // Connecting last keeps the setup itself from counting as a change.
    connect(m_spinner, &QDoubleSpinBox::valueChanged, this, [this] { widgetsChanged(); });
}

FilterParamPtr SlowTestDialog::buildPrimitive() const
{
    auto primitive = std::make_shared<SlowTestParam>();
    primitive->value = m_spinner->value();
    return primitive;
}
