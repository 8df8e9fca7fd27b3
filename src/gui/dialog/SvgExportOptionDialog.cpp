/*
 * Collects the export settings in a modal dialog whose controls take effect at different moments.
 * The scaling choices go to the shared options as soon as they are toggled, and the pages table
 * works on the presentation while the dialog is open. The title and the slide-show settings wait
 * for Ok, except that opening the metadata dialog stores the title early. Cancel therefore
 * restores nothing that was already applied. Every way out runs through confirm or cancel, where
 * m_left lets only the first one act until the dialog is shown again.
 */
#include "gui/dialog/SvgExportOptionDialog.h"

#include "export/SvgExportOptions.h"
#include "gui/DialogPlacement.h"
#include "gui/Prompter.h"
#include "gui/Test.h"
#include "gui/dialog/ExportOptionsClosing.h"
#include "gui/dialog/SlideShowControlPanel.h"
#include "gui/dialog/SvgPagesTablePanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SvgExportOptionDialog::SvgExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner)
    : QDialog(owner), m_presentation(presentation)
{
    setModal(true);
    setWindowTitle(QStringLiteral("SVG Export Options"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildViewboxPanel());

    m_control = new SlideShowControlPanel(QStringLiteral("SVG Slide Show Control - edit page properties"),
                                          QColor(255, 204, 204), *presentation, this);
    layout->addWidget(m_control);
    m_pagesPanel = new SvgPagesTablePanel(presentation, this);
    layout->addWidget(m_pagesPanel, 1);

    auto *buttons = new QHBoxLayout;
    m_okButton = new QPushButton(QStringLiteral("Ok"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text field
    // would press one. With this off, typing a title and hitting Enter does not end the dialog.
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &SvgExportOptionDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &SvgExportOptionDialog::cancel);

    DialogPlacement::packAndCentre(this);
}

QWidget *SvgExportOptionDialog::buildViewboxPanel()
{
    auto *panel = new QWidget(this);
    panel->setMinimumWidth(470);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(5, 5, 5, 0);
    column->setSpacing(2);

    auto *caption = new QLabel(QStringLiteral("Graphic viewbox option:"));
    caption->setMinimumSize(400, 15);
    column->addWidget(caption);
    m_fixedSize = new QRadioButton(QStringLiteral("fixed size ( recommended for precise drawings)"));
    m_fixedSize->setMinimumSize(400, 23);
    m_adaptive = new QRadioButton(QStringLiteral("self-adaptive to fit browser window/full screen\n (recommended for "
                                                 "slide shows or other kinds of presentations)"));
    // Makes the two choices exclusive: checking one unchecks the other, so a single click emits
    // toggled from both.
    auto *group = new QButtonGroup(panel);
    group->addButton(m_fixedSize);
    group->addButton(m_adaptive);
    column->addWidget(m_fixedSize);
    column->addWidget(m_adaptive);

    m_uniform = new QCheckBox(QStringLiteral("uniformly scale"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    font.setPixelSize(11);
    m_uniform->setFont(font);
    column->addWidget(m_uniform);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("Document Title:")));
    m_titleField = new QLineEdit(this);
    m_titleField->setFixedSize(230, 20);
    titleRow->addWidget(m_titleField);
    m_moreInfo = new QPushButton(QStringLiteral("more doc info"));
    m_moreInfo->setAutoDefault(false);
    titleRow->addWidget(m_moreInfo);
    titleRow->addStretch();
    column->addLayout(titleRow);

    auto *separator = new QFrame(panel);
    separator->setFrameShape(QFrame::HLine);
    separator->setFixedSize(420, 2);
    column->addWidget(separator);

    // The controls take their starting state before the signals are connected, so that filling the
    // form does not write the options back.
    const bool fixed = SvgExportOptions::isFixedSize();
    (fixed ? m_fixedSize : m_adaptive)->setChecked(true);
    // Uniform scaling matters only for the adaptive view. With a fixed size the box is greyed out
    // but keeps its tick, which is there again when the user switches back.
    m_uniform->setEnabled(!fixed);
    m_uniform->setChecked(SvgExportOptions::isUniformScaling());
    if (const PresentationMetaDataPtr &metaData = m_presentation->getMetaData())
        m_titleField->setText(metaData->getTitle());

    // Of the two signals a switch causes, the one from the button going off is ignored, so the
    // option is written once.
    connect(m_fixedSize, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        SvgExportOptions::setFixedSize(true);
        m_uniform->setEnabled(false);
    });
    connect(m_adaptive, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        SvgExportOptions::setFixedSize(false);
        m_uniform->setEnabled(true);
    });
    connect(m_uniform, &QCheckBox::toggled, this, [](bool on) { SvgExportOptions::setUniformScaling(on); });
    connect(m_moreInfo, &QPushButton::clicked, this, &SvgExportOptionDialog::editMetaData);
    return panel;
}

// An empty field keeps the title the metadata already has, and without metadata nothing is stored.
void SvgExportOptionDialog::storeTitle()
{
    const PresentationMetaDataPtr &metaData = m_presentation->getMetaData();
    if (metaData && !m_titleField->text().isEmpty())
        metaData->setTitle(m_titleField->text());
}

void SvgExportOptionDialog::editMetaData()
{
    // Stored first so that the metadata dialog starts from the title just typed; otherwise the
    // reload below would replace it with the old one.
    storeTitle();
    QWidget *owner = Test::mainFrame();
    // When the answer is false the field is not reloaded, but the title stored above stays.
    if (!Prompter::get().runMetaDataDialog(owner ? owner : this, *m_presentation))
        return;
    if (const PresentationMetaDataPtr &metaData = m_presentation->getMetaData())
        m_titleField->setText(metaData->getTitle());
    if (const SlideModelPtr page = m_presentation->getCurrentPage())
        page->refreshViews();
}

void SvgExportOptionDialog::confirm()
{
    if (m_left)
        return;
    // Set before done, so that a close or Esc arriving while the dialog goes down finds it already
    // left and cannot turn OK into CANCEL.
    m_left = true;
    storeTitle();
    // Callers read this value through getResult; it is separate from the Accepted or Rejected code
    // handed to done.
    m_result = OK;
    m_control->storeInto(*m_presentation);
    done(QDialog::Accepted);
    ExportOptionsClosing::markPresentationChanged(m_presentation);
}

void SvgExportOptionDialog::cancel()
{
    if (m_left)
        return;
    m_left = true;
    m_result = CANCEL;
    done(QDialog::Rejected);
    ExportOptionsClosing::markPresentationChanged(m_presentation);
}

// The base version is not needed, as cancel ends the dialog through done itself.
void SvgExportOptionDialog::reject()
{
    cancel();
}

// After Ok, cancel returns at once here and the result stays OK.
void SvgExportOptionDialog::closeEvent(QCloseEvent *event)
{
    cancel();
    event->accept();
}

// Lets the same dialog object be left again after a second showing; without the reset, both
// buttons would do nothing. The previous result stays readable until then.
void SvgExportOptionDialog::showEvent(QShowEvent *event)
{
    m_left = false;
    QDialog::showEvent(event);
}
