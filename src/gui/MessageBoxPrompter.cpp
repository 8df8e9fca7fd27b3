/*
 * Answers the program's questions by running modal dialogs and turning the way each was left into
 * a plain result. Most methods build a dialog on the stack, load it, block in exec() and read the
 * outcome before the dialog is destroyed. The paint, colour and line style choosers instead come
 * from FileChooserFactory and are shared between calls, with a private dialog as fallback when the
 * factory has none. Shared dialogs keep their state, so settings that matter to a call are made
 * before it runs. Cancelling is reported as an empty optional, a null pointer or a status,
 * depending on the method.
 */
#include "gui/MessageBoxPrompter.h"

#include "filter/gui/FilterDialog.h"
#include "gui/ErrorMessageDialog.h"
#include "gui/FileChooserFactory.h"
#include "gui/StringStyleDialog.h"
#include "gui/TextInputDialog.h"
#include "gui/TextQuestionDialog.h"
#include "gui/dialog/ColorChooserDialog.h"
#include "gui/dialog/CreateObjLibraryDialog.h"
#include "gui/dialog/CustomizeArrowDialog.h"
#include "gui/dialog/CustomizeLineStyleDialog.h"
#include "gui/dialog/DhtmlExportOptionDialog.h"
#include "gui/dialog/MetaDataDialog.h"
#include "gui/dialog/ObjectZdqTextEditor.h"
#include "gui/dialog/PasteImageDialog.h"
#include "gui/dialog/PresentationSetupDialog.h"
#include "gui/dialog/SvgExportOptionDialog.h"
#include "gui/dialog/XDescriptionDialog.h"
#include "gui/dialog/XLinkDialog.h"
#include "xcomponent/XImage.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>

namespace {

// How the paint chooser was left.
Prompter::PaintChoice paintChoiceOf(const ColorChooserDialog &dialog)
{
    Prompter::PaintChoice choice;
    choice.status = dialog.getStatus();
    choice.paint = dialog.getSelectedPaintAgent();
    choice.opacity = dialog.getOpacity();
    return choice;
}

} // namespace

Prompter::Answer MessageBoxPrompter::ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
    // Buttons that are not asked for stay null, which matters for the comparisons after exec().
    QAbstractButton *yes = nullptr;
    QAbstractButton *no = nullptr;
    QAbstractButton *cancel = nullptr;
    if (buttons & Button::Yes)
        yes = box.addButton(QMessageBox::Yes);
    if (buttons & Button::No)
        no = box.addButton(QMessageBox::No);
    if (buttons & Button::Cancel)
        cancel = box.addButton(QMessageBox::Cancel);
    // Without Cancel, QMessageBox chooses the escape button itself: in a box with Yes and No that
    // is No, so Escape then answers No.
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    // This test must come first. With only Yes and No offered, `cancel` is null, and a null
    // `clicked` would compare equal to it and be answered as Cancel.
    if (clicked == nullptr)
        return Answer::Closed;
    if (clicked == yes)
        return Answer::Yes;
    if (clicked == no)
        return Answer::No;
    if (clicked == cancel)
        return Answer::Cancel;
    return Answer::Closed;
}

void MessageBoxPrompter::inform(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.exec();
}

void MessageBoxPrompter::showMessages(QWidget *owner, const QString &text)
{
    ErrorMessageDialog dialog(owner);
    dialog.setText(text);
    dialog.exec();
}

Prompter::FileChoice MessageBoxPrompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    Q_UNUSED(owner)
    FileChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    // value(0) gives an empty string when nothing is selected. The file is filled in even after a
    // cancel, so callers have to look at `accepted`.
    choice.file = dialog.selectedFiles().value(0);
    // With hidden filter details the selected filter may come back without
    // the pattern part " (*)" of the program's choosers.
    const QString selected = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    // The first match wins. With the filters "Images (*)" and "Drawings (*)" and "Drawings"
    // reported as selected, the second one matches through its added " (*)" and the index is 1.
    // Without a match the index keeps the initial value of FileChoice.
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &filter = filters.at(i);
        if (filter == selected || filter == selected + QStringLiteral(" (*)")) {
            choice.filterIndex = static_cast<int>(i);
            break;
        }
    }
    return choice;
}

int MessageBoxPrompter::runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                                           const std::shared_ptr<XText> &element)
{
    TextInputDialog dialog(owner, font);
    dialog.setTargetText(notifier, element);
    dialog.exec();
    return dialog.getResult();
}

std::optional<QString> MessageBoxPrompter::runStringStyleDialog(QWidget *owner, QWidget *anchor,
                                                                const QString &selection)
{
    StringStyleDialog dialog(owner);
    // The size must be settled before the move below, which computes the position from the
    // dialog's width and height.
    dialog.adjustSize();
    if (anchor) {
        const QRect frame = anchor->frameGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. An anchor spanning x 100 to 499
        // and a dialog 200 wide give 499 - 200 + 1 = 300, so the dialog covers 300 to 499 and the
        // right edges meet.
        dialog.move(frame.right() - dialog.frameGeometry().width() + 1,
                    frame.bottom() - dialog.frameGeometry().height() + 1);
    }
    dialog.setInput(selection);
    dialog.exec();
    if (dialog.getResult() != 1)
        return std::nullopt;
    return dialog.getMarkup();
}

