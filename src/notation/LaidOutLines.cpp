/*
 * Regroups runs, which know their own line numbers, into lines that know their pieces, so that a
 * whole line can be measured, aligned or moved. Pieces hold plain pointers, so the runs must
 * outlive this object.
 */
#include "notation/LaidOutLines.h"

#include <map>

LaidOutLines::LaidOutLines(const TextRunList &runs)
{
    // The ordered map sorts the lines by number, while the pieces of a line keep the order of the
    // run list.
    std::map<qint64, Line> byNumber;
    for (const TextRunPtr &run : runs) {
        const qsizetype count = run->lineCount();
        const qint64 firstNumber = qint64(run->getLineNumber()) - (count - 1);
        for (qsizetype i = 0; i < count; ++i) {
            Line &line = byNumber[firstNumber + i];
            line.number = int(firstNumber + i);
            line.pieces.append(Piece{run.get(), i});
        }
    }
    m_lines.reserve(qsizetype(byNumber.size()));
    for (auto &[number, line] : byNumber)
        m_lines.append(std::move(line));
}

QRectF LaidOutLines::box(const Line &line)
{
    QRectF united;
    for (const Piece &piece : line.pieces) {
        const TextRun &run = *piece.run;
        united = united.united(run.lineCount() > 1 ? run.lineBounds(piece.line) : run.bounds2D());
    }
    return united;
}

std::optional<int> LaidOutLines::alignment(const Line &line)
{
    std::optional<int> first;
    for (const Piece &piece : line.pieces) {
        const TextRun &run = *piece.run;
        if (!run.isAlignSet())
            continue;
        // A symbol counts as showing something whatever its text.
        if (run.isSymbolShape() || !run.lineText(piece.line).isEmpty())
            return run.getAlign();
        if (!first)
            first = run.getAlign();
    }
    return first;
}

void LaidOutLines::move(const Line &line, qreal dx)
{
    for (const Piece &piece : line.pieces)
        piece.run->moveLine(piece.line, dx);
}
