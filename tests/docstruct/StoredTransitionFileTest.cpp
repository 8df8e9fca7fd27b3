/*
 * Writes a presentation whose first page holds a transition with a stored implementation path,
 * then reads the text back, so the path is checked in the written attribute and again in the
 * reread model.
 */
#include "StructureTestSupport.h"

#include "page/TransitionCatalog.h"

#include <gtest/gtest.h>

// The document keeps the implementation file it was given, whatever the
// exports make of it.
TEST(StoredTransitionFile, ASavedDocumentCarriesTheStoredText)
{
    PresentationModel presentation;
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade.crossfade"), 1.0f,
                                                          QStringLiteral("../x.svg"));
    presentation.getPages().first()->setTransition(transition);
    const QString text = writtenText(presentation);
    EXPECT_TRUE(text.contains(QStringLiteral("svgImpl-file=\"../x.svg\""))) << qPrintable(text);

    const PresentationModelPtr reread = DocumentText().read(text);
    // A failed read ends the test here, before the pointer is dereferenced.
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->getPages().first()->getTransition()->getStoredSvgImplFile(), QStringLiteral("../x.svg"));
}
