#include "gui/DhtmlSlideShowExport.h"

#include "export/DhtmlWriter.h"

namespace {
DhtmlSlideShowExport::Factory &factory()
{
    static DhtmlSlideShowExport::Factory s_factory;
    return s_factory;
}
} // namespace

void DhtmlSlideShowExport::install(Factory made)
{
    factory() = std::move(made);
}

std::shared_ptr<MyProgressable> DhtmlSlideShowExport::makeWriter(const PresentationModelPtr &presentation,
                                                                 const QString &file,
                                                                 const Prompter::DhtmlExportChoice &choice)
{
    if (factory())
        return factory()(presentation, file, choice);
    return std::make_shared<DhtmlWriter>(presentation, file, choice.format, choice.scale);
}
