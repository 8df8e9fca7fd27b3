/*
 * Edits the filter of the loaded element: adds a primitive, sets a saved filter, removes a
 * primitive or changes the region. A worker builds the list of items in the background, and until
 * it is installed m_items is empty and the add button has no effect. The edits run inside runEdit
 * and end by giving the notifier an undo record and the repaint areas before and after, united.
 * Adding to a large image may also resample it, and that joins the filter change in one compound
 * record.
 */
#include "gui/configurer/FilterEffectEditor.h"

#include "filter/FeImageParam.h"
#include "filter/FilterDefinition.h"
#include "filter/gui/FilterDialog.h"
#include "filter/gui/FilterDialogFactory.h"
#include "gui/Prompter.h"
#include "gui/configurer/FilterEffectItems.h"
#include "gui/configurer/FilterRegionText.h"
#include "gui/configurer/PropertyEditors.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XImage.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomFilter.h"
#include "xundo/UndoAtomReRegisterImage.h"
#include "xundo/UndoAtomTransform.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>
#include <QtConcurrent>

namespace {

const QString messageTitle = QStringLiteral("Message");

} // namespace

// Answers null while there is no current set of property editors, so callers must check.
FilterEffectEditor *FilterEffectEditor::getInstance()
{
    PropertyEditors *editors = PropertyEditors::current();
    return editors ? editors->filterEffectEditor() : nullptr;
}

FilterEffectEditor::FilterEffectEditor(QWidget *parent, const QString &libraryFile)
    : PropertyEditor(parent), m_combo(new QComboBox(this)), m_addButton(new QPushButton(QStringLiteral("Add"), this)),
      m_removeButton(new QPushButton(QStringLiteral(" Remove "), this)),
      m_editRegionButton(new QPushButton(QStringLiteral("Edit region"), this))
{
    m_combo->setFixedSize(120, 25);
    m_removeButton->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/pulldown.png")));
    // Right-to-left layout puts the arrow icon behind the button's text.
    m_removeButton->setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(m_combo);
    layout->addWidget(m_addButton);
    layout->addWidget(m_removeButton);
    layout->addWidget(m_editRegionButton);
    layout->addStretch();

    connect(m_combo, &QComboBox::currentIndexChanged, this, &FilterEffectEditor::itemChosen);
    connect(m_addButton, &QPushButton::clicked, this, &FilterEffectEditor::addPressed);
    connect(m_removeButton, &QPushButton::clicked, this, &FilterEffectEditor::removePressed);
    connect(m_editRegionButton, &QPushButton::clicked, this, &FilterEffectEditor::editRegionPressed);
    setControlsEnabled(false);

    // The worker answers plain items; the model is made here, on the GUI
    // thread, when it is done.
    const QString file = libraryFile.isEmpty() ? FilterEffectItems::libraryFile() : libraryFile;
    // The watcher is a child of the editor, so its handler cannot run once the editor is gone. The
    // worker itself uses nothing of the editor, only its own copy of the file name.
    auto *watcher = new QFutureWatcher<QList<FilterEffectItem>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        installItems(watcher->result());
        watcher->deleteLater();
    });
    // Set after the connection, so that a worker that ends quickly is not missed.
    watcher->setFuture(QtConcurrent::run([file] { return FilterEffectItems::build(file); }));
}

void FilterEffectEditor::installItems(const QList<FilterEffectItem> &items)
{
    m_items = items;
    auto *model = new QStandardItemModel(m_combo);
    for (const FilterEffectItem &item : items)
        model->appendRow(new QStandardItem(item.name));
    {
        // Installing a model and choosing its first row can each change the current index. The
        // signals are held back here and itemChosen is called once by hand, when items and model
        // agree.
        const QSignalBlocker blocker(m_combo);
        m_combo->setModel(model);
        m_combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
    }
    itemChosen(m_combo->currentIndex());
    // Set before the signal, so that the flag already holds when a listener runs.
    m_itemsReady = true;
    emit itemsInstalled();
}

void FilterEffectEditor::load(const XComponentPtr &element, ObjectEditNotifier *notifier)
{
    loadEnabling(element, notifier);
}

void FilterEffectEditor::clear()
{
    forgetTarget();
    setControlsEnabled(false);
}

// Combo rows and m_items share their order, so the row is also the item's index. The range check
// covers -1 for an empty list. "Set" marks a saved filter because applyItem puts it in place of
// the whole filter, while a primitive is added to what is there.
void FilterEffectEditor::itemChosen(int index)
{
    const bool saved = index >= 0 && index < m_items.size() && m_items[index].isSavedFilter();
    m_addButton->setText(saved ? QStringLiteral("Set") : QStringLiteral("Add"));
}

void FilterEffectEditor::addPressed()
{
    const int index = m_combo->currentIndex();
    if (!getElement() || index < 0 || index >= m_items.size())
        return;
    const FilterEffectItem item = m_items[index];
    runEdit([&] { applyItem(item); });
}

