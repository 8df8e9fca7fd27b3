/*
 * Builds the dialog's two halves and keeps one stroke record, m_strokeParam, in step with what the
 * controls show. The slots behind the controls write a value into the record and then call
 * refreshSamples(), which makes a stroke from the record and hands it to both samples. Since the
 * record changes while the user edits, OK has nothing left to copy: okChosen() and reject() only
 * set m_cancelled before the dialog closes. Dashes are the one part kept twice, as m_dashList
 * grows press by press and is written whole into the record.
 */
#include "gui/dialog/CustomizeLineStyleDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/dialog/CapJoinSample.h"
#include "gui/dialog/DashSample.h"
#include "gui/dialog/EndCapCombo.h"
#include "gui/dialog/LineJoinCombo.h"
#include "stroke/StrokeFactory.h"
#include "util/FontResolver.h"
#include "util/NumberParser.h"
#include "util/NumberText.h"
#include "util/StellarcException.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString addDashText = QStringLiteral("add dash >>");
const QString addGapText = QStringLiteral("add gap >>");

// The range must be set before the value, because the box clamps a value to the range it has at
// that moment; the decimals come first because limits and value are rounded to them. Callers
// connect to valueChanged afterwards, so the starting value runs no slot.
QDoubleSpinBox *spinner(double value, double minimum, double maximum, double step, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

} // namespace

// The starting miter limit of 2 is twice the starting width of 1, the same ratio that
// widthChanged() keeps.
CustomizeLineStyleDialog::CustomizeLineStyleDialog(QWidget *owner)
    : QDialog(owner)
    , m_strokeParam(1.0f, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 2.0f, std::nullopt, 0.0f)
{
    setWindowTitle(QStringLiteral("Customize line style..."));
    setModal(true);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(makeControls());
    layout->addWidget(makeRightSide(), 1);
    // No slot has run yet, so the samples get their first stroke here. Both halves must exist by
    // now, because the call uses the combos of one and the samples of the other.
    refreshSamples();
    DialogPlacement::packAndCentre(this);
}

CustomizeLineStyleDialog::~CustomizeLineStyleDialog() = default;

