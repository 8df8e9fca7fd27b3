// The zoom box: typed and chosen entries, the fits, the zoom around the
// centre of the canvas and the box's own texts.
#include "EditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/HorizontalRuler.h"
#include "gui/VerticalRuler.h"
#include "gui/ZoomText.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

// Every test drives the one shared editor through its real zoom box, by typed keys or mouse clicks
// on the open list, and then reads the zoom back from the canvas of the bound window.
class ZoomBoxTest : public EditorTest
{
protected:
    // Key presses and the popup list need a window that is really on screen, so a test goes no
    // further until the editor is exposed.
    void SetUp() override
    {
        editor().move(10, 10);
        editor().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor()));
    }

    // Opens a document window and makes it the editor's working one, since the box acts on the
    // working window.
    CanvasInternalFrame *bind(const QSize &pageSize = QSize(400, 300), const QSize &windowSize = QSize(500, 400))
    {
        CanvasInternalFrame *frame = openWindow(pageSize, windowSize);
        editor().setWorkingCanvasFrame(frame);
        return frame;
    }

    QComboBox *box() { return editor().getZoomBox(); }

    // Types the text over the box's own and presses Enter.
    void type(const QString &text)
    {
        QLineEdit *edit = box()->lineEdit();
        // With the old text selected the typed keys replace it; otherwise they would be added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Clicks the entry in the box's open list.
    void choose(const QString &entry)
    {
        box()->showPopup();
        QAbstractItemView *list = box()->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        // An unknown entry gives row -1 and so an invalid index, which stops here instead of
        // clicking on nothing.
        const QModelIndex index = box()->model()->index(box()->findText(entry), 0);
        ASSERT_TRUE(index.isValid()) << entry;
        // An entry further down the list has to be scrolled into the viewport before its rectangle
        // can be clicked.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        EXPECT_FALSE(list->window()->isVisible()) << "the list closes on the choice";
    }
};

