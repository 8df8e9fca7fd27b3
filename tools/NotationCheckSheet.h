#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// A sheet on which a person checks the notation layout by eye: a fixed list
// of markup samples, each laid out by a text element at 24 px and painted
// through the element's own paint path (as the canvas paints it), in a cell
// of its own with its source text beside it, on white. The sheet also
// checks itself: every sample must leave ink, and all of it inside its
// cell.
class NotationCheckSheet
{
public:
    // The samples, in sheet order.
    static const QStringList &samples();

    // Lays out and paints every sample.
    NotationCheckSheet();

    const QImage &image() const { return m_image; }
    // One line per sample that leaves no ink or ink outside its cell; empty
    // when the sheet is sound.
    const QStringList &faults() const { return m_faults; }

private:
    QImage m_image;
    QStringList m_faults;
};
