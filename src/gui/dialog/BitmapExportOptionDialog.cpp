/*
 * Collects image export options in a modal dialog, built in three variants that share the pages
 * table, scale field and button. A builder adds its variant's row on top; fields of the other
 * variants stay null, and the readers allow for that. The button ends in confirm, while Esc and
 * the close box end in closedByWindow. Both set m_left, which makes one showing count as left only
 * once, and showEvent clears it for the next.
 */
#include "gui/dialog/BitmapExportOptionDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/dialog/BitmapPagesTablePanel.h"
#include "gui/dialog/ExportOptionsClosing.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr float SMALLEST_SCALE = 0.01f;

// Gives no value for a field the variant lacks as well as for text that is no finite number, so
// callers keep their earlier value in both cases.
std::optional<double> numberIn(const QLineEdit *field)
{
    return field ? NumberParser::parseFiniteDouble(field->text()) : std::nullopt;
}

QLineEdit *fixedField(const QString &text, int width, int height)
{
    auto *field = new QLineEdit(text);
    field->setFixedSize(width, height);
    return field;
}

} // namespace

BitmapExportOptionDialog::BitmapExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner)
    : QDialog(owner), m_presentation(presentation)
{
    setModal(true);
    m_layout = new QVBoxLayout(this);
    m_pagesPanel = new BitmapPagesTablePanel(presentation, this);
    m_layout->addWidget(m_pagesPanel, 1);

    auto *bottom = new QWidget(this);
    bottom->setFixedSize(300, 24);
    auto *row = new QHBoxLayout(bottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Scaled by (percentage)")));
    m_scaleField = fixedField(QStringLiteral("100"), 40, 20);
    row->addWidget(m_scaleField);
    row->addWidget(new QLabel(QStringLiteral("%")));
    m_okButton = new QPushButton(QStringLiteral("  Ok  "));
    // Push buttons in a dialog are auto-default, so Enter pressed in a field could click this one
    // and close the dialog. Turning that off leaves Enter to the fields.
    m_okButton->setAutoDefault(false);
    row->addWidget(m_okButton);
    m_layout->addWidget(bottom, 0, Qt::AlignHCenter);
    connect(m_okButton, &QPushButton::clicked, this, &BitmapExportOptionDialog::confirm);
}

std::unique_ptr<BitmapExportOptionDialog> BitmapExportOptionDialog::buildGifOptions(
    const PresentationModelPtr &presentation, QWidget *owner)
{
    auto dialog = std::make_unique<BitmapExportOptionDialog>(presentation, owner);
    dialog->setWindowTitle(QStringLiteral("Configure Animated GIF Frames"));
    dialog->addGifRow();
    DialogPlacement::packAndCentre(dialog.get());
    return dialog;
}

std::unique_ptr<BitmapExportOptionDialog> BitmapExportOptionDialog::buildJpegOptions(
    const PresentationModelPtr &presentation, QWidget *owner)
{
    auto dialog = std::make_unique<BitmapExportOptionDialog>(presentation, owner);
    dialog->setWindowTitle(QStringLiteral("Configure JPEG Output"));
    dialog->addJpegRow();
    DialogPlacement::packAndCentre(dialog.get());
    return dialog;
}

std::unique_ptr<BitmapExportOptionDialog> BitmapExportOptionDialog::buildPlainOptions(
    const PresentationModelPtr &presentation, QWidget *owner)
{
    auto dialog = std::make_unique<BitmapExportOptionDialog>(presentation, owner);
    dialog->setWindowTitle(QStringLiteral("Bitmap Output - Confirm Page Properties"));
    DialogPlacement::packAndCentre(dialog.get());
    return dialog;
}

bool BitmapExportOptionDialog::isOptimized() const
{
    // Variants without the check box count as optimized.
    return !m_optimizeBox || m_optimizeBox->isChecked();
}

void BitmapExportOptionDialog::addGifRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Desired # of loop (0 for infinite): ")));
    m_loopField = fixedField(QString::number(m_presentation->getSlideshowRepeatLimit()), 50, 20);
    row->addWidget(m_loopField);
    m_optimizeBox = new QCheckBox(QStringLiteral("Optimize file size"));
    m_optimizeBox->setChecked(true);
    row->addWidget(m_optimizeBox);
    row->addStretch();
    m_layout->insertLayout(0, row);
    // Every edit is the presentation's loop limit at once.
    connect(m_loopField, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Text that does not parse, such as a field emptied while typing, leaves the last limit in
        // place. The connection is made after the field got its first text, so building the dialog
        // writes nothing back.
        if (const std::optional<double> loops = NumberParser::parseFiniteDouble(text))
            m_presentation->setSlideshowRepeatLimit(MathUtil::toInt(*loops));
    });
}

void BitmapExportOptionDialog::addJpegRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Desired image quality (0-100, 100 the highest): ")));
    m_qualityField = fixedField(QStringLiteral("80"), 50, 20);
    row->addWidget(m_qualityField);
    row->addStretch();
    m_layout->insertLayout(0, row);
}

void BitmapExportOptionDialog::confirm()
{
    // Set before done(), so that a close or reject arriving while the dialog goes away cannot turn
    // the result into RESULT_CLOSED.
    m_left = true;
    m_result = RESULT_CONFIRMED;
    if (const std::optional<double> quality = numberIn(m_qualityField))
        m_quality = float(*quality);
    // Under exec() the dialog's event loop returns to the caller only after this handler has
    // finished, so the scale set below is in place when it is read.
    done(QDialog::Accepted);
    markPresentationChanged();
    if (const std::optional<double> percent = numberIn(m_scaleField)) {
        const double scale = *percent / 100.0;
        // A percentage below 1 means full size and is not raised to the smallest scale: 50 gives
        // 0.5 and 1 gives 0.01, but 0.5, zero and negative numbers give 1.0.
        m_scale = scale < SMALLEST_SCALE ? 1.0f : float(scale);
    }
}

void BitmapExportOptionDialog::reject()
{
    closedByWindow();
    QDialog::reject();
}

void BitmapExportOptionDialog::closeEvent(QCloseEvent *event)
{
    // QDialog::closeEvent calls reject() while the dialog is visible, so the close box reaches
    // closedByWindow twice. Recording it here first is harmless, as the second call returns at
    // m_left.
    closedByWindow();
    QDialog::closeEvent(event);
}

void BitmapExportOptionDialog::showEvent(QShowEvent *event)
{
    // Lets a dialog that is shown again record its next leaving; m_result keeps the earlier
    // outcome until then.
    m_left = false;
    QDialog::showEvent(event);
}

void BitmapExportOptionDialog::closedByWindow()
{
    if (m_left)
        return;
    m_left = true;
    m_result = RESULT_CLOSED;
    markPresentationChanged();
}

void BitmapExportOptionDialog::markPresentationChanged()
{
    ExportOptionsClosing::markPresentationChanged(m_presentation);
}
