#pragma once

#include "page/PresentationModel.h"

#include <QDialog>

class DhtmlPagesTablePanel;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SlideShowControlPanel;

// The options asked before the pages are exported as an HTML slide show:
// the loop count and navigator position, the pages table (edited on the
// pages at once), the image format the pages are rasterised in (the last
// one chosen is offered again for the rest of the run), the JPEG quality
// and the scale. Every way of leaving it (Ok, Cancel, the close box, Esc)
// stores what the fields show and marks the document modified; only Ok
// gives OK.
class DhtmlExportOptionDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OK = 1;
    static constexpr int CANCEL = 0;
    static constexpr int MIN_QUALITY = 10;
    static constexpr int MAX_QUALITY = 100;

    DhtmlExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner);

    int getResult() const { return m_result; }
    int getQuality() const { return m_quality; }
    float getScale() const { return m_scale; }
    // "jpg", "png" or "gif": the format chosen last in this run.
    static QString getFormat();

    SlideShowControlPanel *getControlPanel() const { return m_control; }
    DhtmlPagesTablePanel *getPagesPanel() const { return m_pagesPanel; }
    QRadioButton *getJpegButton() const { return m_jpeg; }
    QRadioButton *getPngButton() const { return m_png; }
    QRadioButton *getGifButton() const { return m_gif; }
    QLineEdit *getQualityField() const { return m_qualityField; }
    QLineEdit *getScaleField() const { return m_scaleField; }
    QPushButton *getOkButton() const { return m_okButton; }
    QPushButton *getCancelButton() const { return m_cancelButton; }

    // Esc: as Cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildFormatPanel();
    void leave(int result);

    PresentationModelPtr m_presentation;
    int m_result = CANCEL;
    int m_quality = 85;
    float m_scale = 1.0f;
    bool m_left = false;
    SlideShowControlPanel *m_control = nullptr;
    DhtmlPagesTablePanel *m_pagesPanel = nullptr;
    QRadioButton *m_jpeg = nullptr;
    QRadioButton *m_png = nullptr;
    QRadioButton *m_gif = nullptr;
    QLineEdit *m_qualityField = nullptr;
    QLineEdit *m_scaleField = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
