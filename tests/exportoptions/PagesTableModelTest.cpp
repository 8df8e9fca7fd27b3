/*
 * Checks an SVG and a DHTML table model of page settings against one small presentation, built
 * anew for each test. Row 0 stands for all pages and rows 1 to 3 for the pages in order. The tests
 * write through a model cell and then read the pages, or the presentation's defaults, to see where
 * the value went; others read cells and flags. Model and test share the presentation, so an edit
 * made straight on a page shows in the model's later answers. Messages about page ids are read
 * from the log of a scripted prompter.
 */
#include "ScriptedPrompter.h"

#include "gui/IdEntryCheck.h"
#include "gui/dialog/DhtmlPagesTableModel.h"
#include "gui/dialog/SvgPagesTableModel.h"
#include "page/IdRenamer.h"
#include "page/PresentationModel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/GenericStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <gtest/gtest.h>

namespace {

using Svg = SvgPagesTableModel;
using Dhtml = DhtmlPagesTableModel;

// A presentation of three pages: "p1" without a transition, "p2" with a
// reversible transition of 1.5 s, "p3" with a transition that cannot run
// reversed; only p1 has a border paint.
class PagesTableModelTest : public ::testing::Test
{
protected:
    // Relies on a new presentation already holding one page: that page is renamed and two are
    // added, which makes three pages and, with the all-pages row, the four rows the tests count.
    PagesTableModelTest()
    {
        presentation->getPages().first()->setId(QStringLiteral("p1"));
        for (const char *id : {"p2", "p3"}) {
            const SlideModelPtr page = presentation->createPage();
            page->setId(QString::fromLatin1(id));
            presentation->addPage(page);
        }
        // Brings all pages to the same plain state first, so no setting of a new page leaks into
        // an expected value. It has to come before the lines below, as it would wipe the paint and
        // transitions they set.
        for (const SlideModelPtr &page : presentation->getPages()) {
            page->setAutoplay(false);
            page->setPageDuration(0.0f);
            page->setTransition(nullptr);
            page->setBorderPaint(nullptr);
        }
        page(1)->setBorderPaint(std::make_shared<ColorPaintAgent>(Qt::blue));
        // The last argument sets the reverse flag, which the tests read back as true for page 2.
        // Page 3 leaves it out.
        page(2)->setTransition(std::make_shared<TransitionCatalog>(reversibleType(), 1.5f, true));
        page(3)->setTransition(std::make_shared<TransitionCatalog>(fixedType(), 2.5f));
        // Gives the id test an id that is in use by an element and not by a page.
        auto box = std::make_shared<XShape>();
        box->setShape(ShapeBuilder::rectangle(0, 0, 10, 10));
        box->setId(QStringLiteral("box_1"));
        page(1)->addElements({box}, true);
    }

    // The page of a table row (1: the first page).
    SlideModelPtr page(int row) const { return presentation->getPages().at(row - 1); }

    // A built-in transition type that can (or cannot) run reversed, the same
    // in every run: the first such name, leaving out "default", which stands
    // for no transition at all.
    static QString builtInType(bool reversible)
    {
        // Maps each type name to whether it can run reversed.
        const QHash<QString, bool> &types = TransitionCatalog::getBuiltInTypes();
        QStringList names = types.keys();
        // The key order of a QHash can change from run to run, so taking the first match is
        // repeatable only after sorting.
        names.sort();
        for (const QString &name : names) {
            if (types.value(name) == reversible && name != QStringLiteral("default"))
                return name;
        }
        // An empty name tells that no type matched.
        return {};
    }
    static QString reversibleType() { return builtInType(true); }
    static QString fixedType() { return builtInType(false); }

