// The project counter is process-wide: this executable holds only this test,
// so the numbers start at 1 without the test seam.
#include "page/PresentationModel.h"

#include <gtest/gtest.h>

TEST(ProjectCounterTest, AFreshProcessNumbersFromOne)
{
    PresentationModel onePage(SlideModel::createDefault());
    PresentationModel first;
    PresentationModel second;
    const PresentationModelPtr copy = first.clone();
    EXPECT_EQ(onePage.getTitle(), QString());
    EXPECT_EQ(first.getTitle(), QStringLiteral("Project #1"));
    EXPECT_EQ(second.getTitle(), QStringLiteral("Project #2"));
    EXPECT_EQ(copy->getTitle(), QStringLiteral("Project #3"));
}
