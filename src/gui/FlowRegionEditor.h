#pragma once

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XComponentPtr.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class ComboRenderer;
class QComboBox;
class QLabel;
class QPushButton;
class XText;

// The rectangles a text flows into. The elements selected with the text on
// the current window's canvas are offered as available regions; "Add" makes
// the chosen one's bounding rectangle a region of the text, "Remove" drops
// the chosen region. Each change is applied at once with a "Text Flow
// Region" record. Regions are stored relative to the text's translation
// (cut to whole numbers) and listed in page coordinates as
// "rect(x,y,width,height)". The open list of available regions marks the
// highlighted element on the canvas. GUI thread only.
class FlowRegionEditor : public QWidget
{
    Q_OBJECT

public:
    explicit FlowRegionEditor(QWidget *parent = nullptr);

    // Binds a text (null or anything else does nothing): all controls are
    // enabled and both lists filled.
    void setTarget(ObjectEditNotifier *notifier, const XComponentPtr &element);
    // Forgets text and notifier and takes down a mark.
    void clearTarget();
    void setAllEnabled(bool enabled);

    void fillAvailableRegions();
    void fillSelectedRegions();
    // "Add": the chosen available element's bounds become a region.
    void addRegion();
    // "Remove": the chosen region is dropped.
    void removeRegion();

    QComboBox *availableCombo() const { return m_available; }
    QComboBox *selectedCombo() const { return m_selected; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    ComboRenderer *renderer() const { return m_renderer; }

    // The label of a region of a text translated by the offset.
    static QString regionLabel(const QRect &region, const QPoint &offset);

private:
    std::shared_ptr<XText> boundText() const;
    // The text's translation cut to whole numbers: page = region + offset.
    QPoint textOffset() const;
    XComponentPtr availableAt(int index) const;
    // The element's outline's enclosing integer rectangle in page
    // coordinates.
    static QRect outlineBounds(const XComponentPtr &element);
    void addSelectedEntry(const QRect &region);

    QLabel *m_availableLabel;
    QComboBox *m_available;
    QPushButton *m_add;
    QComboBox *m_selected;
    QPushButton *m_remove;
    QLabel *m_selectedLabel;
    ComboRenderer *m_renderer;
    XComponentPtr m_text;
    ObjectEditNotifier::Handle m_notifier;
    // The lists' elements and regions, entry by entry.
    XComponentList m_availableElements;
    QList<QRect> m_selectedRegions;
};
