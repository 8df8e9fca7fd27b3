/*
 * Provides the shared frame of the filter dialogs: layout, Ok and Cancel handling, and two
 * rendered previews. setSourceObject makes a scaled copy of the element and requests the input
 * preview; updatePreview appends the primitive from getFilterPrimitive() and requests the output
 * preview. Each request takes its own clone and filter, and the result returns as a signal that
 * showRendering turns into an icon. A subclass calls setPreviewGeometry, if it needs it, before
 * buildLayout, and uses the in/out holder only afterwards.
 */
#include "filter/gui/FilterDialog.h"

#include "filter/FeImageParam.h"
#include "filter/gui/FilterPreviewRenderer.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/PreviewLabel.h"
#include "gui/DialogPlacement.h"
#include "xcomponent/ElementGraphics.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XImage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

QFrame *previewFrame(QLabel *label, QWidget *parent, const QSize &size = QSize(100, 100))
{
    auto *frame = new QFrame(parent);
    frame->setFixedSize(size);
    frame->setObjectName(QStringLiteral("previewFrame"));
    // The selector names the frame because QLabel is a QFrame too; a plain QFrame rule would draw
    // a second border around the label inside.
    frame->setStyleSheet(QStringLiteral("QFrame#previewFrame { border: 1px solid rgb(102, 102, 102); }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(label, 0, Qt::AlignCenter);
    // Leaves one pixel on each side for the border: a 100 x 100 frame holds a 98 x 98 label.
    label->setFixedSize(size - QSize(2, 2));
    return frame;
}

} // namespace

FilterDialog::FilterDialog(QWidget *owner)
    : QDialog(owner ? owner->window() : nullptr), m_inputRenderer(new FilterPreviewRenderer(this)),
      m_outputRenderer(new FilterPreviewRenderer(this))
{
    setModal(true);
    // The label is fetched when a rendering arrives, not here, because the getter is virtual and
    // the subclass is not yet constructed at this point.
    connect(m_inputRenderer, &FilterPreviewRenderer::rendered, this,
            [this](const FilterRendering &rendering) { showRendering(getInputPreviewLabel(), rendering, &m_inputImage); });
    connect(m_outputRenderer, &FilterPreviewRenderer::rendered, this, [this](const FilterRendering &rendering) {
        showRendering(getOutputPreviewLabel(), rendering, &m_previewImage);
    });
}

FilterDialog::~FilterDialog()
{
    // What the workers still deliver goes nowhere: the labels are the
    // subclass's, already gone.
    cancelPreviews();
    m_inputRenderer->disconnect(this);
    m_outputRenderer->disconnect(this);
}

InOutPanel *FilterDialog::getInOutPanel() const
{
    return m_inOutPanel;
}

// Works before or after buildLayout: a panel set early is only remembered, and buildLayout adds it
// to the holder.
void FilterDialog::setInOutPanel(InOutPanel *panel)
{
    m_inOutPanel = panel;
    if (panel && m_inOutHolder)
        m_inOutHolder->addWidget(panel);
}

// Call this from the subclass's constructor, once its preview labels exist, because the virtual
// getters must already return them. A null parameterPanel leaves that part out.
void FilterDialog::buildLayout(const QString &title, QWidget *parameterPanel)
{
    setWindowTitle(title);
    auto *content = new QVBoxLayout(this);

    auto *previews = new QWidget(this);
    previews->setFixedSize(m_previewRowSize);
    auto *previewRow = new QHBoxLayout(previews);
    previewRow->addWidget(previewFrame(getInputPreviewLabel(), previews));
    previewRow->addWidget(new QLabel(QStringLiteral("==>"), previews));
    previewRow->addWidget(previewFrame(getOutputPreviewLabel(), previews, m_outputFrameSize));
    content->addWidget(previews, 0, Qt::AlignHCenter);

    auto *holder = new QWidget(this);
    m_inOutHolder = new QVBoxLayout(holder);
    m_inOutHolder->setContentsMargins(0, 0, 0, 0);
    if (m_inOutPanel)
        m_inOutHolder->addWidget(m_inOutPanel);
    content->addWidget(holder);

    if (parameterPanel)
        content->addWidget(parameterPanel, 0, Qt::AlignHCenter);

    auto *buttons = new QWidget(this);
    buttons->setMinimumSize(220, 50);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(5, 10, 5, 10);
    buttonRow->setSpacing(5);
    buttonRow->addStretch();
    m_okButton = new QPushButton(QStringLiteral("  Ok  "), buttons);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    // Keeps Enter in an input field from pressing Ok; Cancel is set the same way.
    m_okButton->setAutoDefault(false);
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"), buttons);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);
    buttonRow->addWidget(m_okButton);
    buttonRow->addWidget(m_cancelButton);
    content->addWidget(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &FilterDialog::okPressed);
    connect(m_cancelButton, &QPushButton::clicked, this, &FilterDialog::reject);
}

// Null until buildLayout has created the holder.
QWidget *FilterDialog::inOutHolder() const
{
    return m_inOutHolder ? m_inOutHolder->parentWidget() : nullptr;
}

void FilterDialog::frameInOutHolder(const QSize &size)
{
    QWidget *holder = inOutHolder();
    if (!holder)
        return;
    holder->setObjectName(QStringLiteral("inOutHolder"));
    holder->setMinimumSize(size);
    holder->setStyleSheet(QStringLiteral("QWidget#inOutHolder { border: 1px solid rgb(153, 153, 153); }"));
    // Lets a plain widget draw its background from the style sheet. The margins set next keep the
    // contents off the one-pixel border.
    holder->setAttribute(Qt::WA_StyledBackground);
    m_inOutHolder->setContentsMargins(1, 1, 1, 1);
}

// Only records the sizes; buildLayout reads them once, so a later call does not change a finished
// layout.
void FilterDialog::setPreviewGeometry(const QSize &row, const QSize &outputFrame)
{
    m_previewRowSize = row;
    m_outputFrameSize = outputFrame;
}

void FilterDialog::centerOnScreen()
{
    DialogPlacement::centre(this);
}

// A refused commit returns before anything is cancelled, so the dialog and its previews carry on.
// The stored result is 0 for Ok and -1 for Cancel, unlike QDialog's own codes, where 0 means
// rejected. It is set before done(), so code that reacts to the closing reads the final value.
void FilterDialog::okPressed()
{
    if (!commitWidgets())
        return;
    cancelPreviews();
    m_result = 0;
    hide();
    done(QDialog::Accepted);
}

// Reached by Escape as well as by the Cancel button.
void FilterDialog::reject()
{
    cancelPreviews();
    m_result = -1;
    QDialog::reject();
}

void FilterDialog::cancelPreviews()
{
    m_inputRenderer->cancel();
    m_outputRenderer->cancel();
}

void FilterDialog::propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    Q_UNUSED(oldValue);
    Q_UNUSED(newValue);
    // Until setSourceObject has run there is nothing to render, so changes made while the dialog
    // is being set up are ignored.
    if (name == InOutPanel::IN_OUT_CHANGED && m_previewObject)
        updatePreview();
}

