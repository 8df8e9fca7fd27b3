/*
 * Lays out clickable template labels in a grid, once, in the constructor, by walking the ordered
 * map and looking up an icon for each name. A click on a label comes back to the panel, which
 * resets that label's border and passes its markup on as xUnicode.
 */
#include "gui/XTemplatePanel.h"

#include "gui/XTemplateLabel.h"

#include <QGridLayout>

namespace {

constexpr int COLUMNS = 16;

// The key is taken by value because replace changes the string in place; the caller's name keeps
// its underscores.
QString displayName(QString key)
{
    return key.replace(u'_', u' ');
}

} // namespace

const QString &XTemplatePanel::normalBorder()
{
    static const QString border = QStringLiteral("QToolButton { border: 1px solid transparent; }"
                                                 "QToolButton:hover { border: 1px solid rgb(51, 51, 255); }"
                                                 "QToolButton:pressed { border: 1px solid rgb(102, 102, 102); }");
    return border;
}

XTemplatePanel::XTemplatePanel(const OrderedMap<QString, QString> &templates, const SymbolTableData &tables,
                               QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setSpacing(3);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const auto &[name, markup] : templates) {
        const std::optional<QString> icon = tables.iconPath(name);
        if (!icon)
            continue;
        auto *label = new XTemplateLabel(QIcon(*icon), markup, displayName(name), this);
        label->setStyleSheet(normalBorder());
        connect(label, &XTemplateLabel::clicked, this, [this, label] {
            label->setStyleSheet(normalBorder());
            emit xUnicode(label->getTemplate());
        });
        // Counts the labels kept so far, not the templates seen, so a skipped template leaves no
        // hole: index 16 goes to row 1, column 0.
        const auto at = static_cast<int>(m_labels.size());
        grid->addWidget(label, at / COLUMNS, at % COLUMNS);
        m_labels.append(label);
    }
}
