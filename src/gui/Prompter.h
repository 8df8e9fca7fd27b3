#pragma once

#include "paint/PaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "xcomponent/ArrowStyle.h"
#include "xcomponent/XComponentPtr.h"

#include <QColor>
#include <QFlags>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class FilterDialog;
class LibraryDescriptor;
class QDialog;
class ObjectEditNotifier;
class PresentationModel;
class QFileDialog;
class QImage;
class QPrinter;
class QWidget;
class TextFont;
class XImage;
class XText;

// The one way the program asks the user a question or tells him something in
// a modal box. The installed prompter is process-wide; the program starts
// with the message-box form, tests install a scripted one so that no test
// waits on a modal dialog. Used on the GUI thread only.
class Prompter
{
public:
    enum class Button { Yes = 0x1, No = 0x2, Cancel = 0x4 };
    Q_DECLARE_FLAGS(Buttons, Button)

    // Closed: the box was dismissed without one of its buttons.
    enum class Answer { Yes, No, Cancel, Closed };

    virtual ~Prompter() = default;

    // A question with the given buttons, owned by `owner` (may be null).
    virtual Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) = 0;
    // A message with an OK button.
    virtual void inform(QWidget *owner, const QString &title, const QString &text) = 0;
    // A collected text, several lines (the warnings of a reading), in the
    // modal dialog "Message". This form passes it to inform() with that
    // title; the message-box form shows the ErrorMessageDialog.
    virtual void showMessages(QWidget *owner, const QString &text);

    // How the new-project setup dialog was left: "   OK   ", "Next>>" (on to
    // the metadata dialog) or cancelled.
    enum class NewProjectAnswer { Ok, Next, Cancel };
    // The modal setup dialog of a new project on the presentation. This base
    // form shows nothing and answers Ok.
    virtual NewProjectAnswer runNewProjectDialog(QWidget *owner, PresentationModel &presentation);
    // The modal dialog that makes a library element file of the current
    // project: the new file's descriptor, null when it was cancelled or made
    // nothing; the file is written before it answers. This base form shows
    // nothing and answers null.
    virtual std::shared_ptr<LibraryDescriptor> runCreateLibraryDialog(QWidget *owner);
    // The modal metadata dialog on the presentation's metadata; true when it
    // was confirmed. This base form shows nothing and answers false.
    virtual bool runMetaDataDialog(QWidget *owner, PresentationModel &presentation);
    // The modal paste-image dialog on an image taken from the clipboard
    // (packed, not premultiplied ARGB): the image element it made, null when
    // it was cancelled. This base form shows nothing and answers null.
    virtual XComponentPtr runPasteImageDialog(QWidget *owner, const QImage &image);
    // The modal "Input Text" dialog over `owner` on the element's text (the
    // font is the element's): the dialog writes the text into the element as
    // it is entered, reporting each change to the notifier. 0 after "Ok", -1
    // after "Cancel" or closing. This base form shows nothing and answers -1.
    virtual int runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                                   const std::shared_ptr<XText> &element);
    // The modal string style dialog over `owner` on the selected text (""
    // when none), placed so that its right and bottom edges meet those of
    // `anchor`: the markup of the style run after "Ok", none after
    // "Cancel". This base form shows nothing and answers none.
    virtual std::optional<QString> runStringStyleDialog(QWidget *owner, QWidget *anchor, const QString &selection);

    // How a modal file dialog was left: accepted or not, the file chosen
    // (typed or picked) and the index of the name filter selected (-1: none).
    struct FileChoice
    {
        bool accepted = false;
        QString file;
        int filterIndex = -1;
    };
    // Runs the modal file dialog over `owner` (may be null); the dialog is
    // configured by its caller, who applies the choice. This base form shows
    // nothing and answers as a cancelled dialog would.
    virtual FileChoice runFileDialog(QWidget *owner, QFileDialog &dialog);

    // --- The editing dialogs of the property editors --------------------------
    // Each is modal over `owner` (may be null). This base form shows nothing
    // and answers as a cancelled dialog would.

    // How the paint chooser was left: status -1 cancelled, 0 its "Default"
    // button, 1 OK with the paint (null: its "blank", no paint) and the
    // opacity (0 to 1).
    struct PaintChoice
    {
        int status = -1;
        PaintAgentPtr paint;
        float opacity = 1.0f;
    };
    // The paint chooser, opening on `current` (may be null).
    virtual PaintChoice choosePaint(QWidget *owner, const PaintAgentPtr &current);
    // The paint chooser with its textures and patterns but without its
    // opacity controls (a table cell's paint), opening as it was left.
    virtual PaintChoice choosePaintWithoutOpacity(QWidget *owner);
    // How the colour chooser was left: the status as for a paint, with OK the
    // opaque colour (invalid: no colour) and the opacity.
    struct ColorChoice
    {
        int status = -1;
        QColor color;
        float opacity = 1.0f;
    };
    // The paint chooser without textures and patterns, opening on the colour
    // it was left with.
    virtual ColorChoice chooseSolidColor(QWidget *owner);
    // The paint chooser a caller keeps under its own key among the shared
    // dialogs (see FileChooserFactory::getColorChooserUnder), opening on what
    // it was left with, with its opacity controls on and its no-paint choice
    // offered only when `noPaintAllowed`.
    virtual PaintChoice choosePaintUnder(QWidget *owner, const QString &dialogKey, bool noPaintAllowed);
    // The line style dialog: the record of the stroke chosen, none when
    // cancelled. `stroke` is the edited element's stroke; the program's
    // shared dialog does not use it and opens on what it was left with.
    virtual std::optional<BasicStrokeParam> chooseLineStyle(QWidget *owner, const BasicStrokeParam &stroke);
    // The arrowhead dialog, opening on `current` (may be empty): the styles
    // chosen (empty: none), none when cancelled.
    virtual std::optional<QList<ArrowStyle>> customizeArrowheads(QWidget *owner, const QList<ArrowStyle> &current);
    // How a one-line text dialog was left: accepted or not, and the text
    // entered, none for an empty field.
    struct TextAnswer
    {
        bool accepted = false;
        std::optional<QString> text;
    };
    // The hyperlink and the tooltip dialogs of an element, opening on
    // `initial` (empty: the dialog's own initial text).
    virtual TextAnswer editHyperlink(QWidget *owner, const QString &initial);
    virtual TextAnswer editDescription(QWidget *owner, const QString &initial);
    // The XML text editor on the element: the elements read from the edited
    // text, none when cancelled.
    virtual std::optional<XComponentList> editObjectXml(QWidget *owner, const XComponentPtr &element);
    // A question that asks for one line of text (a question icon, OK and
    // Cancel), opening on `initial`: the text, none when cancelled.
    virtual std::optional<QString> askText(QWidget *owner, const QString &title, const QString &message,
                                           const QString &initial);

    // Runs the filter primitive's editor dialog, already given the element
    // it edits, modally: the dialog's result code (0 confirmed, -1
    // cancelled). This base form shows nothing and answers -1.
    virtual int runFilterDialog(FilterDialog &dialog, const XComponentPtr &element);

    // Runs the modal print dialog on the printer over `owner` (may be null):
    // the user's choices (printer, paper, orientation, copies) go into the
    // printer; true when printing was confirmed. This base form shows
    // nothing and answers as a cancelled dialog would.
    virtual bool runPrintDialog(QWidget *owner, QPrinter &printer);
    // Runs the modal page setup dialog on the printer over `owner` (may be
    // null): the paper and orientation chosen go into the printer; true when
    // accepted. This base form shows nothing and answers as cancelled.
    virtual bool runPageSetupDialog(QWidget *owner, QPrinter &printer);

    // The transparify form of the paste-image dialog, modal over `owner`
    // on the image element: the new image element it makes, null when
    // cancelled. This base form shows nothing and answers as cancelled.
    virtual std::shared_ptr<XImage> transparifyImage(QWidget *owner, const std::shared_ptr<XImage> &image);

    // The SVG export options dialog on the presentation, modal over `owner`:
    // 1 (OK) when the export should run, 0 (CANCEL) otherwise. The dialog
    // sets the SVG export options and the presentation's slide-show
    // settings itself. This base form shows nothing and answers 0.
    virtual int runSvgExportOptions(QWidget *owner, const std::shared_ptr<PresentationModel> &presentation);
    // How the slide-show export options were left: the result (1 OK, 0
    // CANCEL), the image format ("jpg", "png" or "gif"), the JPEG quality
    // and the scale of the pages' images.
    struct DhtmlExportChoice
    {
        int result = 0;
        QString format = QStringLiteral("jpg");
        int quality = 85;
        float scale = 1.0f;
    };
    // The slide-show export options dialog on the presentation, modal over
    // `owner`. This base form shows nothing and answers as cancelled.
    virtual DhtmlExportChoice runDhtmlExportOptions(QWidget *owner,
                                                    const std::shared_ptr<PresentationModel> &presentation);

    // Runs a modal dialog of the program that reports its own result (the
    // XSLT and About dialogs): its exec() code. This base form shows nothing
    // and answers Rejected.
    virtual int runModalDialog(QDialog &dialog);

    // The installed prompter; the message-box form until another is installed.
    static Prompter &get();
    // Installs the prompter; null brings back the message-box form.
    static void install(std::unique_ptr<Prompter> prompter);

protected:
    Prompter() = default;
    Prompter(const Prompter &) = default;
    Prompter &operator=(const Prompter &) = default;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Prompter::Buttons)
