/*
 * Follows a filter reference from its "url(#id)" text to the filter set on the element. An id that
 * is not known yet becomes a delayed assignment, kept by the context and carried out after the
 * read, while filters appended inside an element are joined with the referenced one. TestElement
 * counts its filter refreshes, so the tests can tell a filter that was set once from one that was
 * never set or set twice.
 */
#include "AttrFixture.h"

#include "format/DelayedFilterAssignment.h"
#include "format/FilterValueParser.h"

#include <gtest/gtest.h>

namespace {

TEST(FilterValueTest, AFilterDefinedLaterIsGivenAfterTheRead)
{
    TestReader reader;
    reader.read(QStringLiteral("<testobj id=\"a\" filter=\"url(#f)\"/><testobj id=\"b\" filter=\"url(#f)\"/>"
                               "<filter id=\"f\" count=\"1\"/>"));
    ASSERT_EQ(reader.elements().size(), 2) << reader.reason.toStdString();
    const FilterDefinitionPtr defined = reader.context.filter(QStringLiteral("f"));
    ASSERT_TRUE(defined);
    for (int i = 0; i < 2; ++i) {
        const auto element = reader.element(i);
        EXPECT_EQ(element->getFilter(), defined) << i;
        EXPECT_TRUE(element->hasFilterFlag()) << i;
        // Exactly one refresh is expected for each element, although both hang on the same delayed
        // assignment.
        EXPECT_EQ(element->filterRefreshes, 1) << i;
    }
    EXPECT_TRUE(reader.warningText().isEmpty()) << reader.warningText().toStdString();
}

TEST(FilterValueTest, OneAssignmentPerIdAndRead)
{
    TestReader reader;
    // The parser is called directly, without a read, so the assignments stay pending and can be
    // inspected.
    const FilterValueParser parser;
    const ReadValue first = parser.parse(reader.context, QStringLiteral("url(#later)"));
    const ReadValue second = parser.parse(reader.context, QStringLiteral("url(#later)"));
    ASSERT_TRUE(first.delayable());
    // Both references share one object. That is what lets a single undefined id, used by many
    // elements, end in a single warning.
    EXPECT_EQ(first.delayable(), second.delayable());
    // Counted before "#other" is parsed below, which needs an assignment of its own.
    EXPECT_EQ(reader.context.delayedObjects()->size(), 1);
    EXPECT_NE(parser.parse(reader.context, QStringLiteral("url(#other)")).delayable(), first.delayable());
    EXPECT_TRUE(parser.parse(reader.context, QStringLiteral("none")).isNull());
}

TEST(FilterValueTest, AnUndefinedIdGivesNoFilterAndOneWarning)
{
    TestReader reader;
    reader.read(QStringLiteral("<testobj filter=\"url(#nowhere)\"/><testobj filter=\"url(#nowhere)\"/>"));
    ASSERT_EQ(reader.elements().size(), 2) << reader.reason.toStdString();
    EXPECT_FALSE(reader.element(0)->getFilter());
    EXPECT_FALSE(reader.element(1)->getFilter());
    // Counts the prefix in front of each warning, so two elements with the same bad id must not
    // add up to two.
    EXPECT_EQ(reader.warningText().count(QStringLiteral("Warning> ")), 1) << reader.warningText().toStdString();
    EXPECT_TRUE(reader.warningText().contains(QStringLiteral("nowhere")));
}

TEST(FilterValueTest, AnEmptyFilterIsIgnored)
{
    TestReader reader;
    // Covers both routes: a definition read before its use, and one that is found empty only when
    // the delayed assignment is carried out.
    reader.read(QStringLiteral("<filter id=\"empty\" count=\"0\"/><testobj filter=\"url(#empty)\"/>"
                               "<testobj filter=\"url(#late)\"/><filter id=\"late\" count=\"0\"/>"));
    ASSERT_EQ(reader.elements().size(), 2) << reader.reason.toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(reader.element(i)->getFilter()) << i;
        EXPECT_EQ(reader.element(i)->filterRefreshes, 0) << i;
    }
}

TEST(FilterValueTest, AppendedFiltersComeFirstThenTheReferencedOne)
{
    TestReader reader;
    // The expected sizes are 1 + 2 = 3 for the first element, 3 + 1 = 4 for the second, whose
    // filter is defined last, and 1 + 1 = 2 for the third, which refers to none.
    reader.read(QStringLiteral("<filter id=\"f\" count=\"2\"/>"
                               "<testobj filter=\"url(#f)\"><appendFilter count=\"1\"/></testobj>"
                               "<testobj filter=\"url(#g)\"><appendFilter count=\"3\"/></testobj>"
                               "<testobj><appendFilter count=\"1\"/><appendFilter count=\"1\"/></testobj>"
                               "<filter id=\"g\" count=\"1\"/>"));
    ASSERT_EQ(reader.elements().size(), 3) << reader.reason.toStdString();
    const FilterDefinitionPtr f = reader.context.filter(QStringLiteral("f"));
    const FilterDefinitionPtr g = reader.context.filter(QStringLiteral("g"));

    const FilterDefinitionPtr before = reader.element(0)->getFilter();
    ASSERT_TRUE(before);
    // Joining must build a new definition. Adding to "f" itself would change it for its other
    // users, which is why its size is checked again below.
    EXPECT_NE(before, f);
    ASSERT_EQ(before->getPrimitives().size(), 3);
    EXPECT_EQ(before->getPrimitives()[1], f->getPrimitives()[0]);
    EXPECT_EQ(before->getPrimitives()[2], f->getPrimitives()[1]);
    EXPECT_EQ(f->getPrimitives().size(), 2);

    const FilterDefinitionPtr after = reader.element(1)->getFilter();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->getPrimitives().size(), 4);
    // Index 3 follows the three appended primitives, so the order also holds for a late
    // definition.
    EXPECT_EQ(after->getPrimitives()[3], g->getPrimitives()[0]);

    ASSERT_TRUE(reader.element(2)->getFilter());
    EXPECT_EQ(reader.element(2)->getFilter()->getPrimitives().size(), 2);
    EXPECT_TRUE(reader.warningText().isEmpty()) << reader.warningText().toStdString();
}

// The id is known here but belongs to a paint, so unlike an undefined id it is refused with a
// warning that names the attribute.
TEST(FilterValueTest, AnIdOfSomethingElseIsRefused)
{
    TestReader reader;
    reader.read(QStringLiteral("<paint id=\"p\" color=\"red\"/><testobj filter=\"url(#p)\"/>"));
    ASSERT_TRUE(reader.element(0));
    EXPECT_FALSE(reader.element(0)->getFilter());
    EXPECT_TRUE(reader.warningText().contains(QStringLiteral("\"filter\""))) << reader.warningText().toStdString();
}

} // namespace
