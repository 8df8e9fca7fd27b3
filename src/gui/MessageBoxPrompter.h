#pragma once

#include "gui/Prompter.h"

// The prompter of the running program: a modal QMessageBox per question or
// message. Where a question has a Cancel button, Escape and the box's close
// button answer Cancel; a box left in another way answers Closed.
class MessageBoxPrompter : public Prompter
{
public:
    MessageBoxPrompter() = default;

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;
    void showMessages(QWidget *owner, const QString &text) override;
    // exec() of the dialog; the filter index is that of the selected name
    // filter among the dialog's name filters.
    FileChoice runFileDialog(QWidget *owner, QFileDialog &dialog) override;
    // A new "Input Text" dialog (TextInputDialog) per edit.
    int runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                           const std::shared_ptr<XText> &element) override;
    // Until the string style dialog is there: a one-line input dialog
    // "Assign styles to selected text" opening on a plain style run of the
    // selection ("selected text here" when none), placed at the anchor's
    // bottom right.
    std::optional<QString> runStringStyleDialog(QWidget *owner, QWidget *anchor, const QString &selection) override;

    // The shared paint chooser, with textures and patterns opening on
    // `current` (when it is not null), or for a colour only.
    PaintChoice choosePaint(QWidget *owner, const PaintAgentPtr &current) override;
    PaintChoice choosePaintWithoutOpacity(QWidget *owner) override;
    ColorChoice chooseSolidColor(QWidget *owner) override;
    NewProjectAnswer runNewProjectDialog(QWidget *owner, PresentationModel &presentation) override;
    std::shared_ptr<LibraryDescriptor> runCreateLibraryDialog(QWidget *owner) override;
    PaintChoice choosePaintUnder(QWidget *owner, const QString &dialogKey, bool noPaintAllowed) override;
    // The shared line style dialog, which opens on what it was left with
    // (`stroke` is not used): a copy of its record, none when cancelled.
    std::optional<BasicStrokeParam> chooseLineStyle(QWidget *owner, const BasicStrokeParam &stroke) override;
    // A new marker dialog loaded with `current`.
    std::optional<QList<ArrowStyle>> customizeArrowheads(QWidget *owner, const QList<ArrowStyle> &current) override;
    // XLinkDialog and XDescriptionDialog, given the initial text when there
    // is one.
    TextAnswer editHyperlink(QWidget *owner, const QString &initial) override;
    TextAnswer editDescription(QWidget *owner, const QString &initial) override;
    // The ObjectZdqTextEditor on the element.
    std::optional<XComponentList> editObjectXml(QWidget *owner, const XComponentPtr &element) override;
    // The MetaDataDialog on the presentation: true after its "  Ok ".
    bool runMetaDataDialog(QWidget *owner, PresentationModel &presentation) override;
    std::optional<QString> askText(QWidget *owner, const QString &title, const QString &message,
                                   const QString &initial) override;

    // The paste-image dialog in its paste form: the element its OK made,
    // null when it was cancelled.
    XComponentPtr runPasteImageDialog(QWidget *owner, const QImage &image) override;
    // The same dialog in its transparify form on the element; null when
    // cancelled or when the element shows no image (no dialog then).
    std::shared_ptr<XImage> transparifyImage(QWidget *owner, const std::shared_ptr<XImage> &image) override;

    // QPrintDialog on the printer.
    int runFilterDialog(FilterDialog &dialog, const XComponentPtr &element) override;
    // exec() of the dialog.
    int runModalDialog(QDialog &dialog) override;
    bool runPrintDialog(QWidget *owner, QPrinter &printer) override;
    // QPageSetupDialog on the printer.
    bool runPageSetupDialog(QWidget *owner, QPrinter &printer) override;
    int runSvgExportOptions(QWidget *owner, const std::shared_ptr<PresentationModel> &presentation) override;
    DhtmlExportChoice runDhtmlExportOptions(QWidget *owner,
                                            const std::shared_ptr<PresentationModel> &presentation) override;
};