TEST_F(ZoomBoxTest, TypedTextAsksForItsFactorAndTheBoxShowsTheZoom)
{
    CanvasInternalFrame *frame = bind();
    CanvasPanel *canvas = frame->getCanvas();
    struct Case
    {
        const char *typed;
        float zoom;
        const char *shown;
    };
    // With a percent sign the number is cut to whole percents, so 37.9% gives 0.37; without one it
    // is the factor itself, so 1.5 gives 150%. Results below 0.1 are raised to 0.1, and text that
    // is no finite number falls back to 1.0.
    const Case cases[] = {
        {"150%", 1.5f, "150%"},    {"37.9%", 0.37f, "37%"},  {"1.5", 1.5f, "150%"},  {"2000%", 20.0f, "2,000%"},
        {"5%", 0.1f, "10%"},       {"abc", 1.0f, "100%"},    {"%50", 1.0f, "100%"},  {"NaN", 1.0f, "100%"},
        {"Infinity", 1.0f, "100%"}, {"NaN%", 1.0f, "100%"},  {"2,000%", 20.0f, "2,000%"},
        {" 250 %", 2.5f, "250%"},  {"1.5e2%", 1.5f, "150%"},   {"-50%", 0.1f, "10%"},  {"0.25", 0.25f, "25%"},
    };
    for (const Case &c : cases) {
        // No case expects 3.0, so a typed text that was ignored cannot pass for one that gave
        // 100%.
        frame->setZoom(3.0f);
        type(QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(float(canvas->getZoom()), c.zoom) << c.typed;
        EXPECT_FLOAT_EQ(editor().getRequestedZoom(), c.zoom) << c.typed;
        EXPECT_EQ(box()->currentText(), QLatin1String(c.shown)) << c.typed;
        EXPECT_FALSE(editor().isUpdatingZoomBox());
    }
    EXPECT_EQ(box()->count(), CanvasEditor::zoomEntries().size()) << "typed texts do not become entries";
    EXPECT_TRUE(prompts->isEmpty());
}

TEST_F(ZoomBoxTest, TheBoxReadsItsOwnTextBack)
{
    CanvasInternalFrame *frame = bind();
    for (const char *entry : {"1200%", "800%"}) {
        choose(QString::fromLatin1(entry));
        const QString shown = box()->currentText();
        const float zoom = float(frame->getCanvas()->getZoom());
        // The box may show a grouped text such as 1,200%, which has to parse back to the same
        // factor.
        type(shown);
        EXPECT_FLOAT_EQ(float(frame->getCanvas()->getZoom()), zoom) << shown;
        EXPECT_EQ(box()->currentText(), shown);
    }
    EXPECT_EQ(box()->currentText(), QStringLiteral("800%"));

    // Grouped and with a decimal comma, as a German box shows it.
    const QLocale english;
    // The default locale belongs to the whole process, so it is put back at the end of the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ZoomText::percentText(12.0), QStringLiteral("1.200%"));
    EXPECT_FLOAT_EQ(ZoomText::factorOf(QStringLiteral("1.200%")), 12.0f);
    EXPECT_FLOAT_EQ(ZoomText::factorOf(QStringLiteral("1,5")), 1.5f);
    EXPECT_FLOAT_EQ(ZoomText::factorOf(QStringLiteral("37.9%")), 0.37f) << "the numeric rules as well";
    QLocale::setDefault(english);
}

TEST_F(ZoomBoxTest, ChosenEntriesZoomOrFitAndTheFocusLeavingChangesNothing)
{
    CanvasInternalFrame *frame = bind(QSize(612, 792), QSize(817, 1000));
    CanvasPanel *canvas = frame->getCanvas();

    // The entry shown already: the box is written again, the window is not
    // zoomed (setZoom would take the title from the presentation again).
    frame->setTitle(QStringLiteral("kept"));
    choose(QStringLiteral("100%"));
    EXPECT_EQ(frame->getTitle(), QStringLiteral("kept"));
    EXPECT_EQ(box()->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(canvas->getOffsetX(), 0);

    choose(QStringLiteral("Fit Page"));
    // The canvas is 17 smaller than the window, so 983 high, and 864 is the page height of 792
    // plus 72. The height decides, because the width would allow 800 / 684, about 1.17. The box
    // rounds 113.77 to 114%.
    EXPECT_NEAR(canvas->getZoom(), 983.0 / 864.0, 1e-4);
    EXPECT_EQ(box()->currentText(), QStringLiteral("114%"));
    const double fitted = canvas->getZoom();
    // Leaving the box: its text is the editor's, not a new choice.
    emit box()->lineEdit()->editingFinished();
    EXPECT_DOUBLE_EQ(canvas->getZoom(), fitted);
    EXPECT_EQ(box()->currentText(), QStringLiteral("114%"));

    choose(QStringLiteral("Fit Width"));
    // The width alone would allow more than 1.0 here, so this shows the upper limit at work.
    EXPECT_FLOAT_EQ(float(canvas->getZoom()), 1.0f) << "fit width never enlarges";
    EXPECT_EQ(box()->currentText(), QStringLiteral("100%"));

    choose(QStringLiteral("75%"));
    EXPECT_FLOAT_EQ(float(canvas->getZoom()), 0.75f);
    EXPECT_EQ(box()->currentText(), QStringLiteral("75%"));
}

TEST_F(ZoomBoxTest, ZoomKeepsThePagePointAtTheCentreOfTheCanvas)
{
    CanvasInternalFrame *frame = bind(QSize(612, 792), QSize(417, 317));
    CanvasPanel *canvas = frame->getCanvas();
    ASSERT_EQ(canvas->size(), QSize(400, 300));
    choose(QStringLiteral("200%"));
    EXPECT_FLOAT_EQ(float(canvas->getZoom()), 2.0f);
    // offset' = 200 / 2 - (200 / 1 - 0) = -100 and 150 / 2 - (150 / 1 - 0) = -75.
    EXPECT_EQ(QPoint(canvas->getOffsetX(), canvas->getOffsetY()), QPoint(-100, -75));
    // The centre (200, 150) still shows page (200, 150).
    EXPECT_EQ(canvas->viewTransform().inverted().map(QPointF(200, 150)), QPointF(200, 150));
    EXPECT_EQ(frame->getHorizontalRuler()->getXOffset(), -100.0f) << "the rulers follow";
    EXPECT_EQ(frame->getVerticalRuler()->getYOffset(), -75.0f);
    EXPECT_EQ(frame->getHorizontalRuler()->getZoom(), 2.0f);

    // Starts from the offsets left by the 200% step, so it also shows that an existing offset is
    // taken into account.
    type(QStringLiteral("50%"));
    // offset' = 200 / 0.5 - (200 / 2 + 100) = 200 and 150 / 0.5 - (150 / 2 + 75) = 150
    EXPECT_EQ(QPoint(canvas->getOffsetX(), canvas->getOffsetY()), QPoint(200, 150));
    EXPECT_EQ(canvas->viewTransform().inverted().map(QPointF(200, 150)), QPointF(200, 150));
}

} // namespace
