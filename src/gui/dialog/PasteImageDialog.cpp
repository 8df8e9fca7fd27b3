/*
 * Shows a bitmap, makes the colours clicked in it transparent and writes the result as a PNG for a
 * new image element. The second constructor runs the first and then hides the name row. A
 * left-button release on the image label passes through eventFilter() to pickColor(), which
 * changes m_image in place, while m_original stays as loaded for rollBack(). commit() ends either
 * in accept() with m_element set or in reject(), which drops the element and sets the status to
 * -1.
 */
#include "gui/dialog/PasteImageDialog.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/DialogPlacement.h"
#include "gui/Prompter.h"
#include "util/FontResolver.h"
#include "util/IdGenerator.h"
#include "util/ImageRegistry.h"
#include "util/PrivateTempDir.h"
#include "util/StellarcException.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XImage.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int PREFIX_LIMIT = 64;

QFont arialFont(bool bold)
{
    QFont font(FontResolver::resolveFamily(QStringLiteral("Arial")));
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

// "Paint picker": a dropper whose tip, the hot spot, is at (15, 28).
QCursor paintPickerCursor()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dropper is drawn with its tip at the origin; this puts the tip in the centre of pixel
    // (15, 28), the hot spot given to QCursor below.
    painter.translate(15.5, 28.5);
    painter.rotate(-45.0);
    QPainterPath tube;
    tube.moveTo(0, 0);
    tube.lineTo(-2.5, -5);
    tube.lineTo(-2.5, -18);
    tube.lineTo(2.5, -18);
    tube.lineTo(2.5, -5);
    tube.closeSubpath();
    // The wide white pass comes first and leaves a light rim around the black outline, so the
    // cursor stays visible on dark images.
    painter.setPen(QPen(Qt::white, 3.0));
    painter.drawPath(tube);
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::white);
    painter.drawPath(tube);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(-4.5, -26, 9, 8), 2, 2);
    // Painting has to end before the pixmap is handed to the cursor, as a pixmap must not be
    // copied while a painter is active on it.
    painter.end();
    return QCursor(image, 15, 28);
}

} // namespace

// m_original is copied from m_image, so m_image has to stay declared before it: members are
// initialised in the order of their declaration.
PasteImageDialog::PasteImageDialog(const QImage &image, QWidget *owner)
    : QDialog(owner)
    // A deep copy in the format whose pixels keep their colour at alpha 0.
    , m_image(image.convertToFormat(QImage::Format_ARGB32))
    , m_original(m_image.copy())
{
    setModal(true);
    setWindowTitle(QStringLiteral("Pasting Image"));
    // Has to come first, as the calls after it write to widgets made here.
    buildDialog();
    m_fileName->setText(IdGenerator::generateId(QStringLiteral("Img"), 4));
    showImage();
    DialogPlacement::packAndCentre(this);
}

// An element without a picture gives a null QImage, for which the dialog opens with an empty
// label. The second packAndCentre() is needed because hiding the name row changes the size the
// dialog asks for.
PasteImageDialog::PasteImageDialog(XImage &element, QWidget *owner)
    : PasteImageDialog([&element] {
          const XImage::ImageHandle shown = element.getImage();
          return shown ? *shown : QImage();
      }(),
                       owner)
{
    // A source path that is not empty makes commit() take the name from it and ignore the hidden
    // field.
    m_sourcePath = element.getImageRef();
    m_fileNameRow->hide();
    setWindowTitle(QStringLiteral("Transparify Bitmap Image"));
    DialogPlacement::packAndCentre(this);
}

void PasteImageDialog::buildDialog()
{
    auto *layout = new QVBoxLayout(this);

    m_fileNameRow = new QWidget(this);
    auto *top = new QHBoxLayout(m_fileNameRow);
    top->setContentsMargins(0, 0, 0, 0);
    auto *nameLabel = new QLabel(QStringLiteral("Paste image as (file name):"), m_fileNameRow);
    nameLabel->setFont(arialFont(true));
    m_fileName = new QLineEdit(QStringLiteral("TmpImageFile"), m_fileNameRow);
    m_fileName->setFixedSize(160, 20);
    top->addWidget(nameLabel);
    top->addWidget(m_fileName);
    top->addStretch(1);
    layout->addWidget(m_fileNameRow);

    auto *controls = new QHBoxLayout;
    m_swatch = new QWidget(this);
    m_swatch->setFixedSize(20, 20);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setObjectName(QStringLiteral("colorSwatch"));
    showColor();
    auto *toleranceLabel = new QLabel(QStringLiteral("transparent color tolerance"), this);
    toleranceLabel->setFont(arialFont(false));
    toleranceLabel->setToolTip(QStringLiteral("transparency color mask"));
    m_tolerance = new QSlider(Qt::Horizontal, this);
    m_tolerance->setRange(MIN_TOLERANCE, MAX_TOLERANCE);
    m_tolerance->setValue(DEFAULT_TOLERANCE);
    m_tolerance->setFixedSize(120, 16);
    m_rollBack = new QPushButton(QStringLiteral("Roll back"), this);
    // With auto-default off here and on OK and Cancel, Enter in the name field neither rolls back
    // nor closes the dialog.
    m_rollBack->setAutoDefault(false);
    controls->addWidget(m_swatch);
    controls->addWidget(toleranceLabel);
    controls->addWidget(m_tolerance);
    controls->addWidget(m_rollBack);
    controls->addStretch(1);
    layout->addLayout(controls);

    m_scroll = new QScrollArea(this);
    m_scroll->setMinimumSize(200, 200);
    m_scroll->setMaximumSize(250, 250);
    // The label is stretched to fill the viewport, so beside a small image it has area without
    // pixels; pickColor() has to cope with clicks there.
    m_scroll->setWidgetResizable(true);
    m_imageLabel = new QLabel;
    // With the image at the label's top-left a point of the label is the
    // pixel of the same coordinates.
    m_imageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_imageLabel->setCursor(paintPickerCursor());
    m_imageLabel->installEventFilter(this);
    // The scroll area takes ownership of the label, which was made without a parent.
    m_scroll->setWidget(m_imageLabel);
    layout->addWidget(m_scroll, 1);

    auto *bottom = new QHBoxLayout;
    m_ok = new QPushButton(QStringLiteral("  OK  "), this);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    bottom->addStretch(1);
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    layout->addLayout(bottom);

    connect(m_rollBack, &QPushButton::clicked, this, &PasteImageDialog::rollBack);
    connect(m_ok, &QPushButton::clicked, this, &PasteImageDialog::commit);
    connect(m_cancel, &QPushButton::clicked, this, &PasteImageDialog::reject);
}