QWidget *CustomizeLineStyleDialog::makeControls()
{
    auto *controls = new QWidget(this);
    auto *grid = new QGridLayout(controls);
    grid->setContentsMargins(0, 0, 0, 0);

    // The 1.0 repeats the width given to m_strokeParam in the constructor. Nothing carries it
    // across at this point, so the two must be changed together.
    m_widthSpinner = spinner(1.0, 0.01, 200.0, 0.5, controls);
    m_widthSpinner->setObjectName(QStringLiteral("lineWidthSpinner"));
    grid->addWidget(new QLabel(QStringLiteral("Line width (pixels)"), controls), 0, 0);
    grid->addWidget(m_widthSpinner, 0, 1);
    connect(m_widthSpinner, &QDoubleSpinBox::valueChanged, this, &CustomizeLineStyleDialog::widthChanged);

    m_capCombo = new EndCapCombo(controls);
    grid->addWidget(new QLabel(QStringLiteral("Cap style"), controls), 1, 0);
    grid->addWidget(m_capCombo, 1, 1);
    connect(m_capCombo, &QComboBox::currentIndexChanged, this, &CustomizeLineStyleDialog::capChanged);

    m_joinCombo = new LineJoinCombo(controls);
    grid->addWidget(new QLabel(QStringLiteral("Join style"), controls), 2, 0);
    grid->addWidget(m_joinCombo, 2, 1);
    connect(m_joinCombo, &QComboBox::currentIndexChanged, this, &CustomizeLineStyleDialog::joinChanged);

    m_resetButton = new QPushButton(QStringLiteral("reset"), controls);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a text field
    // would press one. It is turned off for all four buttons, so Enter only confirms the field.
    m_resetButton->setAutoDefault(false);
    m_resetButton->setMinimumSize(60, 22);
    grid->addWidget(new QLabel(QStringLiteral("Modify  dashes"), controls), 3, 0);
    grid->addWidget(m_resetButton, 3, 1);
    connect(m_resetButton, &QPushButton::clicked, this, &CustomizeLineStyleDialog::resetDashes);

    m_addButton = new QPushButton(addDashText, controls);
    m_addButton->setAutoDefault(false);
    // Turning this spinner changes nothing by itself; addDash() reads it when the button is
    // pressed.
    m_dashSpinner = spinner(8.0, 1.0, 200.0, 1.0, controls);
    m_dashSpinner->setObjectName(QStringLiteral("dashLengthSpinner"));
    grid->addWidget(m_addButton, 4, 0);
    grid->addWidget(m_dashSpinner, 4, 1);
    connect(m_addButton, &QPushButton::clicked, this, &CustomizeLineStyleDialog::addDash);

    m_phaseField = new QLineEdit(QStringLiteral("0"), controls);
    grid->addWidget(new QLabel(QStringLiteral("Dash phase"), controls), 5, 0);
    grid->addWidget(m_phaseField, 5, 1);
    // editingFinished comes on Enter or when the field loses focus, so a half-typed number is not
    // parsed.
    connect(m_phaseField, &QLineEdit::editingFinished, this, &CustomizeLineStyleDialog::phaseConfirmed);

    m_miterField = new QLineEdit(NumberText::toString(m_strokeParam.getMiterLimit()), controls);
    grid->addWidget(new QLabel(QStringLiteral("Miter limit (>=1)"), controls), 6, 0);
    grid->addWidget(m_miterField, 6, 1);
    connect(m_miterField, &QLineEdit::editingFinished, this, &CustomizeLineStyleDialog::miterConfirmed);

    m_okButton = new QPushButton(QStringLiteral("    OK    "), controls);
    m_okButton->setAutoDefault(false);
    m_cancelButton = new QPushButton(QStringLiteral(" Cancel "), controls);
    m_cancelButton->setAutoDefault(false);
    grid->addWidget(m_okButton, 7, 0);
    grid->addWidget(m_cancelButton, 7, 1);
    connect(m_okButton, &QPushButton::clicked, this, &CustomizeLineStyleDialog::okChosen);
    connect(m_cancelButton, &QPushButton::clicked, this, &CustomizeLineStyleDialog::reject);
    // The empty row 8 takes the spare height and keeps the rows above it together at the top.
    grid->setRowStretch(8, 1);
    return controls;
}

QWidget *CustomizeLineStyleDialog::makeRightSide()
{
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    m_note = new QTextEdit(side);
    m_note->setReadOnly(true);
    m_note->setLineWrapMode(QTextEdit::WidgetWidth);
    m_note->setWordWrapMode(QTextOption::WordWrap);
    QFont noteFont(FontResolver::resolveFamily(QStringLiteral("Serif")));
    noteFont.setPixelSize(12);
    m_note->setFont(noteFont);
    m_note->setPlainText(QStringLiteral("Note: line cap style specifies how the end of a line looks, and the join "
                                        "style affects how a join corner of a shape looks. They do not make much "
                                        "difference when the line is thin. "));
    m_note->setFixedHeight(90);
    m_note->setMinimumWidth(240);
    layout->addWidget(m_note);

    auto *samples = new QWidget(side);
    samples->setMinimumSize(120, 120);
    auto *sampleLayout = new QVBoxLayout(samples);
    sampleLayout->setContentsMargins(0, 0, 0, 0);
    m_dashSample = new DashSample(samples);
    m_capJoinSample = new CapJoinSample(samples);
    sampleLayout->addWidget(m_dashSample);
    sampleLayout->addWidget(m_capJoinSample, 1);
    layout->addWidget(samples, 1);
    return side;
}

