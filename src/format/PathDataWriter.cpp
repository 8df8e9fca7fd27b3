/*
 * Walks the segments in order and appends a letter and the coordinates of each, leaving a blank
 * after the last one too.
 */
#include "format/PathDataWriter.h"

#include "util/NumberText.h"

QString PathDataWriter::pathData(const GeneralPath &path)
{
    QString text;
    for (qsizetype i = 0; i < path.segmentCount(); ++i) {
        const int type = path.segmentType(i);
        switch (type) {
        case GeneralPath::SEG_MOVETO: text += u"M "; break;
        case GeneralPath::SEG_LINETO: text += u"L "; break;
        case GeneralPath::SEG_QUADTO: text += u"Q "; break;
        case GeneralPath::SEG_CUBICTO: text += u"C "; break;
        case GeneralPath::SEG_CLOSE: text += u"Z "; break;
        // A segment of another type is left out whole, so no numbers appear without their letter.
        default: continue;
        }
        const float *coords = path.segmentCoords(i);
        // Each point is two coordinates, so a cubic with three points writes six numbers.
        for (int k = 0; k < 2 * GeneralPath::pointCount(type); ++k) {
            text += NumberText::toString(coords[k]);
            text += u' ';
        }
    }
    return text;
}
