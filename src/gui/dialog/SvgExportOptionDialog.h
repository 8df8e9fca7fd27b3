#pragma once

#include "page/PresentationModel.h"

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SlideShowControlPanel;
class SvgPagesTablePanel;

// The options asked before an SVG slide show is exported: how the pages fit
// the viewer (the process-wide SvgExportOptions, set as the controls
// change), the document title (and, through the metadata dialog, the rest
// of the metadata), the loop count and the navigator position, and the
// pages table, which edits the pages at once. Modal; read getResult()
// after it returns. Leaving it either way marks the document modified.
class SvgExportOptionDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OK = 1;
    static constexpr int CANCEL = 0;

    SvgExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner);

    int getResult() const { return m_result; }

    QRadioButton *getFixedSizeButton() const { return m_fixedSize; }
    QRadioButton *getAdaptiveButton() const { return m_adaptive; }
    QCheckBox *getUniformBox() const { return m_uniform; }
    QLineEdit *getTitleField() const { return m_titleField; }
    QPushButton *getMoreInfoButton() const { return m_moreInfo; }
    SlideShowControlPanel *getControlPanel() const { return m_control; }
    SvgPagesTablePanel *getPagesPanel() const { return m_pagesPanel; }
    QPushButton *getOkButton() const { return m_okButton; }
    QPushButton *getCancelButton() const { return m_cancelButton; }

    // Esc: as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildViewboxPanel();
    void storeTitle();
    void editMetaData();
    void confirm();
    void cancel();

    PresentationModelPtr m_presentation;
    int m_result = CANCEL;
    bool m_left = false;
    QRadioButton *m_fixedSize = nullptr;
    QRadioButton *m_adaptive = nullptr;
    QCheckBox *m_uniform = nullptr;
    QLineEdit *m_titleField = nullptr;
    QPushButton *m_moreInfo = nullptr;
    SlideShowControlPanel *m_control = nullptr;
    SvgPagesTablePanel *m_pagesPanel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
