/*
 * Checks how a piece of markup without a root is wrapped in a zdq envelope, read like a whole
 * document and returned as a list of elements. The tests go through a local helper that supplies
 * the toy registry, and a failure shows as an empty list plus a reason. wrap() is also tested
 * alone, as the reading tests depend on the prefixes it declares.
 */
#include "ToyDocument.h"

#include "format/DelayedObject.h"
#include "format/ZdqFragmentReader.h"

#include <gtest/gtest.h>

namespace {

// The warnings go to a local collector and are dropped on return. Callers see just the elements
// and, if they ask for it, the reason.
XComponentList readFragment(const QString &text, QString *reason = nullptr)
{
    WarningCollector warnings;
    return ZdqFragmentReader::readFragment(text, toyRegistry(), reason, &warnings);
}

} // namespace

TEST(FragmentReaderTest, EnvelopeDeclaresTheNamespaces)
{
    EXPECT_EQ(ZdqFragmentReader::wrap(QStringLiteral("<rect/>")),
              QStringLiteral("<?xml version=\"1.0\" ?><zdq xmlns=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                             "xmlns:a=\"urn:stellarc:zdq:extensions\" xmlns:zdq=\"urn:stellarc:zdq\" "
                             "><rect/></zdq>"));
    // Text that brings its own XML declaration is returned unchanged, since a declaration may
    // stand only at the start of a document.
    const QString declared = QStringLiteral("<?xml version=\"1.0\"?><zdq/>");
    EXPECT_EQ(ZdqFragmentReader::wrap(declared), declared);
}

TEST(FragmentReaderTest, ElementsOfTheCurrentPage)
{
    const XComponentList one = readFragment(QStringLiteral("<rect id=\"r\"/>"));
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0]->getId(), QStringLiteral("r"));

    // The use comes before its target, so a placeholder is needed at first. By the end it must be
    // replaced by an element with another id than r.
    const XComponentList referenced =
        readFragment(QStringLiteral("<use xlink:href=\"#r\"/><rect id=\"r\" a:x=\"1\" zdq:y=\"2\"/>"));
    ASSERT_EQ(referenced.size(), 2);
    EXPECT_FALSE(std::dynamic_pointer_cast<DelayedObject>(referenced[0]));
    EXPECT_NE(referenced[0]->getId(), QStringLiteral("r"));

    EXPECT_TRUE(readFragment(QStringLiteral("<page/>")).isEmpty());
    EXPECT_TRUE(readFragment(QString()).isEmpty());
}

TEST(FragmentReaderTest, DeclaredTextMustCarryItsOwnRoot)
{
    QString reason;
    EXPECT_TRUE(readFragment(QStringLiteral("<?xml version=\"1.0\"?><rect/>"), &reason).isEmpty());
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFragment(QStringLiteral("<?xml version=\"1.0\"?><zdq><rect/></zdq>")).size(), 1);
}

TEST(FragmentReaderTest, FragmentsKeepTheDocumentBounds)
{
    QString nested;
    for (int i = 0; i < 300; ++i)
        nested += QStringLiteral("<g>");
    for (int i = 0; i < 300; ++i)
        nested += QStringLiteral("</g>");
    QString reason;
    EXPECT_TRUE(readFragment(nested, &reason).isEmpty());
    EXPECT_TRUE(reason.contains(QStringLiteral("256 levels"))) << reason.toStdString();
    EXPECT_TRUE(readFragment(QStringLiteral("<rect>"), &reason).isEmpty());
    EXPECT_TRUE(reason.contains(QStringLiteral("line 1"))) << reason.toStdString();
}
