/*
 * Edits one transfer function through five rows, one of them selected at a time. Spinner changes,
 * apply clicks and a click on the identity box all end in announce, which asks selectedFunction
 * for the checked row's function, stores it and emits propertyChange. A row's box must be checked
 * before announce runs, because the boxes alone decide which widgets are read.
 */
#include "filter/gui/CTransferPanel.h"

#include "filter/gui/SpinnerPairPanel.h"
#include "util/FontResolver.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace {

QFont dialogFont(bool bold)
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Dialog")));
    font.setPointSize(12);
    font.setBold(bold);
    return font;
}

QHBoxLayout *rowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// The boxes, fields and buttons start without a parent. Adding them to the layout of a row gives
// them one, so a new widget here also needs a place in a row to be shown and deleted with the
// panel.
CTransferPanel::CTransferPanel(QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this)), m_linear(new QCheckBox(QStringLiteral("linear"))),
      m_gamma(new QCheckBox(QStringLiteral("gamma"))), m_table(new QCheckBox(QStringLiteral("table"))),
      m_discrete(new QCheckBox(QStringLiteral("discrete"))),
      m_identity(new QCheckBox(QStringLiteral("default (identity)"))),
      m_tableValues(new QLineEdit(QStringLiteral("0, 2"))), m_discreteValues(new QLineEdit(QStringLiteral("0, 2"))),
      m_tableApply(new QPushButton(QStringLiteral("apply"))), m_discreteApply(new QPushButton(QStringLiteral("apply")))
{
    setFixedSize(400, 200);
    const struct
    {
        QCheckBox *box;
        const char *name;
    } boxes[] = {{m_linear, "linearBox"},
                 {m_gamma, "gammaBox"},
                 {m_table, "tableBox"},
                 {m_discrete, "discreteBox"},
                 {m_identity, "identityBox"}};
    for (const auto &entry : boxes) {
        entry.box->setObjectName(QString::fromLatin1(entry.name));
        m_group->addButton(entry.box);
    }
    // Exclusive check boxes behave like radio buttons: checking one clears the others, and
    // clicking the checked one does not clear it.
    m_group->setExclusive(true);
    m_identity->setChecked(true);
    m_tableValues->setObjectName(QStringLiteral("tableField"));
    m_discreteValues->setObjectName(QStringLiteral("discreteField"));
    m_tableApply->setObjectName(QStringLiteral("tableApply"));
    m_discreteApply->setObjectName(QStringLiteral("discreteApply"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(linearRow());
    layout->addWidget(gammaRow());
    layout->addWidget(valuesRow(m_table, m_tableValues, m_tableApply));
    layout->addWidget(valuesRow(m_discrete, m_discreteValues, m_discreteApply));
    auto *identityRow = new QWidget(this);
    rowLayout(identityRow)->addWidget(m_identity);
    identityRow->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layout->addWidget(identityRow);

    // clicked comes from the user and not from setChecked, so checking this box from code
    // announces nothing.
    connect(m_identity, &QCheckBox::clicked, this, [this] { announce(); });
}

// Makes a spinner tied to the box of its row. Changing the slope while "gamma" is selected
// therefore switches to "linear" and announces in one step. The connection is made after the
// starting value is set, so building the panel announces nothing.
QDoubleSpinBox *CTransferPanel::spinner(double value, double minimum, double maximum, double step,
                                        const char *objectName, QCheckBox *row)
{
    QDoubleSpinBox *box =
        SpinnerPairPanel::realSpinner(value, minimum, maximum, step, 2, QString::fromLatin1(objectName));
    box->setFixedSize(50, 22);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, row] {
        row->setChecked(true);
        announce();
    });
    return box;
}

QWidget *CTransferPanel::linearRow()
{
    auto *row = new QWidget(this);
    m_slope = spinner(1.0, -255.0, 255.0, 0.05, "slopeSpinner", m_linear);
    m_intercept = spinner(0.0, -1000.0, 1000.0, 0.02, "interceptSpinner", m_linear);
    QHBoxLayout *layout = rowLayout(row);
    layout->addWidget(m_linear);
    layout->addWidget(new QLabel(QStringLiteral("slope"), row));
    layout->addWidget(m_slope);
    layout->addWidget(new QLabel(QStringLiteral("intercept"), row));
    layout->addWidget(m_intercept);
    layout->addStretch();
    return row;
}