// Copies the names chosen in the in/out panel into the primitive. The second input is set only on
// request, and without a panel the primitive stays unchanged.
void FilterDialog::completeFromPanel(FilterParam &primitive, bool twoInputs) const
{
    if (!m_inOutPanel)
        return;
    primitive.setIn(m_inOutPanel->getIn());
    if (twoInputs)
        primitive.setIn2(m_inOutPanel->getIn2());
    // setResult ignores an empty name: the primitive keeps its own.
    primitive.setResult(m_inOutPanel->getResultName());
}

void FilterDialog::setSourceObject(const XComponentPtr &element)
{
    if (!element)
        return;
    m_sourceObject = element;
    XComponentPtr preview = element->clone();
    const QRect bounds = element->getHitBounds();
    // The smaller ratio makes the whole element fit and keeps its proportions: 400 x 100 in an
    // area of 80 x 80 gives min(0.2, 0.8) = 0.2, hence 80 x 20. A ratio of 0.05 or less is
    // replaced by 1.0.
    double scale = std::min(double(m_previewWidth) / bounds.width(), double(m_previewHeight) / bounds.height());
    if (scale <= 0.05)
        scale = 1.0;
    m_previewScale = scale;
    preview->scale(scale, scale);

    // An image is rendered once at preview size and replaced by that raster, so later previews
    // start from the small picture. If this throws, the assignment does not happen and the scaled
    // clone stays in use.
    if (std::dynamic_pointer_cast<XImage>(element)) {
        const FilterRendering raster = FilterDefinition::renderToImage(*preview);
        try {
            if (!raster.isRendered())
                throw std::runtime_error(raster.problem.toStdString());
            preview = ElementGraphics::writeTempPng(std::make_shared<const QImage>(raster.image));
        } catch (const std::exception &failure) {
            qWarning("The image could not be rasterised for the filter preview: %s", failure.what());
        }
    }
    m_previewObject = preview;

    FilterDefinitionPtr input = previewFilter();
    // Must precede the request: it swaps image primitives in the filter for detached ones, and the
    // request then moves both pointers away.
    XComponentPtr copy = workerCopy(input);
    m_inputRenderer->request(std::move(copy), std::move(input));
    // The panel gets its filter before updatePreview() runs, because a primitive may take its
    // input and result names from the panel.
    if (m_inOutPanel)
        m_inOutPanel->setFilter(m_previewObject->getFilter());
    updatePreview();
}

