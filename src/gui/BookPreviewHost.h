#pragma once

#include "page/PrintBook.h"

#include <memory>

class QWidget;

// The editor's print preview of a prepared book, as the selection action
// menu's "Print Preview Area" opens it. The printing subsystem installs the
// host; the stand-in installed at start shows nothing. GUI thread only.
class BookPreviewHost
{
public:
    virtual ~BookPreviewHost() = default;

    virtual void showPreview(QWidget *owner, const PrintBook &book);

    // The installed host; the stand-in until another is installed.
    static BookPreviewHost &get();
    // Installs the host; null brings back the stand-in.
    static void install(std::shared_ptr<BookPreviewHost> host);
};
