#pragma once

#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"

#include <QDialog>
#include <QList>

class CapJoinSample;
class DashSample;
class EndCapCombo;
class LineJoinCombo;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The dialog that edits a classic stroke: width, cap, join, miter limit,
// dashes and dash phase, with a dash sample and a cap and join sample. It
// takes no stroke to start from: every showing starts from what the last
// one left (the program shares one instance). After the dialog closes the
// caller reads isCancelled() and, when it is false, copies getStrokeParam().
//
// OK clears the cancelled flag; " Cancel ", Escape and the close box set it.
class CustomizeLineStyleDialog : public QDialog
{
    Q_OBJECT

public:
    // Always modal; packed and centred on the screen.
    explicit CustomizeLineStyleDialog(QWidget *owner = nullptr);
    ~CustomizeLineStyleDialog() override;

    // The record the dialog edits, not a copy.
    const BasicStrokeParam &getStrokeParam() const { return m_strokeParam; }
    bool isCancelled() const { return m_cancelled; }

    QDoubleSpinBox *widthSpinner() const { return m_widthSpinner; }
    EndCapCombo *capCombo() const { return m_capCombo; }
    LineJoinCombo *joinCombo() const { return m_joinCombo; }
    QDoubleSpinBox *dashLengthSpinner() const { return m_dashSpinner; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QLineEdit *dashPhaseField() const { return m_phaseField; }
    QLineEdit *miterLimitField() const { return m_miterField; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    DashSample *dashSample() const { return m_dashSample; }
    CapJoinSample *capJoinSample() const { return m_capJoinSample; }

    void reject() override;

private:
    QWidget *makeControls();
    QWidget *makeRightSide();

    void widthChanged(double value);
    void capChanged();
    void joinChanged();
    void addDash();
    void resetDashes();
    void phaseConfirmed();
    void miterConfirmed();
    void okChosen();
    // Both samples show the record again.
    void refreshSamples();

    BasicStrokeParam m_strokeParam;
    QList<float> m_dashList;
    bool m_cancelled = true;
    bool m_nextIsGap = false;

    QDoubleSpinBox *m_widthSpinner = nullptr;
    EndCapCombo *m_capCombo = nullptr;
    LineJoinCombo *m_joinCombo = nullptr;
    QDoubleSpinBox *m_dashSpinner = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_resetButton = nullptr;
    QLineEdit *m_phaseField = nullptr;
    QLineEdit *m_miterField = nullptr;
    QTextEdit *m_note = nullptr;
    DashSample *m_dashSample = nullptr;
    CapJoinSample *m_capJoinSample = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
