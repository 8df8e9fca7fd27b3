#pragma once

#include "export/SvgSaveThread.h"
#include "page/SlideModel.h"

// SvgSaveThread for one page, exported as a presentation of its own into a
// compressed SVG file.
class PageSvgzSaveThread : public SvgSaveThread
{
public:
    PageSvgzSaveThread(const QString &file, const SlideModelPtr &page);
};
