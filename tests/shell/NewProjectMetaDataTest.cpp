// "Next>>" of the new-project setup opens the metadata dialog of the
// program's prompt service on the new presentation.
#include "ShellTestSupport.h"

#include "gui/MessageBoxPrompter.h"
#include "gui/Test.h"
#include "gui/dialog/MetaDataDialog.h"
#include "page/PresentationMetaData.h"
#include "page/PresentationModel.h"

#include "ModalDialogScript.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The program's prompter with the setup dialog answered "Next>>".
class NextPrompter : public MessageBoxPrompter
{
public:
    NewProjectAnswer runNewProjectDialog(QWidget *, PresentationModel &) override { return NewProjectAnswer::Next; }
};

} // namespace

TEST_F(ShellTest, NextOpensTheMetaDataDialog)
{
    ::Test &main = makeFrame();
    Prompter::install(std::make_unique<NextPrompter>());
    bool shown = false;
    testsupport::whenModalShows(QStringLiteral("metadata dialog"), [&shown](QWidget &modal) {
        auto *dialog = qobject_cast<MetaDataDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        shown = true;
        dialog->findChild<QLineEdit *>(QStringLiteral("author"))->setText(QStringLiteral("Bo"));
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        return true;
    });
    const PresentationModelPtr presentation = main.newProject();
    Prompter::install(nullptr);
    ASSERT_NE(presentation, nullptr);
    EXPECT_TRUE(shown);
    ASSERT_EQ(presentation->getMetaData()->getAuthors().size(), 1);
    EXPECT_EQ(presentation->getMetaData()->getAuthors().first().name, QStringLiteral("Bo"));
}
