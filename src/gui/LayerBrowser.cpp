#include "gui/LayerBrowser.h"

#include "gui/CanvasPanel.h"
#include "util/UnitFormatter.h"

#include <QLabel>
#include <QPointer>

namespace {

// Weak references only; the main window owns the labels.
QPointer<QLabel> s_messageLabel;
QPointer<QLabel> s_statusLabel;
QPointer<QLabel> s_coordinateLabel;
QPointer<CanvasPanel> s_layerCanvas;

// A null text shows as an empty one.
void showOn(QLabel *label, const QString &text)
{
    if (label)
        label->setText(text);
}

} // namespace

void LayerBrowser::setMessageLabel(QLabel *label)
{
    s_messageLabel = label;
}

void LayerBrowser::setStatusLabel(QLabel *label)
{
    s_statusLabel = label;
}

void LayerBrowser::setCoordinateLabel(QLabel *label)
{
    s_coordinateLabel = label;
}

QLabel *LayerBrowser::getMessageLabel()
{
    return s_messageLabel.data();
}

QLabel *LayerBrowser::getStatusLabel()
{
    return s_statusLabel.data();
}

QLabel *LayerBrowser::getCoordinateLabel()
{
    return s_coordinateLabel.data();
}

void LayerBrowser::showMessage(const QString &text)
{
    showOn(s_messageLabel.data(), text);
}

void LayerBrowser::showStatus(const QString &text)
{
    showOn(s_statusLabel.data(), text);
}

void LayerBrowser::showCoordinates(double x, double y)
{
    showOn(s_coordinateLabel.data(), coordinateText(x, y));
}

QString LayerBrowser::coordinateText(double x, double y)
{
    const UnitFormatter &units = UnitFormatter::getInstance();
    return units.formatLengthValue(x) + QLatin1String(" : ") + units.formatLengthValue(y);
}

void LayerBrowser::showCanvasLayers(CanvasPanel *canvas)
{
    s_layerCanvas = canvas;
}

CanvasPanel *LayerBrowser::getLayerCanvas()
{
    return s_layerCanvas.data();
}
