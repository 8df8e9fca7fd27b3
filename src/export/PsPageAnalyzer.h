#pragma once

#include "export/PsAnalysisEngine.h"
#include "export/PsPageProfile.h"

#include <QPaintDevice>
#include <QSizeF>

#include <memory>

class PageFormat;
class Printable;

// The first pass over a page of a PostScript file: a paint device of the
// PostScript device's metrics (72 dpi, the page in points) that records
// only how the page paints (PsAnalysisEngine).
class PsPageAnalyzer : public QPaintDevice
{
public:
    explicit PsPageAnalyzer(const QSizeF &pageSize);
    ~PsPageAnalyzer() override;

    QPaintEngine *paintEngine() const override;

    // Paints the printable's page onto an analyzer of its size.
    static PsPageProfile analyze(Printable &printable, const PageFormat &format, int pageIndex);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSizeF m_pageSize;
    std::unique_ptr<PsAnalysisEngine> m_engine;
};
