/*
 * Runs a printable once with a painter on a device whose engine gathers a profile of the page
 * instead of writing it.
 */
#include "export/PsPageAnalyzer.h"

#include "page/PageFormat.h"
#include "page/PointDeviceMetrics.h"
#include "page/Printable.h"

#include <QPainter>

PsPageAnalyzer::PsPageAnalyzer(const QSizeF &pageSize)
    : m_pageSize(pageSize), m_engine(std::make_unique<PsAnalysisEngine>())
{
}

PsPageAnalyzer::~PsPageAnalyzer() = default;

QPaintEngine *PsPageAnalyzer::paintEngine() const
{
    return m_engine.get();
}

int PsPageAnalyzer::metric(PaintDeviceMetric metric) const
{
    return PointDeviceMetrics::metric(metric, m_pageSize);
}

PsPageProfile PsPageAnalyzer::analyze(Printable &printable, const PageFormat &format, int pageIndex)
{
    PsPageAnalyzer analyzer(format.getSize());
    QPainter graphics;
    // A painter that cannot start yields the default profile: opaque, with no need for level 3.
    if (!graphics.begin(&analyzer))
        return {};
    printable.print(graphics, format, pageIndex);
    graphics.end();
    return analyzer.m_engine->profile();
}
