/*
 * Writes presentations, checks the resulting text literally, then reads it back and compares the
 * settings with those of the model written. An outside parser judges the XML as well, since a
 * reader and writer that share a mistake would agree with each other. Widget and FullDevice serve
 * to make the output fail, which has to surface as a DocumentWriteException. When a text cannot be
 * read, the reader returns no presentation and the test prints the reason kept in DocumentText.
 */
#include "StructureTestSupport.h"

#include "format/DocumentWriteException.h"
#include "format/ZdqDocumentWriter.h"
#include "page/GuideLineSet.h"
#include "page/PresentationModel.h"
#include "page/TransitionCatalog.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An element kind the format has no writer for.
class Widget : public XComponent
{
public:
    XComponentPtr clone() const override { return std::make_shared<Widget>(); }
    QRectF getBounds2D() override { return QRectF(0, 0, 1, 1); }
    GeneralPath getShape() const override { return ShapeBuilder::rectangle(0, 0, 1, 1); }
    // The failure for an element without a writer is expected to quote this name.
    QString getTypeName() const override { return QStringLiteral("Widget"); }
    void paintContent(QPainter &, bool) override {}
    void setShape(const GeneralPath &) override {}
    GeneralPathD updateShape() override { return ShapeBuilder::rectangleD(0, 0, 1, 1); }
};

// A device that takes the first bytes and then refuses every write.
class FullDevice : public QIODevice
{
public:
    // Opens itself, so a test can hand the device straight to a writer.
    explicit FullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // A write is taken whole or refused whole. With 200 bytes of room, a write of 150 leaves
        // 50, and one of 60 then gets -1 and leaves the 50 untouched.
        if (length > m_room)
            return -1;
        m_room -= length;
        return length;
    }

private:
    // The bytes still accepted.
    qint64 m_room;
};

// Whether xmllint accepts the text as well-formed XML.
bool wellFormed(const QString &text, QString *message)
{
    // The folder and the file in it are removed when the function returns, so the check must be
    // finished by then.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("document.zdq"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return false;
    // Closing flushes the text to disk before the other process opens the file.
    file.close();
    QProcess lint;
    // With --noout the tool prints no document, only its complaints, and tells the result by its
    // exit code.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path});
    lint.waitForFinished();
    *message = QString::fromLocal8Bit(lint.readAllStandardError());
    // The exit code means something only if the process ended by itself rather than crashed.
    return lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

// A new presentation already has one page, so the loop starts at 1: a count of 3 adds two pages,
// and a count of 1 adds none.
PresentationModelPtr presentationOfPages(int count)
{
    auto deck = std::make_shared<PresentationModel>();
    for (int i = 1; i < count; ++i)
        deck->addPage(std::make_shared<SlideModel>());
    return deck;
}

} // namespace

// The start of the text is compared character by character, including indentation and attribute
// order. It stops at the template's id, which is different for each document.
TEST(DocumentWriterTest, TheFrameHoldsTheMetadataAndTheTemplate)
{
    const PresentationModelPtr deck = presentationOfPages(1);
    const PresentationMetaDataPtr metaData = deck->getMetaData();
    metaData->setTitle(QStringLiteral("Talk & <more>"));
    metaData->setAbstractText(QStringLiteral("About it"));
    // The second author has a name only. The empty title and organization must be left out of the
    // text rather than written as empty attributes, and still read back as equal.
    metaData->setAuthors({{QStringLiteral("Ann"), QStringLiteral("Dr"), QStringLiteral("Org")},
                          {QStringLiteral("Bob"), QString(), QString()}});
    deck->setSlideshowRepeatLimit(2);
    deck->setNavControlPositionByName(QStringLiteral("south"));
    const QString text = writtenText(*deck);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<!--Created by Stellarc 0.1-->\n"
                                               "<zdq xmlns=\"urn:stellarc:zdq\" version=\"1.1\" lang=\"EN_US\">\n"
                                               "  <meta-data>\n"
                                               "    <document-generator>Stellarc 0.1</document-generator>\n"
                                               "    <document-title>Talk &amp; &lt;more&gt;</document-title>\n"
                                               "    <document-abstract>About it</document-abstract>\n"
                                               "    <author-list>\n"
                                               "      <author author-name=\"Ann\" author-title=\"Dr\" organization=\"Org\"/>\n"
                                               "      <author author-name=\"Bob\"/>\n"
                                               "    </author-list>\n"
                                               "  </meta-data>\n"
                                               "  <define/>\n"
                                               "  <root-layout slideshow-repeat-limit=\"2\" nav-ctrl-position=\"south\">\n"
                                               "    <!--defination of page template-->\n"
                                               "    <page-template id=\"")))
        << text.toStdString();
    QString message;
    EXPECT_TRUE(wellFormed(text, &message)) << message.toStdString();

    DocumentText document;
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    EXPECT_EQ(reread->getMetaData()->getTitle(), metaData->getTitle());
    EXPECT_EQ(reread->getMetaData()->getAbstractText(), metaData->getAbstractText());
    EXPECT_EQ(reread->getMetaData()->getAuthors(), metaData->getAuthors());
    EXPECT_EQ(reread->getSlideshowRepeatLimit(), 2);
    EXPECT_EQ(reread->getNavControlPositionName(), QStringLiteral("south"));
    EXPECT_EQ(reread->getPageCount(), 1);
}

