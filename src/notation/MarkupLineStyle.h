#pragma once

#include <QList>
#include <QPen>
#include <QString>

#include <optional>

// The line style of a "linestyle" attribute: width, end cap, line join,
// miter limit, dash lengths (none for a solid line) and dash phase, with the
// cap and join codes of the document's strokes. Every value the reader
// accepts makes a valid classic stroke, and the stroke layer turns the style
// into one (MarkupLineStroke).
//
// The text is a list of "name:value" items separated by ",", names trimmed,
// values taken as written after the colon:
//   linewidth   a float >= 0 (1.0)
//   cap         butt, round or square (round)
//   join        bevel, miter or round (round)
//   dashoffset  a float >= 0 (0)
//   miterlimit  a float >= 0, below 1 counting as 1 (2.0)
//   dasharray   up to 64 floats >= 0, not all 0, separated by blanks, "[",
//               "]", tabs, carriage returns or line feeds (none)
// An unknown name or word, a number that does not parse, is not finite or is
// out of range leaves that value at its default.
class MarkupLineStyle
{
public:
    static constexpr int CAP_BUTT = 0;
    static constexpr int CAP_ROUND = 1;
    static constexpr int CAP_SQUARE = 2;
    static constexpr int JOIN_MITER = 0;
    static constexpr int JOIN_ROUND = 1;
    static constexpr int JOIN_BEVEL = 2;
    // The most dash lengths a style takes.
    static constexpr qsizetype MAX_DASHES = 64;

    // The defaults: width 1, round caps and joins, miter limit 2, solid.
    MarkupLineStyle() = default;

    static MarkupLineStyle parse(const QString &text);

    float width() const { return m_width; }
    int cap() const { return m_cap; }
    int join() const { return m_join; }
    float miterLimit() const { return m_miterLimit; }
    const std::optional<QList<float>> &dashArray() const { return m_dashArray; }
    float dashPhase() const { return m_dashPhase; }
    // A pen of the style, made as the document's strokes make theirs: dash
    // lengths in pen widths, miter joins that bevel a long miter, width 0 a
    // cosmetic hairline.
    QPen pen(const QBrush &brush) const;

    friend bool operator==(const MarkupLineStyle &, const MarkupLineStyle &) = default;

private:
    void readItem(const QString &name, const QString &value);

    float m_width = 1.0f;
    int m_cap = CAP_ROUND;
    int m_join = JOIN_ROUND;
    float m_miterLimit = 2.0f;
    std::optional<QList<float>> m_dashArray;
    float m_dashPhase = 0.0f;
};
