#pragma once

#include "gui/Prompter.h"

#include <QFileDialog>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPageLayout>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class LibraryDescriptor;
class TextInputDialog;

// A prompter for tests: answers the questions and file dialogs from scripts,
// in order, and records every question, message and file dialog. A question
// beyond the script answers Closed, as a box dismissed without an answer
// would; a file dialog beyond the script is cancelled.
class ScriptedPrompter : public Prompter
{
public:
    struct Record
    {
        QString title;
        QString text;
        Buttons buttons;
        bool question = true;
        QPointer<QWidget> owner = {};
        // The thread that asked or told.
        QThread *thread = QThread::currentThread();
    };

    // One scripted file dialog: approved or not, the path typed (relative to
    // the dialog's folder unless absolute) and the index of the filter the
    // user selects (-1 keeps the one the dialog had selected).
    struct FileAnswer
    {
        bool accepted = true;
        QString path;
        int filterIndex = -1;
    };

    // What a file dialog looked like when it was run. For the shared chooser
    // the filters are its filters' descriptions and the selected filter's
    // index; for another dialog its name filters.
    // One scripted text input dialog: the texts typed in turn, each written
    // into the element and reported to the notifier as the dialog does, then
    // the answer (0 "Ok", -1 "Cancel").
    struct TextInput
    {
        QStringList typed;
        int result = -1;
    };

    struct FileRecord
    {
        QString title;
        QStringList filters;
        int selectedFilter = -1;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        QString directory;
        QPointer<QWidget> owner;
        // The dialog's own name filters.
        QStringList nameFilters;
    };

    // What the printer looked like when a print dialog was run.
    struct PrintRecord
    {
        QString docName;
        QPageLayout layout;
        QPointer<QWidget> owner;
    };

    // Shared with the test, which keeps reading it after installing.
    struct Log
    {
        QList<Answer> answers;
        QList<Record> records;
        QList<FileAnswer> fileAnswers;
        QList<FileRecord> fileRecords;
        // Called with the live dialog before it is answered, when set.
        std::function<void(QFileDialog &)> onFileDialog;

        // The editing dialogs' answers, in order; beyond its script each
        // dialog answers as cancelled. The hyperlink and tooltip dialogs
        // share one script, askText answers from textAnswers.
        QList<PaintChoice> paintChoices;
        QList<ColorChoice> colorChoices;
        QList<std::optional<BasicStrokeParam>> lineStyles;
        QList<std::optional<QList<ArrowStyle>>> arrowheadSets;
        QList<TextAnswer> textEntries;
        QList<std::optional<XComponentList>> xmlEdits;
        QList<std::optional<QString>> textAnswers;
        // Each editing dialog run: its entry's name ("choosePaint",
        // "choosePaintWithoutOpacity" (answered from paintChoices), "chooseSolidColor",
        // "editHyperlink", "askText" ...) and the text it opened on (askText
        // also goes to records as a question); the current paint of each
        // paint choice.
        QList<QPair<QString, QString>> dialogs;
        QList<PaintAgentPtr> paintCurrents;
        // Whether each keyed paint chooser ("choosePaintUnder", logged with
        // its key) offered the no-paint choice; it answers from paintChoices.
        QList<bool> noPaintOffered;
        // The codes the filter dialogs answer, in order (beyond the script:
        // -1), and what acts on each live dialog before it is answered, as a
        // user would, when set. The dialog is also logged in dialogs as
        // "runFilterDialog" with its title.
        QList<int> filterDialogCodes;
        std::function<void(FilterDialog &)> onFilterDialog;

        // Whether each metadata dialog is confirmed, in order; the elements
        // the paste-image dialogs give (null: cancelled) and the images they
        // were given. Beyond its script each dialog is cancelled.
        QList<bool> metaDataAnswers;
        QList<XComponentPtr> pasteImageAnswers;
        QList<QImage> pasteImages;
        // The descriptors the library creation dialogs give, in order (null:
        // cancelled); beyond the script each is cancelled.
        QList<std::shared_ptr<LibraryDescriptor>> createdLibraries;

