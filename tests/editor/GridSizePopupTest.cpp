// The grid-size popup and how the editor applies it.
#include "EditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/GridSizePopup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

using GridSizePopupTest = EditorTest;

TEST_F(GridSizePopupTest, SpinnerKeepsTheGridSizeBetween2And720)
{
    GridSizePopup popup(12);
    EXPECT_EQ(popup.getGridSize(), 12);
    EXPECT_EQ(popup.getLabel()->text(), QStringLiteral("grid size"));
    QSpinBox *spinner = popup.getSpinner();
    EXPECT_EQ(spinner->value(), 12);
    EXPECT_EQ(spinner->singleStep(), 1);
    EXPECT_EQ(spinner->size(), QSize(50, 22));
    auto *layout = qobject_cast<QHBoxLayout *>(spinner->parentWidget()->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->spacing(), 2);

    // Attached after construction, so the initial 12 is not counted.
    QSignalSpy changes(&popup, &GridSizePopup::gridSizeChanged);
    struct Case
    {
        int requested;
        int gridSize;
    };
    // Starting from 12 the value goes to 2, 720, 2, 720 and 36, which makes five signals; the
    // second 36 changes nothing. 1 and 721 are pulled to the nearest limit rather than ignored.
    for (const Case &c : {Case{1, 2}, Case{721, 720}, Case{2, 2}, Case{720, 720}, Case{36, 36}, Case{36, 36}}) {
        spinner->setValue(c.requested);
        EXPECT_EQ(popup.getGridSize(), c.gridSize) << c.requested;
    }
    EXPECT_EQ(changes.size(), 5) << "a value the spinner already holds is no change";
    EXPECT_EQ(changes.last().value(0).toInt(), 36);
}

TEST_F(GridSizePopupTest, TypedGridSizeGoesToTheWorkingCanvas)
{
    CanvasEditor &e = editor();
    GridSizePopup *popup = e.getGridSizePopup();
    ASSERT_NE(popup, nullptr);
    // Popup and canvas both start at 12, so the 24 typed below can be told apart from the default.
    EXPECT_EQ(popup->getGridSize(), 12);

    CanvasInternalFrame *frame = openWindow();
    e.setWorkingCanvasFrame(frame);
    popup->popup(QPoint(20, 20));
    QSpinBox *spinner = popup->getSpinner();
    // The spinner can take focus and keys only once the popup is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    spinner->setFocus();
    // With the old number selected, the typed digits replace it instead of being added to it.
    spinner->selectAll();
    QTest::keyClicks(spinner, QStringLiteral("24"));
    EXPECT_EQ(frame->getCanvas()->getGridSize(), 12) << "not before the number is committed";
    QTest::keyClick(spinner, Qt::Key_Return);
    EXPECT_EQ(popup->getGridSize(), 24);
    EXPECT_EQ(frame->getCanvas()->getGridSize(), 24);

    // Too large a number is refused as it is typed.
    spinner->selectAll();
    QTest::keyClicks(spinner, QStringLiteral("721"));
    QTest::keyClick(spinner, Qt::Key_Return);
    // Which number remains after the refused digit is left open; what counts is that it stays
    // within the limit and that the canvas agrees with the popup.
    EXPECT_LE(popup->getGridSize(), 720);
    EXPECT_EQ(frame->getCanvas()->getGridSize(), popup->getGridSize());
    popup->hide();
}

} // namespace