// The miter limit follows the width at twice its value, so a width of 3 gives a limit of 6. This
// replaces a limit typed by hand, which therefore has to be entered after the width.
void CustomizeLineStyleDialog::widthChanged(double value)
{
    const auto width = static_cast<float>(value);
    m_strokeParam.setWidth(width);
    m_strokeParam.setMiterLimit(2.0f * width);
    // setText() does not emit editingFinished, so miterConfirmed() does not run and the record is
    // set only once.
    m_miterField->setText(NumberText::toString(2.0f * width));
    refreshSamples();
}

void CustomizeLineStyleDialog::capChanged()
{
    m_strokeParam.setCap(m_capCombo->getSelectedValue());
    refreshSamples();
}

void CustomizeLineStyleDialog::joinChanged()
{
    m_strokeParam.setJoin(m_joinCombo->getSelectedValue());
    refreshSamples();
}

// Each press adds one length, and its place in the list decides its meaning: even places are
// dashes, odd ones gaps. Pressing with 8 and then with 4 gives {8, 4}, a dash of 8 and a gap of 4.
void CustomizeLineStyleDialog::addDash()
{
    m_dashList.append(static_cast<float>(m_dashSpinner->value()));
    m_strokeParam.setDashArray(m_dashList);
    // The label names the next press, so it is chosen from the old flag before the flag is turned.
    // After the first dash the flag is still false here and the button reads "add gap >>".
    m_addButton->setText(m_nextIsGap ? addDashText : addGapText);
    m_nextIsGap = !m_nextIsGap;
    refreshSamples();
}

// The record gets no dash array at all rather than an empty one, which phaseConfirmed() tests for.
// List, label and flag go back together, so the next press starts with a dash again.
void CustomizeLineStyleDialog::resetDashes()
{
    m_strokeParam.setDashArray(std::nullopt);
    m_dashList.clear();
    m_addButton->setText(addDashText);
    m_nextIsGap = false;
    refreshSamples();
}

void CustomizeLineStyleDialog::phaseConfirmed()
{
    const QString text = m_phaseField->text().trimmed();
    // An emptied field is left alone, and the record keeps the phase it had.
    if (text.isEmpty())
        return;
    const std::optional<float> phase = NumberParser::parseFiniteFloat(text);
    if (!phase) {
        m_phaseField->setText(QStringLiteral("0"));
        return;
    }
    m_strokeParam.setDashPhase(*phase);
    // The phase only shifts a dash pattern, so a solid line needs no new samples. The record holds
    // the phase either way, and it takes effect once a dash is added.
    if (m_strokeParam.getDashArray())
        refreshSamples();
}

void CustomizeLineStyleDialog::miterConfirmed()
{
    const QString text = m_miterField->text().trimmed();
    if (text.isEmpty())
        return;
    const std::optional<float> limit = NumberParser::parseFiniteFloat(text);
    // A number below 1 is raised to 1 in both field and record, so 0.5 becomes 1. Text that is no
    // finite number leaves the record's limit unchanged.
    if (!limit || *limit < 1.0f) {
        m_miterField->setText(QStringLiteral("1"));
        if (limit)
            m_strokeParam.setMiterLimit(1.0f);
    } else {
        m_strokeParam.setMiterLimit(*limit);
    }
    refreshSamples();
}

void CustomizeLineStyleDialog::okChosen()
{
    // Set before accept(), so that code run by the closing already reads the right answer.
    m_cancelled = false;
    accept();
}

void CustomizeLineStyleDialog::reject()
{
    // QDialog brings Escape and the close box here too. The flag must be set each time, because an
    // earlier OK on the same instance left it false.
    m_cancelled = true;
    QDialog::reject();
}

void CustomizeLineStyleDialog::refreshSamples()
{
    // Stays null when the factory throws, and null is what both samples are then given, so a
    // refused record does not leave the previous stroke on show.
    GenericStrokePtr stroke;
    try {
        stroke = StrokeFactory::createStroke(m_strokeParam);
    } catch (const StellarcException &) {
        // A record the stroke refuses (a negative phase) shows no stroke.
    }
    m_dashSample->setStroke(stroke);
    m_capJoinSample->setSample(stroke, m_joinCombo->getSelectedName(), m_capCombo->getSelectedName());
}
