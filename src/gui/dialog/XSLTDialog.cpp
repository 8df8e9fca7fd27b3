/*
 * Collects the files for an XSL transform, checks them and runs it. The constructor builds the
 * rows; chooseFile fills a row's field, and transform reads the fields back, so typed and browsed
 * paths are treated alike. The result type combo decides through rowExtension both what the output
 * row's file dialog lists and which extension outputFor puts on the output name. Failed checks
 * return early with a message and leave the dialog open for another try.
 */
#include "gui/dialog/XSLTDialog.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/ExtensionFileFilter.h"
#include "fileIO/XslTransformer.h"
#include "gui/ChooserFilterProxyModel.h"
#include "gui/DialogPlacement.h"
#include "gui/Prompter.h"
#include "util/FontResolver.h"
#include "util/GraphicUtilities.h"
#include "util/IdGenerator.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kTitle = QStringLiteral("Render XML");

// Any extension other than the three named, such as "zdq", is described as a Stellarc document.
QString descriptionOf(const QString &extension)
{
    if (extension == QLatin1String("xml"))
        return QStringLiteral("XML source file");
    if (extension == QLatin1String("xsl"))
        return QStringLiteral("XSL style sheet");
    if (extension == QLatin1String("svg"))
        return QStringLiteral("Scalable Vector Graphics");
    return QStringLiteral("Stellarc document");
}

} // namespace

