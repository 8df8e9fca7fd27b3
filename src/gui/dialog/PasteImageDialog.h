#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QWidget;
class XImage;

// The modal dialog that shows a bitmap, turns the colours the user clicks in
// it transparent (within the tolerance of the slider) and on OK writes the
// result as a PNG into the private temporary folder and makes an image
// element of it. Two forms: pasting an image ("Pasting Image", with a
// file-name row) and making an image element's bitmap transparent
// ("Transparify Bitmap Image", no file-name row). The dialog edits a copy of
// its own: the image it was given, and every element showing it, stay as
// they were whichever way it closes.
class PasteImageDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MIN_TOLERANCE = 1;
    static constexpr int MAX_TOLERANCE = 120;
    static constexpr int DEFAULT_TOLERANCE = 20;

    // The paste form on the image.
    PasteImageDialog(const QImage &image, QWidget *owner);
    // The transparify form on the image the element shows; its file gives
    // the name of the new file.
    PasteImageDialog(XImage &element, QWidget *owner);

    // -1 after Cancel, closing or a failed OK; 0 otherwise.
    int getStatus() const { return m_status; }
    // The element made by OK; null before and after any other close.
    std::shared_ptr<XImage> getImageElement() const { return m_element; }

    // The image as edited so far.
    const QImage &editedImage() const { return m_image; }
    QColor pickedColor() const { return m_color; }

    QLineEdit *fileNameField() const { return m_fileName; }
    QWidget *fileNameRow() const { return m_fileNameRow; }
    QWidget *swatch() const { return m_swatch; }
    QSlider *toleranceSlider() const { return m_tolerance; }
    QLabel *imageLabel() const { return m_imageLabel; }
    QPushButton *rollBackButton() const { return m_rollBack; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Turns every pixel whose red, green and blue each lie strictly within
    // `tolerance` of the colour's transparent, its colour kept. The image
    // must be in QImage::Format_ARGB32.
    static void transparify(QImage &image, QColor color, int tolerance);

    // The prefix of a file made from `name`: letters, digits, "_", "-" and
    // "." kept, anything else "_", at most 64 characters.
    static QString filePrefix(const QString &name);

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildDialog();
    void pickColor(int x, int y);
    void rollBack();
    void commit();
    void showImage();
    void showColor();

    QImage m_image;
    QImage m_original;
    QString m_sourcePath;
    QColor m_color = Qt::white;
    int m_status = 0;
    std::shared_ptr<XImage> m_element;

    QWidget *m_fileNameRow = nullptr;
    QLineEdit *m_fileName = nullptr;
    QWidget *m_swatch = nullptr;
    QSlider *m_tolerance = nullptr;
    QPushButton *m_rollBack = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_imageLabel = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
