#include "gui/SplashPanel.h"

#include "gui/ShellResources.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

class StatusLabel : public QLabel
{
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return QSize(250, 20); }
};

} // namespace

SplashPanel::SplashPanel(QWidget *parent) : QWidget(parent)
{
    ShellResources::init();
    setMinimumSize(338, 146);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_imageLabel = new QLabel(this);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setPixmap(QPixmap(imagePath()));
    layout->addWidget(m_imageLabel, 1);

    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(5, 5, 5, 5);
    m_statusLabel = new StatusLabel(QStringLiteral("Launch in progress, please wait..."), row);
    rowLayout->addWidget(m_statusLabel);
    rowLayout->addStretch(1);
    layout->addWidget(row);
}
