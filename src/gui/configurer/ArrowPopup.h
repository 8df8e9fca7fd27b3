#pragma once

#include "gui/configurer/PreviewMenu.h"
#include "xcomponent/ArrowStyle.h"

#include <QList>

// The style editor's menu of arrowheads: the predefined style sets of the
// arrowhead factory in its order (for each arrowhead the end only, then
// both ends) with their previews, then "None" and "More..." for the
// arrowhead dialog.
class ArrowPopup : public PreviewMenu
{
    Q_OBJECT

public:
    explicit ArrowPopup(QWidget *parent = nullptr);

    // The set of item index; empty outside the items.
    QList<ArrowStyle> styleSet(int index) const;

    QAction *noneAction() const { return m_none; }
    QAction *moreAction() const { return m_more; }

private:
    QList<QList<ArrowStyle>> m_sets;
    QAction *m_none;
    QAction *m_more;
};