namespace {

// Runs the shared paint chooser (or one of the caller's own while there is
// no shared one) with its textures and patterns shown and the opacity
// controls as asked: each caller sets both, so nothing of one caller's
// settings stays for the next.
Prompter::PaintChoice runPaintChooser(QWidget *owner, const PaintAgentPtr &current, bool opacityEnabled)
{
    // Holds the fallback dialog, if one is made, until the result has been read; `dialog` itself
    // never owns anything.
    std::unique_ptr<ColorChooserDialog> own;
    ColorChooserDialog *dialog = FileChooserFactory::getColorChooserDialog();
    if (dialog == nullptr) {
        own = std::make_unique<ColorChooserDialog>(owner);
        dialog = own.get();
    }
    dialog->setAdvancedPaintVisible(true);
    dialog->setOpacityEnabled(opacityEnabled);
    dialog->setSelectedPaint(current);
    dialog->exec();
    // The shared dialog outlives this call, so the opacity controls are switched on again for
    // users that do not set them.
    dialog->setOpacityEnabled(true);
    return paintChoiceOf(*dialog);
}

} // namespace

Prompter::PaintChoice MessageBoxPrompter::choosePaint(QWidget *owner, const PaintAgentPtr &current)
{
    return runPaintChooser(owner, current, true);
}

Prompter::PaintChoice MessageBoxPrompter::choosePaintWithoutOpacity(QWidget *owner)
{
    // No paint is passed as the starting one, and the opacity controls are off while the dialog
    // runs.
    return runPaintChooser(owner, nullptr, false);
}

Prompter::ColorChoice MessageBoxPrompter::chooseSolidColor(QWidget *owner)
{
    std::unique_ptr<ColorChooserDialog> own;
    ColorChooserDialog *dialog = FileChooserFactory::getSolidColorChooser();
    if (dialog == nullptr) {
        own = std::make_unique<ColorChooserDialog>(owner);
        // Textures and patterns are hidden on the fallback only; the factory's solid colour
        // chooser is used as it comes.
        own->setAdvancedPaintVisible(false);
        dialog = own.get();
    }
    dialog->setOpacityEnabled(true);
    dialog->exec();
    ColorChoice choice;
    // Colour and opacity are copied whatever the status, so a caller has to check the status
    // before using them.
    choice.status = dialog->getStatus();
    choice.color = dialog->getSelectedOpaqueColor();
    choice.opacity = dialog->getOpacity();
    return choice;
}

Prompter::NewProjectAnswer MessageBoxPrompter::runNewProjectDialog(QWidget *owner, PresentationModel &presentation)
{
    PresentationSetupDialog dialog(owner, presentation);
    dialog.exec();
    switch (dialog.getResult()) {
    case PresentationSetupDialog::RESULT_OK:
        return NewProjectAnswer::Ok;
    case PresentationSetupDialog::RESULT_NEXT:
        return NewProjectAnswer::Next;
    // Any result other than OK and Next counts as Cancel.
    default:
        return NewProjectAnswer::Cancel;
    }
}

std::shared_ptr<LibraryDescriptor> MessageBoxPrompter::runCreateLibraryDialog(QWidget *owner)
{
    CreateObjLibraryDialog dialog(owner);
    dialog.exec();
    // A result other than 1 gives null, so the caller needs no separate cancel flag.
    return dialog.getResult() == 1 ? dialog.getDescriptor() : nullptr;
}

Prompter::PaintChoice MessageBoxPrompter::choosePaintUnder(QWidget *owner, const QString &dialogKey,
                                                           bool noPaintAllowed)
{
    std::unique_ptr<ColorChooserDialog> own;
    ColorChooserDialog *dialog = FileChooserFactory::getColorChooserUnder(dialogKey);
    if (dialog == nullptr) {
        own = std::make_unique<ColorChooserDialog>(owner);
        dialog = own.get();
    }
    // Set on each call, since the factory may hand out a dialog that an earlier call left with the
    // other setting.
    dialog->setNullPaintAllowed(noPaintAllowed);
    dialog->setOpacityEnabled(true);
    dialog->exec();
    return paintChoiceOf(*dialog);
}

std::optional<BasicStrokeParam> MessageBoxPrompter::chooseLineStyle(QWidget *owner, const BasicStrokeParam &)
{
    std::unique_ptr<CustomizeLineStyleDialog> own;
    CustomizeLineStyleDialog *dialog = FileChooserFactory::getLineStyleDialog();
    if (dialog == nullptr) {
        own = std::make_unique<CustomizeLineStyleDialog>(owner);
        dialog = own.get();
    }
    dialog->exec();
    // Tested before the record is read, so a cancelled dialog never passes on its half-made
    // changes as a choice.
    if (dialog->isCancelled())
        return std::nullopt;
    return dialog->getStrokeParam();
}

