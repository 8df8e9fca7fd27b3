#pragma once

#include "filter/TransferFunction.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

// The editor of one channel's transfer function: the rows "linear"
// ("slope", "intercept"), "gamma" ("amp", "exponent", "offset"), "table"
// and "discrete" (a "values" field and "apply") and "default (identity)",
// opened by one exclusive group of check boxes. Changing a spinner of a
// row or pressing its "apply" selects the row and announces its function;
// choosing "default (identity)" announces the identity; choosing one of
// the other rows by itself announces nothing.
//
// Object names: "linearBox", "gammaBox", "tableBox", "discreteBox",
// "identityBox"; "slopeSpinner", "interceptSpinner", "amplitudeSpinner",
// "exponentSpinner", "offsetSpinner"; "tableField", "discreteField",
// "tableApply", "discreteApply".
class CTransferPanel : public QWidget
{
    Q_OBJECT

public:
    // The name of the notification of a new function; its new value is a
    // TransferFunction, or invalid when a values field holds no number.
    static inline const QString TRANSFER_FUNCTION = QStringLiteral("TransferFunction");
    // The most numbers a values field gives.
    static constexpr int MAX_VALUES = 50;

    explicit CTransferPanel(QWidget *parent = nullptr);

    // The current function (the identity at start).
    TransferFunction getTransferFunction() const { return m_function; }
    // Stores function and announces it.
    void setTransferFunction(const TransferFunction &function);

    // The numbers of a values field: pieces between blanks, commas, tabs,
    // carriage returns and line feeds read as C-locale decimals, the
    // others (and infinite or NaN ones) skipped, at most MAX_VALUES.
    static QList<float> readValues(const QString &text);

    QCheckBox *linearBox() const { return m_linear; }
    QCheckBox *gammaBox() const { return m_gamma; }
    QCheckBox *tableBox() const { return m_table; }
    QCheckBox *discreteBox() const { return m_discrete; }
    QCheckBox *identityBox() const { return m_identity; }
    QDoubleSpinBox *slopeSpinner() const { return m_slope; }
    QLineEdit *tableField() const { return m_tableValues; }
    QPushButton *tableApply() const { return m_tableApply; }

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

public slots:
    // Builds the selected row's function, makes it current and announces
    // it; a values field with no number announces none and one with a
    // single number announces nothing (a table needs two values).
    void announce();

private:
    QWidget *linearRow();
    QWidget *gammaRow();
    QWidget *valuesRow(QCheckBox *box, QLineEdit *field, QPushButton *apply);
    QDoubleSpinBox *spinner(double value, double minimum, double maximum, double step, const char *objectName,
                            QCheckBox *row);
    // The function of the selected row; nullopt for none.
    std::optional<TransferFunction> selectedFunction(bool *refused) const;

    TransferFunction m_function;
    QButtonGroup *m_group;
    QCheckBox *m_linear;
    QCheckBox *m_gamma;
    QCheckBox *m_table;
    QCheckBox *m_discrete;
    QCheckBox *m_identity;
    QDoubleSpinBox *m_slope = nullptr;
    QDoubleSpinBox *m_intercept = nullptr;
    QDoubleSpinBox *m_amplitude = nullptr;
    QDoubleSpinBox *m_exponent = nullptr;
    QDoubleSpinBox *m_offset = nullptr;
    QLineEdit *m_tableValues;
    QLineEdit *m_discreteValues;
    QPushButton *m_tableApply;
    QPushButton *m_discreteApply;
};
