/*
 * Adds one preview per predefined style set and keeps the sets, so that an item's index, which is
 * its position in m_sets, leads back to its styles.
 */
#include "gui/configurer/ArrowPopup.h"

#include "xcomponent/ArrowheadFactory.h"

#include <QAction>

ArrowPopup::ArrowPopup(QWidget *parent)
    : PreviewMenu(QSize(80, 16), parent), m_sets(ArrowheadFactory::getPredefinedStyleSets())
{
    for (int index = 0; index < m_sets.size(); ++index) {
        addPreview(ArrowheadFactory::createPreviewImage(m_sets.at(index), previewSize().height(),
                                                        previewSize().width()),
                   index);
    }
    m_none = addAction(QStringLiteral("None"));
    m_more = addAction(QStringLiteral("More..."));
}

QList<ArrowStyle> ArrowPopup::styleSet(int index) const
{
    // value() answers an empty list for an index out of range, -1 included.
    return m_sets.value(index);
}
