#pragma once

#include "fileIO/ChooserFileFilter.h"

// The filter of the image choosers: JPEG, GIF and PNG files.
class InputImageFileFilter : public ChooserFileFilter
{
public:
    InputImageFileFilter();

    // The extension rule of every chooser filter, offered without a filter.
    static QString getExtension(const QString &file);
};
