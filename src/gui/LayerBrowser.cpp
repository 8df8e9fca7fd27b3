/*
 * Keeps class-wide weak references to widgets owned elsewhere and routes texts to the labels among
 * them. The layer browser part remembers a canvas and fills the registered container with a hint
 * bar and a fresh tree of that canvas. Since the references turn null when their widgets are
 * destroyed, each use tests them first, and the order of registration does not matter.
 */
#include "gui/LayerBrowser.h"

#include "config/UIResources.h"
#include "gui/CanvasPanel.h"
#include "gui/CanvasTree.h"
#include "gui/LayerGUIAid.h"
#include "util/UnitFormatter.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Weak references only; the main window owns the labels.
QPointer<QLabel> s_messageLabel;
QPointer<QLabel> s_statusLabel;
QPointer<QLabel> s_coordinateLabel;
QPointer<QLabel> s_furtherLabel;
QPointer<QWidget> s_designThemePicker;
QPointer<QWidget> s_container;
QPointer<QWidget> s_documentHolder;
QPointer<CanvasPanel> s_layerCanvas;
QPointer<CanvasTree> s_layerTree;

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

void LayerBrowser::setFurtherLabel(QLabel *label)
{
    s_furtherLabel = label;
}

void LayerBrowser::setDesignThemePicker(QWidget *picker)
{
    s_designThemePicker = picker;
}

QWidget *LayerBrowser::getDesignThemePicker()
{
    return s_designThemePicker.data();
}

QLabel *LayerBrowser::getFurtherLabel()
{
    return s_furtherLabel.data();
}

void LayerBrowser::setLayerBrowserContainer(QWidget *container)
{
    s_container = container;
}

QWidget *LayerBrowser::getLayerBrowserContainer()
{
    return s_container.data();
}

void LayerBrowser::setCurrentDocumentHolder(QWidget *holder)
{
    s_documentHolder = holder;
}

QWidget *LayerBrowser::getCurrentDocumentHolder()
{
    return s_documentHolder.data();
}

void LayerBrowser::showCanvasLayers(CanvasPanel *canvas)
{
    // Remembered even when the rebuild below declines, for example because the container is
    // hidden, so getLayerCanvas can still name the canvas for a later rebuild. A null canvas
    // clears the reference but leaves the container's content standing.
    s_layerCanvas = canvas;
    rebuildLayerTree(canvas);
}

CanvasPanel *LayerBrowser::getLayerCanvas()
{
    return s_layerCanvas.data();
}

void LayerBrowser::rebuildLayerTree(CanvasPanel *canvas, ShowingTest test)
{
    QWidget *container = s_container.data();
    // isVisible is also false while a parent of the container is hidden. ShowingTest::Skipped lets
    // the tree be built before the container comes on screen.
    if (!container || !canvas || (test == ShowingTest::Required && !container->isVisible()))
        return;
    // A widget can have only one layout, so an existing one is emptied and reused; the new one
    // installs itself on the container.
    QLayout *layout = container->layout();
    if (!layout)
        layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Deleted later: the old tree may be the one whose event led here.
    while (QLayoutItem *item = layout->takeAt(0)) {
        // Deletion waits for the event loop, so the widget is hidden now; otherwise the old tree
        // would stay visible beside the new one until then.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands over the item, and deleting it does not delete the widget it stood for.
        delete item;
    }
    auto *hints = new LayerGUIAid(container);
    // The tree view scrolls itself.
    CanvasTree *tree = canvas->createLayerTree(container);
    tree->setRootIsDecorated(false);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(hints);
    layout->addWidget(tree);
    // From here getLayerTree answers the new tree, even while the old one still awaits its
    // deletion.
    s_layerTree = tree;
    // Children added to a parent that is already visible start out hidden, so both are shown
    // explicitly.
    hints->show();
    tree->show();
}

CanvasTree *LayerBrowser::getLayerTree()
{
    return s_layerTree.data();
}

bool LayerBrowser::isLayerBrowserShowing()
{
    return s_container && s_container->isVisible();
}

QString LayerBrowser::getText(const QString &key)
{
    if (key.isEmpty())
        return QStringLiteral("");
    return UIResources::getComponentText(key).value_or(QStringLiteral(""));
}
