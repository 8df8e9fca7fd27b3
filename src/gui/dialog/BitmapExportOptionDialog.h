#pragma once

#include "page/PresentationModel.h"

#include <QDialog>

#include <memory>

class BitmapPagesTablePanel;
class QCheckBox;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The options asked before pages are exported as images: the pages table
// (ids, borders, durations, edited on the pages), the scale and, by
// variant, the animated GIF's loop count and file-size optimisation or the
// JPEG quality. Modal; read the result (0 the button, 1 the close box or
// Esc) and the values after it returns. Leaving it either way marks the
// presentation's document modified and refreshes its current page's
// thumbnail, since the table edits the pages at once.
class BitmapExportOptionDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RESULT_CONFIRMED = 0;
    static constexpr int RESULT_CLOSED = 1;

    BitmapExportOptionDialog(const PresentationModelPtr &presentation, QWidget *owner);

    // "Configure Animated GIF Frames": the loop count (the presentation's
    // loop limit, stored at every edit) and "Optimize file size".
    static std::unique_ptr<BitmapExportOptionDialog> buildGifOptions(const PresentationModelPtr &presentation,
                                                                     QWidget *owner);
    // "Configure JPEG Output": the quality field, "80".
    static std::unique_ptr<BitmapExportOptionDialog> buildJpegOptions(const PresentationModelPtr &presentation,
                                                                      QWidget *owner);
    // "Bitmap Output - Confirm Page Properties".
    static std::unique_ptr<BitmapExportOptionDialog> buildPlainOptions(const PresentationModelPtr &presentation,
                                                                       QWidget *owner);

    int getResult() const { return m_result; }
    float getQuality() const { return m_quality; }
    float getScale() const { return m_scale; }
    bool isOptimized() const;

    // The parts, for the variants and tests; the loop and quality fields
    // and the check box are null in the variants without them.
    QLineEdit *getLoopField() const { return m_loopField; }
    QLineEdit *getQualityField() const { return m_qualityField; }
    QCheckBox *getOptimizeBox() const { return m_optimizeBox; }
    QLineEdit *getScaleField() const { return m_scaleField; }
    QPushButton *getOkButton() const { return m_okButton; }
    BitmapPagesTablePanel *getPagesPanel() const { return m_pagesPanel; }

    // Esc: as the close box.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addGifRow();
    void addJpegRow();
    void confirm();
    // The close box and Esc: result 1, once a showing.
    void closedByWindow();
    void markPresentationChanged();

    PresentationModelPtr m_presentation;
    int m_result = RESULT_CONFIRMED;
    float m_quality = 80.0f;
    float m_scale = 1.0f;
    bool m_left = false;
    QVBoxLayout *m_layout = nullptr;
    BitmapPagesTablePanel *m_pagesPanel = nullptr;
    QLineEdit *m_loopField = nullptr;
    QLineEdit *m_qualityField = nullptr;
    QCheckBox *m_optimizeBox = nullptr;
    QLineEdit *m_scaleField = nullptr;
    QPushButton *m_okButton = nullptr;
};
