#pragma once

#include <QDialog>

class QLabel;

// The modal "About" dialog: the program's picture with its version line.
// A click anywhere hides it, drops the picture and ends it; the close box
// hides it. Placed in the middle of the screen.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString IMAGE_PATH = QStringLiteral(":/icons/mainFrame/aboutPanelImage.png");

    explicit AboutDialog(QWidget *owner);

    QLabel *getImageLabel() const { return m_imageLabel; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *m_imageLabel = nullptr;
};
