// "New project" with the program's own setup dialog, driven as a user would.
#include "ShellTestSupport.h"

#include "gui/MessageBoxPrompter.h"
#include "gui/Test.h"
#include "gui/dialog/PresentationSetupDialog.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include "ModalDialogScript.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The program's prompter, recording whether the metadata dialog was asked
// for instead of showing it.
class SetupPrompter : public MessageBoxPrompter
{
public:
    explicit SetupPrompter(int *metaDataAsked) : m_asked(metaDataAsked) {}
    bool runMetaDataDialog(QWidget *, PresentationModel &) override
    {
        ++*m_asked;
        return false;
    }

private:
    int *m_asked;
};

// Once the setup dialog shows: the popular row chosen (none: untouched),
// then the button.
void answerSetup(int popularRow, const char *button)
{
    testsupport::whenModalShows(QStringLiteral("setup dialog"), [popularRow, button](QWidget &modal) {
        auto *dialog = qobject_cast<PresentationSetupDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        if (popularRow >= 0) {
            auto *popular = dialog->findChild<QComboBox *>(QStringLiteral("popular"));
            popular->setCurrentIndex(popularRow);
            emit popular->activated(popularRow);
        }
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        return true;
    });
}

} // namespace

TEST_F(ShellTest, NewProjectThroughTheSetupDialog)
{
    ::Test &main = makeFrame();
    int metaDataAsked = 0;
    Prompter::install(std::make_unique<SetupPrompter>(&metaDataAsked));

    answerSetup(-1, "cancel");
    EXPECT_EQ(main.newProject(), nullptr);
    EXPECT_EQ(shownWindows(), 0);
    EXPECT_EQ(metaDataAsked, 0);

    // "800x600 Slide", then "Next>>".
    answerSetup(3, "next");
    const PresentationModelPtr presentation = main.newProject();
    Prompter::install(nullptr);
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(shownWindows(), 1);
    EXPECT_EQ(presentation->getDefaultDimension(), QSize(800, 600));
    EXPECT_EQ(presentation->getCurrentPage()->getDimension(), QSize(800, 600));
    EXPECT_EQ(metaDataAsked, 1);
}
