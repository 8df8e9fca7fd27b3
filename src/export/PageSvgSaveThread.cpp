/*
 * Hands SvgSaveThread the page as a presentation, in plain format.
 */
#include "export/PageSvgSaveThread.h"

PageSvgSaveThread::PageSvgSaveThread(const QString &file, const SlideModelPtr &page)
    : SvgSaveThread(file, presentationOf(page), PreparedSvg::Format::Plain)
{
}