// An image within MAX_FILTER_PIXELS passes as it is. A larger one passes with resample set if its
// shown area fits the limit, and is otherwise refused with a message. For 4000 by 3000 pixels
// shown at 400 by 300, the counts are 12,000,000 and 120,000, so a limit between them means
// resampling.
bool FilterEffectEditor::checkImageSize(XImage &image, bool &resample)
{
    resample = false;
    const QSize pixels = image.getPixelSize();
    const QRectF shown = image.getBounds2D();
    // Widened before multiplying: 50000 by 50000 is 2,500,000,000, more than a 32-bit int holds.
    const qint64 pixelCount = qint64(pixels.width()) * pixels.height();
    if (pixelCount <= MAX_FILTER_PIXELS)
        return true;
    if (shown.width() * shown.height() > double(MAX_FILTER_PIXELS)) {
        Prompter::get().inform(window(), messageTitle, imageTooBigText());
        return false;
    }
    resample = true;
    return true;
}

QList<UndoAtomPtr> FilterEffectEditor::resampleImage(const std::shared_ptr<XImage> &image,
                                                     ObjectEditNotifier &notifier)
{
    // The image painted at its shown size, without filter, is its new data;
    // a translation keeps it where it was.
    const FilterRendering rendering = FilterDefinition::renderToImage(*image);
    // Thrown before the image is touched, so a failed rendering leaves its data and transform as
    // they were.
    if (!rendering.isRendered())
        throw std::runtime_error("The image could not be resampled to its shown size.");
    const auto receptor = notifier.getUndoAtomReceptor();
    // The clone must be taken before the setters below, as the transform record compares it with
    // the changed image.
    const XComponentPtr before = image->clone();
    const auto oldImage = image->getImageData();
    const auto newImage = std::make_shared<const QImage>(rendering.image);
    image->setImageData(newImage);
    // Replaces the old transform instead of adding to it: the new pixels already contain its
    // scaling and rotation, which would otherwise apply twice.
    image->setTransform(QTransform::fromTranslate(rendering.origin.x(), rendering.origin.y()));
    return {std::make_shared<UndoAtomTransform>(receptor, before, image),
            std::make_shared<UndoAtomReRegisterImage>(receptor, newImage, oldImage, image)};
}

void FilterEffectEditor::applyItem(const FilterEffectItem &item)
{
    // These locals fix the target of the edit: the element that was loaded at the start is the one
    // changed, also after a dialog has been open in between.
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    if (!element || !notifier)
        return;
    const auto image = std::dynamic_pointer_cast<XImage>(element);
    bool resample = false;
    // For an element that is not an image the cast gives null, and the size check is skipped.
    if (image && !checkImageSize(*image, resample))
        return;

    FilterParamPtr added;
    if (!item.isSavedFilter()) {
        std::unique_ptr<FilterDialog> dialog = FilterDialogFactory::openDialog(window(), item.primitive->getKind());
        if (!dialog)
            return;
        dialog->setSourceObject(element);
        // An answer other than 0 counts as not confirmed and ends the edit before the element has
        // been changed.
        if (Prompter::get().runFilterDialog(*dialog, element) != 0)
            return;
        added = dialog->getFilterPrimitive();
        if (!added)
            return;
    }

    // Only a confirmed edit resamples the image, so nothing changes
    // unrecorded.
    QList<UndoAtomPtr> records;
    if (resample)
        records = resampleImage(image, *notifier);
    const QRectF oldArea(element->getRepaintBounds());
    const FilterDefinitionPtr oldFilter = element->getFilter();
    if (item.isSavedFilter())
        element->setFilter(item.filter);
    else
        element->addFilterPrimitive(added);
    rebindImages(element);
    records.append(
        std::make_shared<UndoAtomFilter>(notifier->getUndoAtomReceptor(), oldFilter, element->getFilter(), element));
    // Without resampling the filter record goes out alone. With it there are three, in the order
    // transform, image data, filter, and the compound makes them a single entry for the notifier.
    UndoAtomPtr record = records.constLast();
    if (records.size() > 1) {
        record = std::make_shared<UndoAtomCompound>(records);
        record->setPresentationName(QStringLiteral("Filter"));
    }
    // Both areas are needed because a filter can paint outside the element: after a change to a
    // smaller result, the old margin has to be repainted too.
    notifier->objectEdited(element, oldArea.united(QRectF(element->getRepaintBounds())), record);
}

