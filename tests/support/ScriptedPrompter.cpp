/*
 * Answers the program's dialogs from lists that a test prepares, so that no window waits for a
 * user. A call notes what was asked in the log, runs the test's hook if that dialog has one, and
 * takes the first answer left for its kind. An empty list generally acts like a cancelled dialog.
 * The prompter and the test share one log, so answers can be added and records read after the
 * prompter was installed.
 */
#include "support/ScriptedPrompter.h"

#include "filter/gui/FilterDialog.h"
#include "fileIO/LibraryDescriptor.h"
#include "gui/CustomizableFileChooser.h"
#include "gui/TextInputDialog.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"
#include "xcomponent/XComponent.h"

#include <QDir>
#include <QPrinter>
#include <QTimer>

namespace {

// The next scripted answer, or the answer of a cancelled dialog.
template <typename T>
T next(QList<T> &script)
{
    // T() is an empty optional, a null pointer, 0 or false, depending on the list. An answer is
    // used up when taken, so a second dialog gets the second entry.
    return script.isEmpty() ? T() : script.takeFirst();
}

} // namespace

ScriptedPrompter::ScriptedPrompter(std::shared_ptr<Log> log)
    : m_log(std::move(log))
{
}

std::shared_ptr<ScriptedPrompter::Log> ScriptedPrompter::installWith(const QList<Answer> &answers,
                                                                     const QList<FileAnswer> &fileAnswers)
{
    auto log = std::make_shared<Log>();
    log->answers = answers;
    log->fileAnswers = fileAnswers;
    // The prompter is handed over, while the caller keeps the log as its only way to reach the
    // script.
    Prompter::install(std::make_unique<ScriptedPrompter>(log));
    return log;
}

Prompter::Answer ScriptedPrompter::ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons)
{
    // The true marks a question; inform records false in its place.
    m_log->records.append({title, text, buttons, true, owner});
    // Closed is named here because a default-made enum would be whichever answer has the value 0.
    return m_log->answers.isEmpty() ? Answer::Closed : m_log->answers.takeFirst();
}

void ScriptedPrompter::inform(QWidget *owner, const QString &title, const QString &text)
{
    m_log->records.append({title, text, {}, false, owner});
}

Prompter::FileChoice ScriptedPrompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    // The record is filled before the hook runs, so it shows the dialog as the program set it up,
    // not as the hook left it.
    FileRecord record;
    record.title = dialog.windowTitle();
    record.acceptMode = dialog.acceptMode();
    record.directory = dialog.directory().absolutePath();
    record.owner = owner;
    record.nameFilters = dialog.nameFilters();
    // The program's own chooser describes its filters and knows the selected index; a plain file
    // dialog offers just its name filters.
    auto *chooser = qobject_cast<CustomizableFileChooser *>(&dialog);
    if (chooser != nullptr) {
        for (const ChooserFileFilterPtr &filter : chooser->getChoosableFileFilters())
            record.filters << filter->getDescription();
        record.selectedFilter = chooser->getFileFilterIndex();
    } else {
        record.filters = dialog.nameFilters();
    }
    m_log->fileRecords.append(record);
    if (m_log->onFileDialog)
        m_log->onFileDialog(dialog);
    // The hook may have chosen another filter as a user would.
    const int selected = chooser != nullptr ? chooser->getFileFilterIndex() : -1;

    // The record and the hook come before this, so they happen even when no answer is left.
    if (m_log->fileAnswers.isEmpty())
        return {};
    const FileAnswer answer = m_log->fileAnswers.takeFirst();
    FileChoice choice;
    choice.accepted = answer.accepted;
    // A relative answer is resolved against the dialog's folder, read after the hook: "../b.svg"
    // in /tmp/a gives /tmp/b.svg. An empty path leaves the file unset, where resolving it would
    // give the folder itself.
    if (!answer.path.isEmpty())
        choice.file = QDir::cleanPath(dialog.directory().absoluteFilePath(answer.path));
    // A negative index in the script means "keep what the dialog has selected", which is -1 for a
    // plain file dialog.
    choice.filterIndex = answer.filterIndex >= 0 ? answer.filterIndex : selected;
    return choice;
}

Prompter::PaintChoice ScriptedPrompter::choosePaint(QWidget *owner, const PaintAgentPtr &current)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("choosePaint"), QString()});
    m_log->paintCurrents.append(current);
    // The three paint dialogs draw on this one list, so a test queues its answers in the order in
    // which the dialogs open.
    return next(m_log->paintChoices);
}

