// "Next>>" of the new-project setup opens the metadata dialog of the
// program's prompt service on the new presentation.
#include "ShellTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasPanel.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/SlideThumb.h"
#include "gui/Test.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/dialog/MetaDataDialog.h"
#include "page/PresentationMetaData.h"
#include "page/PresentationModel.h"

#include "ModalDialogScript.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The program's prompter with the setup dialog answered "Next>>".
class NextPrompter : public MessageBoxPrompter
{
public:
    NewProjectAnswer runNewProjectDialog(QWidget *, PresentationModel &) override { return NewProjectAnswer::Next; }
};

// Once the metadata dialog shows: the author "Bo", the title page ticked,
// "  Ok ".
void okWithTitlePage()
{
    testsupport::whenModalShows(QStringLiteral("metadata dialog"), [](QWidget &modal) {
        auto *dialog = qobject_cast<MetaDataDialog *>(&modal);
        if (dialog == nullptr)
            return false;
        dialog->findChild<QLineEdit *>(QStringLiteral("author"))->setText(QStringLiteral("Bo"));
        dialog->findChild<QCheckBox *>(QStringLiteral("titlePage"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        return true;
    });
}

// The strip has a thumbnail for each page in order, and the first page is
// selected and on the canvas.
void expectFirstPageShown(const ::Test &main, const PresentationModel &presentation)
{
    const ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    ASSERT_NE(strip, nullptr);
    const QList<SlideThumb *> thumbs = strip->getThumbs();
    ASSERT_EQ(thumbs.size(), presentation.getPageCount());
    for (qsizetype i = 0; i < thumbs.size(); ++i)
        EXPECT_EQ(thumbs.at(i)->getPage(), presentation.getPages().at(i));
    EXPECT_EQ(strip->getSelectedPage(), presentation.getPages().first());
    EXPECT_EQ(presentation.getCurrentIndex(), 0);
    ASSERT_NE(main.getWorkingCanvasFrame(), nullptr);
    EXPECT_EQ(main.getWorkingCanvasFrame()->getCanvas()->getPage(), presentation.getPages().first());
}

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

TEST_F(ShellTest, ATitlePageIsShownInTheStripAndOnTheCanvas)
{
    ::Test &main = makeFrame();
    Prompter::install(std::make_unique<NextPrompter>());
    okWithTitlePage();
    const PresentationModelPtr presentation = main.newProject();
    ASSERT_NE(presentation, nullptr);
    ASSERT_EQ(presentation->getPageCount(), 2);
    expectFirstPageShown(main, *presentation);

    // "Edit meta data" on the second page: the new title page comes first
    // and is shown.
    ThumbnailDisplayer::getInstance()->selectPage(presentation->getPages().at(1));
    okWithTitlePage();
    CanvasEditor::getInstance()->getMetaDataItem()->trigger();
    Prompter::install(nullptr);
    ASSERT_EQ(presentation->getPageCount(), 3);
    expectFirstPageShown(main, *presentation);
    EXPECT_FALSE(CanvasEditor::getInstance()->isDocumentSaved());
}