void FilterEffectEditor::rebindImages(const XComponentPtr &element)
{
    // Walks the image primitives of the filter and of the elements they
    // show. A link whose element has another owner than the primitive (an
    // element on a page) is bound again, which holds it weakly when it
    // closes a loop; an element only its primitive holds (a dialog's copy)
    // is left bound strongly, or it would be lost.
    QList<FilterDefinitionPtr> pending{element->getFilter()};
    // Ends the walk when filters refer to each other in a loop: a primitive met a second time is
    // passed over, and its shown element is not queued again.
    QSet<const FilterParam *> seen;
    while (!pending.isEmpty()) {
        const FilterDefinitionPtr filter = pending.takeLast();
        if (!filter)
            continue;
        for (const FilterParamPtr &primitive : FilterDefinition::flattenPrimitives(filter->getPrimitives())) {
            if (!primitive || seen.contains(primitive.get()))
                continue;
            seen.insert(primitive.get());
            const auto imagePrimitive = std::dynamic_pointer_cast<FeImageParam>(primitive);
            if (!imagePrimitive)
                continue;
            const XComponentPtr shown = imagePrimitive->getElement();
            if (!shown)
                continue;
            // shown, the primitive's strong reference (when it has one) and
            // the owners beyond them.
            const long owners = shown.use_count() - 1 - (imagePrimitive->getStrongElement() ? 1 : 0);
            // An element held by its page, by the primitive and by shown has a count of 3, so
            // owners is 3 - 1 - 1 = 1 and it is bound again. A copy held by just the primitive and
            // shown gives 2 - 1 - 1 = 0 and is left alone.
            if (owners > 0)
                imagePrimitive->setElement(shown);
            // The shown element may have a filter with image primitives of its own. A null filter
            // may be queued, as the top of the loop drops it.
            pending.append(shown->getFilter());
        }
    }
}

void FilterEffectEditor::removePressed()
{
    const XComponentPtr element = getElement();
    if (!element)
        return;
    const FilterDefinitionPtr filter = element->getFilter();
    if (!filter || filter->isEmpty()) {
        Prompter::get().inform(window(), messageTitle, QStringLiteral("The object has no more filter."));
        return;
    }
    // The menu is built anew for each press, since the primitives may have changed since the last
    // one. The old menu is deleted from the event loop, not in the middle of a call that may still
    // use it.
    if (m_removeMenu)
        m_removeMenu->deleteLater();
    m_removeMenu = new QMenu(this);
    for (const FilterParamPtr &primitive : filter->getPrimitives()) {
        if (!primitive)
            continue;
        QAction *action = m_removeMenu->addAction(primitive->toString());
        action->setProperty("filterParam", QVariant::fromValue(primitive));
        // The action holds the primitive itself and not its position, so skipped null entries
        // cannot shift the choice.
        connect(action, &QAction::triggered, this, [this, primitive] { removeChosen(primitive); });
    }
    // popup returns at once. The removal comes later, through removeChosen, which for that reason
    // asks again for the element and the notifier.
    m_removeMenu->popup(m_removeButton->mapToGlobal(QPoint(0, m_removeButton->height())));
}

void FilterEffectEditor::removeChosen(const FilterParamPtr &primitive)
{
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    if (!element || !notifier)
        return;
    runEdit([&] {
        // Read before the removal, since the element's bounds afterwards no longer tell which area
        // the removed effect covered.
        const QRectF oldArea(element->getRepaintBounds());
        const FilterDefinitionPtr oldFilter = element->getFilter();
        element->removeFilterPrimitive(primitive);
        const auto record = std::make_shared<UndoAtomFilter>(notifier->getUndoAtomReceptor(), oldFilter,
                                                             element->getFilter(), element);
        notifier->objectEdited(element, oldArea.united(QRectF(element->getRepaintBounds())), record);
    });
}

void FilterEffectEditor::editRegionPressed()
{
    const XComponentPtr element = getElement();
    ObjectEditNotifier *notifier = getNotifier();
    if (!element || !notifier)
        return;
    const FilterDefinitionPtr filter = element->getFilter();
    // Only a missing filter is refused here; one without primitives still has a region to edit,
    // unlike in removePressed.
    if (!filter) {
        Prompter::get().inform(window(), messageTitle, QStringLiteral("The object has no filter defined."));
        return;
    }
    const std::optional<QString> answer = Prompter::get().askText(
        window(), QStringLiteral("Input"),
        QStringLiteral("Filter region: x/(object w), y/(object h), w/(object w), h/(object h)"),
        FilterRegionText::format(filter->getFilterRegionRect()));
    if (!answer)
        return;
    // A cancelled prompt and a text that does not parse both end without a message and leave the
    // filter unchanged.
    const std::optional<QRectF> region = FilterRegionText::parse(*answer);
    if (!region)
        return;
    runEdit([&] {
        const QRectF oldArea(element->getRepaintBounds());
        // The region goes into a copy because the undo record keeps the old definition, which must
        // stay as it was to be put back.
        const FilterDefinitionPtr next = filter->copy();
        next->setFilterRegion(*region);
        // The numbers are fractions of the object's size, as the prompt says: a width of 0.5 is
        // half the object's width. The units are therefore set along with the region, whatever the
        // old filter used.
        next->setObjectBoundingBoxUnits(true);
        element->setFilter(next);
        const auto record =
            std::make_shared<UndoAtomFilter>(notifier->getUndoAtomReceptor(), filter, next, element);
        notifier->objectEdited(element, oldArea.united(QRectF(element->getRepaintBounds())), record);
    });
}
