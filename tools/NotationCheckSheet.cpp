/*
 * Lays out a list of markup samples and paints them as stacked rows, source text on the left and
 * result on the right. The constructor works in two passes: the first measures every element and
 * adds up the row heights, the second paints, because the image needs its full height before
 * anything is drawn. Each sample goes onto a transparent image of its own first, where its ink can
 * be measured apart from grid lines and other rows, and is then laid over the sheet.
 */
#include "NotationCheckSheet.h"

#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int SheetWidth = 960;
constexpr int SourceWidth = 400;
constexpr int Padding = 12;
constexpr int LeastRowHeight = 48;
const TextFont SampleFont(QStringLiteral("DejaVu Serif"), false, false, 24.0f);

// The box around every pixel that is not fully transparent; empty for none.
QRect inkOf(const QImage &image)
{
    int left = image.width();
    int top = image.height();
    // The edges start inverted, so the first inked pixel sets all four; right stays at -1 when
    // there is none.
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a line as QRgb needs 32-bit pixels with alpha in the top byte, which the ARGB32
        // formats have.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QFont sourceFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(13);
    return font;
}

} // namespace

// Both passes match rows to samples by index, so the order here also sets the number in a fault
// message.
const QStringList &NotationCheckSheet::samples()
{
    static const QStringList list{
        QStringLiteral("x^{2}+y_{i}^{n}"),
        QStringLiteral("\\frac{{a+b}{c\u2212d}} and \\sfrac{{1}{2}}"),
        QStringLiteral("{$m$\\sum{_{i=1}^{n}x_{i}}}"),
        QStringLiteral("\\int{^{b}_{a}f(x) dx}"),
        QStringLiteral("a\\xrarrow{_{under}over}b"),
        QStringLiteral("\\orarrow{AB} \\vec{v} \\hat{x}"),
        QStringLiteral("\\boxed{E=mc^{2}} \\circled{abc}"),
        QStringLiteral("\\matrix{$col=2$ {a}{b}{c}{d}}"),
        QStringLiteral("A=\\matrix{$col=3;gridon;borderon$ {1}{22}{\\frac{{x}{y}}}{4}{5}{6}}"),
        QStringLiteral("\\matrix{$col=2;borderon$\\colstyle{$index=1;align=left;fg=blue$}"
                       "\\rowstyle{$index=2;fg=red$} {left}{x}{red}{wide cell}}"),
        QStringLiteral("\\matrix{$col=2;gridon;borderon;linestyle=linewidth:2,cap:butt,dasharray:[6 3]$ "
                       "{a}{b}{c}{d}}"),
        QStringLiteral("\\list{$autolabel$\n\\item{first\\list{\n\\item{inner one}\n\\item{inner two}}}\n"
                       "\\item{second}}"),
        QStringLiteral("\\list{\n\\item{a bullet}\n\\item{\\label{$fg=red$&diams;}a red label}}"),
        QStringLiteral("\\parths{\\frac{{a}{b}}}"),
        QStringLiteral("\\abs{x}"),
        QStringLiteral("\\brace{$small$x_{i}} \\sqbrack{y} \\Verbar{v} \\angbrack{\\frac{{1}{2}}}"),
        QStringLiteral("\\lbrace{a \\matrix{{b}{c}}} \\rsqbrack{d}"),
        QStringLiteral("A=\\pmatrix{$col=2$ {a}{b}{c}{d}}"),
        QStringLiteral("\\sqrt{x^{2}+1}"),
        QStringLiteral("\\sqrt{^{n}x}"),
        QStringLiteral("\\sqrt{x^{2}+\\frac{{1}{n}}} = \\parths{a_{i}}"),
        QStringLiteral("\\center{a centred line\n\\right{right}\nand its last line}"),
    };
    return list;
}

NotationCheckSheet::NotationCheckSheet()
{
    struct Row
    {
        std::shared_ptr<XText> element;
        QRect bounds;
        int height = 0;
    };
    QList<Row> rows;
    const QFontMetrics sourceMetrics(sourceFont());
    int sheetHeight = 0;
    for (const QString &sample : samples()) {
        Row row;
        row.element = std::make_shared<XText>();
        row.element->setFont(true, SampleFont);
        row.element->setSyntax(true);
        row.element->setText(sample);
        row.bounds = row.element->getBounds();
        // Wraps at 400 - 24 = 376 px, the same width, font and flag as the drawText() call below,
        // so the height reserved is the height the text takes.
        const QRect source = sourceMetrics.boundingRect(QRect(0, 0, SourceWidth - 2 * Padding, 10000),
                                                        Qt::TextWrapAnywhere, sample);
        // The tallest of three wins: a result 20 px high beside a source 45 px high gives max(44,
        // 69, 48) = 69.
        row.height = std::max({row.bounds.height() + 2 * Padding, source.height() + 2 * Padding, LeastRowHeight});
        sheetHeight += row.height;
        rows.append(row);
    }

    // At least one pixel high, since a QImage of height zero would be null.
    m_image = QImage(SheetWidth, std::max(sheetHeight, 1), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::white);
    QPainter sheet(&m_image);
    int top = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        // The cell includes the padding, so ink that runs into the padding is not yet a fault.
        const QRect cell(SourceWidth, top, SheetWidth - SourceWidth, row.height);
        // The sample alone first, to find its ink.
        QImage alone(m_image.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would count as ink. It has the sheet's size
        // so that ink straying into another row or the source column is still found.
        alone.fill(Qt::transparent);
        {
            QPainter painter(&alone);
            // Moves the top left of the bounds to the padded corner: with a left bound of -2 the
            // shift is 400 + 12 + 2 = 414, and the box starts at x = 412.
            painter.translate(cell.left() + Padding - row.bounds.left(), cell.top() + Padding - row.bounds.top());
            row.element->paint(painter);
        }
        const QRect ink = inkOf(alone);
        const QString name = QStringLiteral("sample %1 (%2)").arg(i + 1).arg(samples().at(i).left(30));
        if (ink.isEmpty())
            m_faults.append(name + QStringLiteral(": no ink"));
        else if (!cell.contains(ink))
            m_faults.append(name + QStringLiteral(": ink outside its cell"));

        sheet.setPen(QColor(200, 200, 200));
        // A one-pixel outline covers one pixel more than the rectangle's size, so the -1 keeps it
        // within the row.
        sheet.drawRect(QRect(0, top, SheetWidth - 1, row.height - 1));
        sheet.drawLine(SourceWidth, top, SourceWidth, top + row.height);
        sheet.setPen(QColor(60, 60, 60));
        sheet.setFont(sourceFont());
        sheet.drawText(QRect(Padding, top + Padding, SourceWidth - 2 * Padding, row.height - 2 * Padding),
                       Qt::TextWrapAnywhere, samples().at(i));
        // Both images share coordinates, hence the origin; the transparent rest leaves earlier
        // rows visible.
        sheet.drawImage(0, 0, alone);
        top += row.height;
    }
}
