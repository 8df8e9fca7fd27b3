/*
 * Follows characters without a glyph through reading, layout, painting and saving. The SVG is
 * written to a temporary file and read by path, its text is laid out to learn where the single box
 * belongs, and the painted page is searched for ink at that place. The presentation is then saved
 * in memory and read again. The second test covers a reference that the XML reader itself refuses.
 */
#include "DocumentTextRead.h"

#include "export/SvgWriter.h"
#include "util/WarningCollector.h"
#include "format/DocumentReader.h"
#include "format/ElementRegistry.h"
#include "format/ZdqDocumentWriter.h"
#include "page/SlideModel.h"
#include "util/TextEngine.h"
#include "xcomponent/XText.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The content goes in as raw XML, so a character reference reaches the parser unescaped. The ink
// check below repeats the x of 10 and the y of 50.
QString svgWithText(const QString &content)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
                          "<text x=\"10\" y=\"50\" font-family=\"Noto Sans Devanagari\" font-size=\"36\">%1</text>"
                          "</svg>")
        .arg(content);
}

// Reads the document from a file as opening an SVG file does.
PresentationModelPtr readSvgFile(const QString &xml, QString *reason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("text.svg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0)
        return nullptr;
    // Closing flushes the buffered bytes; the reader opens the file by path and could otherwise
    // find it incomplete.
    file.close();
    WarningCollector warnings;
    return DocumentReader::readCompressedPresentation(path, reason, &warnings);
}

std::shared_ptr<XText> onlyText(const PresentationModelPtr &presentation)
{
    if (!presentation || presentation->getPages().size() != 1)
        return nullptr;
    const XComponentList elements = presentation->getPages().first()->getElements();
    return elements.size() == 1 ? std::dynamic_pointer_cast<XText>(elements.first()) : nullptr;
}

// The bounding box of every pixel that is not white.
QRect inkBounds(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qGray ignores alpha, so the page has to come painted on white: a transparent black
            // pixel would count as ink. An all-white image leaves the rectangle empty.
            if (qGray(image.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

TEST(UncoveredCharacterTest, TextNoFontCoversReadsPaintsAndSavesAsWritten)
{
    // A letter of a script no installed font covers, and a private-use code
    // point that no font has a glyph for.
    for (const QString &character : {QString::fromUtf8("\u0915"), QString::fromUtf8("\uE000")}) {
        SCOPED_TRACE(character.toStdString());
        QString reason;
        const PresentationModelPtr presentation = readSvgFile(svgWithText(character), &reason);
        ASSERT_TRUE(presentation) << reason.toStdString();
        const auto text = onlyText(presentation);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getText(), character);

        // One box, the missing glyph of the text's font, where the glyph is.
        const GlyphRun run = TextEngine::layoutLine(text->getPixelFont(), character);
        ASSERT_EQ(run.glyphCount(), 1);
        // The outline is relative to the glyph's origin on the baseline, hence the shift by the
        // text's x and y.
        const QRectF box = run.glyphOutline(0).toPainterPath().boundingRect().translated(10.0, 50.0);
        ASSERT_FALSE(box.isEmpty());
        const QImage page = SvgWriter::renderPageImage(*presentation->getPages().first(), 1.0f, 1.0f,
                                                       SvgWriter::TYPE_INT_ARGB, false);
        const QRect ink = inkBounds(page);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.left(), box.left(), 1.5);
        // QRect::right is the last column inside, so columns 10 to 19 give 19 while the edge lies
        // at 20.
        EXPECT_NEAR(ink.right() + 1, box.right(), 1.5);
        EXPECT_NEAR(ink.top(), box.top(), 1.5);
        EXPECT_NEAR(ink.bottom() + 1, box.bottom(), 1.5);

        // Saved as zdq and read back, the character is still there.
        QBuffer saved;
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        ZdqDocumentWriter(&saved).writePresentation(*presentation);
        ReadContext context(ElementRegistry::standard());
        const auto again = onlyText(readDocumentText(context, QString::fromUtf8(saved.data()), &reason));
        ASSERT_TRUE(again) << reason.toStdString();
        EXPECT_EQ(again->getText(), character);
    }
}

TEST(UncoveredCharacterTest, LoneSurrogateReferenceGetsTheXmlReadersMessage)
{
    QString reason;
    EXPECT_FALSE(readSvgFile(svgWithText(QStringLiteral("&#xD800;")), &reason));
    // The SVG is a single line, which fixes the line number; the column is left open because it
    // depends on the length of the markup before the reference.
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Invalid character reference. (line 1, column ")))
        << reason.toStdString();
}