    // Members are built in the order declared, so restorer exists before installWith puts the
    // scripted prompter in place, and it is destroyed after log is released.
    PresentationModelPtr presentation = std::make_shared<PresentationModel>();
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

// The all-pages row is backed by a page object that is not in the presentation. Its id therefore
// does not count as used there.
TEST_F(PagesTableModelTest, TheFirstRowIsAPageOfItsOwn)
{
    // Guards the fixture as well: page 3 was built with this type, and with an empty name the
    // tests on fixed transitions would prove nothing.
    ASSERT_FALSE(fixedType().isEmpty());
    Svg svg(presentation);
    Dhtml dhtml(presentation);
    // The casts give the braced list a single element type, so one loop can check both models
    // through their common base.
    for (const PageRowsTableModel *model : {static_cast<const PageRowsTableModel *>(&svg),
                                            static_cast<const PageRowsTableModel *>(&dhtml)}) {
        EXPECT_EQ(model->rowCount(), 4);
        // Column 1 is the page id in both models. The bare number serves here because the loop
        // knows only the base class.
        EXPECT_EQ(model->getValueAt(0, 1).toString(), QStringLiteral("Change All Pages"));
        EXPECT_EQ(model->getValueAt(2, 1).toString(), QStringLiteral("p2"));
        EXPECT_FALSE(presentation->getPages().contains(model->pageAt(0)));
    }
    EXPECT_FALSE(IdRenamer::isIdUsed(*presentation, PageRowsTableModel::ALL_PAGES_ID));
    EXPECT_EQ(svg.columnCount(), 9);
    EXPECT_EQ(dhtml.columnCount(), 8);
    EXPECT_EQ(svg.headerData(Svg::REVERSED, Qt::Horizontal).toString(), QStringLiteral("Effect\nReversed"));
    EXPECT_EQ(svg.headerData(Svg::TRANSITION, Qt::Horizontal).toString(), QStringLiteral("Transition Effect"));
    EXPECT_EQ(dhtml.headerData(Dhtml::TRANSITION_DURATION, Qt::Horizontal).toString(),
              QStringLiteral("Transit\nDur (sec)"));
}

// Row 1 has no transition, yet its cells must still answer: the name "default", 0 seconds and not
// reversed.
TEST_F(PagesTableModelTest, SvgCellsShowTheTransitionAndThePage)
{
    Svg model(presentation);
    EXPECT_EQ(model.getValueAt(1, Svg::TRANSITION).toString(), QStringLiteral("default"));
    EXPECT_EQ(model.getValueAt(1, Svg::TRANSITION_DURATION).toDouble(), 0.0);
    EXPECT_FALSE(model.getValueAt(1, Svg::REVERSED).toBool());
    EXPECT_EQ(model.getValueAt(2, Svg::TRANSITION).toString(), reversibleType());
    EXPECT_TRUE(model.getValueAt(2, Svg::REVERSED).toBool());
    // A view draws the box from the check state role, which carries Qt::Checked and not a bool.
    EXPECT_EQ(model.data(model.index(2, Svg::REVERSED), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FLOAT_EQ(model.getValueAt(2, Svg::TRANSITION_DURATION).toFloat(), 1.5f);
}

// Row 0 refuses only the number and the id in these cases. On a page row, the transition duration
// needs a transition, the reversed box needs one that can run reversed (row 2, not 1 or 3), the
// page duration needs auto-play, and the border style needs a border paint (row 1, not 2).
TEST_F(PagesTableModelTest, SvgEditabilityFollowsThePage)
{
    Svg model(presentation);
    // Set after the model is built, so the expected true for the page duration of row 2 also
    // proves that the model asks the page and keeps no earlier copy of the setting.
    page(2)->setAutoplay(true);
    struct Case
    {
        int row;
        int column;
        bool editable;
    };
    const Case cases[] = {
        {0, Svg::NUMBER, false},          {1, Svg::NUMBER, false},
        {0, Svg::PAGE_ID, false},         {1, Svg::PAGE_ID, true},
        {1, Svg::TRANSITION, true},       {0, Svg::REVERSED, true},
        {1, Svg::REVERSED, false},        {2, Svg::REVERSED, true},
        {3, Svg::REVERSED, false},        {0, Svg::TRANSITION_DURATION, true},
        {1, Svg::TRANSITION_DURATION, false}, {2, Svg::TRANSITION_DURATION, true},
        {0, Svg::PAGE_DURATION, true},    {1, Svg::PAGE_DURATION, false},
        {2, Svg::PAGE_DURATION, true},    {3, Svg::BORDER_PAINT, true},
        {0, Svg::BORDER_STYLE, true},     {1, Svg::BORDER_STYLE, true},
        {2, Svg::BORDER_STYLE, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(model.isCellEditable(c.row, c.column), c.editable) << c.row << "," << c.column;
        const Qt::ItemFlags flags = model.flags(model.index(c.row, c.column));
        // Boolean cells are changed by ticking, so their editability shows in ItemIsUserCheckable;
        // the other columns use ItemIsEditable.
        const bool boolean = c.column == Svg::REVERSED || c.column == Svg::AUTOPLAY;
        EXPECT_EQ(flags.testFlag(boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable), c.editable)
            << c.row << "," << c.column;
    }
}

// The steps build on each other: page 1 must still lack a transition when it is given one near the
// end.
TEST_F(PagesTableModelTest, SvgPageEditsFollowTheirRules)
{
    Svg model(presentation);
    // Auto-play needs a page that shows long enough, and a short page stops it.
    EXPECT_TRUE(model.setData(model.index(1, Svg::AUTOPLAY), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(page(1)->isAutoplay());
    // The page stood at 0 s, so switching auto-play on lifted it to 0.2 s.
    EXPECT_FLOAT_EQ(page(1)->getPageDuration(), 0.2f);
    // The value 0.01 is stored as given and not raised to 0.2. Auto-play goes off instead, which
    // in turn locks the page duration cell.
    EXPECT_TRUE(model.setData(model.index(1, Svg::PAGE_DURATION), 0.01));
    EXPECT_FALSE(page(1)->isAutoplay());
    EXPECT_FLOAT_EQ(page(1)->getPageDuration(), 0.01f);
    EXPECT_FALSE(model.isCellEditable(1, Svg::PAGE_DURATION));

    // A duration edit goes on a copy of the transition; a negative one is 0.
    const TransitionCatalogPtr before = page(2)->getTransition();
    // Holding the old transition in "before" keeps it alive, so the new object cannot reuse its
    // address and the old 1.5 s can still be read. The copy has an id of its own but keeps the
    // reverse flag.
    EXPECT_TRUE(model.setValueAt(-3.0, 2, Svg::TRANSITION_DURATION));
    ASSERT_TRUE(page(2)->getTransition());
    EXPECT_NE(page(2)->getTransition(), before);
    EXPECT_NE(page(2)->getTransition()->getId(), before->getId());
    EXPECT_EQ(page(2)->getTransition()->getDuration(), 0.0f);
    EXPECT_TRUE(page(2)->getTransition()->isReverse());
    EXPECT_FLOAT_EQ(before->getDuration(), 1.5f);

    // "default" takes the transition away.
    EXPECT_TRUE(model.setValueAt(QStringLiteral("default"), 3, Svg::TRANSITION));
    EXPECT_EQ(page(3)->getTransition(), nullptr);
    EXPECT_EQ(model.getValueAt(3, Svg::TRANSITION_DURATION).toDouble(), 0.0);

    // A page without one gets a new transition of its own.
    EXPECT_TRUE(model.setValueAt(reversibleType(), 1, Svg::TRANSITION));
    ASSERT_TRUE(page(1)->getTransition());
    EXPECT_EQ(page(1)->getTransition()->getType(), reversibleType());
    // The SVG model starts a new transition at 0 s, while the DHTML model starts one at 2 s.
    EXPECT_EQ(page(1)->getTransition()->getDuration(), 0.0f);
    EXPECT_FALSE(page(1)->getTransition()->getId().isEmpty());

    // A refused value leaves the page as it was.
    EXPECT_FALSE(model.setValueAt(QStringLiteral("x"), 2, Svg::PAGE_DURATION));
    // The id of row 0 is fixed, so even an unused id such as "p9" is refused.
    EXPECT_FALSE(model.setValueAt(QStringLiteral("p9"), 0, Svg::PAGE_ID));
}

// Each edit of row 0 works on what the one before left behind, so the order of the blocks matters.
TEST_F(PagesTableModelTest, SvgFirstRowGoesToEveryPage)
{
    Svg model(presentation);
    EXPECT_TRUE(model.setValueAt(fixedType(), 0, Svg::TRANSITION));
    for (int row = 1; row <= 3; ++row)
        ASSERT_TRUE(page(row)->getTransition()) << row;
    // Only the type is replaced where a transition exists: page 2 keeps 1.5 s and its reverse
    // flag, page 3 keeps 2.5 s. Page 1 had none and gets a new one at 0 s.
    EXPECT_EQ(page(1)->getTransition()->getType(), fixedType());
    EXPECT_EQ(page(1)->getTransition()->getDuration(), 0.0f);
    EXPECT_FLOAT_EQ(page(2)->getTransition()->getDuration(), 1.5f);
    EXPECT_TRUE(page(2)->getTransition()->isReverse());
    EXPECT_FLOAT_EQ(page(3)->getTransition()->getDuration(), 2.5f);
    // Different ids show that the pages do not end up sharing one transition.
    EXPECT_NE(page(2)->getTransition()->getId(), page(3)->getTransition()->getId());

    // Reversed goes only where the transition can run reversed.
    EXPECT_TRUE(model.setValueAt(reversibleType(), 0, Svg::TRANSITION));
    // All three pages have a reversible type by now, so all three take the flag. The next test
    // covers the mixed case.
    EXPECT_TRUE(model.setValueAt(true, 0, Svg::REVERSED));
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(page(row)->getTransition()->isReverse()) << row;

    EXPECT_TRUE(model.setValueAt(4.0, 0, Svg::TRANSITION_DURATION));
    for (int row = 1; row <= 3; ++row)
        EXPECT_FLOAT_EQ(page(row)->getTransition()->getDuration(), 4.0f) << row;

    const auto paint = std::make_shared<ColorPaintAgent>(Qt::green);
    // A QVariant remembers the exact type put into it, so the paint is wrapped as a PaintAgentPtr
    // first; a pointer to ColorPaintAgent would be stored as another type.
    EXPECT_TRUE(model.setValueAt(QVariant::fromValue(PaintAgentPtr(paint)), 0, Svg::BORDER_PAINT));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(page(row)->getBorderPaint(), paint) << row;
    // The paint also becomes the presentation's default, and the comparison is by pointer: pages
    // and default share one paint object.
    EXPECT_EQ(presentation->getDefaultBorderPaint(), paint);

    // The pages stand at 0 s, so each is lifted to 0.2 s just as in an edit of a single row.
    EXPECT_TRUE(model.setValueAt(true, 0, Svg::AUTOPLAY));
    EXPECT_TRUE(presentation->isDefaultAutoplay());
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(page(row)->isAutoplay()) << row;
        EXPECT_FLOAT_EQ(page(row)->getPageDuration(), 0.2f) << row;
    }
    EXPECT_TRUE(model.setValueAt(3.0, 0, Svg::PAGE_DURATION));
    EXPECT_FLOAT_EQ(presentation->getDefaultPageDuration(), 3.0f);
    EXPECT_FLOAT_EQ(page(3)->getPageDuration(), 3.0f);
}

// The edit counts as taken although it does not fit every page. Page 1 has no transition and is
// not given one, page 2 was reversed already and stays so, and page 3 has a fixed type and stays
// unreversed.
TEST_F(PagesTableModelTest, SvgReversedFromTheFirstRowSkipsFixedTransitions)
{
    Svg model(presentation);
    EXPECT_TRUE(model.setValueAt(true, 0, Svg::REVERSED));
    EXPECT_EQ(page(1)->getTransition(), nullptr);
    EXPECT_TRUE(page(2)->getTransition()->isReverse());
    EXPECT_FALSE(page(3)->getTransition()->isReverse());
}

// A malformed id and one in use by an element or another page are refused with one message each.
// An empty entry and the page's own present id are refused without a message.
TEST_F(PagesTableModelTest, PageIdsAreCheckedThroughThePrompt)
{
    Svg svg(presentation);
    Dhtml dhtml(presentation);
    struct Case
    {
        QString typed;
        bool taken;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("page-2"), false, IdEntryCheck::INVALID_MESSAGE},
        {QStringLiteral("box_1"), false, IdEntryCheck::USED_MESSAGE},
        {QStringLiteral("p3"), false, IdEntryCheck::USED_MESSAGE},
        {QString(), false, {}},
        {QStringLiteral("p2"), false, {}},
        {QStringLiteral("page_2"), true, {}},
    };
    for (PageRowsTableModel *model :
         {static_cast<PageRowsTableModel *>(&svg), static_cast<PageRowsTableModel *>(&dhtml)}) {
        for (const Case &c : cases) {
            // Puts the id back before each case. The last case stores "page_2", and without this
            // the second model would start from that id, so "p2" would no longer be an unchanged
            // entry.
            page(2)->setId(QStringLiteral("p2"));
            // Empties the log so that the count below covers this case alone.
            log->records.clear();
            EXPECT_EQ(model->setData(model->index(2, 1), c.typed), c.taken) << c.typed.toStdString();
            EXPECT_EQ(page(2)->getId(), c.taken ? c.typed : QStringLiteral("p2")) << c.typed.toStdString();
            if (c.message.isEmpty()) {
                EXPECT_TRUE(log->records.isEmpty()) << c.typed.toStdString();
            } else {
                // Must be an ASSERT, since first() may not be called on an empty list.
                ASSERT_EQ(log->records.size(), 1) << c.typed.toStdString();
                EXPECT_EQ(log->records.first().text, c.message);
            }
        }
    }
}

// The transition column tells three states apart: a blank for no transition (row 1), the effect's
// name (row 2), and "default" for a transition with no DHTML effect set (row 3). The SVG model
// shows "default" for no transition.
TEST_F(PagesTableModelTest, DhtmlCellsAndEditability)
{
    page(2)->getTransition()->setDhtmlTransition(TransitionCatalog::getDhtmlTransitions().at(3));
    Dhtml model(presentation);
    EXPECT_EQ(model.getValueAt(1, Dhtml::TRANSITION).toString(), QStringLiteral(" "));
    EXPECT_EQ(model.getValueAt(2, Dhtml::TRANSITION).toString(), TransitionCatalog::getDhtmlTransitions().at(3));
    EXPECT_EQ(model.getValueAt(3, Dhtml::TRANSITION).toString(), QStringLiteral("default"));
    EXPECT_EQ(model.getValueAt(1, Dhtml::TRANSITION_DURATION).toDouble(), 0.0);

    struct Case
    {
        int row;
        int column;
        bool editable;
    };
    // No page is on auto-play here, so row 1 refuses a page duration while row 0 still takes one.
    const Case cases[] = {
        {0, Dhtml::NUMBER, false},
        {0, Dhtml::PAGE_ID, false},
        {0, Dhtml::TRANSITION_DURATION, true},
        {0, Dhtml::PAGE_DURATION, true},
        {0, Dhtml::BORDER_STYLE, true},
        {1, Dhtml::PAGE_ID, true},
        {1, Dhtml::TRANSITION, true},
        {1, Dhtml::TRANSITION_DURATION, false},
        {2, Dhtml::TRANSITION_DURATION, true},
        {1, Dhtml::AUTOPLAY, true},
        {1, Dhtml::PAGE_DURATION, false},
        {1, Dhtml::BORDER_STYLE, true},
        {2, Dhtml::BORDER_STYLE, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(model.isCellEditable(c.row, c.column), c.editable) << c.row << "," << c.column;
}

TEST_F(PagesTableModelTest, DhtmlEditsGoOnTheirPages)
{
    Dhtml model(presentation);
    // Taken by position, so that the index read back from the page can be compared with 5.
    const QString fade = TransitionCatalog::getDhtmlTransitions().at(5);

    // A page without a transition starts a "default" one of 2 s.
    EXPECT_TRUE(model.setValueAt(fade, 1, Dhtml::TRANSITION));
    ASSERT_TRUE(page(1)->getTransition());
    EXPECT_EQ(page(1)->getTransition()->getDhtmlIndex(), 5);
    EXPECT_FLOAT_EQ(page(1)->getTransition()->getDuration(), 2.0f);
    EXPECT_TRUE(model.setValueAt(QStringLiteral("default"), 1, Dhtml::TRANSITION));
    // Unlike in the SVG model, "default" keeps the transition and only clears its effect, which
    // gives index -1.
    EXPECT_EQ(page(1)->getTransition()->getDhtmlIndex(), -1);
    EXPECT_EQ(model.getValueAt(1, Dhtml::TRANSITION).toString(), QStringLiteral("default"));

    // The duration edit reaches the page.
    const TransitionCatalogPtr before = page(2)->getTransition();
    EXPECT_TRUE(model.setValueAt(0.75, 2, Dhtml::TRANSITION_DURATION));
    EXPECT_FLOAT_EQ(page(2)->getTransition()->getDuration(), 0.75f);
    // The old transition still has 1.5 s, so this edit too went on a copy.
    EXPECT_FLOAT_EQ(before->getDuration(), 1.5f);
    // The page stores a float, hence the cast. The comparison holds since 0.75 is exact in both
    // types.
    EXPECT_DOUBLE_EQ(model.getValueAt(2, Dhtml::TRANSITION_DURATION).toDouble(), double(0.75f));

    // Auto-play's threshold is a hundred-thousandth of a second.
    EXPECT_TRUE(model.setData(model.index(3, Dhtml::AUTOPLAY), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FLOAT_EQ(page(3)->getPageDuration(), 0.2f);
    // 0.001 s lies above the threshold of 0.00001 s and keeps auto-play on; 0.000001 s lies below
    // it and stops it. The SVG model already stops at 0.01 s.
    EXPECT_TRUE(model.setValueAt(0.001, 3, Dhtml::PAGE_DURATION));
    EXPECT_TRUE(page(3)->isAutoplay());
    EXPECT_TRUE(model.setValueAt(0.000001, 3, Dhtml::PAGE_DURATION));
    EXPECT_FALSE(page(3)->isAutoplay());
}

// Page 1 has no transition and starts one at 2 s, while page 2 keeps its 1.5 s and changes only
// its effect.
TEST_F(PagesTableModelTest, DhtmlFirstRowGoesToEveryPageAndTheDefaults)
{
    Dhtml model(presentation);
    const QString wipe = TransitionCatalog::getDhtmlTransitions().at(2);
    EXPECT_TRUE(model.setValueAt(wipe, 0, Dhtml::TRANSITION));
    for (int row = 1; row <= 3; ++row) {
        ASSERT_TRUE(page(row)->getTransition()) << row;
        EXPECT_EQ(page(row)->getTransition()->getDhtmlIndex(), 2) << row;
    }
    EXPECT_FLOAT_EQ(page(2)->getTransition()->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(page(1)->getTransition()->getDuration(), 2.0f);
    // The presentation's default transition takes the effect as well, and the ASSERT keeps the
    // next line from reading through a null pointer.
    ASSERT_TRUE(presentation->getDefaultTransition());
    EXPECT_EQ(presentation->getDefaultTransition()->getDhtmlIndex(), 2);

    // Works on all three pages because the edit above gave page 1 a transition.
    EXPECT_TRUE(model.setValueAt(1.25, 0, Dhtml::TRANSITION_DURATION));
    for (int row = 1; row <= 3; ++row)
        EXPECT_FLOAT_EQ(page(row)->getTransition()->getDuration(), 1.25f) << row;

    const auto paint = std::make_shared<ColorPaintAgent>(Qt::red);
    EXPECT_TRUE(model.setValueAt(QVariant::fromValue(PaintAgentPtr(paint)), 0, Dhtml::BORDER_PAINT));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(page(row)->getBorderPaint(), paint) << row;
    EXPECT_EQ(presentation->getDefaultBorderPaint(), paint);
}

} // namespace
