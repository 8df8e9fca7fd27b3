#pragma once

#include "page/PaintRecording.h"
#include "page/Printable.h"

#include <memory>

// A page as another printable painted it at one moment: the painting is
// recorded (PaintRecording) and played back as often as the print service
// asks, on any thread, whatever happens to the elements afterwards.
class RecordedPrintable : public Printable
{
public:
    // Records what `source` paints for page `pageIndex` on `format`. Runs
    // the source's painting on the calling thread.
    static std::shared_ptr<RecordedPrintable> record(Printable &source, const PageFormat &format, int pageIndex);

    // Plays the recording; the format and index are those of the recording.
    void print(QPainter &graphics, const PageFormat &format, int pageIndex) override;

private:
    explicit RecordedPrintable(PaintRecording recording) : m_recording(std::move(recording)) {}

    PaintRecording m_recording;
};
