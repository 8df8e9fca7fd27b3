/*
 * Lets the user pick an element of the working canvas and keeps a repositioned clone of it for the
 * image primitive. setSourceObject attaches the canvas and fills the list; choosing an entry makes
 * the clone and refreshes the preview, while moving over an entry only draws an XOR outline. That
 * outline must be toggled off before the canvas is let go, which releaseCanvas() does for both
 * done() and the destructor.
 */
#include "filter/gui/FeImageDialog.h"

#include "filter/gui/PreviewLabel.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/Prompter.h"
#include "xcomponent/XorOverlay.h"
#include "page/IdRenamer.h"
#include "xcomponent/XComponent.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString noneEntry = QStringLiteral("none");

} // namespace

FeImageDialog::FeImageDialog(QWidget *owner)
    : FilterDialog(owner), m_outputLabel(new PreviewLabel(this)), m_inputLabel(new PreviewLabel(this)),
      m_elements(new QComboBox), m_resultField(new QLineEdit(QStringLiteral("rasterized")))
{
    setResult(-1);
    m_elements->setObjectName(QStringLiteral("elementList"));
    m_elements->setMinimumSize(120, 25);
    m_elements->setMaximumWidth(120);
    m_resultField->setObjectName(QStringLiteral("resultField"));
    m_resultField->setFixedSize(120, 20);

    auto *panel = new QWidget(this);
    auto *elementRow = new QHBoxLayout;
    elementRow->addWidget(new QLabel(QStringLiteral("select object to rasterize xlink:href"), panel));
    elementRow->addWidget(m_elements);
    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(QStringLiteral("name filter result "), panel));
    resultRow->addWidget(m_resultField);
    resultRow->addStretch();
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(elementRow);
    layout->addLayout(resultRow);
    buildLayout(QStringLiteral("Image Filter"), panel);

    connect(m_elements, &QComboBox::currentIndexChanged, this, &FeImageDialog::choose);
    connect(m_elements, &QComboBox::highlighted, this, &FeImageDialog::highlight);
    adjustSize();
    centerOnScreen();
}

// Covers a dialog destroyed without done(). After done() the canvas pointer is null and nothing is
// left to release.
FeImageDialog::~FeImageDialog()
{
    releaseCanvas();
}

FilterParamPtr FeImageDialog::getFilterPrimitive()
{
    auto primitive = std::make_shared<FeImageParam>();
    if (m_copy)
        primitive->setElement(m_copy);
    primitive->setResult(m_resultField->text());
    return primitive;
}

void FeImageDialog::setSourceObject(const XComponentPtr &element)
{
    FilterDialog::setSourceObject(element);
    if (!element)
        return;
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *frame = editor ? editor->getWorkingCanvasFrame() : nullptr;
    // Without an editor or a working frame the canvas stays null, and fillList() then leaves the
    // list empty.
    m_canvas = frame ? editor->getWorkingCanvas() : nullptr;
    m_presentation = frame ? frame->getPresentation() : nullptr;
    if (m_canvas)
        m_canvas->setXorColor(highlightColor());
    fillList();
}

void FeImageDialog::fillList()
{
    // Clearing and refilling move the current index; the blocker keeps that from running choose().
    const QSignalBlocker blocker(m_elements);
    m_elements->clear();
    m_named.clear();
    if (!m_canvas)
        return;
    const XComponentList &shown = m_canvas->getPaintList();
    // The source is expected to be on the canvas too, so a single element leaves nothing to offer.
    if (shown.size() < 2)
        return;
    QStringList names{noneEntry};
    for (int i = 0; i < int(shown.size()); ++i) {
        const XComponentPtr &candidate = shown.at(i);
        if (!candidate || candidate == getSourceObject())
            continue;
        // The number is the position in the paint list, with skipped entries counted: an element
        // without an id at position 2 is listed as "object_2".
        const QString name = candidate->getId().isEmpty() ? QStringLiteral("object_%1").arg(i) : candidate->getId();
        names.append(name);
        m_named.insert(name, candidate);
    }
    m_elements->addItems(names);
    m_elements->setCurrentIndex(0);
}

void FeImageDialog::choose(int index)
{
    if (index < 0)
        return;
    const XComponentPtr chosen = m_named.value(m_elements->itemText(index));
    // An entry without an element clears the copy, and the preview then gets an image primitive
    // that has no element.
    if (!chosen) {
        m_copy = nullptr;
        updatePreview();
        return;
    }
    XComponentPtr copy = chosen->clone();
    // The clone moves to the origin and from there to the start of the source. With bounds
    // starting at (40, 25) and a source at (10, 5), it moves by (-40, -25) and then by (10, 5). A
    // source with a separate transform is measured by its untransformed shape.
    const QRectF outline = copy->getTransformedShape().getBounds2D();
    copy->translate(-outline.x(), -outline.y());
    const XComponentPtr &source = getSourceObject();
    const QRectF start = source->hasSeparateTransform() ? QRectF(source->getShape().getBounds2D())
                                                        : source->getTransformedShape().getBounds2D();
    copy->translate(start.x(), start.y());
    // Done before the clone is stored, so the preview and the primitive see only the final ids.
    IdRenamer::makeElementUnique(m_presentation.get(), copy);
    m_copy = copy;
    updatePreview();
}

void FeImageDialog::highlight(int index)
{
    // The old outline goes first, even when the new entry has no element, so at most one is drawn
    // at a time.
    eraseHighlight();
    if (!m_canvas || index < 0)
        return;
    const XComponentPtr element = m_named.value(m_elements->itemText(index));
    if (!element)
        return;
    QPainterPath outline;
    outline.addRect(QRectF(element->getHitBounds()));
    m_canvas->getViewGraphics().toggleShape(outline, highlightColor(), m_canvas->getXorStroke());
    // The shape is kept because XOR drawing is undone only by drawing the same shape again; the
    // bounds of the element could have changed by then.
    m_highlighted = element;
    m_outline = outline;
}

void FeImageDialog::eraseHighlight()
{
    // The canvas pointer is a QPointer, so a canvas destroyed meanwhile reads as null and only the
    // stored state is cleared.
    if (m_highlighted && m_canvas)
        m_canvas->getViewGraphics().toggleShape(m_outline, highlightColor(), m_canvas->getXorStroke());
    m_highlighted = nullptr;
    m_outline = QPainterPath();
}

void FeImageDialog::releaseCanvas()
{
    // Needs the canvas, so it comes before the pointer is dropped.
    eraseHighlight();
    if (m_canvas) {
        m_canvas->setXorColor(CanvasPanel::defaultXorColor());
        m_canvas->update();
    }
    m_canvas = nullptr;
}

// okPressed() stops when this returns false, so the dialog stays open after the message until an
// element is chosen or the user cancels.
bool FeImageDialog::commitWidgets()
{
    if (m_copy)
        return true;
    Prompter::get().inform(this, QStringLiteral("Message"), NO_OBJECT_MESSAGE);
    return false;
}

// Ok and Cancel both pass through here, since QDialog::reject() calls done() as well.
void FeImageDialog::done(int result)
{
    hide();
    releaseCanvas();
    FilterDialog::done(result);
}
