/*
 * Writes one SVG page of gradients and four kinds of element, all drawn from a single random
 * sequence. page() makes a new Draw on each call, so the sequence starts again from the same seed,
 * and hands it first to gradients() and then to element() for each index. The opaque and
 * translucent pages have to use up the same numbers, or their shapes would no longer match.
 */
#include "PsBenchInput.h"

#include "util/Random48.h"

namespace {

constexpr qint64 SEED = 91;
constexpr int GRADIENTS = 24;

QString num(double v)
{
    return QString::number(v, 'f', 2);
}

class Draw
{
public:
    double between(double low, double high) { return low + (high - low) * m_random.nextDouble(); }
    int below(int bound) { return m_random.nextInt(bound); }
    QString colour() { return QStringLiteral("#%1").arg(m_random.nextInt(0x1000000), 6, 16, QLatin1Char('0')); }
private:
    Random48 m_random{SEED};
};

QString gradients(Draw &draw)
{
    QString text = QStringLiteral("<defs>\n");
    for (int i = 0; i < GRADIENTS; ++i) {
        const bool linear = i % 2 == 0;
        // Just the chosen branch is evaluated, so a linear gradient takes one draw here and a
        // radial one two. The focal point stays inside the circle, at most about 0.28 from its
        // centre against a radius of 0.5.
        text += linear ? QStringLiteral("<linearGradient id=\"g%1\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"%2\">\n")
                             .arg(i)
                             .arg(num(draw.between(0, 1)))
                       : QStringLiteral("<radialGradient id=\"g%1\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\" fx=\"%2\" fy=\"%3\">\n")
                             .arg(i)
                             .arg(num(draw.between(0.3, 0.6)), num(draw.between(0.3, 0.6)));
        // Dividing by 2.0 keeps the fraction: the offsets are 0.00, 0.50 and 1.00, where whole
        // numbers would give 0, 0 and 1.
        for (int s = 0; s < 3; ++s)
            text += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>\n").arg(num(s / 2.0), draw.colour());
        text += linear ? QStringLiteral("</linearGradient>\n") : QStringLiteral("</radialGradient>\n");
    }
    return text + QStringLiteral("</defs>\n");
}

QString element(Draw &draw, int kind, bool opaque)
{
    switch (kind) {
    case 0: {
        const double w = draw.between(5, 90);
        const double h = draw.between(5, 90);
        QString text = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"")
                           .arg(num(draw.between(0, PsBenchInput::PAGE_SIDE - w)),
                                num(draw.between(0, PsBenchInput::PAGE_SIDE - h)), num(w), num(h), draw.colour());
        // Drawn even when the page is opaque and the value goes unused. Moving the draw into the
        // condition would shift all later numbers, and the two pages would differ in more than
        // their opacity.
        const double opacity = draw.between(0.3, 0.9);
        if (!opaque)
            text += QStringLiteral(" opacity=\"%1\"").arg(num(opacity));
        return text + QStringLiteral("/>\n");
    }
    case 1: {
        const double rx = draw.between(4, 50);
        const double ry = draw.between(4, 50);
        return QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"url(#g%5)\"/>\n")
            .arg(num(draw.between(rx, PsBenchInput::PAGE_SIDE - rx)), num(draw.between(ry, PsBenchInput::PAGE_SIDE - ry)),
                 num(rx), num(ry))
            .arg(draw.below(GRADIENTS));
    }
    case 2: {
        // The corners lie within 50 of this point on each axis, so a margin of 60 keeps them on
        // the page. They are drawn independently, so the outline may cross itself.
        const double x = draw.between(60, PsBenchInput::PAGE_SIDE - 60);
        const double y = draw.between(60, PsBenchInput::PAGE_SIDE - 60);
        QString points;
        const int corners = 3 + draw.below(5);
        for (int i = 0; i < corners; ++i)
            points += num(x + draw.between(-50, 50)) + u',' + num(y + draw.between(-50, 50)) + u' ';
        return QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
            .arg(points.trimmed(), draw.colour(), draw.colour(), num(draw.between(0.5, 3)));
    }
    default: {
        // The margin covers the farthest drift: two moves of 35 and a control point 40 beyond them
        // make 110, which is still less than 120.
        double x = draw.between(120, PsBenchInput::PAGE_SIDE - 120);
        double y = draw.between(120, PsBenchInput::PAGE_SIDE - 120);
        // Captures x and y by reference, so each segment's control points are taken around the
        // point that the previous segment reached.
        const auto near = [&] { return num(x + draw.between(-40, 40)) + u',' + num(y + draw.between(-40, 40)); };
        QString data = QStringLiteral("M") + num(x) + u',' + num(y);
        for (int i = 0; i < 3; ++i) {
            const QString c1 = near();
            const QString c2 = near();
            x += draw.between(-35, 35);
            y += draw.between(-35, 35);
            data += QStringLiteral(" C%1 %2 %3").arg(c1, c2, num(x) + u',' + num(y));
        }
        return QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"/>\n")
            .arg(data, draw.colour(), num(draw.between(0.5, 4)));
    }
    }
}

} // namespace

QString PsBenchInput::page(bool opaque)
{
    Draw draw;
    const QString side = QString::number(PAGE_SIDE);
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                  "viewBox=\"0 0 %1 %1\">\n")
                       .arg(side);
    text += gradients(draw);
    for (int i = 0; i < ELEMENTS; ++i)
        text += element(draw, i % 4, opaque);
    return text + QStringLiteral("</svg>\n");
}
