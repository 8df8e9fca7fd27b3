#include "gui/dialog/PaintPickerButton.h"

#include "paint/PaintAgentFactory.h"
#include "paint/XPatternPaintParam.h"

#include <QMouseEvent>
#include <QPixmap>

PaintPickerButton::PaintPickerButton(std::shared_ptr<XPatternPaintParam> pattern, QWidget *parent)
    : QPushButton(parent), m_record(pattern), m_pattern(std::move(pattern))
{
    setUp();
}

PaintPickerButton::PaintPickerButton(std::shared_ptr<const PaintParam> record, QWidget *parent)
    : QPushButton(parent), m_record(std::move(record))
{
    setUp();
}

void PaintPickerButton::setUp()
{
    setCheckable(true);
    setAutoDefault(false);
    setFixedSize(SIZE, SIZE);
    setIconSize(QSize(ICON_SIZE, ICON_SIZE));
    if (m_record)
        setIcon(QPixmap::fromImage(PaintAgentFactory::createPreviewImage(*m_record, ICON_SIZE, ICON_SIZE)));
}

void PaintPickerButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        emit menuRequested();
        return;
    }
    QPushButton::mousePressEvent(event);
}
