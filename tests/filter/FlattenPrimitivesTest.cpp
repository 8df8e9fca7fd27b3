/*
 * Checks how nested compound filters are seen from outside: flattened to a plain list of
 * primitives, and asked whether they are translation invariant. Identity primitives serve as
 * leaves, told apart by pointer.
 */
#include "FilterTestElements.h"

#include "filter/ComplexFilterParam.h"
#include "filter/FilterDefinition.h"

#include <gtest/gtest.h>

namespace {

TEST(FlattenPrimitives, CompoundsAreReplacedByTheirContentsInOrder)
{
    const FilterParamPtr p1 = std::make_shared<IdentityTestParam>();
    const FilterParamPtr p2 = std::make_shared<IdentityTestParam>();
    const FilterParamPtr p3 = std::make_shared<IdentityTestParam>();
    const auto inner = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{p1});
    const auto outer = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{inner, p2});
    const QList<FilterParamPtr> list{outer, p3};

    // `outer` opens to `inner` and p2, `inner` opens to p1, and p3 follows: p1, p2, p3.
    EXPECT_EQ(FilterDefinition::flattenPrimitives(list), (QList<FilterParamPtr>{p1, p2, p3}));
    // Flattening builds a new list; the argument and both compounds keep their nesting.
    EXPECT_EQ(list, (QList<FilterParamPtr>{outer, p3}));
    EXPECT_EQ(outer->getPrimitives(), (QList<FilterParamPtr>{inner, p2}));
    EXPECT_EQ(inner->getPrimitives(), QList<FilterParamPtr>{p1});
    EXPECT_EQ(outer->getKind(), QStringLiteral("compoundFilter"));

    const auto empty = std::make_shared<ComplexFilterParam>();
    EXPECT_TRUE(FilterDefinition::flattenPrimitives({empty}).isEmpty());
}

TEST(FlattenPrimitives, TranslationInvarianceLooksIntoCompounds)
{
    FilterDefinition filter;
    EXPECT_TRUE(filter.isTranslationInvariant());

    const auto deep = std::make_shared<ComplexFilterParam>(
        QList<FilterParamPtr>{std::make_shared<IdentityTestParam>(true), std::make_shared<IdentityTestParam>(false)});
    const auto outer = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{deep});
    EXPECT_FALSE(deep->isTranslationInvariant());
    EXPECT_FALSE(outer->isTranslationInvariant());
    filter.getPrimitives() = {std::make_shared<IdentityTestParam>(), outer};
    EXPECT_FALSE(filter.isTranslationInvariant());

    // `filter` shares `deep` by pointer, so dropping its one variant primitive changes the answer
    // for the whole tree. An answer stored from the call above would fail here.
    deep->getPrimitives().removeLast();
    EXPECT_TRUE(filter.isTranslationInvariant());
    EXPECT_TRUE(ComplexFilterParam().isTranslationInvariant());
}

} // namespace
