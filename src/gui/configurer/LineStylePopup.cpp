/*
 * Fills a menu with one preview image per built-in dash pattern and ends it with a text action.
 * Each preview is added with its index, which dashArray maps to the same pattern.
 */
#include "gui/configurer/LineStylePopup.h"

#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"

#include <QAction>

LineStylePopup::LineStylePopup(QWidget *parent) : PreviewMenu(QSize(80, 14), parent)
{
    for (int index = 0; index < STYLE_COUNT; ++index) {
        const std::optional<QList<float>> dashes = dashArray(index);
        // Index 0 has no dash array, so its preview uses the default stroke parameters.
        const BasicStrokeParam preview = dashes ? BasicStrokeParam(*dashes) : BasicStrokeParam();
        addPreview(StrokeFactory::createPreviewImage(preview, previewSize().width(), previewSize().height()), index);
    }
    m_more = addAction(QStringLiteral("More..."));
}

std::optional<QList<float>> LineStylePopup::dashArray(int index)
{
    switch (index) {
    case 1:
        return QList<float>{8, 5};
    case 2:
        return QList<float>{7, 3, 1, 3};
    case 3:
        return QList<float>{7, 3, 1, 3, 1, 3};
    case 4:
        return QList<float>{4, 5};
    case 5:
        return QList<float>{2, 3};
    default:
        return std::nullopt;
    }
}
