/*
 * Prepares the version text once in the constructor and paints it over the label's picture on each
 * paint event.
 */
#include "gui/AboutImageLabel.h"

#include "paint/ColorPaintAgentGenerator.h"
#include "paint/ColorPaintParam.h"
#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include <QPainter>

#ifndef STELLARC_VERSION
// Used only when the build defines no version; the line then reads "Stellarc v. 0.0". A
// replacement must also be a string literal, since QStringLiteral takes nothing else.
#define STELLARC_VERSION "0.0"
#endif

QString AboutImageLabel::versionLine()
{
    return QStringLiteral("Stellarc v. ") + QStringLiteral(STELLARC_VERSION) + QLatin1Char('\n');
}

AboutImageLabel::AboutImageLabel(QWidget *parent)
    : QLabel(parent)
    , m_versionText(std::make_shared<XText>())
{
    // The font is sized in pixels, as document text is.
    m_versionText->setFont(true, TextFont(QStringLiteral("Dialog"), true, false, 16.0f));
    m_versionText->setText(versionLine());
    m_versionText->translate(TEXT_X, TEXT_Y);
    m_versionText->layout();
    m_versionText->setFillPaint(
        ColorPaintAgentGenerator::instance()->createPaintAgent(ColorPaintParam(QColor(51, 51, 51))));
}

AboutImageLabel::~AboutImageLabel() = default;

void AboutImageLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // Created after the base class has finished painting, because a widget can have only one
    // active painter at a time.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_versionText->paint(painter);
}
