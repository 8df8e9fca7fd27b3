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
    if (!prompter)
        prompter = std::make_unique<MessageBoxPrompter>();
    return *prompter;
}

void Prompter::install(std::unique_ptr<Prompter> prompter)
{
    installed() = std::move(prompter);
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

void Prompter::showMessages(QWidget *owner, const QString &text)
{
    inform(owner, ErrorMessageDialog::TITLE, text);
}

Prompter::FileChoice Prompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    Q_UNUSED(owner)
    Q_UNUSED(dialog)
    return {};
}

Prompter::PaintChoice Prompter::choosePaint(QWidget *owner, const PaintAgentPtr &current)
{
    Q_UNUSED(owner)
    Q_UNUSED(current)
    return {};
}

std::optional<BasicStrokeParam> Prompter::chooseLineStyle(QWidget *owner, const BasicStrokeParam &stroke)
{
    Q_UNUSED(owner)
    Q_UNUSED(stroke)
    return std::nullopt;
}

std::optional<QList<ArrowStyle>> Prompter::customizeArrowheads(QWidget *owner, const QList<ArrowStyle> &current)
{
    Q_UNUSED(owner)
    Q_UNUSED(current)
    return std::nullopt;
}

Prompter::TextAnswer Prompter::editHyperlink(QWidget *owner, const QString &initial)
{
    Q_UNUSED(owner)
    Q_UNUSED(initial)
    return {};
}

Prompter::TextAnswer Prompter::editDescription(QWidget *owner, const QString &initial)
{
    Q_UNUSED(owner)
    Q_UNUSED(initial)
    return {};
}

std::optional<XComponentList> Prompter::editObjectXml(QWidget *owner, const XComponentPtr &element)
{
    Q_UNUSED(owner)
    Q_UNUSED(element)
    return std::nullopt;
}

std::optional<QString> Prompter::askText(QWidget *owner, const QString &title, const QString &message,
                                         const QString &initial)
{
    Q_UNUSED(owner)
    Q_UNUSED(title)
    Q_UNUSED(message)
    Q_UNUSED(initial)
    return std::nullopt;
}