void FilterDialog::updatePreview()
{
    if (!m_previewObject)
        return;
    const FilterParamPtr primitive = getFilterPrimitive();
    if (!primitive) {
        // Cancels before clearing, so that a rendering still under way does not bring the old
        // picture back.
        m_outputRenderer->cancel();
        m_previewImage = QImage();
        getOutputPreviewLabel()->setIcon(nullptr);
        return;
    }
    FilterDefinitionPtr filter = previewFilter();
    // The primitive goes to the end of the chain, after the element's existing ones, in the copy
    // made by previewFilter().
    filter->getPrimitives().append(primitive);
    XComponentPtr copy = workerCopy(filter);
    m_outputRenderer->request(std::move(copy), std::move(filter));
}

// Needs m_previewObject to be set. The default region in bounding box units follows the scaled
// clone, whereas a region in absolute units would still be measured for the full-size element.
FilterDefinitionPtr FilterDialog::previewFilter() const
{
    const FilterDefinitionPtr &own = m_previewObject->getFilter();
    FilterDefinitionPtr filter = own ? own->copy() : std::make_shared<FilterDefinition>();
    filter->setFilterRegion(FilterDefinition::defaultRegion());
    filter->setObjectBoundingBoxUnits(true);
    return filter;
}

// Rewrites the primitive list of the filter passed in and attaches that filter to a new clone of
// the preview object, so the caller's filter and the clone's are the same object.
XComponentPtr FilterDialog::workerCopy(FilterDefinitionPtr &filter) const
{
    // An image primitive paints another element of the page: the worker
    // gets a copy of it instead.
    QList<FilterParamPtr> primitives = FilterDefinition::flattenPrimitives(filter->getPrimitives());
    for (FilterParamPtr &primitive : primitives) {
        const auto image = std::dynamic_pointer_cast<FeImageParam>(primitive);
        // Other primitives, and images without an element, stay in the list as they are.
        if (!image || !image->getElement())
            continue;
        auto detached = std::make_shared<FeImageParam>(image->getHref());
        detached->setIn(image->getIn());
        detached->setIn2(image->getIn2());
        detached->setResult(image->getResult());
        detached->setDesc(image->getDesc());
        detached->setElement(image->getElement()->clone());
        // Replaces the list entry through the reference; the dialog's own primitive keeps its
        // element.
        primitive = detached;
    }
    filter->setPrimitives(primitives);
    XComponentPtr copy = m_previewObject->clone();
    copy->setFilter(filter);
    return copy;
}

// Shows a finished rendering and stores its image in keep. A failed one clears both the icon and
// the stored image, so no outdated picture remains, and explains itself in the tooltip, which the
// next success empties. Without a label, keep is left untouched.
void FilterDialog::showRendering(PreviewLabel *label, const FilterRendering &rendering, QImage *keep)
{
    if (!label)
        return;
    if (!rendering.isRendered()) {
        *keep = QImage();
        label->setIcon(nullptr);
        label->setToolTip(previewUnavailableText());
        return;
    }
    *keep = rendering.image;
    label->setToolTip(QString());
    label->setIcon(std::make_shared<const RIcon>(rendering.image));
}
