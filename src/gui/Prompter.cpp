/*
 * Keeps the process-wide prompter and supplies base answers for the dialogs a subclass does not
 * override. get() reads the shared slot and fills it when it is empty, while install() replaces
 * its content. The base answers open no dialog: most count as cancelled, but a new project is
 * answered with Ok and showMessages() goes on to the subclass's inform().
 */
#include "gui/Prompter.h"

#include "gui/ErrorMessageDialog.h"
#include "gui/MessageBoxPrompter.h"

namespace {

std::unique_ptr<Prompter> &installed()
{
    // Holds no widget: the message-box form makes its boxes per question.
    static std::unique_ptr<Prompter> prompter;
    return prompter;
}

} // namespace

Prompter &Prompter::get()
{
    std::unique_ptr<Prompter> &prompter = installed();
    // The slot is empty before first use and after install(nullptr), so both cases end in the
    // message-box form here.
    if (!prompter)
        prompter = std::make_unique<MessageBoxPrompter>();
    return *prompter;
}

void Prompter::install(std::unique_ptr<Prompter> prompter)
{
    // The assignment destroys the former prompter, so a reference taken from get() earlier must
    // not be used after this.
    installed() = std::move(prompter);
}

std::shared_ptr<LibraryDescriptor> Prompter::runCreateLibraryDialog(QWidget *owner)
{
    Q_UNUSED(owner)
    return nullptr;
}

Prompter::NewProjectAnswer Prompter::runNewProjectDialog(QWidget *owner, PresentationModel &presentation)
{
    Q_UNUSED(owner)
    Q_UNUSED(presentation)
    return NewProjectAnswer::Ok;
}

bool Prompter::runMetaDataDialog(QWidget *owner, PresentationModel &presentation)
{
    Q_UNUSED(owner)
    Q_UNUSED(presentation)
    return false;
}

XComponentPtr Prompter::runPasteImageDialog(QWidget *, const QImage &)
{
    return nullptr;
}

int Prompter::runTextInputDialog(QWidget *, const TextFont &, ObjectEditNotifier *, const std::shared_ptr<XText> &)
{
    return -1;
}

std::optional<QString> Prompter::runStringStyleDialog(QWidget *, QWidget *, const QString &)
{
    return std::nullopt;
}

void Prompter::showMessages(QWidget *owner, const QString &text)
{
    inform(owner, ErrorMessageDialog::TITLE, text);
}

Prompter::FileChoice Prompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    // The defaults of FileChoice are the cancelled answer: not accepted, no file, filter index -1.
    Q_UNUSED(owner)
    Q_UNUSED(dialog)
    return {};
}

Prompter::PaintChoice Prompter::choosePaint(QWidget *, const PaintAgentPtr &)
{
    // Status -1 marks the cancel. The null paint alone could not, since OK with a null paint means
    // "no paint".
    return {};
}

Prompter::PaintChoice Prompter::choosePaintWithoutOpacity(QWidget *)
{
    return {};
}

Prompter::ColorChoice Prompter::chooseSolidColor(QWidget *)
{
    return {};
}

Prompter::PaintChoice Prompter::choosePaintUnder(QWidget *, const QString &, bool)
{
    return {};
}

std::optional<BasicStrokeParam> Prompter::chooseLineStyle(QWidget *, const BasicStrokeParam &)
{
    return std::nullopt;
}

std::optional<QList<ArrowStyle>> Prompter::customizeArrowheads(QWidget *, const QList<ArrowStyle> &)
{
    // No list means cancelled; an empty list would be a choice of no arrowheads.
    return std::nullopt;
}

Prompter::TextAnswer Prompter::editHyperlink(QWidget *, const QString &)
{
    return {};
}

Prompter::TextAnswer Prompter::editDescription(QWidget *, const QString &)
{
    return {};
}

std::optional<XComponentList> Prompter::editObjectXml(QWidget *, const XComponentPtr &)
{
    return std::nullopt;
}

std::optional<QString> Prompter::askText(QWidget *, const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

int Prompter::runSvgExportOptions(QWidget *, const std::shared_ptr<PresentationModel> &)
{
    // Zero is the cancelled result here, whereas in runFilterDialog() and runTextInputDialog()
    // zero confirms and -1 cancels.
    return 0;
}

Prompter::DhtmlExportChoice Prompter::runDhtmlExportOptions(QWidget *, const std::shared_ptr<PresentationModel> &)
{
    return {};
}

int Prompter::runModalDialog(QDialog &)
{
    return 0;
}

int Prompter::runFilterDialog(FilterDialog &, const XComponentPtr &)
{
    return -1;
}

bool Prompter::runPrintDialog(QWidget *owner, QPrinter &printer)
{
    Q_UNUSED(owner)
    Q_UNUSED(printer)
    return false;
}

bool Prompter::runPageSetupDialog(QWidget *owner, QPrinter &printer)
{
    Q_UNUSED(owner)
    Q_UNUSED(printer)
    return false;
}

std::shared_ptr<XImage> Prompter::transparifyImage(QWidget *, const std::shared_ptr<XImage> &)
{
    return nullptr;
}
