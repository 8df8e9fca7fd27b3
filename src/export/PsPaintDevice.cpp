/*
 * Joins the output buffer and the paint engine into one device, and reports the size of the page
 * the engine is on.
 */
#include "export/PsPaintDevice.h"

#include "page/PointDeviceMetrics.h"

// The engine keeps a reference to m_output, which is therefore declared, and so built, first and
// destroyed last.
PsPaintDevice::PsPaintDevice(QIODevice *output, const PsDocumentSetup &setup)
    : m_output(output), m_engine(std::make_unique<PsPaintEngine>(m_output, setup))
{
}

PsPaintDevice::~PsPaintDevice() = default;

QPaintEngine *PsPaintDevice::paintEngine() const
{
    return m_engine.get();
}

bool PsPaintDevice::newPage()
{
    return m_engine->newPage();
}

int PsPaintDevice::pageIndex() const
{
    return m_engine->pageIndex();
}

int PsPaintDevice::metric(PaintDeviceMetric metric) const
{
    const PsDocumentSetup &setup = m_engine->setup();
    const int page = std::clamp(m_engine->pageIndex(), 0, int(setup.pages.size()) - 1);
    const QSizeF size = setup.pages.isEmpty() ? QSizeF(612, 792) : setup.pages.at(page).size;
    return PointDeviceMetrics::metric(metric, size);
}