Prompter::PaintChoice ScriptedPrompter::choosePaintWithoutOpacity(QWidget *owner)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("choosePaintWithoutOpacity"), QString()});
    return next(m_log->paintChoices);
}

Prompter::ColorChoice ScriptedPrompter::chooseSolidColor(QWidget *owner)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("chooseSolidColor"), QString()});
    return next(m_log->colorChoices);
}

Prompter::PaintChoice ScriptedPrompter::choosePaintUnder(QWidget *owner, const QString &dialogKey,
                                                         bool noPaintAllowed)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("choosePaintUnder"), dialogKey});
    // Noted by this paint dialog alone, so the entries line up with its own calls and not with
    // paintChoices.
    m_log->noPaintOffered.append(noPaintAllowed);
    return next(m_log->paintChoices);
}

std::optional<BasicStrokeParam> ScriptedPrompter::chooseLineStyle(QWidget *owner, const BasicStrokeParam &stroke)
{
    Q_UNUSED(owner);
    Q_UNUSED(stroke);
    m_log->dialogs.append({QStringLiteral("chooseLineStyle"), QString()});
    return next(m_log->lineStyles);
}

std::optional<QList<ArrowStyle>> ScriptedPrompter::customizeArrowheads(QWidget *owner,
                                                                       const QList<ArrowStyle> &current)
{
    Q_UNUSED(owner);
    // The second field holds the number of styles passed in, as text.
    m_log->dialogs.append({QStringLiteral("customizeArrowheads"), QString::number(current.size())});
    return next(m_log->arrowheadSets);
}

Prompter::TextAnswer ScriptedPrompter::editHyperlink(QWidget *owner, const QString &initial)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("editHyperlink"), initial});
    // Shared with editDescription: the next entry goes to whichever of the two opens first.
    return next(m_log->textEntries);
}

Prompter::TextAnswer ScriptedPrompter::editDescription(QWidget *owner, const QString &initial)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("editDescription"), initial});
    return next(m_log->textEntries);
}

std::optional<XComponentList> ScriptedPrompter::editObjectXml(QWidget *owner, const XComponentPtr &element)
{
    Q_UNUSED(owner);
    // A missing element is recorded with an empty id.
    m_log->dialogs.append({QStringLiteral("editObjectXml"), element ? element->getId() : QString()});
    return next(m_log->xmlEdits);
}

bool ScriptedPrompter::runMetaDataDialog(QWidget *owner, PresentationModel &presentation)
{
    Q_UNUSED(owner);
    Q_UNUSED(presentation);
    m_log->dialogs.append({QStringLiteral("runMetaDataDialog"), QString()});
    return next(m_log->metaDataAnswers);
}

std::shared_ptr<LibraryDescriptor> ScriptedPrompter::runCreateLibraryDialog(QWidget *owner)
{
    // The owner is recorded by its object name, empty when there is none.
    m_log->dialogs.append({QStringLiteral("runCreateLibraryDialog"), owner ? owner->objectName() : QString()});
    return next(m_log->createdLibraries);
}

int ScriptedPrompter::runSvgExportOptions(QWidget *, const std::shared_ptr<PresentationModel> &)
{
    m_log->dialogs.append({QStringLiteral("runSvgExportOptions"), QString()});
    // With no result left this is 0, unlike runFilterDialog, which falls back to -1.
    return next(m_log->svgExportResults);
}

Prompter::DhtmlExportChoice ScriptedPrompter::runDhtmlExportOptions(QWidget *,
                                                                    const std::shared_ptr<PresentationModel> &)
{
    m_log->dialogs.append({QStringLiteral("runDhtmlExportOptions"), QString()});
    return next(m_log->dhtmlExportChoices);
}

XComponentPtr ScriptedPrompter::runPasteImageDialog(QWidget *owner, const QImage &image)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("runPasteImageDialog"), QString()});
    m_log->pasteImages.append(image);
    return next(m_log->pasteImageAnswers);
}

std::optional<QString> ScriptedPrompter::askText(QWidget *owner, const QString &title, const QString &message,
                                                 const QString &initial)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("askText"), initial});
    // Entered in both lists: dialogs keeps the initial text, records the title and message.
    m_log->records.append({title, message, {}, true});
    return next(m_log->textAnswers);
}

