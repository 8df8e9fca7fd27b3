#pragma once

#include <QString>

class CanvasPanel;
class QLabel;

// The class-wide holder of the main window's message, status and coordinate
// labels, through which tools, editors and commands show their texts. The
// main window registers its labels when it builds itself; the labels are held
// weakly, and a text for a label that is not set (or gone) is dropped.
class LayerBrowser
{
public:
    LayerBrowser() = delete;

    static void setMessageLabel(QLabel *label);
    static void setStatusLabel(QLabel *label);
    static void setCoordinateLabel(QLabel *label);
    static QLabel *getMessageLabel();
    static QLabel *getStatusLabel();
    static QLabel *getCoordinateLabel();

    // A null text empties the label.
    static void showMessage(const QString &text);
    static void showStatus(const QString &text);
    // Both lengths in the current display unit with at most 3 fraction
    // digits, joined by " : ", on the coordinate label.
    static void showCoordinates(double x, double y);
    static QString coordinateText(double x, double y);

    // The canvas whose pages and layers the page and layer tree is to show;
    // the editor names it when it binds a window. Held weakly.
    static void showCanvasLayers(CanvasPanel *canvas);
    static CanvasPanel *getLayerCanvas();
};
