/*
 * Fixes the base class's save to the compressed format.
 */
#include "export/SvgzSaveThread.h"

SvgzSaveThread::SvgzSaveThread(const QString &file, const PresentationModelPtr &presentation)
    : SvgSaveThread(file, presentation, PreparedSvg::Format::Compressed)
{
}