XSLTDialog::XSLTDialog(QWidget *owner)
    : QDialog(owner)
{
    setModal(true);
    setWindowTitle(kTitle);
    QFont font(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(12);
    setFont(font);

    m_xmlField = new QLineEdit(this);
    m_xslField = new QLineEdit(this);
    m_outputField = new QLineEdit(this);
    for (QLineEdit *field : {m_xmlField, m_xslField, m_outputField})
        field->setMinimumWidth(280);
    m_typeCombo = new QComboBox(this);
    // rowExtension goes by the position of these entries, so their order must match its cases.
    m_typeCombo->addItems({QStringLiteral("SVG"), QStringLiteral("ZDQ"), QStringLiteral("Others")});

    auto *rows = new QGridLayout;
    // The keyboard goes through the rows in the order they are shown.
    QWidget *previous = nullptr;
    // Links each widget to the one passed before it, so the order of the follow calls is the tab
    // order. It captures a local by reference and must not outlive the constructor.
    const auto follow = [&previous](QWidget *next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    const auto addFileRow = [this, rows, &follow](int index, const QString &label, QLineEdit *field, Row row) {
        rows->addWidget(new QLabel(label, this), index, 0);
        rows->addWidget(field, index, 1);
        auto *browse = new QPushButton(QStringLiteral("Browse"), this);
        // Push buttons in a dialog are auto-default, and a focused one would take Enter from "Ok";
        // turning that off keeps Enter on the default button.
        browse->setAutoDefault(false);
        connect(browse, &QPushButton::clicked, this, [this, row] { chooseFile(row); });
        rows->addWidget(browse, index, 2);
        follow(field);
        follow(browse);
    };
    addFileRow(0, QStringLiteral("XML source file"), m_xmlField, Row::Xml);
    addFileRow(1, QStringLiteral("XSL style sheet"), m_xslField, Row::Xsl);
    rows->addWidget(new QLabel(QStringLiteral("Transform result type"), this), 2, 0);
    rows->addWidget(m_typeCombo, 2, 1, Qt::AlignLeft);
    follow(m_typeCombo);
    addFileRow(3, QStringLiteral("Save result as (optional)"), m_outputField, Row::Output);

    auto *ok = new QPushButton(QStringLiteral("   Ok   "), this);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &XSLTDialog::transform);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    follow(ok);
    follow(cancel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    // Comes last, when all rows and buttons are in the layout and count towards the size.
    DialogPlacement::packAndCentre(this);
}

void XSLTDialog::tell(const QString &text)
{
    Prompter::get().inform(this, kTitle, text);
}

// The input rows have fixed extensions; the output row leaves the first switch and takes its
// extension from the combo. "Others", like a combo without a selection, gives a null string, which
// callers read as no restriction.
QString XSLTDialog::rowExtension(Row row) const
{
    switch (row) {
    case Row::Xml:
        return QStringLiteral("xml");
    case Row::Xsl:
        return QStringLiteral("xsl");
    case Row::Output:
        break;
    }
    switch (m_typeCombo->currentIndex()) {
    case 0:
        return QStringLiteral("svg");
    case 1:
        return QStringLiteral("zdq");
    default:
        return {};
    }
}

void XSLTDialog::chooseFile(Row row)
{
    QFileDialog dialog(this, QStringLiteral("Choose file..."));
    // Qt applies a proxy model only to its own file dialog, not to the platform's.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    // The input rows need a file that exists, while the output row also accepts a new name. In
    // open mode Qt does not ask about overwriting, so that question is left to transform.
    dialog.setFileMode(row == Row::Output ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QDir samples(GraphicUtilities::getApplicationHome() + QStringLiteral("/samples/xml-xslt"));
    if (samples.exists())
        dialog.setDirectory(samples);
    const QString extension = rowExtension(row);
    std::shared_ptr<const ExtensionFileFilter> filter;
    if (!extension.isEmpty()) {
        // Held by shared pointer, as the proxy is given the filter too.
        filter = std::make_shared<const ExtensionFileFilter>(extension, descriptionOf(extension));
        // The dialog lists through the filter: its own patterns cannot
        // express the description's text.
        auto *proxy = new ChooserFilterProxyModel(&dialog);
        proxy->setFileFilter(filter);
        dialog.setProxyModel(proxy);
        // The "(*)" pattern lets every name pass, so the proxy alone narrows the list;
        // HideNameFilterDetails keeps the pattern out of the displayed text.
        dialog.setNameFilter(filter->getDescription() + QStringLiteral(" (*)"));
    }
    const Prompter::FileChoice choice = Prompter::get().runFileDialog(this, dialog);
    // Cancelling leaves the row's earlier text as it was.
    if (!choice.accepted || choice.file.isEmpty())
        return;
    QLineEdit *field = row == Row::Xml ? m_xmlField : row == Row::Xsl ? m_xslField : m_outputField;
    field->setText(QDir::toNativeSeparators(choice.file));
}

// Without a typed name the output is named after the XML file plus a new id: "a.xml" becomes
// "a.xml.ID", then "a.xml.ID.svg" for SVG. A typed "out.txt" becomes "out.txt.svg", since the
// extension is added and not replaced, while "out.svg" stays. For "Others" the name is used
// unchanged.
QString XSLTDialog::outputFor(const QString &xmlFile, const QString &typed) const
{
    QString output = typed.isEmpty() ? xmlFile + QLatin1Char('.') + IdGenerator::newId() : typed;
    const QString extension = DocumentArchiveIO::getExtension(output);
    const QString wanted = rowExtension(Row::Output);
    if (!wanted.isEmpty() && extension != wanted)
        output += QLatin1Char('.') + wanted;
    return output;
}

void XSLTDialog::transform()
{
    const QString xmlFile = m_xmlField->text().trimmed();
    if (xmlFile.isEmpty()) {
        tell(QStringLiteral("XML source file can not be null."));
        return;
    }
    // A directory also exists as a path, so it is ruled out separately.
    const QFileInfo xmlInfo(xmlFile);
    if (!xmlInfo.exists() || xmlInfo.isDir()) {
        tell(QStringLiteral("Invalid XML source file."));
        return;
    }
    // The existence check must use this completed name, not the typed text, because this is the
    // path that gets written.
    const QString output = outputFor(xmlFile, m_outputField->text().trimmed());
    if (QFileInfo::exists(output)) {
        const Prompter::Answer answer = Prompter::get().ask(this, kTitle, output + QStringLiteral(" exists. Replace it?"),
                                                            Prompter::Button::Yes | Prompter::Button::No);
        // Any answer but Yes, including a closed question, ends the attempt before anything is
        // written.
        if (answer != Prompter::Answer::Yes) {
            tell(QStringLiteral("Please choose a new destination file or leave it blank."));
            return;
        }
    }
    const QString styleSheet = m_xslField->text().trimmed();
    if (styleSheet.isEmpty()) {
        tell(QStringLiteral("XSL style sheet file can not be null."));
        return;
    }
    const QFileInfo xslInfo(styleSheet);
    if (!xslInfo.exists() || xslInfo.isDir()) {
        tell(QStringLiteral("Invalid XSL style sheet file."));
        return;
    }
    // An empty string means success; otherwise the text is the message to show.
    const QString failure = XslTransformer::transform(xmlFile, styleSheet, output);
    if (!failure.isEmpty()) {
        tell(failure);
        return;
    }
    // Set before accept, which ends the modal loop and emits signals, so whoever reacts to them
    // already finds the result.
    m_resultFile = output;
    accept();
}
