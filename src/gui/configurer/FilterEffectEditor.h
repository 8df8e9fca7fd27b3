#pragma once

#include "gui/configurer/FilterEffectItem.h"
#include "gui/configurer/PropertyEditor.h"
#include "xundo/UndoAtom.h"

#include <QList>
#include <QMenu>
#include <QPointer>

class QComboBox;
class QPushButton;
class XImage;

// The "Effect" tab of every kind: adds a primitive to the loaded element's
// filter through the kind's editor dialog, sets a saved filter of the
// user's library, removes primitives and edits the filter region. The list
// of offered items is built by a worker at construction and installed on
// the GUI thread; the combo box is empty until then.
//
// Every edit works on a copy of the filter and is reported with its undo
// record; the dialogs run through Prompter::runFilterDialog.
class FilterEffectEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static FilterEffectEditor *getInstance();

    // The largest image (pixels) a filter is added to as it is, and the
    // message for one shown too large as well.
    static constexpr qint64 MAX_FILTER_PIXELS = qint64(648) * 486;
    static QString imageTooBigText()
    {
        return QStringLiteral("The image is too big to filter (width x height>648x486).");
    }

    // Builds the offered items from libraryFile (default: the user's
    // library) on a worker.
    explicit FilterEffectEditor(QWidget *parent = nullptr, const QString &libraryFile = QString());

    // Nothing without an element; else keeps element and notifier and
    // enables the controls.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    void clear() override;

    // True once the worker's items are installed.
    bool itemsReady() const { return m_itemsReady; }
    const QList<FilterEffectItem> &items() const { return m_items; }

    QComboBox *itemCombo() const { return m_combo; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *removeButton() const { return m_removeButton; }
    QPushButton *editRegionButton() const { return m_editRegionButton; }
    // The popup of the last " Remove ", while it exists; each action
    // carries its primitive under "filterParam".
    QMenu *removeMenu() const { return m_removeMenu; }

    // Binds the image primitives reachable from the element's new filter
    // again, so that a loop of references the filter closes is broken on a
    // link whose element has another owner (an element on a page); an
    // element that only its primitive holds stays held.
    static void rebindImages(const XComponentPtr &element);

signals:
    // The offered items were installed.
    void itemsInstalled();

private:
    void installItems(const QList<FilterEffectItem> &items);
    void itemChosen(int index);
    void addPressed();
    void removePressed();
    void removeChosen(const FilterParamPtr &primitive);
    void editRegionPressed();

    // Adds the primitive through its dialog, or sets the saved filter.
    void applyItem(const FilterEffectItem &item);
    // Checks an image before a filter is added: false (after the message)
    // when it is too large; else true, with resampled set when it must be
    // brought to its shown size first.
    bool checkImageSize(XImage &image, bool &resample);
    // Resamples the image to its shown size: the transform and image records.
    QList<UndoAtomPtr> resampleImage(const std::shared_ptr<XImage> &image, ObjectEditNotifier &notifier);

    QList<FilterEffectItem> m_items;
    QComboBox *m_combo;
    QPushButton *m_addButton;
    QPushButton *m_removeButton;
    QPushButton *m_editRegionButton;
    QPointer<QMenu> m_removeMenu;
    bool m_itemsReady = false;
};
