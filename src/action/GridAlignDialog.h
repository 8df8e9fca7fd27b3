#pragma once

#include <QDialog>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;
class QPushButton;

// The modal dialog of "Align into a Grid": the number of rows, the spacing
// of the grid's points across and down, and the point of each object that
// goes on its grid point (one of nine anchors, "NW" at the start). OK reads
// the three fields in the order rows, X spacing, Y spacing, each a decimal
// integer, and stops silently at the first that is not one (it and those
// after it keep their values); rows below 1 become 1. Cancel and closing
// leave the values and give the result -1.
class GridAlignDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows a dialog modally and returns once it is hidden; tests replace it.
    using Runner = std::function<void(GridAlignDialog &dialog)>;

    explicit GridAlignDialog(QWidget *owner = nullptr);

    int getRows() const { return rows; }
    int getXSpacing() const { return xSpacing; }
    int getYSpacing() const { return ySpacing; }
    int getAnchorIndex() const { return anchorIndex; }
    float getAnchorX() const { return anchorX; }
    float getAnchorY() const { return anchorY; }
    // 0 after OK, -1 after Cancel or closing.
    int getResult() const { return result; }

    QLineEdit *getRowsField() const { return m_rowsField; }
    QLineEdit *getXSpacingField() const { return m_xSpacingField; }
    QLineEdit *getYSpacingField() const { return m_ySpacingField; }
    QPushButton *getOkButton() const { return m_okButton; }
    QPushButton *getCancelButton() const { return m_cancelButton; }
    // The anchor button of the index (0 to 8, row by row).
    QAbstractButton *getAnchorButton(int index) const;

    // Runs the dialog through the installed runner (exec() at start).
    void run();
    // Null brings back exec().
    static void setRunner(Runner runner);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void anchorPressed(int index);
    void confirm();

    int rows = 1;
    int xSpacing = 50;
    int ySpacing = 50;
    int anchorIndex = 0;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    int result = -1;

    QLineEdit *m_rowsField = nullptr;
    QLineEdit *m_xSpacingField = nullptr;
    QLineEdit *m_ySpacingField = nullptr;
    QButtonGroup *m_anchors = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
