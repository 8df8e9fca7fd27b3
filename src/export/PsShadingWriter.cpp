/*
 * Writes a gradient as a shading dictionary followed by shfill. The gradient's type decides the
 * shading type and the coordinates; its stops are first brought into a gapless run from 0 to 1 and
 * then turned into one stitched colour function. Gradients that are refused return before the
 * first output, so the caller can fall back to another form.
 */
#include "export/PsShadingWriter.h"

#include "export/PsOutput.h"

#include <QColor>
#include <QList>

#include <algorithm>

namespace {

constexpr int COLOR_DECIMALS = 4;
// Gradient coordinates may be fractions of an object's bounds.
constexpr int GEOMETRY_DECIMALS = 6;

void coordinate(PsOutput &output, qreal value)
{
    output.number(value, GEOMETRY_DECIMALS);
}

void writeColor(PsOutput &output, const QColor &color)
{
    // The components are fractions from 0 to 1; the colour's alpha is not written.
    output << '[';
    output.number(color.redF(), COLOR_DECIMALS).number(color.greenF(), COLOR_DECIMALS).number(color.blueF(),
                                                                                               COLOR_DECIMALS);
    output << ']';
}

// The stops from 0 to 1 in order; a stop at the place of the one before
// begins a hard step.
QGradientStops normalisedStops(const QGradientStops &stops)
{
    QGradientStops result;
    for (const QGradientStop &stop : stops) {
        // Each position is held to 0..1 and never lies before its predecessor, so stops at 0.6 and
        // 0.4 both end up at 0.6.
        qreal position = std::clamp(stop.first, 0.0, 1.0);
        if (!result.isEmpty())
            position = std::max(position, result.last().first);
        result.append({position, stop.second});
    }
    // first() and last() need at least one stop; write has already turned away a gradient without
    // any.
    if (result.first().first > 0.0)
        result.prepend({0.0, result.first().second});
    if (result.last().first < 1.0)
        result.append({1.0, result.last().second});
    return result;
}

void writeFunction(PsOutput &output, const QGradientStops &stops)
{
    struct Piece {
        qreal end;
        QColor from;
        QColor to;
    };
    QList<Piece> pieces;
    // Two stops at one place give no piece, so the colour jumps there. Stops at 0.2 and 0.8 arrive
    // here as 0, 0.2, 0.8 and 1 and give three pieces ending at 0.2, 0.8 and 1.
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (stops.at(i).first > stops.at(i - 1).first)
            pieces.append({stops.at(i).first, stops.at(i - 1).second, stops.at(i).second});
    }
    if (pieces.isEmpty())
        pieces.append({1.0, stops.last().second, stops.last().second});
    output << "/Function<</FunctionType 3/Domain[0 1]/Functions[";
    for (const Piece &piece : pieces) {
        output << "<</FunctionType 2/Domain[0 1]/C0";
        writeColor(output, piece.from);
        output << "/C1";
        writeColor(output, piece.to);
        output << "/N 1>>";
    }
    output << "]/Bounds[";
    // A stitching function takes one bound fewer than it has pieces: the last end is the domain's
    // own 1.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        output.number(pieces.at(i).end, GEOMETRY_DECIMALS);
    output << "]/Encode[";
    // One pair for each piece, stretching its part of the domain to the full 0..1 of its own
    // function.
    for (qsizetype i = 0; i < pieces.size(); ++i)
        output << "0 1 ";
    output << "]>>";
}

} // namespace

bool PsShadingWriter::write(PsOutput &output, const QGradient &gradient)
{
    if (gradient.stops().isEmpty())
        return false;
    if (gradient.type() == QGradient::LinearGradient) {
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        output << "<</ShadingType 2/ColorSpace/DeviceRGB/Coords[";
        for (const qreal value : {linear.start().x(), linear.start().y(), linear.finalStop().x(), linear.finalStop().y()})
            coordinate(output, value);
    } else if (gradient.type() == QGradient::RadialGradient) {
        const auto &radial = static_cast<const QRadialGradient &>(gradient);
        output << "<</ShadingType 3/ColorSpace/DeviceRGB/Coords[";
        for (const qreal value : {radial.focalPoint().x(), radial.focalPoint().y(), radial.focalRadius(),
                                  radial.center().x(), radial.center().y(), radial.centerRadius()})
            coordinate(output, value);
    } else {
        return false;
    }
    output << "]/Extend[true true]";
    writeFunction(output, normalisedStops(gradient.stops()));
    output << ">>shfill\n";
    return true;
}