bool PasteImageDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_imageLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            pickColor(at.x(), at.y());
            // The release is used up here; other buttons and events go on to QDialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each click adds to the earlier ones, because it works on m_image and not on m_original. A point
// outside the image counts as white, so a click there clears white and nearly white pixels. The
// slider is read at the click; moving it later does not change pixels already cleared.
void PasteImageDialog::pickColor(int x, int y)
{
    m_color = m_image.valid(x, y) ? QColor::fromRgba(m_image.pixel(x, y)) : QColor(Qt::white);
    transparify(m_image, m_color, m_tolerance->value());
    showImage();
    showColor();
}

void PasteImageDialog::transparify(QImage &image, QColor color, int tolerance)
{
    // The loop reads each row as plain QRgb values, so any other format is converted first, in the
    // caller's own image.
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    // Both bounds are exclusive: a centre of 100 with tolerance 20 matches 81 to 119, and with
    // tolerance 1 only 100 itself. Near the ends no clamping is needed, since the comparison is
    // done in int.
    const auto within = [tolerance](int value, int centre) {
        return centre - tolerance < value && value < centre + tolerance;
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            if (within(qRed(pixel), r) && within(qGreen(pixel), g) && within(qBlue(pixel), b))
                row[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 0);
        }
    }
}

// Takes back all clicks at once, not just the last; the picked colour and the slider stay as they
// are.
void PasteImageDialog::rollBack()
{
    m_image = m_original.copy();
    showImage();
}

void PasteImageDialog::showImage()
{
    m_imageLabel->setPixmap(QPixmap::fromImage(m_image));
}

void PasteImageDialog::showColor()
{
    // A colour picked from an already cleared pixel has alpha 0; the swatch shows it as opaque all
    // the same. The style names the widget, so it does not spread to others.
    QColor opaque = m_color;
    opaque.setAlpha(255);
    m_swatch->setStyleSheet(QStringLiteral("QWidget#colorSwatch { background-color: %1; border: 1px solid black; }")
                                .arg(opaque.name()));
}

QString PasteImageDialog::filePrefix(const QString &name)
{
    QString prefix;
    // The name is cut before it is filtered, and each remaining QChar gives one character: "my
    // photo(1).png" becomes "my_photo_1_.png". The test for codes below 128 turns accented letters
    // into "_" as well.
    for (const QChar c : name.left(PREFIX_LIMIT)) {
        const bool kept = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' || c == u'.';
        prefix.append(kept ? c : QChar(u'_'));
    }
    return prefix;
}

void PasteImageDialog::commit()
{
    QString name = m_sourcePath.isEmpty() ? m_fileName->text().trimmed() : ImageRegistry::bareName(m_sourcePath);
    if (name.isEmpty())
        name = IdGenerator::generateId(QStringLiteral("Img"), 4);
    std::shared_ptr<XImage> element;
    std::unique_ptr<QTemporaryFile> file = PrivateTempDir::createFile(filePrefix(name), QStringLiteral(".png"));
    if (file) {
        const QString path = file->fileName();
        // Only the path is needed from here on; writePng() is given the name and not the open
        // file.
        file->close();
        DocumentArchiveIO::registerTempFolder(path);
        try {
            element = ElementGraphics::writePng(path, std::make_shared<const QImage>(m_image.copy()));
        } catch (const StellarcException &) {
            // A failed write can leave a partial file behind. The element stays null, which leads
            // to the message below, the same as when no file could be created.
            QFile::remove(path);
        }
    }
    if (!element) {
        Prompter::get().inform(this, QStringLiteral("Message"), QStringLiteral("Paste from clipboard failed."));
        reject();
        return;
    }
    element->translate(30, 30);
    element->setStrokeOpacity(0.0f);
    // The result is stored before accept(), which ends the modal loop and lets the caller read it.
    m_element = element;
    m_status = 0;
    accept();
}

// Escape and a failed commit() come here as well as the Cancel button, so the result is reset here
// and not in a handler of the button.
void PasteImageDialog::reject()
{
    m_status = -1;
    m_element.reset();
    QDialog::reject();
}

void PasteImageDialog::closeEvent(QCloseEvent *event)
{
    m_status = -1;
    m_element.reset();
    QDialog::closeEvent(event);
}
