#pragma once

#include "page/PresentationModel.h"

// What every export options dialog does when it is left, whichever way:
// its tables edited the pages at once, so the document window showing the
// presentation is marked modified and the current page's canvas and
// thumbnail are repainted.
class ExportOptionsClosing
{
public:
    ExportOptionsClosing() = delete;

    static void markPresentationChanged(const PresentationModelPtr &presentation);
};