        // Whether each print dialog is confirmed, in order; a dialog beyond
        // the script is cancelled.
        QList<bool> printAnswers;
        QList<PrintRecord> printRecords;
        // Called with the printer before the dialog is answered, as a user
        // would change it, when set.
        std::function<void(QPrinter &)> onPrintDialog;
        // The same for the page setup dialogs.
        QList<bool> pageSetupAnswers;
        QList<PrintRecord> pageSetupRecords;
        std::function<void(QPrinter &)> onPageSetupDialog;
        // The text input dialogs' script (beyond it a dialog is cancelled
        // untouched), and a check called with the element while each one
        // is open, before anything is typed.
        QList<TextInput> textInputs;
        std::function<void(const std::shared_ptr<XText> &)> onTextInput;
        // When set, the text input dialogs are the real ones instead of the
        // script: each is bound to the element, and the function acts on it
        // while it is open (as a user would); a dialog it leaves open is
        // cancelled.
        std::function<void(TextInputDialog &)> onTextInputDialog;
        // The string style dialogs' answers in turn (none: cancelled; beyond
        // the script a dialog is cancelled), and the selections they got.
        QList<std::optional<QString>> styleRuns;
        QStringList styleSelections;
        // The new image elements the transparify dialogs answer, in order
        // (null or beyond the script: cancelled); each run is logged in
        // dialogs as "transparifyImage" with the image's identifier.
        QList<std::shared_ptr<XImage>> transparifiedImages;
        // The program's own modal dialogs (runModalDialog): each is shown
        // (not modal, so the test goes on) and logged in dialogs as
        // "runModalDialog" with its title; the function acts on it as a user
        // would and answers its code. Without one the dialog is closed
        // untouched and answers Rejected.
        std::function<int(QDialog &)> onModalDialog;
        // The answers of the export options dialogs, in order (beyond the
        // script: cancelled); each run is logged in dialogs as
        // "runSvgExportOptions" or "runDhtmlExportOptions".
        QList<int> svgExportResults;
        QList<DhtmlExportChoice> dhtmlExportChoices;
    };

    explicit ScriptedPrompter(std::shared_ptr<Log> log);

    // Installs a scripted prompter with the answers and returns its log.
    static std::shared_ptr<Log> installWith(const QList<Answer> &answers, const QList<FileAnswer> &fileAnswers = {});

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;
    FileChoice runFileDialog(QWidget *owner, QFileDialog &dialog) override;
    int runTextInputDialog(QWidget *owner, const TextFont &font, ObjectEditNotifier *notifier,
                           const std::shared_ptr<XText> &element) override;
    PaintChoice choosePaint(QWidget *owner, const PaintAgentPtr &current) override;
    PaintChoice choosePaintWithoutOpacity(QWidget *owner) override;
    ColorChoice chooseSolidColor(QWidget *owner) override;
    PaintChoice choosePaintUnder(QWidget *owner, const QString &dialogKey, bool noPaintAllowed) override;
    std::optional<BasicStrokeParam> chooseLineStyle(QWidget *owner, const BasicStrokeParam &stroke) override;
    std::optional<QList<ArrowStyle>> customizeArrowheads(QWidget *owner, const QList<ArrowStyle> &current) override;
    TextAnswer editHyperlink(QWidget *owner, const QString &initial) override;
    TextAnswer editDescription(QWidget *owner, const QString &initial) override;
    std::optional<XComponentList> editObjectXml(QWidget *owner, const XComponentPtr &element) override;
    std::optional<QString> askText(QWidget *owner, const QString &title, const QString &message,
                                   const QString &initial) override;

    int runFilterDialog(FilterDialog &dialog, const XComponentPtr &element) override;
    int runModalDialog(QDialog &dialog) override;
    bool runMetaDataDialog(QWidget *owner, PresentationModel &presentation) override;
    std::shared_ptr<LibraryDescriptor> runCreateLibraryDialog(QWidget *owner) override;
    int runSvgExportOptions(QWidget *owner, const std::shared_ptr<PresentationModel> &presentation) override;
    DhtmlExportChoice runDhtmlExportOptions(QWidget *owner,
                                            const std::shared_ptr<PresentationModel> &presentation) override;
    XComponentPtr runPasteImageDialog(QWidget *owner, const QImage &image) override;
    bool runPrintDialog(QWidget *owner, QPrinter &printer) override;
    bool runPageSetupDialog(QWidget *owner, QPrinter &printer) override;
    std::optional<QString> runStringStyleDialog(QWidget *owner, QWidget *anchor, const QString &selection) override;
    std::shared_ptr<XImage> transparifyImage(QWidget *owner, const std::shared_ptr<XImage> &image) override;

private:
    std::shared_ptr<Log> m_log;
};

// Brings back the message-box prompter when the test ends.
class PrompterRestorer
{
public:
    PrompterRestorer() = default;
    PrompterRestorer(const PrompterRestorer &) = delete;
    PrompterRestorer &operator=(const PrompterRestorer &) = delete;
    ~PrompterRestorer() { Prompter::install(nullptr); }
};
