#pragma once

#include "fileIO/MyProgressable.h"
#include "gui/Prompter.h"
#include "page/PresentationModel.h"

#include <QString>

#include <functional>
#include <memory>

// Where the HTML slide-show command gets its writer: a factory that makes
// the task for the presentation, the chosen file and the options left in
// the slide-show options dialog. The task runs on the worker of a progress
// dialog and reports its own messages. Without a factory of its own the
// command gets the browser slide-show writer (DhtmlWriter).
class DhtmlSlideShowExport
{
public:
    using Factory = std::function<std::shared_ptr<MyProgressable>(
        const PresentationModelPtr &presentation, const QString &file, const Prompter::DhtmlExportChoice &choice)>;

    DhtmlSlideShowExport() = delete;

    // Null brings back the browser slide-show writer.
    static void install(Factory factory);
    // The task for the export: the installed factory's, else a DhtmlWriter.
    static std::shared_ptr<MyProgressable> makeWriter(const PresentationModelPtr &presentation, const QString &file,
                                                      const Prompter::DhtmlExportChoice &choice);
};
