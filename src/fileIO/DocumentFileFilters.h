#pragma once

#include "fileIO/ChooserFileFilter.h"

// The document and image filters of the file commands. Each accessor gives
// the one shared instance, made on first use; the graphic-file filter is made
// anew for each caller.
class DocumentFileFilters
{
public:
    DocumentFileFilters() = delete;

    // svg, svgz.
    static ChooserFileFilterPtr svgFilter();
    // Every graphic file the program reads; the description lists fewer.
    static ChooserFileFilterPtr makeGraphicFileFilter();
    // zdqa, jqva.
    static ChooserFileFilterPtr archiveFilter();
    // The older dialect: jqv, jqva.
    static ChooserFileFilterPtr jqvFilter();
    // zdq.
    static ChooserFileFilterPtr documentFilter();
    // Every document the program opens.
    static ChooserFileFilterPtr allDocumentsFilter();
    // The image filter (an InputImageFileFilter).
    static ChooserFileFilterPtr imageFilter();
};
