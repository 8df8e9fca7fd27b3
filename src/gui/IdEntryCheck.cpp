/*
 * Tests the characters first and the use in the document second, stopping at the first broken rule
 * so that one attempt brings up at most one message.
 */
#include "gui/IdEntryCheck.h"

#include "gui/Prompter.h"
#include "page/IdRenamer.h"
#include "util/IdGenerator.h"

bool IdEntryCheck::accepts(QWidget *owner, const PresentationModel *document, const QString &id)
{
    const QString title = QStringLiteral("Message");
    if (!IdGenerator::isValidId(id)) {
        Prompter::get().inform(owner, title, INVALID_MESSAGE);
        return false;
    }
    if (document && IdRenamer::isIdUsed(*document, id)) {
        Prompter::get().inform(owner, title, USED_MESSAGE);
        return false;
    }
    return true;
}
