#pragma once

#include "export/PsDocumentSetup.h"

class PsOutput;

// The frame of a PostScript file after the document structuring
// conventions 3.0: the header comments, the prolog of short procedure
// names, the page frames and the trailer. A page's body is painted in
// Qt's coordinates: its setup flips the y axis once (origin at the top
// left, y down) and keeps that matrix as M0; the body runs inside one
// gsave level, so that a clip can be taken back by "Q q".
//
// The prolog holds no painting operator that the body would otherwise
// show (an image in the file is one " image" in the text).
class PsDocumentStructure
{
public:
    PsDocumentStructure() = delete;

    static void writeHeader(PsOutput &output, const PsDocumentSetup &setup);
    // "%%Page: k k", the page's comments, its setpagedevice and the start
    // of its body; `index` counts from 0.
    static void writePageBegin(PsOutput &output, const PsDocumentSetup &setup, int index);
    static void writePageEnd(PsOutput &output);
    static void writeTrailer(PsOutput &output);

    // A text of a comment, as a PostScript string: printable ASCII, other
    // bytes of the UTF-8 form in octal, at most 200 characters taken.
    static QByteArray commentText(const QString &text);
};