// The first page sets nearly everything, the second nothing, and the third shares the first one's
// transition, so the text shows both what is written and what is left out.
TEST(DocumentWriterTest, PagesKeepTheirSettings)
{
    const PresentationModelPtr deck = presentationOfPages(3);
    const SlideModelPtr first = deck->getPages()[0];
    first->setDimension(QSize(640, 480));
    // Margins first: setting them removes the guides on the margins before.
    first->setMargins(10, 20, 30, 40);
    first->setXGuides(std::make_shared<GuideLineSet>(3, QList<int>{10, -20, 300}, true));
    first->setYGuides(std::make_shared<GuideLineSet>(1, QList<int>{-5}, false));
    first->setSubject(QStringLiteral("Opening"));
    first->setAutoplay(true);
    first->setPageDuration(3.5f);
    first->setBackgroundColor(QColor(10, 20, 30));
    auto transition = std::make_shared<TransitionCatalog>(QStringLiteral("barWipe.leftToRight"), 1.5f, true);
    transition->setDhtmlTransition(QStringLiteral("dhtml.wipeUp"));
    first->setTransition(transition);
    deck->getPages()[2]->setTransition(transition);
    deck->setMargins(1, 2, 3, 4);

    const QString text = writtenText(*deck);
    EXPECT_TRUE(text.contains(QStringLiteral("x-guides=\"10,-20,300\" y-guides=\"-5\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("margin-left=\"10.0\" margin-top=\"20.0\" margin-right=\"30.0\" "
                                             "margin-bottom=\"40.0\" subject=\"Opening\"")));
    // The space after the name keeps the count to transition elements. There is one although two
    // pages use it; the pages refer to it by id, which the count of 2 below confirms.
    EXPECT_EQ(text.count(QStringLiteral("<transition ")), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("type=\"barWipe.leftToRight\" transition-dur=\"1.5\" "
                                             "direction=\"reverse\" alt-dhtml-trans=\"dhtml.wipeUp\"/>")));
    EXPECT_EQ(text.count(QStringLiteral("transition=\"url(#") + transition->getId() + u')'), 2);
    // The second page has nothing of its own to say.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("<page id=\"[^\"]*\" dimension=\"816 1056\" "
                                                           "background-fill=\"rgb\\(255,255,255\\)\" "
                                                           "page-dur=\"0.2\"/>"))),
              1);

    DocumentText document;
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    ASSERT_EQ(reread->getPageCount(), 3);
    const SlideModelPtr page = reread->getPages()[0];
    EXPECT_EQ(page->getId(), first->getId());
    EXPECT_EQ(page->getDimension(), QSize(640, 480));
    EXPECT_EQ(page->getXGuides()->getPositions(), (QList<int>{10, -20, 300}));
    EXPECT_EQ(page->getYGuides()->getPositions(), QList<int>{-5});
    EXPECT_FLOAT_EQ(page->getLeftMargin(), 10.0f);
    EXPECT_FLOAT_EQ(page->getTopMargin(), 20.0f);
    EXPECT_FLOAT_EQ(page->getRightMargin(), 30.0f);
    EXPECT_FLOAT_EQ(page->getBottomMargin(), 40.0f);
    EXPECT_EQ(page->getSubject(), QStringLiteral("Opening"));
    EXPECT_TRUE(page->isAutoplay());
    EXPECT_FLOAT_EQ(page->getPageDuration(), 3.5f);
    ASSERT_TRUE(page->getTransition());
    // Pointers are compared: the two pages must share one transition again after reading, not hold
    // equal ones.
    EXPECT_EQ(page->getTransition(), reread->getPages()[2]->getTransition());
    EXPECT_TRUE(page->getTransition()->isReverse());
    EXPECT_EQ(page->getTransition()->getDhtmlIndex(), transition->getDhtmlIndex());
    EXPECT_FALSE(reread->getPages()[1]->getTransition());
    EXPECT_EQ(reread->getMargins(), deck->getMargins());
    // Only the number of lines is compared, because the page template gets a new id on reading and
    // the texts differ there.
    EXPECT_EQ(writtenText(*reread).count(u'\n'), text.count(u'\n'));
}