int ScriptedPrompter::runFilterDialog(FilterDialog &dialog, const XComponentPtr &element)
{
    Q_UNUSED(element);
    m_log->dialogs.append({QStringLiteral("runFilterDialog"), dialog.windowTitle()});
    // The hook works on the real dialog object, but the code returned comes from the script,
    // whatever the hook did.
    if (m_log->onFilterDialog)
        m_log->onFilterDialog(dialog);
    return m_log->filterDialogCodes.isEmpty() ? -1 : m_log->filterDialogCodes.takeFirst();
}

int ScriptedPrompter::runModalDialog(QDialog &dialog)
{
    m_log->dialogs.append({QStringLiteral("runModalDialog"), dialog.windowTitle()});
    // Shown without exec(), so the call does not block: the hook acts on a visible dialog and its
    // return value is the dialog's code. Without a hook the dialog counts as rejected.
    dialog.show();
    const int code = m_log->onModalDialog ? m_log->onModalDialog(dialog) : int(QDialog::Rejected);
    dialog.hide();
    return code;
}

bool ScriptedPrompter::runPrintDialog(QWidget *owner, QPrinter &printer)
{
    // The name and layout are noted before the hook, which may change the printer as a user would.
    m_log->printRecords.append({printer.docName(), printer.pageLayout(), owner});
    if (m_log->onPrintDialog)
        m_log->onPrintDialog(printer);
    // False once the list is used up; the test for empty comes first because takeFirst needs an
    // entry.
    return !m_log->printAnswers.isEmpty() && m_log->printAnswers.takeFirst();
}

bool ScriptedPrompter::runPageSetupDialog(QWidget *owner, QPrinter &printer)
{
    m_log->pageSetupRecords.append({printer.docName(), printer.pageLayout(), owner});
    if (m_log->onPageSetupDialog)
        m_log->onPageSetupDialog(printer);
    // Page setup has its own list, so its answers do not mix with those for printing.
    return !m_log->pageSetupAnswers.isEmpty() && m_log->pageSetupAnswers.takeFirst();
}

int ScriptedPrompter::runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                                         const std::shared_ptr<XText> &element)
{
    m_log->dialogs.append({QStringLiteral("runTextInputDialog"), element ? element->getText() : QString()});
    // Runs on both paths below, before any text is changed.
    if (m_log->onTextInput)
        m_log->onTextInput(element);
    // With this hook set, a real dialog is opened and the scripted inputs stay untouched.
    if (m_log->onTextInputDialog) {
        TextInputDialog dialog(owner, font);
        dialog.setTargetText(notifier, element);
        // A copy, so the function stays alive even if it replaces or clears the hook in the log
        // while it runs.
        const std::function<void(TextInputDialog &)> act = m_log->onTextInputDialog;
        // Queued before exec(), which blocks: the timer fires once the dialog's own event loop
        // runs.
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            act(dialog);
            // If the hook left the dialog open it is rejected here, as exec() would otherwise not
            // return.
            if (dialog.isVisible())
                dialog.reject();
        });
        dialog.exec();
        return dialog.getResult();
    }
    const TextInput input = next(m_log->textInputs);
    if (element) {
        // The texts are applied one after another, as if typed in steps, each through the
        // notifier. Without an element only the result counts.
        for (const QString &typed : input.typed)
            TextInputDialog::applyText(notifier, *element, typed);
    }
    return input.result;
}

std::optional<QString> ScriptedPrompter::runStringStyleDialog(QWidget *owner, QWidget *anchor,
                                                              const QString &selection)
{
    Q_UNUSED(owner);
    Q_UNUSED(anchor);
    m_log->dialogs.append({QStringLiteral("runStringStyleDialog"), selection});
    m_log->styleSelections.append(selection);
    // An empty list gives no style, like a cancelled dialog; the selection was recorded before
    // that.
    return m_log->styleRuns.isEmpty() ? std::nullopt : m_log->styleRuns.takeFirst();
}

std::shared_ptr<XImage> ScriptedPrompter::transparifyImage(QWidget *owner, const std::shared_ptr<XImage> &image)
{
    Q_UNUSED(owner);
    m_log->dialogs.append({QStringLiteral("transparifyImage"), image ? image->getId() : QString()});
    // Null when no image is left in the script.
    return next(m_log->transparifiedImages);
}
