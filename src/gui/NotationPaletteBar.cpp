/*
 * Fills the palette bar with one checkable button per symbol or template group and connects each
 * to the dialog. No palette is built in advance: a click builds the panel of its group, wires the
 * panel's xUnicode signal to the dialog's insertUnicode and hands the panel over. The button's
 * tooltip carries the group's name from install() to the click.
 */
#include "gui/NotationPaletteBar.h"

#include "gui/TextInputDialog.h"
#include "gui/XEntityPanel.h"
#include "gui/XTemplatePanel.h"
#include "notation/SymbolTableData.h"

#include <QButtonGroup>
#include <QIcon>
#include <QLayout>
#include <QString>
#include <QToolButton>

#include <memory>

namespace {

QString keyOf(QString displayName)
{
    // Undoes displayName(): the key "a_b" is shown as "a b" and comes back as "a_b". This works
    // only for keys without blanks of their own.
    return displayName.replace(u' ', u'_');
}

} // namespace

QString NotationPaletteBar::displayName(const QString &key)
{
    QString name = key;
    return name.replace(u'_', u' ');
}

QWidget *NotationPaletteBar::buildPalette(const SymbolTableData &tables, const QString &displayName)
{
    const QString key = keyOf(displayName);
    // Symbols are tried first, so a key found in both tables gives the symbol panel. Either panel
    // is made without a parent, and the caller has to take it over.
    if (const SymbolTableData::Entries &symbols = tables.symbolsOf(key); !symbols.isEmpty())
        return new XEntityPanel(symbols);
    if (const SymbolTableData::Entries &templates = tables.templatesOf(key); !templates.isEmpty())
        return new XTemplatePanel(templates, tables);
    return nullptr;
}

void NotationPaletteBar::install(TextInputDialog &dialog, const SymbolTableData &tables)
{
    // The toggles outlive the caller's tables.
    const auto own = std::make_shared<const SymbolTableData>(tables);
    QStringList groups = tables.symbolCategoryNames();
    groups += tables.templateCategoryNames();
    for (const QString &group : groups) {
        auto *toggle = new QToolButton;
        toggle->setCheckable(true);
        toggle->setFixedSize(25, 25);
        toggle->setIconSize(QSize(21, 21));
        // A missing icon leaves the button plain, still named by its tooltip.
        if (const std::optional<QString> icon = tables.iconPath(group))
            toggle->setIcon(QIcon(*icon));
        toggle->setToolTip(displayName(group));
        dialog.paletteToggles()->addButton(toggle);
        dialog.paletteBar()->layout()->addWidget(toggle);
        QObject::connect(toggle, &QToolButton::clicked, &dialog, [&dialog, toggle, own] {
            // Tested before anything is built, so closing the shown group creates no panel.
            if (toggle == dialog.shownGroupToggle()) {
                dialog.showPaletteGroup(toggle, nullptr);
                return;
            }
            // The tooltip is turned back into the table key here; a tooltip with other text would
            // no longer find its group.
            QWidget *palette = buildPalette(*own, toggle->toolTip());
            if (auto *symbols = qobject_cast<XEntityPanel *>(palette))
                QObject::connect(symbols, &XEntityPanel::xUnicode, &dialog, &TextInputDialog::insertUnicode);
            else if (auto *templates = qobject_cast<XTemplatePanel *>(palette))
                QObject::connect(templates, &XTemplatePanel::xUnicode, &dialog, &TextInputDialog::insertUnicode);
            dialog.showPaletteGroup(toggle, palette);
        });
    }
}
