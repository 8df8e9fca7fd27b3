#include "page/RecordedPrintable.h"

#include "page/PaintRecorder.h"

#include <QPainter>

std::shared_ptr<RecordedPrintable> RecordedPrintable::record(Printable &source, const PageFormat &format,
                                                             int pageIndex)
{
    PaintRecorder recorder(format.getSize());
    QPainter graphics;
    if (graphics.begin(&recorder)) {
        source.print(graphics, format, pageIndex);
        graphics.end();
    }
    return std::shared_ptr<RecordedPrintable>(new RecordedPrintable(recorder.take()));
}

void RecordedPrintable::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(format)
    Q_UNUSED(pageIndex)
    m_recording.play(graphics);
}
