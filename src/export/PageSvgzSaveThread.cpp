/*
 * Hands SvgSaveThread the page as a presentation, in compressed format.
 */
#include "export/PageSvgzSaveThread.h"

PageSvgzSaveThread::PageSvgzSaveThread(const QString &file, const SlideModelPtr &page)
    : SvgSaveThread(file, presentationOf(page), PreparedSvg::Format::Compressed)
{
}
