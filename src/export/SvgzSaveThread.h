#pragma once

#include "export/SvgSaveThread.h"

// SvgSaveThread for a compressed SVG file with the media embedded.
class SvgzSaveThread : public SvgSaveThread
{
public:
    SvgzSaveThread(const QString &file, const PresentationModelPtr &presentation);
};
