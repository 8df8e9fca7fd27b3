/*
 * Checks library files, which are archives holding a document, a manifest, an optional descriptor
 * and media. The fixture builds a two-page presentation in a temporary folder and saves it through
 * ObjectLibraryFile; the tests then read the archive back as entries, as page elements and as a
 * descriptor. ObjectLibraryFile keeps static caches of extractions and descriptors, so the fixture
 * clears them around every test and several tests check when they are filled. The last tests feed
 * it archives with unusual names, links or sizes, and look at the disk for anything written in the
 * wrong place.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/ObjectLibraryFile.h"
#include "format/ZdqDocumentWriter.h"
#include "page/PageBackground.h"
#include "page/SlideModel.h"
#include "page/TransitionCatalog.h"
#include "paint/ColorPaintAgent.h"
#include "util/PrivateTempDir.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/ShapeOrigin.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XShape.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace archivetest;

namespace {

// The mixed case is put to use later: the description comes back in lower case as "arrows set",
// while the author keeps the capital of Ann.
const QString DESCRIPTOR_XML = QStringLiteral(
    "<?xml version=\"1.0\" ?> \n<library-desc>\n<description>Arrows SET</description>\n"
    "<category>shapes</category>\n<author>Ann</author>\n</library-desc>");

// An element kind the document format has no writer for.
class Unwritable : public XComponent
{
public:
    // The class has no fields, so a new object is a full copy, and a copied presentation still
    // contains an element that can't be written.
    XComponentPtr clone() const override { return std::make_shared<Unwritable>(); }
    // Bounds, shape and updated shape all describe the same unit square. The geometry is
    // consistent, so nothing but the missing writer makes a save fail.
    QRectF getBounds2D() override { return QRectF(0, 0, 1, 1); }
    GeneralPath getShape() const override { return ShapeBuilder::rectangle(0, 0, 1, 1); }
    QString getTypeName() const override { return QStringLiteral("Unwritable"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &) override {}
    GeneralPathD updateShape() override { return ShapeBuilder::rectangleD(0, 0, 1, 1); }
};

// Names stay in archive order, because the tests compare the order of entries as well as their
// presence.
QStringList entryNames(const QString &archive)
{
    QStringList names;
    for (const ZipEntry &entry : zipEntries(archive))
        names.append(entry.name);
    return names;
}

// Every file under folder (links too), relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // Sorted, so that two listings of one folder taken at different times can be compared
    // directly.
    files.sort();
    return files;
}

// Two pages: a rectangle (with the image a.png beside it) and an ellipse;
// backgrounds, border paints and transitions everywhere.
struct TwoPageDeck
{
    explicit TwoPageDeck(const QString &folder)
    {
        deck = presentationWithRectangle();
        // Taken before the image is added, while the rectangle is the first element. Page one then
        // holds rectangle and image and page two the ellipse, which is the order a loaded library
        // must give.
        rectangle = deck->getPages()[0]->getElements()[0];
        image = folder + QStringLiteral("/a.png");
        writePng(image, Qt::green);
        addImage(*deck, image);
        auto second = std::make_shared<SlideModel>(QSize(640, 480));
        ellipse = std::make_shared<XShape>();
        // The two arguments describe one ellipse: the box from (10, 10) with size 80 by 40 has its
        // centre at 10 + 40 = 50 and 10 + 20 = 30, with radii 40 and 20.
        std::static_pointer_cast<XShape>(ellipse)->setShape(ShapeBuilder::ellipse(10, 10, 80, 40),
                                                            ShapeOrigin::ellipse(50, 30, 40, 20));
        second->addElement(ellipse);
        deck->getPages().append(second);
        const auto background = std::make_shared<PageBackground>(XComponentPtr(std::make_shared<XShape>()));
        const auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("fade"), 1.0f);
        const auto paint = std::make_shared<ColorPaintAgent>(QColor(1, 2, 3));
        // The defaults and both pages share the same three objects. A library save must drop them
        // from its own output without taking them away from this presentation.
        deck->setDefaultBackground(background);
        deck->setDefaultTransition(transition);
        deck->setDefaultBorderPaint(paint);
        for (const SlideModelPtr &page : deck->getPages()) {
            page->setBackground(background);
            page->setTransition(transition);
            page->setBorderPaint(paint);
        }
    }

    PresentationModelPtr deck;
    XComponentPtr rectangle;
    XComponentPtr ellipse;
    QString image;
};

class LibraryFileTest : public ::testing::Test
{
protected:
    // The caches are static and outlive a fixture, so they are cleared before and after; otherwise
    // a result could depend on which tests ran earlier.
    void SetUp() override { ObjectLibraryFile::clearCachesForTesting(); }
    void TearDown() override { ObjectLibraryFile::clearCachesForTesting(); }

    // Writes the two-page library with the descriptor to lib/arrows.zdqa.
    QString saveArrows(const QString &copyTarget = QString())
    {
        QDir(dir.path()).mkpath(QStringLiteral("lib"));
        const QString file = dir.filePath(QStringLiteral("lib/arrows.zdqa"));
        // EXPECT does not stop the test, so the path is returned even when the save failed.
        // Without a copy target only the library file itself is written.
        EXPECT_TRUE(ObjectLibraryFile::saveLibraryFile(copyTarget, file, DESCRIPTOR_XML, *deck.deck));
        return file;
    }

    // Must be declared before deck: members are built in order, and the constructor of deck writes
    // a.png into this folder.
    QTemporaryDir dir;
    TwoPageDeck deck{dir.path()};
};

} // namespace

TEST_F(LibraryFileTest, SavedLibraryHoldsItsEntriesWithoutThumbnailAndLeavesThePresentationAlone)
{
    SinkScope sink;
    const QString copy = dir.filePath(QStringLiteral("copy.zdqa"));
    const QString file = saveArrows(copy);
    QProcess zipinfo;
    // An outside tool lists the names, one per line, so the result does not rest on the library
    // that wrote the archive. zipinfo must be installed, or the wait below fails.
    zipinfo.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), file});
    ASSERT_TRUE(zipinfo.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(zipinfo.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("arrows.zdq"), QStringLiteral("manifest.xml"),
                           QStringLiteral("descriptor.xml"), QStringLiteral("a.png")}));
    QString output;
    EXPECT_EQ(unzipTest(file, &output), 0) << output.toStdString();
    // Index 2 is descriptor.xml in the order just checked. The text must be stored unchanged, with
    // its capitals and line breaks.
    EXPECT_EQ(zipEntries(file).at(2).bytes, DESCRIPTOR_XML.toUtf8());
    EXPECT_EQ(readFile(copy), readFile(file));

    // Messages show only the last 32 characters of the absolute path. right() returns a shorter
    // string whole, so the size check makes sure that the path was long enough to be cut.
    const QString shown = QFileInfo(file).absoluteFilePath().right(32);
    ASSERT_EQ(shown.size(), 32);
    EXPECT_EQ(sink.messages(), (QStringList{QStringLiteral("Saving library file in progress...") + shown,
                                            QStringLiteral("Library file successfully created... ") + shown}));

    // The presentation given keeps what the library leaves out.
    const PresentationModel &given = *deck.deck;
    EXPECT_NE(given.getDefaultBackground(), nullptr);
    EXPECT_NE(given.getDefaultTransition(), nullptr);
    EXPECT_NE(given.getDefaultBorderPaint(), nullptr);
    for (const SlideModelPtr &page : given.getPages()) {
        EXPECT_NE(page->getBackground(), nullptr);
        EXPECT_NE(page->getTransition(), nullptr);
        EXPECT_NE(page->getBorderPaint(), nullptr);
    }
    // The library's document has none of them.
    const QString document = QString::fromUtf8(zipEntries(file).at(0).bytes);
    // The transition is recognised by its name, which occurs nowhere else in the presentation.
    EXPECT_FALSE(document.contains(QStringLiteral("fade"))) << document.toStdString();
}

TEST_F(LibraryFileTest, FailedSaveKeepsTheEarlierLibraryAndMissingMediaOnlyWarn)
{
    const QString file = saveArrows();
    const QByteArray earlier = readFile(file);
    {
        SinkScope sink;
        // The save now fails on an element in page two, after page one could already be written.
        // The file must still hold its earlier bytes, so a half-finished result may not reach it.
        deck.deck->getPages()[1]->addElement(std::make_shared<Unwritable>());
        EXPECT_FALSE(ObjectLibraryFile::saveLibraryFile(QString(), file, DESCRIPTOR_XML, *deck.deck));
        EXPECT_EQ(readFile(file), earlier);
        EXPECT_FALSE(sink.messages().join(u'\n').contains(QStringLiteral("successfully")));
        // Takes out the element just added, since the second half needs a presentation that can be
        // written.
        deck.deck->getPages()[1]->removeElement(deck.deck->getPages()[1]->getElements().constLast());
    }
    // The medium goes between the preparation and the writing.
    SinkScope sink;
    // Saving has two steps, and the prepared save already knows its media files. Removing the
    // image in between makes the writing step meet a file that has gone.
    const PreparedSave save = ObjectLibraryFile::prepareLibraryFile(*deck.deck, QString(), file);
    ASSERT_TRUE(QFile::remove(deck.image));
    // A missing medium costs a message, not the library: the call still returns true and the
    // success message comes last. No descriptor text is passed, so the archive ends up with just
    // the document and the manifest.
    EXPECT_TRUE(ObjectLibraryFile::writeLibraryFile(save, QString()));
    EXPECT_TRUE(sink.messages().contains(QStringLiteral("Failed to save one or more component files.")));
    EXPECT_TRUE(sink.messages().constLast().startsWith(QStringLiteral("Library file successfully created... ")));
    EXPECT_EQ(entryNames(file), (QStringList{QStringLiteral("arrows.zdq"), QStringLiteral("manifest.xml")}));
}

TEST_F(LibraryFileTest, ElementsLoadInPageOrderFromOneExtraction)
{
    SinkScope sink;
    const QString file = saveArrows();
    // The counter runs for the whole process, so the test compares the difference and not the
    // number itself.
    const int before = ObjectLibraryFile::extractionCountForTesting();
    // The second round has to give the same elements from the first round's extraction, which is
    // why the counter rises by one and not by two.
    for (int round = 0; round < 2; ++round) {
        const std::optional<XComponentList> elements = ObjectLibraryFile::loadLibraryObjects(file);
        ASSERT_TRUE(elements.has_value());
        ASSERT_EQ(elements->size(), 3);
        EXPECT_EQ(elements->at(0)->getTypeName(), deck.rectangle->getTypeName());
        EXPECT_EQ(elements->at(0)->getBounds2D(), deck.rectangle->getBounds2D());
        EXPECT_NE(std::dynamic_pointer_cast<XImage>(elements->at(1)), nullptr);
        EXPECT_EQ(elements->at(2)->getBounds2D(), deck.ellipse->getBounds2D());
    }
    EXPECT_EQ(ObjectLibraryFile::extractionCountForTesting(), before + 1);
}

TEST_F(LibraryFileTest, PlainDocumentsAreReadDirectlyAndNonFilesGiveNone)
{
    SinkScope sink;
    const QString plain = dir.filePath(QStringLiteral("plain.zdq"));
    ASSERT_TRUE(DocumentArchiveIO::saveDocument(*presentationWithRectangle(), plain, QStringLiteral("Saved.")));
    // A plain document needs no unpacking; its single rectangle is the only element.
    const std::optional<XComponentList> elements = ObjectLibraryFile::loadLibraryObjects(plain);
    ASSERT_TRUE(elements.has_value());
    EXPECT_EQ(elements->size(), 1);
    // A missing file, a folder and an empty path give no value at all, which differs from a
    // library that loads with an empty list.
    EXPECT_FALSE(ObjectLibraryFile::loadLibraryObjects(dir.filePath(QStringLiteral("missing.zdqa"))).has_value());
    EXPECT_FALSE(ObjectLibraryFile::loadLibraryObjects(dir.path()).has_value());
    EXPECT_FALSE(ObjectLibraryFile::loadLibraryObjects(QString()).has_value());
}

TEST_F(LibraryFileTest, DescriptorIsReadCachedAndFound)
{
    SinkScope sink;
    const QString file = saveArrows();
    // Taken before the descriptor is read. The same listing afterwards shows that reading a
    // descriptor leaves no files in the private folder.
    const QStringList tempBefore = filesUnder(PrivateTempDir::path());
    const LibraryDescriptorPtr descriptor = ObjectLibraryFile::getDescriptor(file);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(descriptor->getDescription(), QStringLiteral("arrows set"));
    EXPECT_EQ(descriptor->getCategory(), QStringLiteral("shapes"));
    EXPECT_EQ(descriptor->getAuthor(), QStringLiteral("Ann"));
    EXPECT_EQ(descriptor->getSummary(),
              QStringLiteral("Name: arrows;\nCategory: shapes;\nDescription: arrows set;\nAuthor: Ann"));
    // Comparing pointers shows that both calls return the cached object and not an equal new one.
    // The lookup finds it only because getDescriptor has stored it.
    EXPECT_EQ(ObjectLibraryFile::lookupDescriptor(file), descriptor);
    EXPECT_EQ(ObjectLibraryFile::getDescriptor(file), descriptor);
    // The search ignores case: ARROWS finds a library whose name and description are written in
    // lower case.
    EXPECT_EQ(ObjectLibraryFile::findDescriptors(QStringLiteral("ARROWS")), QList<LibraryDescriptorPtr>{descriptor});
    EXPECT_TRUE(ObjectLibraryFile::findDescriptors(QStringLiteral("circles")).isEmpty());
    EXPECT_EQ(filesUnder(PrivateTempDir::path()), tempBefore);

    // Without a descriptor entry: the defaults, not cached.
    const QString bare = dir.filePath(QStringLiteral("bare.zdqa"));
    ASSERT_TRUE(ObjectLibraryFile::saveLibraryFile(QString(), bare, QString(), *deck.deck));
    const LibraryDescriptorPtr defaults = ObjectLibraryFile::getDescriptor(bare);
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->getDescription(), QStringLiteral("N/A"));
    EXPECT_EQ(defaults->getCategory(), QStringLiteral("misc"));
    EXPECT_EQ(defaults->getAuthor(), QStringLiteral("N/A"));
    EXPECT_EQ(defaults->getSummary(), QStringLiteral("Name: bare;\nCategory: misc;\nDescription: N/A;\nAuthor: N/A"));
    // Null here shows that the defaults were made for the caller alone, so a descriptor added to
    // the file later is not hidden by them.
    EXPECT_EQ(ObjectLibraryFile::lookupDescriptor(bare), nullptr);
    EXPECT_EQ(filesUnder(PrivateTempDir::path()), tempBefore);

    // A file that is no archive has no descriptor.
    const QString text = dir.filePath(QStringLiteral("text.zdqa"));
    writeFile(text, "no zip");
    // Null is kept for a file that can't be read as an archive; an archive that merely lacks the
    // entry gives the defaults seen above.
    EXPECT_EQ(ObjectLibraryFile::getDescriptor(text), nullptr);
}

TEST(LibraryDescriptorTest, DescriptorTextsAreReadAsTheyAreWritten)
{
    struct Case
    {
        const char *name;
        QByteArray xml;
        QString description, category, author;
    };
    // Description and category are turned to lower case, the author is not. The references 65, hex
    // 42 and hex 43 decode to ABC and end as abc; an invalid one stays as text but is lowered too,
    // so &#xZZ; becomes &#xzz;. Inner line breaks turn into blanks and the ends are trimmed. A
    // blank category falls back to misc. Matching runs from the first opening tag to the last
    // closing one, so two authors come out as one text with the tags between them.
    const QList<Case> cases{
        {"entities", "<description>A &lt;b&gt; &amp; x</description>", "a <b> & x", "misc", "N/A"},
        {"numeric references", "<description>&#65;&#x42;&#X43; &quot;&apos;</description><author>&#233;ve</author>",
         "abc \"'", "misc", "\u00e9ve"},
        {"broken references stay", "<description>a &bogus; &#xZZ; & b</description>", "a &bogus; &#xzz; & b", "misc",
         "N/A"},
        {"line ends are blanks", "<description>\r\n Two\nLines \r\n</description>\n<category>\n Geo\n</category>",
         "two lines", "geo", "N/A"},
        // Without a description the descriptor has none.
        {"control characters are trimmed", "<author>\x01\t Bo \x1f</author><category> \t </category>", QString(),
         "misc", "Bo"},
        {"greedy across tags", "<author>A</author><author>B</author>", QString(), "misc",
         "A</author><author>B"},
        {"nothing found", "<library-desc/>", QString(), "misc", "N/A"},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("d.xml"));
        writeFile(path, c.xml);
        // A new object for each case, so that a value read earlier can't pass for a default.
        LibraryDescriptor descriptor(QStringLiteral("x.zdqa"));
        ObjectLibraryFile::readDescriptor(descriptor, path);
        EXPECT_EQ(descriptor.getDescription(), c.description);
        EXPECT_EQ(descriptor.getCategory(), c.category);
        EXPECT_EQ(descriptor.getAuthor(), c.author);
    }
    LibraryDescriptor untouched(QStringLiteral("x"));
    ObjectLibraryFile::readDescriptor(untouched, dir.filePath(QStringLiteral("missing.xml")));
    // A file that can't be read leaves the N/A default in place, whereas a readable text without a
    // description sets it to null, as in the table above.
    EXPECT_EQ(untouched.getDescription(), QStringLiteral("N/A"));
    EXPECT_EQ(untouched.getSummary(), QStringLiteral("Name: x;\nCategory: misc;\nDescription: N/A;\nAuthor: N/A"));
}

namespace {

struct RawEntry
{
    QByteArray name;
    QByteArray bytes;
    // File type for the Unix mode; S_IFLNK makes the entry a link whose bytes are its target.
    mode_t type = S_IFREG;
};

// Entries may have names that a normal save would not produce. Their buffers are not copied, so
// the list must live until zip_close reads it.
void writeRawZip(const QString &archive, const QList<RawEntry> &entries)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const RawEntry &entry : entries) {
        zip_source_t *source = zip_source_buffer(zip, entry.bytes.constData(), zip_uint64_t(entry.bytes.size()), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.constData(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.name.constData();
        // The mode belongs in the upper half of the attributes. Without the Unix system value a
        // reader would not take it as a file type, and a link would look like a regular file.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entry.type | 0777) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// Gives the bytes of a one-page document with one rectangle. The writer is a temporary that is
// gone before the buffer is read.
QByteArray plainDocument()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ZdqDocumentWriter(&buffer).writePresentation(*presentationWithRectangle());
    return buffer.data();
}

} // namespace

TEST_F(LibraryFileTest, HostileLibraryFilesStayInTheirFolder)
{
    SinkScope sink;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QDir().mkpath(outside + QStringLiteral("/inner"));
    writeFile(outside + QStringLiteral("/victim"), "kept");
    const QByteArray document = plainDocument();
    const QByteArray absolute = QFile::encodeName(outside + QStringLiteral("/abs"));
    const QByteArray manifestUp = "<main-file>../../etc/passwd</main-file>";

    struct Case
    {
        const char *name;
        QList<RawEntry> entries;
        bool loads;  // the safe entries give the document
        bool descriptor;  // a descriptor is read
    };
    // A link entry is not followed. As the descriptor it yields null, while the document beside it
    // still loads. As the only document it leaves nothing to load, yet the descriptor is non-null,
    // because an archive without such an entry gets the defaults. In the first two cases the plain
    // deck.zdq is found in spite of its neighbours.
    const QList<Case> cases{
        {"escaping names", {{"../x", "up"}, {absolute, "abs"}, {"deck.zdq", document}}, true, true},
        {"manifest names a path", {{"manifest.xml", manifestUp}, {"deck.zdq", document}}, true, true},
        {"link descriptor", {{"descriptor.xml", QFile::encodeName(outside + "/victim"), S_IFLNK},
                             {"deck.zdq", document}}, true, false},
        {"link document", {{"deck.zdq", QFile::encodeName(outside + "/victim"), S_IFLNK}}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Blanks become underscores, as in link_document.zdqa. Each case needs its own file, since
        // extractions and descriptors are cached and a shared path could return the result of the
        // case before.
        const QString file = outside + QStringLiteral("/inner/") + QString::fromUtf8(c.name).replace(u' ', u'_')
                             + QStringLiteral(".zdqa");
        writeRawZip(file, c.entries);
        const std::optional<XComponentList> elements = ObjectLibraryFile::loadLibraryObjects(file);
        EXPECT_EQ(elements.has_value(), c.loads);
        if (elements) {
            // The one element is the rectangle from plainDocument, so the content came from
            // deck.zdq and not from another entry.
            EXPECT_EQ(elements->size(), 1);
        }
        EXPECT_EQ(ObjectLibraryFile::getDescriptor(file) != nullptr, c.descriptor);
    }
    EXPECT_EQ(readFile(outside + QStringLiteral("/victim")), QByteArray("kept"));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/x")));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/inner/x")));
    EXPECT_FALSE(QFileInfo::exists(outside + QStringLiteral("/abs")));
    // Rebuilds the archive names the loop used. Together with victim they are all that may lie
    // under outside, so an extra file with an unforeseen name is noticed too.
    QStringList inner;
    for (const Case &c : cases)
        inner.append(QStringLiteral("inner/") + QString::fromUtf8(c.name).replace(u' ', u'_') + QStringLiteral(".zdqa"));
    inner.append(QStringLiteral("victim"));
    inner.sort();
    EXPECT_EQ(filesUnder(outside), inner);
    // Nothing left under the private folder but the extracted folders.
    for (const QString &path : filesUnder(PrivateTempDir::path()))
        EXPECT_FALSE(QFileInfo(PrivateTempDir::path() + u'/' + path).isSymLink()) << path.toStdString();
}

TEST_F(LibraryFileTest, OversizedDescriptorsAndHugeArchivesAreRefused)
{
    SinkScope sink;
    // 2 GiB of zeros deflate to about 2 MiB: the descriptor is refused
    // after at most the bound was inflated.
    const QString huge = dir.filePath(QStringLiteral("huge.zdqa"));
    {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(huge).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        const QByteArray chunk(64 * 1024 * 1024, '\0');
        // A callback source would be neater; a file of zeros is simplest.
        const QString zeros = dir.filePath(QStringLiteral("zeros"));
        {
            QFile out(zeros);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            // Sets the length without writing the data; on file systems with sparse files this
            // takes hardly any time or space. The cast keeps the shift out of 32-bit range.
            ASSERT_TRUE(out.resize(qint64(2) << 30));
        }
        // Start 0 and length -1 mean the whole file. It is opened and read during zip_close, so it
        // may be removed only after that.
        zip_source_t *source = zip_source_file(zip, QFile::encodeName(zeros).constData(), 0, -1);
        ASSERT_GE(zip_file_add(zip, "descriptor.xml", source, 0), 0);
        ASSERT_EQ(zip_close(zip), 0);
        QFile::remove(zeros);
    }
    // The archive is small on disk, so what gets refused is the inflated descriptor and not the
    // size of the file.
    ASSERT_LT(QFileInfo(huge).size(), qint64(64) * 1024 * 1024);
    EXPECT_EQ(ObjectLibraryFile::getDescriptor(huge), nullptr);
    EXPECT_FALSE(ObjectLibraryFile::extractDescriptor(huge).has_value());

    // 100,000 entries: the archive is refused as a whole.
    const QString many = dir.filePath(QStringLiteral("many.zdqa"));
    {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(many).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(zip, nullptr);
        for (int i = 0; i < 100000; ++i) {
            const QByteArray name = "e" + QByteArray::number(i);
            // An empty entry needs no data, so a null pointer with length 0 is allowed; here the
            // number of entries matters, not their content.
            zip_source_t *source = zip_source_buffer(zip, nullptr, 0, 0);
            ASSERT_GE(zip_file_add(zip, name.constData(), source, 0), 0);
            zip_set_file_compression(zip, zip_uint64_t(i), ZIP_CM_STORE, 0);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }
    EXPECT_FALSE(ObjectLibraryFile::loadLibraryObjects(many).has_value());
    // The two calls treat the same archive differently: loading its elements is refused, while
    // asking for its descriptor still gives an object.
    EXPECT_NE(ObjectLibraryFile::getDescriptor(many), nullptr);  // defaults: no descriptor entry
}
