/*
 * Writes the fixed text around the page bodies: header and prolog first, then a begin and an end
 * for each page, then the trailer. The caller keeps that order, since the page text uses names
 * from the prolog, and P leaves in M0 the matrix that T0 and T start from. The setup must be
 * complete before the header, which lists the page count, the largest page size and the media.
 */
#include "export/PsDocumentStructure.h"

#include "export/PsNumberFormat.h"
#include "export/PsOutput.h"

#include <QSet>

#include <cmath>

namespace {

constexpr qsizetype MAX_COMMENT_CHARACTERS = 200;

// The procedures the page bodies call by their short names.
const char PROLOG[] = "%%BeginProlog\n"
                      "%%BeginResource: procset Stellarc 1.0 0\n"
                      "/m/moveto load def/l/lineto load def/c/curveto load def/h/closepath load def\n"
                      "/re{4 2 roll moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto closepath}bind def\n"
                      "/f/fill load def/ef/eofill load def/s/stroke load def/n/newpath load def\n"
                      "/W/clip load def/eW/eoclip load def/q/gsave load def/Q/grestore load def\n"
                      "/rg/setrgbcolor load def/w/setlinewidth load def/J/setlinecap load def\n"
                      "/j/setlinejoin load def/M/setmiterlimit load def/d/setdash load def\n"
                      "/T0{M0 setmatrix}bind def/T{M0 setmatrix concat}bind def\n"
                      "/P{0 exch translate 1 -1 scale/M0 matrix currentmatrix def}bind def\n"
                      "%%EndResource\n"
                      "%%EndProlog\n";

// The integer box is rounded up so that it still encloses the page: a width of 595.276 becomes
// 596. LIMIT keeps a huge size within the integer's range.
void writeBox(PsOutput &output, const QSizeF &size, bool highResolution)
{
    output << "0 0 ";
    if (highResolution) {
        output.coordinate(size.width());
        PsNumberFormat::append(output.buffer(), size.height());
    } else {
        output.integer(qint64(std::ceil(std::min(size.width(), PsNumberFormat::LIMIT))));
        output.buffer().append(QByteArray::number(qint64(std::ceil(std::min(size.height(), PsNumberFormat::LIMIT)))));
    }
    output << '\n';
}

void writeMedia(PsOutput &output, const PsDocumentSetup::Page &page)
{
    // The medium as it is fed, portrait; the page says how it is turned.
    QSizeF size = page.size;
    if (size.width() > size.height())
        size.transpose();
    output << page.media.toLatin1() << ' ';
    output.coordinate(size.width()).coordinate(size.height());
    output << "0 () ()\n";
}

} // namespace

QByteArray PsDocumentStructure::commentText(const QString &text)
{
    // Bytes outside printable ASCII become three octal digits, so a line break in a title cannot
    // end the comment line, and "é" (C3 A9) becomes \303\251.
    QByteArray result("(");
    const QByteArray utf8 = text.left(MAX_COMMENT_CHARACTERS).toUtf8();
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            result.append('\\').append(c);
        } else if (byte >= 0x20 && byte < 0x7F) {
            result.append(c);
        } else {
            result.append('\\');
            result.append(char('0' + ((byte >> 6) & 7)));
            result.append(char('0' + ((byte >> 3) & 7)));
            result.append(char('0' + (byte & 7)));
        }
    }
    result.append(')');
    return result;
}

void PsDocumentStructure::writeHeader(PsOutput &output, const PsDocumentSetup &setup)
{
    // The document's box must hold pages of differing formats, so width and height are maximised
    // separately: 612 x 792 and 842 x 595 give 842 x 792.
    QSizeF largest(0, 0);
    for (const PsDocumentSetup::Page &page : setup.pages)
        largest = largest.expandedTo(page.size);
    output << "%!PS-Adobe-3.0\n%%Creator: " << commentText(setup.creator) << "\n%%Title: " << commentText(setup.title)
           << "\n%%BoundingBox: ";
    writeBox(output, largest, false);
    output << "%%HiResBoundingBox: ";
    writeBox(output, largest, true);
    output << "%%Pages: ";
    output.buffer().append(QByteArray::number(setup.pages.size()));
    output << "\n%%DocumentMedia: ";
    QSet<QString> listed;
    bool first = true;
    // A medium is listed once by its name; from the second on, the line continues the comment with
    // "%%+".
    for (const PsDocumentSetup::Page &page : setup.pages) {
        if (listed.contains(page.media))
            continue;
        listed.insert(page.media);
        if (!first)
            output << "%%+ ";
        writeMedia(output, page);
        first = false;
    }
    if (first)
        output << "\n";
    output << "%%Orientation: " << (setup.landscape ? "Landscape" : "Portrait") << "\n%%LanguageLevel: ";
    output.buffer().append(QByteArray::number(setup.languageLevel));
    output << "\n%%DocumentData: Clean7Bit\n%%EndComments\n" << PROLOG;
    output << "%%BeginSetup\n%%EndSetup\n";
}

void PsDocumentStructure::writePageBegin(PsOutput &output, const PsDocumentSetup &setup, int index)
{
    const PsDocumentSetup::Page &page = setup.pages.at(index);
    const QByteArray number = QByteArray::number(index + 1);
    output << "%%Page: " << number << ' ' << number << "\n%%PageMedia: " << page.media.toLatin1()
           << "\n%%PageBoundingBox: ";
    writeBox(output, page.size, false);
    output << "%%PageOrientation: " << (page.landscape ? "Landscape" : "Portrait")
           << "\n%%BeginPageSetup\n<</PageSize[";
    output.coordinate(page.size.width());
    PsNumberFormat::append(output.buffer(), page.size.height());
    // setpagedevice stands before save, so the restore at the page's end does not undo it. P takes
    // the page height from the stack; the q after it opens the level that the body may leave and
    // reopen to drop a clip.
    output << "]>>setpagedevice\n%%EndPageSetup\nsave\n";
    PsNumberFormat::append(output.buffer(), page.size.height());
    output << " P\nq\n";
}

void PsDocumentStructure::writePageEnd(PsOutput &output)
{
    // Q closes the body's level and restore takes back the page's save, M0 included; the marks
    // already painted stay for showpage.
    output << "Q\nrestore showpage\n%%PageTrailer\n";
}

void PsDocumentStructure::writeTrailer(PsOutput &output)
{
    output << "%%Trailer\n%%EOF\n";
}