TEST(DocumentWriterTest, AKindWithoutWriterOrAFullDeviceFailsTheOutput)
{
    const PresentationModelPtr deck = presentationOfPages(1);
    auto group = std::make_shared<XCompound>();
    // The unknown element sits inside a group, so the failure has to come up from a nested child
    // and not just from the page's own list.
    group->addChild(std::make_shared<Widget>());
    deck->getPages()[0]->addElement(group);
    try {
        writtenText(*deck);
        // Reached only if no exception came. FAIL also leaves the test, so the device checks below
        // are then not run.
        FAIL() << "written";
    } catch (const DocumentWriteException &failure) {
        EXPECT_TRUE(failure.message().contains(QStringLiteral("\"Widget\""))) << failure.message().toStdString();
    }

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // A buffer opened for reading refuses writes, and a null device cannot take any; both have to
    // end in the same exception.
    EXPECT_THROW(ZdqDocumentWriter(&readOnly).writePresentation(*presentationOfPages(1)), DocumentWriteException);
    EXPECT_THROW(ZdqDocumentWriter(nullptr).writePresentation(*presentationOfPages(1)), DocumentWriteException);
    // The text is longer than 200 bytes, so the device can take its beginning and refuse the rest.
    // The error must be reported even if the first writes went through.
    FullDevice full(200);
    EXPECT_THROW(ZdqDocumentWriter(&full).writePresentation(*presentationOfPages(3)), DocumentWriteException);
}

// XML 1.0 has no way to hold most control characters, U+FFFE or half a surrogate pair, not even
// escaped. One of them left in the text would make the whole document unreadable.
TEST(DocumentWriterTest, CharactersXmlCannotHoldAreLeftOut)
{
    const PresentationModelPtr deck = presentationOfPages(1);
    auto group = std::make_shared<XCompound>();
    // Only the letters a and b may survive: 0xD800 is the first half of a pair with no second half
    // after it.
    group->setTooltip(QStringLiteral("a") + QChar(0x1) + QStringLiteral("b") + QChar(0xFFFE) + QChar(0xD800));
    deck->getPages()[0]->addElement(group);
    deck->getPages()[0]->setSubject(QStringLiteral("x") + QChar(0x1B) + QStringLiteral("y"));
    // This character is stored as a surrogate pair and is valid, so a filter that looked at single
    // code units would wrongly remove it. The null after it has to go.
    deck->getMetaData()->setTitle(QStringLiteral("\U0001F600") + QChar(0x0));
    const QString text = writtenText(*deck);
    QString message;
    EXPECT_TRUE(wellFormed(text, &message)) << message.toStdString();
    DocumentText document;
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    ASSERT_EQ(elementsOf(reread).size(), 1);
    EXPECT_EQ(elementsOf(reread)[0]->getTooltip(), QStringLiteral("ab"));
    EXPECT_EQ(reread->getPages()[0]->getSubject(), QStringLiteral("xy"));
    EXPECT_EQ(reread->getMetaData()->getTitle(), QStringLiteral("\U0001F600"));
}

TEST(DocumentWriterTest, ImagesAreWrittenWithTheirFilesAsMedia)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The picture has to be on disk first, as the image element is made from its path.
    ASSERT_TRUE(picture.save(file));
    const PresentationModelPtr deck = presentationOfPages(1);
    deck->getPages()[0]->addElement(std::make_shared<XImage>(file));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer is used directly here because the list of media files is asked of it after
    // writing.
    ZdqDocumentWriter writer(&buffer);
    writer.writePresentation(*deck);
    const QString text = QString::fromUtf8(buffer.data());
    EXPECT_TRUE(text.contains(QStringLiteral("<ximage ")));
    // The document names the file without its folder, while mediaFiles keeps the full path by
    // which the picture can be found.
    EXPECT_TRUE(text.contains(QStringLiteral("source-file=\"picture.png\""))) << text.toStdString();
    EXPECT_EQ(writer.mediaFiles(), QStringList{file});

    DocumentText document(ElementRegistry::standard());
    // Gives the reader the folder against which the bare file name is resolved.
    document.context.insert(ReadContext::DOCUMENT_BASE_KEY, folder.path());
    const PresentationModelPtr reread = document.read(text);
    ASSERT_TRUE(reread) << document.reason.toStdString();
    ASSERT_EQ(elementsOf(reread).size(), 1);
    EXPECT_EQ(elementsOf(reread)[0]->getTypeName(), XImage::typeName());
}
