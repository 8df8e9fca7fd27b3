/*
 * Builds the preview's tool bar, sheet and label, and ties each button to a command on the panel's
 * own attributes and book. Page setup ends in setBook, which refreshes the label and passes the
 * book and index to the rendering panel; the page-turning commands go straight to showPage. Both
 * printing commands hand the same book to PrintJob, which records it before anything is painted.
 */
#include "gui/PrintPreviewPanel.h"

#include "export/PrintJob.h"
#include "gui/PrintBackend.h"
#include "gui/PrintRenderingPanel.h"
#include "gui/PrintThread.h"
#include "gui/PrinterPageSetup.h"
#include "gui/Prompter.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>
#include <memory>

// Q_INIT_RESOURCE must not be used inside a namespace, hence a static function at global scope.
static void initPrintPreviewResources()
{
    Q_INIT_RESOURCE(editor);
    Q_INIT_RESOURCE(printpreview);
}

PrintPreviewPanel::PrintPreviewPanel(const PrintAttributes &attributes, const PrintBook &book, QWidget *parent)
    : QWidget(parent)
{
    // Comes before the buttons, whose icons are read from these resources.
    initPrintPreviewResources();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addButton(QStringLiteral("close"), QStringLiteral(":/icons/mainFrame/printPreviewClose.png"),
              QStringLiteral("Close"), [this] { closePreview(); });
    addButton(QStringLiteral("print setup"), QStringLiteral(":/icons/mainFrame/pageSetup.png"),
              QStringLiteral("Page setup"), [this] { pageSetup(); });
    addButton(QStringLiteral("print"), QStringLiteral(":/icons/mainFrame/print.png"), QStringLiteral("Quality print"),
              [this] { qualityPrint(); });
    addButton(QStringLiteral("to PS"), QStringLiteral(":/icons/mainFrame/exportToPS.png"),
              QStringLiteral("Quality print"), [this] { printToPostScript(); });
    addButton(QStringLiteral("<<Prev"), QString(), QString(), [this] { previousPage(); });
    addButton(QStringLiteral("Next>>"), QString(), QString(), [this] { nextPage(); });
    layout->addWidget(m_toolBar);

    m_renderingPanel = new PrintRenderingPanel(this);
    layout->addWidget(m_renderingPanel, 1);
    m_mediaLabel = new QLabel(MEDIA_PREFIX, this);
    layout->addWidget(m_mediaLabel);

    // Last, because it writes to the label and the rendering panel made above.
    setBook(attributes, book);
}

// An empty icon path leaves the button with its text alone, as for the two page-turning ones. The
// panel is the connection's context, so a command that captures it is not called once the panel is
// gone.
void PrintPreviewPanel::addButton(const QString &text, const QString &icon, const QString &tip,
                                  const std::function<void()> &command)
{
    QAction *action = m_toolBar->addAction(text);
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setToolTip(tip);
    connect(action, &QAction::triggered, this, command);
    // Found by its text.
    m_toolBar->widgetForAction(action)->setObjectName(text);
}

// Relies on the object name that addButton gives each button.
QToolButton *PrintPreviewPanel::findButton(const QString &text) const
{
    return m_toolBar->findChild<QToolButton *>(text);
}

// The page index is kept even when the new book is shorter; with index 4 and a book of two entries
// the rendering panel draws no sheet.
void PrintPreviewPanel::setBook(const PrintAttributes &attributes, const PrintBook &book)
{
    m_attributes = attributes;
    m_book = book;
    m_mediaLabel->setText(attributes.media ? MEDIA_PREFIX + mediaText(*attributes.media) : MEDIA_PREFIX);
    showPage(m_pageIndex);
    updateGeometry();
}

QString PrintPreviewPanel::mediaText(const QPageSize &media)
{
    static const QHash<int, QString> names{
        {QPageSize::Letter, QStringLiteral("na-letter")},   {QPageSize::Legal, QStringLiteral("na-legal")},
        {QPageSize::Executive, QStringLiteral("executive")}, {QPageSize::Ledger, QStringLiteral("ledger")},
        {QPageSize::Tabloid, QStringLiteral("tabloid")},     {QPageSize::A3, QStringLiteral("iso-a3")},
        {QPageSize::A4, QStringLiteral("iso-a4")},           {QPageSize::A5, QStringLiteral("iso-a5")},
        {QPageSize::A6, QStringLiteral("iso-a6")},           {QPageSize::B4, QStringLiteral("iso-b4")},
        {QPageSize::B5, QStringLiteral("iso-b5")},           {QPageSize::JisB5, QStringLiteral("jis-b5")},
    };
    const auto found = names.constFind(int(media.id()));
    // Sizes outside the table fall back to Qt's own key in lower case: A2 gives "a2".
    return found != names.constEnd() ? *found : media.key().toLower();
}

QSize PrintPreviewPanel::closePreview()
{
    // The saved size is read after the signal, so a connected slot has to use deleteLater rather
    // than delete the panel at once.
    emit printPreviewClosing();
    return m_savedSize;
}

void PrintPreviewPanel::pageSetup()
{
    try {
        std::unique_ptr<QPrinter> printer = PrintBackend::current().createPrinter();
        PrinterPageSetup::apply(m_attributes, *printer);
        // Cancelling leaves the attributes and the book untouched. The chosen values are built on
        // the old attributes, so fields the dialog does not cover survive.
        if (Prompter::get().runPageSetupDialog(this, *printer)) {
            m_attributes = PrinterPageSetup::chosen(*printer, m_attributes);
            PrintJob::applyPrintAttributes(m_attributes, m_book);
        }
    } catch (const std::exception &failure) {
        PrintThread::reportFailure(QString::fromUtf8(failure.what()));
    }
    // Also reached after a cancel or a reported failure, so the label and the sheet match the
    // members again.
    setBook(m_attributes, m_book);
}

void PrintPreviewPanel::qualityPrint()
{
    // Has to precede printInThread, which records the pages before it returns; a printable still
    // in fast mode would be recorded that way.
    for (const PrintBook::Entry &entry : m_book.getEntries()) {
        if (entry.printable)
            entry.printable->setFastPrint(false);
    }
    // The thread reports its own failures and deletes itself.
    PrintJob::printInThread(m_attributes, m_book);
}

void PrintPreviewPanel::printToPostScript()
{
    PrintJob::exportPostScript(m_book);
}

void PrintPreviewPanel::previousPage()
{
    // In a book of three, 0 goes to 2. An empty book gives -1, which showPage raises to 0.
    showPage(m_pageIndex - 1 < 0 ? int(m_book.size()) - 1 : m_pageIndex - 1);
}

void PrintPreviewPanel::nextPage()
{
    // In a book of three, 2 goes to 0. An index left past the end by a shorter book also returns
    // to 0.
    showPage(m_pageIndex + 1 >= m_book.size() ? 0 : m_pageIndex + 1);
}

void PrintPreviewPanel::showPage(int index)
{
    // Only the lower bound is enforced here; the rendering panel checks the upper one when it
    // paints.
    m_pageIndex = qMax(index, 0);
    m_renderingPanel->showPage(m_book, m_pageIndex);
}
