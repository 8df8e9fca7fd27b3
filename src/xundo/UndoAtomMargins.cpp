/*
 * Lays the recorded margins over a copy of the presentation's present ones and sets the result in
 * one call.
 */
#include "xundo/UndoAtomMargins.h"

#include "page/PresentationModel.h"

UndoAtomMargins::UndoAtomMargins(const std::shared_ptr<PresentationModel> &presentation,
                                 const QList<float> &oldMargins, const QList<float> &newMargins)
    : PresentationUndoAtom(presentation, QStringLiteral("margins")), m_oldMargins(oldMargins),
      m_newMargins(newMargins)
{
}

void UndoAtomMargins::apply(Step step, PresentationModel &presentation)
{
    const QList<float> &values = pick(step, m_oldMargins, m_newMargins);
    QList<float> margins = presentation.getMargins();
    // Stops at the shorter list: with two recorded values, left and top are replaced while right
    // and bottom stay.
    for (qsizetype i = 0; i < values.size() && i < margins.size(); ++i)
        margins[i] = values.at(i);
    presentation.setMargins(margins);
}
