// The main window's open command up to the reading: the shared chooser over
// the main window, the chosen file handed to openFile.
#include "FileCommandTestSupport.h"

#include "gui/Test.h"

#include <QAction>
#include <QMenu>
#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

namespace {

class OpenCommandTest : public MainFrameCommandTest
{
protected:
    // Finds the item by its visible text and returns null if the menu has none; the test asserts
    // on that before using it.
    QAction *openItem() const
    {
        for (QAction *item : m_frame->getFileMenu()->actions()) {
            if (item->text() == QStringLiteral("Open..."))
                return item;
        }
        return nullptr;
    }
};

TEST_F(OpenCommandTest, MenuAndButtonAskWithTheOpenChooser)
{
    makeFile(QStringLiteral("a.zdq"));
    makeFile(QStringLiteral("b.svg"));
    QAction *open = openItem();
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    QToolButton *button = m_frame->getProjectButtons().value(1);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    // The answers are taken in order by two menu triggers and one button click. The second is
    // cancelled though it carries a path, so only two requests may result: a.zdq from the menu and
    // b.svg from the button.
    answerFiles({{true, path("a.zdq"), -1}, {false, path("b.svg"), -1}, {true, path("b.svg"), -1}});
    open->trigger();
    open->trigger();
    button->click();
    EXPECT_EQ(m_frame->getOpenRequests(), (QStringList{path("a.zdq"), path("b.svg")}));
    // All three choosers are recorded, the cancelled one included.
    ASSERT_EQ(m_log->fileRecords.size(), 3);
    const ScriptedPrompter::FileRecord &record = m_log->fileRecords.first();
    EXPECT_EQ(record.title, QStringLiteral("Open File..."));
    EXPECT_EQ(record.owner.data(), m_frame.data());
    EXPECT_EQ(record.acceptMode, QFileDialog::AcceptOpen);
    EXPECT_EQ(record.filters, (QStringList{"JQV file (*.jqv, *.jqva)",
                                           "Stellarc (*.zdq, *.zdqa); Scalable Vector Graphics (*.svg, *.svgz)"}));
    // The index counts from 0 in the list above, so the filter for all documents is preselected,
    // not the JQV one.
    EXPECT_EQ(record.selectedFilter, 1);
}

} // namespace
