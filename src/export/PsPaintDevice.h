#pragma once

#include "export/PsDocumentSetup.h"
#include "export/PsOutput.h"
#include "export/PsPaintEngine.h"

#include <QPaintDevice>

#include <memory>

class QIODevice;

// A PostScript file as a paint device: 72 dots an inch, so that the
// painter's units are points, over the page being painted. One painter
// paints the whole file: begin() writes the header and opens the first page
// of the setup, newPage() goes on to the next, end() closes the last one and
// writes the trailer. The pages must be listed in the setup beforehand
// (their sizes and the language level go into the header).
//
// Writing errors are kept, not raised: ask hasFailed() after end().
class PsPaintDevice : public QPaintDevice
{
public:
    PsPaintDevice(QIODevice *output, const PsDocumentSetup &setup);
    ~PsPaintDevice() override;
    PsPaintDevice(const PsPaintDevice &) = delete;
    PsPaintDevice &operator=(const PsPaintDevice &) = delete;

    QPaintEngine *paintEngine() const override;

    // Ends the page and begins the next one; false after the last.
    bool newPage();
    int pageIndex() const;

    bool hasFailed() const { return m_output.hasFailed(); }
    QString errorString() const { return m_output.errorString(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    PsOutput m_output;
    std::unique_ptr<PsPaintEngine> m_engine;
};
