#pragma once

#include "export/SvgSaveThread.h"
#include "page/SlideModel.h"

// SvgSaveThread for one page, exported as a presentation of its own.
class PageSvgSaveThread : public SvgSaveThread
{
public:
    PageSvgSaveThread(const QString &file, const SlideModelPtr &page);
};
