#pragma once

#include <QString>

class CanvasPanel;
class CanvasTree;
class QLabel;
class QWidget;

// The class-wide holder of the main window's message, status and coordinate
// labels, through which tools, editors and commands show their texts, and of
// the layer browser: a container in which the layer tree of the canvas the
// editor works on is shown, under a hint bar. The main window registers its
// parts when it builds itself; they are held weakly, and a text for a label
// that is not set (or gone) is dropped.
class LayerBrowser
{
public:
    LayerBrowser() = delete;

    // Whether rebuildLayerTree looks at the container's being shown.
    enum class ShowingTest { Required, Skipped };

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

    static void setFurtherLabel(QLabel *label);
    static QLabel *getFurtherLabel();
    static void setLayerBrowserContainer(QWidget *container);
    static QWidget *getLayerBrowserContainer();
    // The widget that holds the document window worked on.
    static void setCurrentDocumentHolder(QWidget *holder);
    static QWidget *getCurrentDocumentHolder();
    // The design-theme picker, which the open path hands each opened
    // document. Held weakly.
    static void setDesignThemePicker(QWidget *picker);
    static QWidget *getDesignThemePicker();

    // The canvas whose pages and layers the layer browser is to show; the
    // editor names it when it binds a window, and the browser's tree is
    // rebuilt for it. Held weakly.
    static void showCanvasLayers(CanvasPanel *canvas);
    static CanvasPanel *getLayerCanvas();
    // When the container is set and (unless the test is skipped) shown, and
    // the canvas is set: the container's content is replaced by a new tree
    // of the canvas (no root handles, scroll bars as needed) under the hint
    // bar.
    static void rebuildLayerTree(CanvasPanel *canvas, ShowingTest test = ShowingTest::Required);
    // The tree the container shows now; null when none.
    static CanvasTree *getLayerTree();
    // Whether the container is set and shown.
    static bool isLayerBrowserShowing();

    // The component text of the key; empty for a null, empty or missing key.
    static QString getText(const QString &key);
};