QWidget *CTransferPanel::gammaRow()
{
    auto *row = new QWidget(this);
    m_amplitude = spinner(1.0, -255.0, 255.0, 0.05, "amplitudeSpinner", m_gamma);
    m_exponent = spinner(1.0, -1000.0, 1000.0, 0.05, "exponentSpinner", m_gamma);
    m_offset = spinner(0.0, -1000.0, 1000.0, 0.02, "offsetSpinner", m_gamma);
    QHBoxLayout *layout = rowLayout(row);
    layout->addWidget(m_gamma);
    layout->addWidget(new QLabel(QStringLiteral("amp"), row));
    layout->addWidget(m_amplitude);
    layout->addWidget(new QLabel(QStringLiteral("exponent"), row));
    layout->addWidget(m_exponent);
    layout->addWidget(new QLabel(QStringLiteral("offset"), row));
    layout->addWidget(m_offset);
    layout->addStretch();
    return row;
}

// Typing in the field has no effect by itself; the text is read when announce runs with this row's
// box checked, which pressing apply brings about.
QWidget *CTransferPanel::valuesRow(QCheckBox *box, QLineEdit *field, QPushButton *apply)
{
    auto *row = new QWidget(this);
    auto *label = new QLabel(QStringLiteral("values"), row);
    label->setFont(dialogFont(false));
    field->setFont(dialogFont(true));
    // Push buttons in a QDialog are auto-default, which lets Enter in a field press one of them;
    // this takes apply out of that.
    apply->setAutoDefault(false);
    QHBoxLayout *layout = rowLayout(row);
    layout->addWidget(box);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    layout->addWidget(apply);
    connect(apply, &QPushButton::clicked, this, [this, box] {
        box->setChecked(true);
        announce();
    });
    return row;
}

void CTransferPanel::setTransferFunction(const TransferFunction &function)
{
    // Stored before the signal, so a slot that calls getTransferFunction already gets the new
    // function. The old value sent along is an invalid QVariant, here and in announce.
    m_function = function;
    emit propertyChange(TRANSFER_FUNCTION, QVariant(), QVariant::fromValue(function));
}

// For example "0, 0.5,,abc 1" splits into "0", "0.5", "abc" and "1" and gives 0, 0.5 and 1. The C
// locale keeps the point as decimal separator whatever the system settings, which matters because
// a comma separates numbers here.
QList<float> CTransferPanel::readValues(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[ ,\\t\\r\\n]+"));
    const QLocale c = QLocale::c();
    QList<float> values;
    // The pattern already swallows a run of separators; skipping empty parts removes the empty
    // piece that a leading or trailing one leaves.
    for (const QString &piece : text.split(separators, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const double value = c.toDouble(piece, &isNumber);
        const float narrowed = float(value);
        // The test is on the narrowed value: 1e39 is a finite double but too large for a float, so
        // it is skipped.
        if (!isNumber || !std::isfinite(narrowed))
            continue;
        values.append(narrowed);
        if (values.size() == MAX_VALUES)
            break;
    }
    return values;
}

// A nullopt has two meanings, told apart by refused: false means the field holds no number, true
// means it holds just one. refused is written on every path and must not be null.
std::optional<TransferFunction> CTransferPanel::selectedFunction(bool *refused) const
{
    *refused = false;
    if (m_linear->isChecked())
        return TransferFunction::linear(float(m_slope->value()), float(m_intercept->value()));
    if (m_gamma->isChecked())
        return TransferFunction::gamma(float(m_amplitude->value()), float(m_exponent->value()),
                                       float(m_offset->value()));
    const bool table = m_table->isChecked();
    if (table || m_discrete->isChecked()) {
        const QList<float> values = readValues((table ? m_tableValues : m_discreteValues)->text());
        if (values.isEmpty())
            return std::nullopt;
        // A table of one value describes no function.
        if (values.size() < 2) {
            *refused = true;
            return std::nullopt;
        }
        return table ? TransferFunction::table(values) : TransferFunction::discrete(values);
    }
    // Reached when none of the four other boxes is checked.
    return TransferFunction::identity();
}

void CTransferPanel::announce()
{
    bool refused = false;
    const std::optional<TransferFunction> function = selectedFunction(&refused);
    // A single number leaves m_function as it was and sends no signal, so listeners keep the
    // function they have.
    if (refused)
        return;
    // Listeners get an invalid value here, while m_function and so getTransferFunction keep the
    // last function.
    if (!function) {
        emit propertyChange(TRANSFER_FUNCTION, QVariant(), QVariant());
        return;
    }
    m_function = *function;
    emit propertyChange(TRANSFER_FUNCTION, QVariant(), QVariant::fromValue(*function));
}
