#pragma once

#include <QUrl>

#include <memory>

// Hands a page or an address to the desktop's browser. The installed opener
// is process-wide; the program starts with the desktop form (the system's
// URL handler, never a command line), tests install a recording one so that
// no test starts a browser. GUI thread only.
class ExternalOpener
{
public:
    virtual ~ExternalOpener() = default;

    // True when the browser took the URL.
    virtual bool openUrl(const QUrl &url) = 0;

    // The installed opener; the desktop form until another is installed.
    static ExternalOpener &get();
    // Installs the opener; null brings back the desktop form.
    static void install(std::unique_ptr<ExternalOpener> opener);

protected:
    ExternalOpener() = default;
    ExternalOpener(const ExternalOpener &) = default;
    ExternalOpener &operator=(const ExternalOpener &) = default;
};
