/*
 * Collects the export options and hands them over when the dialog closes. The Ok and Cancel
 * buttons, reject() and closeEvent() all go through leave(), which stores the control panel into
 * the presentation, closes the dialog and reads the format, quality and scale fields into what the
 * getters return. Until then the getters give the earlier values. The format is kept outside the
 * instance, so that the next dialog can offer it again.
 */
#include "gui/dialog/DhtmlExportOptionDialog.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/DialogPlacement.h"
#include "gui/dialog/DhtmlPagesTablePanel.h"
#include "gui/dialog/ExportOptionsClosing.h"
#include "gui/dialog/SlideShowControlPanel.h"
#include "util/MathUtil.h"
#include "util/NumberParser.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double SMALLEST_SCALE = 0.01;

// Returned by reference so that leave() can assign through it. All instances share the one string,
// which starts as "jpg" in each run.
QString &lastFormat()
{
    static QString format = QStringLiteral("jpg");
    return format;
}

QFont dialogFont()
{
    return QFont(QStringLiteral("MS Sans Serif"));
}

} // namespace

// Needs no dialog, and gives "jpg" until one has been left. Leaving by Cancel updates it as well,
// so check getResult() before acting on it.
QString DhtmlExportOptionDialog::getFormat()
{
    return lastFormat();
}

// The presentation must not be null, because it is dereferenced here for the control panel and
// again in leave().
DhtmlExportOptionDialog::DhtmlExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner)
    : QDialog(owner), m_presentation(presentation)
{
    setModal(true);
    setWindowTitle(QStringLiteral("DHTML Export Options"));
    setFont(dialogFont());

    auto *layout = new QVBoxLayout(this);
    m_control = new SlideShowControlPanel(QStringLiteral("HTML Slide Show Control - edit page properties"),
                                          QColor(204, 204, 255), *presentation, this);
    layout->addWidget(m_control);
    m_pagesPanel = new DhtmlPagesTablePanel(presentation, this);
    layout->addWidget(m_pagesPanel, 1);
    layout->addWidget(buildFormatPanel());

    auto *buttons = new QHBoxLayout;
    m_okButton = new QPushButton(QStringLiteral("Ok"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, [this] { leave(OK); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { leave(CANCEL); });

    DialogPlacement::packAndCentre(this);
}

QWidget *DhtmlExportOptionDialog::buildFormatPanel()
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(5, 0, 5, 0);

    auto *formats = new QHBoxLayout;
    formats->addWidget(new QLabel(QStringLiteral("Rasterize pages as images using format:")));
    m_jpeg = new QRadioButton(QStringLiteral("jpeg with quality (10-100)"));
    // This only fills the field. The typed text is read in leave() and goes to m_quality, not back
    // to DocumentArchiveIO.
    m_qualityField = new QLineEdit(QString::number(DocumentArchiveIO::getJpegQuality()));
    m_qualityField->setFixedSize(30, 20);
    m_png = new QRadioButton(QStringLiteral("png"));
    m_gif = new QRadioButton(QStringLiteral("gif"));
    // The group allows one checked button at a time, so leave() can test gif, then png, and take
    // jpeg for the rest.
    auto *group = new QButtonGroup(panel);
    for (QRadioButton *button : {m_jpeg, m_png, m_gif})
        group->addButton(button);
    formats->addWidget(m_jpeg);
    formats->addWidget(m_qualityField);
    formats->addWidget(m_png);
    formats->addWidget(m_gif);
    formats->addStretch();
    column->addLayout(formats);
    // A format that is neither png nor gif checks jpeg, so one button is checked from the start.
    const QString &format = lastFormat();
    (format == QLatin1String("png") ? m_png : format == QLatin1String("gif") ? m_gif : m_jpeg)->setChecked(true);

    auto *scale = new QHBoxLayout;
    scale->addWidget(new QLabel(QStringLiteral("Scaled by (percentage)")));
    m_scaleField = new QLineEdit(QStringLiteral("100"));
    m_scaleField->setFixedSize(40, 20);
    scale->addWidget(m_scaleField);
    scale->addWidget(new QLabel(QStringLiteral("%")));
    scale->addStretch();
    column->addLayout(scale);
    return panel;
}

// Runs its body once per showing. The fields are read for Cancel too; the caller tells the two
// apart by m_result.
void DhtmlExportOptionDialog::leave(int result)
{
    if (m_left)
        return;
    // Set before done(), which hides the dialog: a reject or close event arriving during or after
    // that finds the flag and returns, so Ok is not overwritten by CANCEL.
    m_left = true;
    m_result = result;
    m_control->storeInto(*m_presentation);
    done(result == OK ? QDialog::Accepted : QDialog::Rejected);
    ExportOptionsClosing::markPresentationChanged(m_presentation);

    lastFormat() = m_gif->isChecked() ? QStringLiteral("gif") : m_png->isChecked() ? QStringLiteral("png")
                                                                                   : QStringLiteral("jpg");
    // The writer takes the quality the label names, no more, no less.
    if (const std::optional<double> quality = NumberParser::parseFiniteDouble(m_qualityField->text()))
        m_quality = std::clamp(MathUtil::toInt(*quality), MIN_QUALITY, MAX_QUALITY);
    // A field reading 50 gives 0.5. Anything under one percent, including zero and negative
    // numbers, falls back to full size, so 0.5 percent gives 1.0. Text that is no finite number
    // leaves m_scale as it was.
    if (const std::optional<double> percent = NumberParser::parseFiniteDouble(m_scaleField->text())) {
        const double scale = *percent / 100.0;
        m_scale = scale < SMALLEST_SCALE ? 1.0f : float(scale);
    }
}

void DhtmlExportOptionDialog::reject()
{
    leave(CANCEL);
}

// The base handler is not called, since leave() already closes the dialog. When the dialog has
// been left before, only the accept remains.
void DhtmlExportOptionDialog::closeEvent(QCloseEvent *event)
{
    leave(CANCEL);
    event->accept();
}

// Clears the guard, without which a dialog shown a second time could not be left through leave().
void DhtmlExportOptionDialog::showEvent(QShowEvent *event)
{
    m_left = false;
    QDialog::showEvent(event);
}
