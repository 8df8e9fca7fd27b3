/*
 * Checks how a filter primitive that shows another element is bound, painted, owned, written and
 * registered. The tests that need a document parse SVG text, take the image primitives out of an
 * element's filter, and then look at the element a primitive is bound to or at pixels of the
 * painted page. Several of them build reference cycles, for which painting must end, a save must
 * write an element once, and the elements must be freed with their document. The last three call
 * the recursion guard, the filter definition and the filter factory directly.
 */
#include "ImageTestDocument.h"

#include "fileIO/DocumentArchiveIO.h"
#include "filter/ComplexFilterParam.h"
#include "filter/FeImageGen.h"
#include "filter/FilterFactory.h"
#include "filter/FilterRecursionGuard.h"
#include "filter/OffsetParam.h"
#include "page/SlideModel.h"
#include "support/ImageCompare.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// A fixture that cannot be opened gives a null string and no failure here, so the caller notices
// it only through the document it builds from the text.
QString fixtureText(const QString &name)
{
    QFile file(testsupport::sharedFixturePath(QStringLiteral("svg-suite/tests/filters/") + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// This is the SVG keyword green; Qt::green is 0, 255, 0 instead. The checks compare pixels for
// exact equality, so a sample point has to lie in a flat area and not on a blended edge.
const QColor green(0, 128, 0);
const QColor white(Qt::white);

QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

TEST(FeImageTest, TheReferenceIsBoundAfterTheWholeRead)
{
    // The filter comes before the element it shows.
    ImageTestDocument document(svgDocument(QStringLiteral(
        "<filter id=\"f\"><feImage xlink:href=\"#later\" result=\"img\"/></filter>"
        "<rect id=\"r\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#f)\"/>"
        "<rect id=\"later\" x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"green\"/>")));
    // This has to be an ASSERT: the lookups below go through the deck, which is null after a
    // failed read.
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const QList<FeImageParamPtr> images = imagePrimitives(document.element(QStringLiteral("r")));
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0]->getHref(), QStringLiteral("#later"));
    EXPECT_EQ(images[0]->getElement(), document.element(QStringLiteral("later")));
    EXPECT_EQ(images[0]->getResult(), QStringLiteral("img"));
    EXPECT_EQ(images[0]->getKind(), QStringLiteral("convertToImage"));
}

// The first two primitives have the attributes in opposite order, so a reader that preferred one
// attribute name would give #a for one of them. Both must give #b, the value written last. The
// third feImage has no reference and must not be counted, hence two entries and not three.
TEST(FeImageTest, TheLaterOfHrefAndXlinkHrefWinsAndNoHrefGivesNoPrimitive)
{
    ImageTestDocument document(svgDocument(QStringLiteral(
        "<filter id=\"f\"><feImage href=\"#a\" xlink:href=\"#b\"/><feImage xlink:href=\"#a\" href=\"#b\"/>"
        "<feImage result=\"none\"/></filter>"
        "<rect id=\"r\" width=\"10\" height=\"10\" filter=\"url(#f)\"/>"
        "<rect id=\"a\" width=\"5\" height=\"5\"/><rect id=\"b\" width=\"5\" height=\"5\"/>")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const QList<FeImageParamPtr> images = imagePrimitives(document.element(QStringLiteral("r")));
    ASSERT_EQ(images.size(), 2);
    for (const FeImageParamPtr &image : images) {
        EXPECT_EQ(image->getHref(), QStringLiteral("#b"));
        EXPECT_EQ(image->getElement(), document.element(QStringLiteral("b")));
    }
}

TEST(FeImageTest, ReferencesOutsideTheDocumentStayUnresolvedAndPassTheInputOn)
{
    for (const char *href : {"#nosuch", "image.png", "file:///etc/hostname", "https://example.com/a.png",
                             "data:image/png;base64,iVBORw0KGgo="}) {
        SCOPED_TRACE(href);
        ImageTestDocument document(svgDocument(
            QStringLiteral("<filter id=\"f\"><feImage xlink:href=\"%1\"/></filter>"
                           "<rect id=\"r\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"green\" "
                           "filter=\"url(#f)\"/>")
                .arg(QLatin1String(href))));
        ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
        const XComponentPtr rect = document.element(QStringLiteral("r"));
        const QList<FeImageParamPtr> images = imagePrimitives(rect);
        // An unresolved reference still leaves its primitive in the filter, so the list has one
        // entry, whose element is null. An feImage with no href at all leaves no entry.
        ASSERT_EQ(images.size(), 1);
        EXPECT_FALSE(images[0]->getElement());
        // The source passes through unchanged.
        const QImage image = document.painted();
        EXPECT_EQ(at(image, 60, 60), green);
        EXPECT_EQ(at(image, 10, 10), white);
        // It writes no feImage element.
        EXPECT_FALSE(document.written().contains(QStringLiteral("feImage")));
    }
}

// The green and the white sample lie on the same row, so together they tell an image at its place
// from one spread over the whole row. The warnings of the read are printed when the primitive is
// absent.
TEST(FeImageTest, AnElementInDefsIsDrawnAtItsOwnPagePosition)
{
    ImageTestDocument document(fixtureText(QStringLiteral("feImage/link-to-g.svg")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    ASSERT_EQ(imagePrimitives(document.element(QStringLiteral("rect1"))).size(), 1) << document.warnings.getText().toStdString();
    ASSERT_TRUE(imagePrimitives(document.element(QStringLiteral("rect1")))[0]->getElement());
    const QImage image = document.painted();
    EXPECT_EQ(at(image, 37, 100), green);
    EXPECT_EQ(at(image, 157, 100), white);
    // The red rectangle itself is replaced by the image.
    EXPECT_EQ(at(image, 25, 25), white);
}

TEST(FeImageTest, AReferenceToAUseElementShowsItsCopy)
{
    ImageTestDocument document(fixtureText(QStringLiteral("feImage/link-to-use.svg")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const QList<FeImageParamPtr> images = imagePrimitives(document.element(QStringLiteral("rect1")));
    ASSERT_EQ(images.size(), 1);
    ASSERT_TRUE(images[0]->getElement()) << document.warnings.getText().toStdString();
    const QImage image = document.painted();
    EXPECT_EQ(at(image, 37, 100), green);
    EXPECT_EQ(at(image, 157, 100), white);
}

// The two filters are nested at paint time: showing the referenced element runs that element's own
// filter while the first one is still being worked out. This chain comes to an end, so the
// protection against cycles must not cut it short.
TEST(FeImageTest, TheReferencedElementPaintsWithItsOwnFilter)
{
    // rect3's own filter, defined after it, shows rect4 through rect1's
    // feImage.
    ImageTestDocument document(fixtureText(QStringLiteral("feImage/chained-feImage.svg")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const QImage image = document.painted();
    EXPECT_EQ(at(image, 100, 100), green);
    EXPECT_EQ(at(image, 30, 30), white);
    EXPECT_EQ(at(image, 130, 130), white);
}

TEST(FeImageTest, CyclesPaintInFiniteTimeAndShowNothingOfThemselves)
{
    struct Case
    {
        const char *name;
        const char *body;
    };
    // Three shapes of cycle: an element whose image is itself, two elements whose images are each
    // other, and a child whose image is its own parent group. In the last one the group has no
    // filter, so the cycle closes only on the way down to the child.
    const Case cases[] = {
        {"itself",
         "<filter id=\"f\"><feImage xlink:href=\"#r\"/></filter>"
         "<rect id=\"r\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#f)\"/>"},
        {"each other",
         "<filter id=\"fa\"><feImage xlink:href=\"#b\"/></filter><filter id=\"fb\"><feImage xlink:href=\"#a\"/></filter>"
         "<rect id=\"a\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fa)\"/>"
         "<rect id=\"b\" x=\"100\" y=\"100\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fb)\"/>"},
        {"through a group",
         "<filter id=\"fa\"><feImage xlink:href=\"#g\"/></filter>"
         "<g id=\"g\"><rect id=\"a\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fa)\"/>"
         "</g>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageTestDocument document(svgDocument(QLatin1String(c.body)));
        ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
        const QImage image = document.painted();
        // Nothing red: each shows (at most) the others' transparent images.
        bool red = false;
        for (int y = 0; y < image.height() && !red; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // White has a red value of 255 too, so the green value decides: pure red is 255,
                // 0, 0 and counts, while a white pixel fails the second condition. The break
                // leaves just the inner loop; the condition on the outer loop ends the scan.
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100) {
                    red = true;
                    break;
                }
            }
        }
        EXPECT_FALSE(red);
    }
}

// If every link from element to filter to primitive and back to an element were an owning shared
// pointer, a cycle would keep itself alive for ever. AnElementOnlyAnImageShowsIsKeptByIt makes the
// opposite demand, that an image keeps its element, so a change to the ownership has to pass both
// tests.
TEST(FeImageTest, ElementsInACycleAreFreedWithTheirDocument)
{
    // Each case: the document, and whether the filters stand after the
    // elements that use them (bound at the end of the read).
    const char *const cases[] = {
        "<filter id=\"f\"><feImage xlink:href=\"#r\"/></filter>"
        "<rect id=\"r\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#f)\"/>",
        "<rect id=\"a\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fa)\"/>"
        "<rect id=\"b\" x=\"100\" y=\"100\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fb)\"/>"
        "<filter id=\"fa\"><feImage xlink:href=\"#b\"/></filter><filter id=\"fb\"><feImage xlink:href=\"#a\"/></filter>",
        "<filter id=\"fa\"><feOffset dx=\"1\"/><feImage xlink:href=\"#g\"/></filter>"
        "<g id=\"g\"><rect id=\"a\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fa)\"/>"
        "</g>",
        // Through an element only a definition holds.
        "<filter id=\"fa\"><feImage xlink:href=\"#d\"/></filter><filter id=\"fd\"><feImage xlink:href=\"#a\"/></filter>"
        "<defs><rect id=\"d\" x=\"40\" y=\"40\" width=\"60\" height=\"60\" fill=\"blue\" filter=\"url(#fd)\"/></defs>"
        "<rect id=\"a\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#fa)\"/>",
    };
    for (const char *body : cases) {
        SCOPED_TRACE(body);
        QList<std::weak_ptr<XComponent>> elements;
        {
            ImageTestDocument document(svgDocument(QLatin1String(body)));
            ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
            for (const char *id : {"r", "a", "b", "g", "d"}) {
                // The lookup goes through the read context and not through document.element,
                // because d stands in defs and is not in the page's element tree. An id that the
                // case does not use gives null and is skipped.
                if (const XComponentPtr element = document.context.element(QLatin1String(id)))
                    elements.append(element);
            }
            ASSERT_FALSE(elements.isEmpty());
            // Bound, and still shown while the document lives.
            for (const auto &weak : elements) {
                for (const FeImageParamPtr &image : imagePrimitives(weak.lock()))
                    EXPECT_TRUE(image->getElement());
            }
            EXPECT_FALSE(document.painted().isNull());
        }
        for (const auto &weak : elements)
            EXPECT_TRUE(weak.expired());
    }
}

TEST(FeImageTest, AnElementOnlyAnImageShowsIsKeptByIt)
{
    XComponentPtr shown;
    FeImageParamPtr image;
    {
        ImageTestDocument document(svgDocument(QStringLiteral(
            "<defs><rect id=\"d\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"green\"/></defs>"
            "<filter id=\"f\"><feImage xlink:href=\"#d\"/></filter>"
            "<rect id=\"r\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#f)\"/>")));
        ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
        const QList<FeImageParamPtr> images = imagePrimitives(document.element(QStringLiteral("r")));
        ASSERT_EQ(images.size(), 1);
        // The primitive is copied out of the block because the document, its context and its page
        // are destroyed at the closing brace. Asking for the element before that would prove
        // nothing about who owns it.
        image = images.first();
    }
    // The definition has no other owner once the read and the page are gone.
    ASSERT_TRUE(image->getElement());
    EXPECT_EQ(image->getElement()->getId(), QStringLiteral("d"));
}

TEST(FeImageTest, CyclesAreWrittenOnceAndReadBackWithTheSameReferences)
{
    ImageTestDocument document(svgDocument(QStringLiteral(
        "<filter id=\"fa\"><feImage xlink:href=\"#b\"/></filter><filter id=\"fb\"><feImage xlink:href=\"#a\"/></filter>"
        "<filter id=\"fs\"><feImage xlink:href=\"#s\"/></filter>"
        "<rect id=\"a\" x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fa)\"/>"
        "<rect id=\"b\" x=\"100\" y=\"100\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fb)\"/>"
        "<rect id=\"s\" x=\"100\" y=\"20\" width=\"60\" height=\"60\" fill=\"red\" filter=\"url(#fs)\"/>")));
    ASSERT_TRUE(document.isRead()) << document.reason.toStdString();
    const QString text = document.written();
    // The search text has both quotes, so id="a" is not found inside id="fa". A writer that wrote
    // the referenced element again at the place of the reference would give a count above 1, or
    // would not end at all for a cycle.
    for (const char *id : {"a", "b", "s"})
        EXPECT_EQ(text.count(QStringLiteral("id=\"%1\"").arg(QLatin1String(id))), 1) << id << "\n" << text.toStdString();
    for (const char *id : {"fa", "fb", "fs"})
        EXPECT_EQ(text.count(QStringLiteral("<filter id=\"%1\"").arg(QLatin1String(id))), 1) << id;

    ImageTestDocument again(text);
    ASSERT_TRUE(again.isRead()) << again.reason.toStdString() << "\n" << text.toStdString();
    const XComponentPtr a = again.context.element(QStringLiteral("a"));
    const XComponentPtr b = again.context.element(QStringLiteral("b"));
    const XComponentPtr s = again.context.element(QStringLiteral("s"));
    ASSERT_TRUE(a && b && s);
    ASSERT_EQ(imagePrimitives(a).size(), 1);
    ASSERT_EQ(imagePrimitives(b).size(), 1);
    ASSERT_EQ(imagePrimitives(s).size(), 1);
    EXPECT_EQ(imagePrimitives(a)[0]->getElement(), b);
    EXPECT_EQ(imagePrimitives(b)[0]->getElement(), a);
    EXPECT_EQ(imagePrimitives(s)[0]->getElement(), s);
    // And it still paints.
    EXPECT_FALSE(again.painted().isNull());
}

// The element's filter shows an element that only a definition holds, whose
// own filter shows the element again. Opened as a file (nothing of the read
// outlives it but the presentation), the cycle paints nothing; a save writes
// each element and filter once, the element in its own place, and reads
// back the same.
TEST(FeImageTest, ACycleThroughADefinitionPaintsNothingAndIsWrittenOnce)
{
    const QString filters = QStringLiteral(
        "<filter id=\"fa\"><feImage xlink:href=\"#d\"/></filter><filter id=\"fd\"><feImage xlink:href=\"#a\"/></filter>");
    const QString definition = QStringLiteral(
        "<defs><rect id=\"d\" x=\"40\" y=\"40\" width=\"60\" height=\"60\" fill=\"blue\" filter=\"url(#fd)\"/></defs>");
    const QString element = QStringLiteral(
        "<rect id=\"a\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\" filter=\"url(#fa)\"/>");
    // Five orders of the three fragments must give the same result. The order decides which
    // references can be bound as they are met: with the filters first, nothing they name has been
    // read yet; with the filters last, both elements have.
    const QString orders[] = {filters + definition + element, definition + filters + element,
                              element + filters + definition, definition + element + filters,
                              filters + element + definition};
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("cycle.svg"));
    const QString saved = folder.filePath(QStringLiteral("cycle.zdq"));
    const auto painted = [](const PresentationModel &presentation) {
        QImage image = blank(200);
        QPainter painter(&image);
        presentation.getPages().first()->paintPage(painter);
        return image;
    };
    for (const QString &body : orders) {
        SCOPED_TRACE(body.toStdString());
        {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(svgDocument(body).toUtf8());
        }
        WarningCollector warnings;
        const PresentationModelPtr read = DocumentArchiveIO::readDocument(source, QString(), false, &warnings);
        ASSERT_TRUE(read);
        // White at the centre of the filter region, and nothing painted anywhere.
        EXPECT_TRUE(testsupport::imagesMatch(painted(*read), blank(200)));

        ASSERT_TRUE(DocumentArchiveIO::saveDocument(*read, saved, QString()));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char *id : {"a", "d"})
            EXPECT_EQ(text.count(QStringLiteral("id=\"%1\"").arg(QLatin1String(id))), 1) << id << "\n" << text.toStdString();
        for (const char *id : {"fa", "fd"})
            EXPECT_EQ(text.count(QStringLiteral("<filter id=\"%1\"").arg(QLatin1String(id))), 1) << id;

        const PresentationModelPtr again = DocumentArchiveIO::readDocument(saved, QString(), false, &warnings);
        ASSERT_TRUE(again);
        // The page holds a alone. The element d comes from defs and must not turn into a page
        // element by the round trip, so it is reached through the image of a's filter, and from
        // there the way leads back to a.
        const XComponentList &elements = again->getPages().first()->getElements();
        ASSERT_EQ(elements.size(), 1);
        const XComponentPtr a = elements.first();
        EXPECT_EQ(a->getId().toStdString(), "a");
        ASSERT_EQ(imagePrimitives(a).size(), 1);
        const XComponentPtr d = imagePrimitives(a)[0]->getElement();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->getId().toStdString(), "d");
        ASSERT_EQ(imagePrimitives(d).size(), 1);
        EXPECT_EQ(imagePrimitives(d)[0]->getElement(), a);
        EXPECT_TRUE(testsupport::imagesMatch(painted(*again), blank(200))) << text.toStdString();
    }
    // The document folder is set through a static call and belongs to no object of this test, so
    // it is set back by hand before the temporary directory goes away.
    DocumentArchiveIO::setDocumentFolder(QString());
}

TEST(FeImageTest, ARenderingUnderWayIsGuardedPerThread)
{
    // Just the address counts: a pointer to something else can stand for an element as long as the
    // guard uses it as a key. It points to a QColor and must not be dereferenced.
    const XComponent *element = reinterpret_cast<const XComponent *>(&green);
    const FilterRecursionGuard::Scope scope(element);
    EXPECT_TRUE(FilterRecursionGuard::isActive(element));
    // Starts as true so that the check fails unless the thread has stored its answer, and is read
    // after the join, which also avoids a data race. The outer scope is still open then, so a
    // guard shared between threads would answer true.
    bool activeElsewhere = true;
    std::thread other([&] { activeElsewhere = FilterRecursionGuard::isActive(element); });
    other.join();
    EXPECT_FALSE(activeElsewhere);
    {
        // A nested scope of the same element leaves it active when it ends.
        const FilterRecursionGuard::Scope inner(element);
    }
    EXPECT_TRUE(FilterRecursionGuard::isActive(element));
}

// An offset gives the same result wherever its input lies, merely moved along, whereas an image of
// another element stays at that element's place on the page. No document is read here, so the
// answer has to follow from the types of the primitives, nested ones included, and not from a
// bound element.
TEST(FeImageTest, AFilterWithAnImageIsNotTranslationInvariantACompoundOfOffsetsIs)
{
    FilterDefinition withImage;
    withImage.setPrimitives({std::make_shared<OffsetParam>(1.0, 1.0), std::make_shared<FeImageParam>(QStringLiteral("#x"))});
    EXPECT_FALSE(withImage.isTranslationInvariant());
    FilterDefinition offsets;
    offsets.setPrimitives({std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{
        std::make_shared<OffsetParam>(1.0, 2.0),
        std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{std::make_shared<OffsetParam>(3.0, 0.0)})})});
    EXPECT_TRUE(offsets.isTranslationInvariant());
    FilterDefinition nestedImage;
    nestedImage.setPrimitives({std::make_shared<ComplexFilterParam>(
        QList<FilterParamPtr>{std::make_shared<FeImageParam>(QStringLiteral("#x"))})});
    EXPECT_FALSE(nestedImage.isTranslationInvariant());
}

TEST(FeImageTest, EveryKindOfTheTableIsRegistered)
{
    for (const char *name : {"feColorMatrix", "feGaussianBlur", "feConvolveMatrix", "feMorphology",
                             "feComponentTransfer", "feTurbulence", "feComposite", "feBlend", "feDisplacementMap",
                             "feSpecularLighting", "extFeCompound", "feFlood", "feDiffuseLighting", "feImage",
                             "feOffset", "feMerge"})
        EXPECT_TRUE(FilterFactory::isFilterElement(QLatin1String(name))) << name;
    // The kinds convertToImage and compoundFilter are second names. They must lead to the same
    // generator as the element names, since a primitive read from feImage reports convertToImage
    // as its kind.
    EXPECT_EQ(FilterFactory::getGenerator(QStringLiteral("convertToImage")),
              FilterFactory::getGenerator(QStringLiteral("feImage")));
    EXPECT_EQ(FilterFactory::getGenerator(QStringLiteral("compoundFilter")),
              FilterFactory::getGenerator(QStringLiteral("extFeCompound")));
}
