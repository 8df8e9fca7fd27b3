/*
 * Builds the picture dialog, sizes it to its contents and centres it, then ends it on a mouse
 * release.
 */
#include "gui/AboutDialog.h"

#include "gui/AboutImageLabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *owner)
    : QDialog(owner)
{
    setModal(true);
    setWindowTitle(QStringLiteral("About"));
    m_imageLabel = new AboutImageLabel(this);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setPixmap(QPixmap(IMAGE_PATH));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageLabel, 0, Qt::AlignCenter);
    // The size must be settled before the position is worked out from it: on a screen 1920 wide, a
    // dialog 400 wide gets x = 960 - 200 = 760.
    adjustSize();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize();
    move(screenSize.width() / 2 - width() / 2, screenSize.height() / 2 - height() / 2);
}

void AboutDialog::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    hide();
    // The picture is dropped only after hiding, so the dialog is not seen empty.
    m_imageLabel->setPixmap(QPixmap());
    done(QDialog::Accepted);
}

void AboutDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    hide();
}