std::optional<QList<ArrowStyle>> MessageBoxPrompter::customizeArrowheads(QWidget *owner,
                                                                         const QList<ArrowStyle> &current)
{
    CustomizeArrowDialog dialog(owner);
    dialog.setMarkers(current);
    dialog.exec();
    // Cancelling gives an empty optional, which callers can tell apart from an accepted list
    // without entries.
    if (dialog.isCancelled())
        return std::nullopt;
    return dialog.getMarkers();
}

Prompter::TextAnswer MessageBoxPrompter::editHyperlink(QWidget *owner, const QString &initial)
{
    XLinkDialog dialog(owner);
    // With no initial text the dialog keeps the content it starts with.
    if (!initial.isEmpty())
        dialog.setLink(initial);
    dialog.exec();
    // The text is returned even when the dialog was not confirmed; the first member says whether
    // it counts.
    return {dialog.getStatus() == XLinkDialog::STATUS_OK, dialog.getValue()};
}

Prompter::TextAnswer MessageBoxPrompter::editDescription(QWidget *owner, const QString &initial)
{
    XDescriptionDialog dialog(owner);
    if (!initial.isEmpty())
        dialog.setDescription(initial);
    dialog.exec();
    return {dialog.getStatus() == XDescriptionDialog::STATUS_OK, dialog.getValue()};
}

std::optional<XComponentList> MessageBoxPrompter::editObjectXml(QWidget *owner, const XComponentPtr &element)
{
    ObjectZdqTextEditor dialog(element, owner);
    dialog.exec();
    // As with the arrowheads, an empty optional means the edit was dropped, while an accepted edit
    // may well be a list of any length.
    if (!dialog.isAccepted())
        return std::nullopt;
    return dialog.getResult();
}

bool MessageBoxPrompter::runMetaDataDialog(QWidget *owner, PresentationModel &presentation)
{
    MetaDataDialog dialog(presentation, owner);
    dialog.exec();
    return dialog.getResult() == MetaDataDialog::OK;
}

std::optional<QString> MessageBoxPrompter::askText(QWidget *owner, const QString &title, const QString &message,
                                                   const QString &initial)
{
    TextQuestionDialog dialog(owner, title, message, initial);
    // Here the code returned by exec() decides. An empty text that was accepted comes back as an
    // empty string, not as an empty optional.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

int MessageBoxPrompter::runFilterDialog(FilterDialog &dialog, const XComponentPtr &element)
{
    Q_UNUSED(element);
    dialog.exec();
    // The caller owns the dialog and can go on reading its settings after this returns.
    return dialog.getResult();
}

int MessageBoxPrompter::runSvgExportOptions(QWidget *owner, const std::shared_ptr<PresentationModel> &presentation)
{
    SvgExportOptionDialog dialog(presentation, owner);
    dialog.exec();
    return dialog.getResult();
}

Prompter::DhtmlExportChoice MessageBoxPrompter::runDhtmlExportOptions(
    QWidget *owner, const std::shared_ptr<PresentationModel> &presentation)
{
    DhtmlExportOptionDialog dialog(presentation, owner);
    dialog.exec();
    // The format comes from a static function of the dialog class, while quality and scale are
    // read from this dialog. They are filled in whatever the result, so the result has to be
    // checked first.
    return {dialog.getResult(), DhtmlExportOptionDialog::getFormat(), dialog.getQuality(), dialog.getScale()};
}

int MessageBoxPrompter::runModalDialog(QDialog &dialog)
{
    return dialog.exec();
}

XComponentPtr MessageBoxPrompter::runPasteImageDialog(QWidget *owner, const QImage &image)
{
    PasteImageDialog dialog(image, owner);
    dialog.exec();
    // Status -1 marks a cancelled dialog; with any other status the element is taken from it.
    return dialog.getStatus() == -1 ? nullptr : dialog.getImageElement();
}

std::shared_ptr<XImage> MessageBoxPrompter::transparifyImage(QWidget *owner, const std::shared_ptr<XImage> &image)
{
    // Checked before the dialog is built, because its constructor is given the dereferenced
    // element.
    if (!image || !image->getImage())
        return nullptr;
    PasteImageDialog dialog(*image, owner);
    dialog.exec();
    return dialog.getStatus() == -1 ? nullptr : dialog.getImageElement();
}

bool MessageBoxPrompter::runPrintDialog(QWidget *owner, QPrinter &printer)
{
    // The dialog works on the caller's printer itself, so the settings accepted by the user are in
    // `printer` afterwards and the return value only tells whether to go on.
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

bool MessageBoxPrompter::runPageSetupDialog(QWidget *owner, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}
