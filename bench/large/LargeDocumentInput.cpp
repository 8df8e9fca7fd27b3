/*
 * Builds two SVG pages as text: a grid of plain rectangles worked out from each index alone, and a
 * mixed page drawn from one seeded random sequence. In the mixed page each helper takes its
 * numbers from the shared Dice, so adding, dropping or moving a draw changes everything written
 * after it. The gradients come first, and the shapes then refer to them by the ids g0 to g39. The
 * svg element that header() opens is closed by each builder at its end.
 */
#include "LargeDocumentInput.h"

#include "util/Random48.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr qint64 kSeed = 107;
constexpr int kGradients = 40;
// Has to lie between 1 and MIXED_ELEMENTS: mixed() divides the element count by it and then takes
// a remainder by the result, which must not be zero.
constexpr int kTexts = 50;

QString header()
{
    const QString side = QString::number(LargeDocumentInput::PAGE_SIDE);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n")
        .arg(side);
}

// A number with at most two decimals, as drawing programs write them.
QString num(double v)
{
    return QString::number(v, 'f', 2);
}

class Dice
{
public:
    explicit Dice(qint64 seed) : m_random(seed) {}
    double between(double low, double high) { return low + (high - low) * m_random.nextDouble(); }
    int below(int bound) { return m_random.nextInt(bound); }
    bool chance(double p) { return m_random.nextDouble() < p; }
    QString colour()
    {
        return QStringLiteral("#%1").arg(m_random.nextInt(0x1000000), 6, 16, QLatin1Char('0'));
    }

private:
    Random48 m_random;
};

QString gradients(Dice &dice)
{
    QString text = QStringLiteral("<defs>\n");
    for (int i = 0; i < kGradients; ++i) {
        const bool linear = i % 2 == 0;
        if (linear) {
            text += QStringLiteral("<linearGradient id=\"g%1\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                        .arg(i)
                        .arg(num(dice.between(0, 0.5)), num(dice.between(0, 0.5)), num(dice.between(0.5, 1)),
                             num(dice.between(0.5, 1)));
        } else {
            text += QStringLiteral("<radialGradient id=\"g%1\" cx=\"%2\" cy=\"%3\" r=\"%4\">\n")
                        .arg(i)
                        .arg(num(dice.between(0.3, 0.7)), num(dice.between(0.3, 0.7)), num(dice.between(0.3, 0.7)));
        }
        // Two or three stops, never one, since the offsets divide by stops - 1. Three stops sit at
        // 0.00, 0.50 and 1.00.
        const int stops = 2 + dice.below(2);
        for (int s = 0; s < stops; ++s) {
            text += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>\n")
                        .arg(num(double(s) / (stops - 1)), dice.colour());
        }
        text += linear ? QStringLiteral("</linearGradient>\n") : QStringLiteral("</radialGradient>\n");
    }
    text += QStringLiteral("</defs>\n");
    return text;
}

// The fill and stroke attributes every shape of the mixed page takes.
QString paintAttributes(Dice &dice, bool filled, double minWidth, double maxWidth, bool roundJoins)
{
    QString text;
    if (!filled)
        text += QStringLiteral(" fill=\"none\"");
    else if (dice.chance(0.3))
        text += QStringLiteral(" fill=\"url(#g%1)\"").arg(dice.below(kGradients));
    else
        text += QStringLiteral(" fill=\"%1\"").arg(dice.colour());
    if (filled && dice.chance(0.3))
        text += QStringLiteral(" fill-opacity=\"%1\"").arg(num(dice.between(0.2, 0.9)));
    text += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(dice.colour(), num(dice.between(minWidth, maxWidth)));
    if (roundJoins)
        text += QStringLiteral(" stroke-linejoin=\"round\"");
    return text;
}

QString rectangle(Dice &dice)
{
    // The size is drawn before the position because it limits it: a width of 120 leaves x between
    // 0 and 1880, so the outline stays on the page.
    const double w = dice.between(4, 120);
    const double h = dice.between(4, 120);
    QString text = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                       .arg(num(dice.between(0, LargeDocumentInput::PAGE_SIDE - w)),
                            num(dice.between(0, LargeDocumentInput::PAGE_SIDE - h)), num(w), num(h));
    if (dice.chance(0.3))
        text += QStringLiteral(" rx=\"%1\"").arg(num(dice.between(1, std::min(w, h) / 2)));
    return text + paintAttributes(dice, true, 0.5, 3, false) + QStringLiteral("/>\n");
}

QString ellipse(Dice &dice)
{
    const double rx = dice.between(2, 60);
    const double ry = dice.between(2, 60);
    return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
               .arg(num(dice.between(rx, LargeDocumentInput::PAGE_SIDE - rx)),
                    num(dice.between(ry, LargeDocumentInput::PAGE_SIDE - ry)), num(rx), num(ry))
           + paintAttributes(dice, true, 0.5, 3, false) + QStringLiteral("/>\n");
}

QString path(Dice &dice, bool closed)
{
    double x = dice.between(100, LargeDocumentInput::PAGE_SIDE - 100);
    double y = dice.between(100, LargeDocumentInput::PAGE_SIDE - 100);
    // Moves the coordinate itself by up to 60 either way and returns its new value as text. The
    // clamp holds it on the page: 1980 moved by 50 becomes 2000.
    const auto step = [&](double &v) {
        v = std::clamp(v + dice.between(-60, 60), 0.0, double(LargeDocumentInput::PAGE_SIDE));
        return num(v);
    };
    QString data = QStringLiteral("M%1 %2").arg(num(x), num(y));
    const int segments = 3 + dice.below(4);
    for (int s = 0; s < segments; ++s) {
        if (dice.chance(0.5)) {
            const QString px = step(x);
            data += QStringLiteral(" L%1 %2").arg(px, step(y));
        } else {
            // The control points walk on copies, the second starting from the first, so they can
            // lie up to 120 away on each axis. The end point steps from x and y themselves, stays
            // within 60 of the segment's start and is where the next segment begins.
            double cx = x;
            double cy = y;
            const QString c1x = step(cx);
            const QString c1y = step(cy);
            const QString c2x = step(cx);
            const QString c2y = step(cy);
            const QString ex = step(x);
            data += QStringLiteral(" C%1 %2 %3 %4 %5 %6").arg(c1x, c1y, c2x, c2y, ex, step(y));
        }
    }
    if (closed)
        data += QStringLiteral(" Z");
    return QStringLiteral("<path d=\"%1\"").arg(data) + paintAttributes(dice, closed, 1, 5, true)
           + QStringLiteral("/>\n");
}

QString text(Dice &dice)
{
    static const QStringList words{QStringLiteral("Quarterly figures"), QStringLiteral("Overview"),
                                   QStringLiteral("Next steps and owners"), QStringLiteral("Draft"),
                                   QStringLiteral("Market share by region")};
    // y is the baseline, so its minimum of 40, the largest font size, keeps the letters below the
    // top edge. x stops at 1600 to leave room for the words on the right.
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans\" font-size=\"%3\" fill=\"%4\">%5</text>\n")
        .arg(num(dice.between(0, LargeDocumentInput::PAGE_SIDE - 400)), num(dice.between(40, LargeDocumentInput::PAGE_SIDE)),
             num(dice.between(12, 40)), dice.colour(), words.at(dice.below(int(words.size()))));
}

} // namespace

