#pragma once

#include "gui/configurer/PreviewMenu.h"

#include <QList>

#include <optional>

// The style editor's menu of line styles: the six built-in dash patterns
// with their previews, then "More..." for the line style dialog.
class LineStylePopup : public PreviewMenu
{
    Q_OBJECT

public:
    static constexpr int STYLE_COUNT = 6;

    explicit LineStylePopup(QWidget *parent = nullptr);

    // The dash pattern of built-in style index: none (solid) for 0, then
    // 8 5; 7 3 1 3; 7 3 1 3 1 3; 4 5; 2 3. None outside 0..5.
    static std::optional<QList<float>> dashArray(int index);

    QAction *moreAction() const { return m_more; }

private:
    QAction *m_more;
};
