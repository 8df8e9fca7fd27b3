/*
 * Cuts one text token out of the input, with endsRun deciding where it stops.
 */
#include "notation/TextModeScanner.h"

#include "notation/MarkupTokenizer.h"

MarkupScanner::Run TextModeScanner::scan(QStringView text, qsizetype from) const
{
    // The first character is taken untested, so each scan advances by at least one; from must lie
    // inside the text.
    qsizetype end = from + 1;
    while (end < text.size() && !endsRun(text, end))
        ++end;
    return {MarkupTokenizer::TEXT, text.sliced(from, end - from).toString(), end};
}