QString LargeDocumentInput::rectangles(int count)
{
    QString text = header();
    text.reserve(qsizetype(count) * 90 + 200);
    // Rows of 200 cells of 10 x 10, each rectangle 8 x 8 inside its cell.
    for (int i = 0; i < count; ++i) {
        const int x = (i % 200) * 10;
        // After 200 rows the grid starts again at the top, over the earlier rectangles: index
        // 40201 lands at x 10, y 10, as index 201 does.
        const int y = (i / 200) % 200 * 10;
        // The product is unsigned, so it wraps instead of overflowing, and its low 24 bits become
        // the colour: index 1 gives #3779b1. As the multiplier is odd, no colour repeats within
        // the first 16,777,216 indices.
        text += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"8\" height=\"8\" fill=\"#%3\"/>\n")
                    .arg(x)
                    .arg(y)
                    .arg((i * 2654435761u) & 0xffffffu, 6, 16, QLatin1Char('0'));
    }
    return text + QStringLiteral("</svg>\n");
}

QString LargeDocumentInput::mixed()
{
    Dice dice(kSeed);
    QString text = header();
    text += gradients(dice);
    // 10000 / 50 = 200, so texts fall on the indices 199, 399 and so on up to 9999.
    const int textEvery = MIXED_ELEMENTS / kTexts;
    int shape = 0;
    for (int i = 0; i < MIXED_ELEMENTS; ++i) {
        if (i % textEvery == textEvery - 1) {
            text += ::text(dice);
            continue;
        }
        // Counts shapes apart from i, so that a text in between does not upset the turn of
        // rectangle, ellipse and path.
        switch (shape++ % 3) {
        case 0:
            text += rectangle(dice);
            break;
        case 1:
            text += ellipse(dice);
            break;
        default:
            // The counter has already moved on here: the first path sees 3, and 3 / 3 is odd, so
            // it is open. The second sees 6 and is closed, and so on in turn.
            text += path(dice, (shape / 3) % 2 == 0);
            break;
        }
    }
    return text + QStringLiteral("</svg>\n");
}
