#pragma once

// The number of the line that the line layout is placing runs on, from 0.
// One layout holds at most MAX_LINES lines, so that no text, however long or
// narrow its lines, makes it run or allocate without bound: once they are
// used up, what a run would break further stays on its last line.
class LineCounter
{
public:
    static constexpr int MAX_LINES = 100000;

    int current() const { return m_line; }
    // The lines that may still open after the current one.
    int room() const { return MAX_LINES - 1 - m_line; }
    // Opens lines after the current one, as many as there is room for.
    void add(int lines);
    // Says, once a layout, that the lines were used up.
    void warnFull();

private:
    int m_line = 0;
    bool m_warned = false;
};
