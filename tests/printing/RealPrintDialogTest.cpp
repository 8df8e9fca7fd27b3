// The running program's print dialog: QPrintDialog, shown modally on the
// printer and left as the user leaves it.
#include "gui/MessageBoxPrompter.h"
#include "support/ModalDialogScript.h"

#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace {

// Accepts or rejects the print dialog once it shows, keeping the name of the
// document it was shown for.
void whenPrintDialogShows(bool accept, QString *shownFor)
{
    testsupport::whenModalShows(QStringLiteral("print dialog"), [=](QWidget &modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        *shownFor = dialog->printer()->docName();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        return true;
    });
}

} // namespace

TEST(RealPrintDialog, TheDialogRunsOnThePrinterAndAnswersHowItWasLeft)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setDocName(QStringLiteral("Stellarc Printing"));
        QString shownFor;
        whenPrintDialogShows(accept, &shownFor);
        EXPECT_EQ(MessageBoxPrompter().runPrintDialog(nullptr, printer), accept);
        EXPECT_EQ(shownFor, QStringLiteral("Stellarc Printing"));
    }
}
