#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QList>
#include <QString>

class CanvasPanel;
class XComponent;

// The elements selected with a text that an editor of the text can use: the
// canvas's selected elements other than the text, each named by its
// identifier or, without one, "object_" and its position in the selection
// (counted from 0), in selection order. None with fewer than two selected
// elements.
class SelectionCandidates
{
public:
    struct Candidate
    {
        QString name;
        XComponentPtr element;
    };

    // The canvas of the current document window; null without one.
    static CanvasPanel *currentCanvas();
    static QList<Candidate> of(const CanvasPanel *canvas, const XComponent *text);
};
