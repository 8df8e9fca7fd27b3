#pragma once

#include "notation/TextRun.h"

#include <QList>
#include <QRectF>

#include <optional>

// The lines that laid-out runs stand on, in the order of their numbers. A
// run's line number names the line it ends on; a run split into n lines
// stands on the n lines up to that one: its first line on the line where it
// starts, among the runs before it, its last among the runs after it, its
// inner lines alone.
class LaidOutLines
{
public:
    // One line of a run: its line index (0 for a run that was not split).
    struct Piece
    {
        TextRun *run = nullptr;
        qsizetype line = 0;
    };
    struct Line
    {
        int number = 0;
        QList<Piece> pieces;
    };

    explicit LaidOutLines(const TextRunList &runs);

    const QList<Line> &lines() const { return m_lines; }

    // The union of the bounds of the line's pieces.
    static QRectF box(const Line &line);
    // The alignment of the first piece on the line that shows something
    // and has one set, else of the first piece that has one set (the empty
    // runs that start texts and close groups take the element's alignment
    // and must not outweigh the markup's); none when none has.
    static std::optional<int> alignment(const Line &line);
    // Moves the line's pieces sideways by dx.
    static void move(const Line &line, qreal dx);

private:
    QList<Line> m_lines;
};
