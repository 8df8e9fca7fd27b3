/*
 * Checks the template groups that SymbolTable offers from the program's resources: their order,
 * their icons and their markup. Each template is scanned for unknown keywords and symbols and then
 * laid out in an XText, so a mistake in a resource file fails here. A few templates are also
 * compared character by character with the text that is expected to be inserted.
 */
#include "notation/NotationBoxRegistry.h"
#include "notation/SymbolTable.h"
#include "xcomponent/XText.h"

#include "NotationTestSupport.h"

#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const TextFont Serif16(u"Liberation Serif"_s, false, false, 16.0f);

// The faults of a template's markup: keywords without a box (they would
// show as plain text) and entity references that name no symbol.
QStringList markupFaults(const QString &markup)
{
    // All faults are gathered instead of stopping at the first, so an empty list means that
    // neither scan found one.
    QStringList faults;
    // The lookbehind skips an escaped backslash: in a doubled backslash followed by "frac" the
    // second one has a backslash before it and does not match.
    static const QRegularExpression keyword(uR"((?<!\\)\\([A-Za-z]+))"_s);
    for (const QRegularExpressionMatch &match : keyword.globalMatch(markup)) {
        if (!NotationBoxRegistry::getInstance().lookup(match.captured(1)))
            faults.append(u"unknown keyword "_s + match.captured(1));
    }
    // Only names made of letters match, so numeric references are not checked here. From "&diams;"
    // the captured name is "diams".
    static const QRegularExpression entity(uR"(&([A-Za-z]+);)"_s);
    for (const QRegularExpressionMatch &match : entity.globalMatch(markup)) {
        if (SymbolTable::lookupSymbol(match.captured(1)).isEmpty())
            faults.append(u"unknown symbol "_s + match.captured(1));
    }
    return faults;
}

} // namespace

TEST(TemplateResources, FiveGroupsInFileOrderEachWithItsIcon)
{
    const QStringList groups = {u"Layouts"_s, u"Decorations"_s, u"Sum_and_Product"_s, u"Fences"_s, u"Bullets"_s};
    EXPECT_EQ(SymbolTable::templateCategoryNames(), groups);
    const QStringList icons = {u"Root.png"_s, u"Decorations.png"_s, u"SumSupSub.png"_s, u"Brace.png"_s,
                               u"ItemDefault.png"_s};
    // The two lists are paired by position, so a new group needs its icon at the same index.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(SymbolTable::iconPath(groups.at(i)), u":/config/ntext/icons/"_s + icons.at(i));
        EXPECT_FALSE(QImage(*SymbolTable::iconPath(groups.at(i))).isNull()) << groups.at(i).toStdString();
    }
}

TEST(TemplateResources, EveryTemplateLaysOutAndHasItsIcon)
{
    for (const QString &group : SymbolTable::templateCategoryNames()) {
        const SymbolTableData::Entries &templates = SymbolTable::templatesOf(group);
        EXPECT_FALSE(templates.isEmpty()) << group.toStdString();
        for (const auto &[name, markup] : templates) {
            const std::string where = (group + u"/"_s + name).toStdString();
            EXPECT_EQ(markupFaults(markup), QStringList()) << where;
            // A new element for each template, so nothing set or laid out for one can affect the
            // next.
            auto element = std::make_shared<XText>();
            element->setFont(true, Serif16);
            element->setSyntax(true);
            element->setText(markup);
            // Shows only that something was laid out, not that it looks right.
            EXPECT_FALSE(element->getBounds().isEmpty()) << where;
            const std::optional<QString> icon = SymbolTable::iconPath(name);
            // A missing icon ends the whole test, since the optional is dereferenced next; the
            // EXPECT checks above let the loop go on.
            ASSERT_TRUE(icon) << where;
            const QImage image(*icon);
            ASSERT_FALSE(image.isNull()) << where << " " << icon->toStdString();
            EXPECT_EQ(image.size(), QSize(25, 25)) << where;
        }
    }
}

TEST(TemplateResources, MarkupReadsBackAsItIsInserted)
{
    // The entity in "$autolabel=&diams;$" has to stay as written: loading resolves the file's
    // escapes but not the markup's references. A template missing from its group gives an empty
    // value and so fails the comparison too.
    const struct
    {
        QString group, name, markup;
    } cases[] = {
        {u"Layouts"_s, u"Fraction"_s, u"\\frac{$m${num}{denum}}"_s},
        {u"Layouts"_s, u"Square_Root"_s, u"\\sqrt{$m$^{radix}base here}"_s},
        {u"Layouts"_s, u"Superscript_and_Subscript"_s, u"x^{sup}_{sub}"_s},
        {u"Layouts"_s, u"Math_Scripts"_s, u"{$m$x^{2n}_{a,b}}"_s},
        {u"Layouts"_s, u"Matrix_Without_Border"_s, u"\\matrix{$col=2$\n{a}{b}\n{c}{d}\n}"_s},
        {u"Fences"_s, u"Matrix_in_Parentheses"_s, u"\\pmatrix{$col=2$\n{a}{b}\n{c}{d}\n}"_s},
        {u"Bullets"_s, u"Diamond_List"_s, u"\\list{$autolabel=&diams;$\n\\item{first item}\n\\item{second item}}"_s},
        {u"Bullets"_s, u"Numbers_in_Parentheses"_s,
         u"\\list{$autolabel=([#]);$\n\\item{first item}\n\\item{second item}}"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SymbolTable::templatesOf(c.group).value(c.name), c.markup) << c.name.toStdString();
    // The icon entries are not templates.
    EXPECT_FALSE(SymbolTable::templatesOf(u"Layouts"_s).contains(u"Fraction.icon"_s));
}
