// The hyperlink and XML buttons of the "General" tab with the program's own
// dialogs, driven as a user would.
#include "StyleEditorTestSupport.h"

#include "gui/CanvasPanel.h"
#include "gui/MessageBoxPrompter.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "xundo/UndoManager.h"

#include "ModalDialogScript.h"

#include <QLineEdit>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class RealXmlDialogsTest : public StyleEditorTest
{
protected:
    // The base class has already installed its scripted prompter while its members were
    // initialised, so this replaces it before the test body runs.
    RealXmlDialogsTest() { Prompter::install(std::make_unique<MessageBoxPrompter>()); }

    // Once the dialog shows: `edit` on it, then the button of that name.
    static void whenShown(const QString &what, std::function<void(QWidget &)> edit, const QString &button)
    {
        // The script runs after this function has returned, so it holds copies of both arguments.
        // Without the named button it reports false and leaves the dialog untouched.
        testsupport::whenModalShows(what, [edit, button](QWidget &modal) {
            auto *ok = modal.findChild<QPushButton *>(button);
            if (ok == nullptr)
                return false;
            edit(modal);
            ok->click();
            return true;
        });
    }
};

} // namespace

TEST_F(RealXmlDialogsTest, TheHyperlinkDialogSetsTheLinkInOneRecord)
{
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
    shape->setLink(QStringLiteral("http://old.org"), shape->getLinkTarget());
    loadOnPage(shape);
    // Set up before the click, since the click does not return until the modal dialog has closed.
    whenShown(QStringLiteral("hyperlink dialog"), [](QWidget &modal) {
        auto *field = modal.findChild<QLineEdit *>(QStringLiteral("field"));
        EXPECT_EQ(field->text(), QStringLiteral("http://old.org"));
        field->setText(QStringLiteral("http://example.org"));
    }, QStringLiteral("ok"));
    click(editor()->hyperlinkButton());
    EXPECT_EQ(shape->getLink(), QStringLiteral("http://example.org"));
    EXPECT_EQ(undoText(), QStringLiteral("Undo Hyperlink (1)"));
    undo();
    EXPECT_EQ(shape->getLink(), QStringLiteral("http://old.org"));
}

TEST_F(RealXmlDialogsTest, TheXmlEditorReplacesTheElementInOneRecord)
{
    const auto shape = makeRectangle(40, 40, 80, 50, colorPaint(Qt::green));
    loadOnPage(shape);
    whenShown(QStringLiteral("object XML editor"), [](QWidget &modal) {
        auto *pane = modal.findChild<QPlainTextEdit *>(QStringLiteral("text"));
        QString text = pane->toPlainText();
        // Replaces the attribute from its name through the closing quote. The search for that
        // quote starts 6 characters on, past the opening one: with the name at 10 and the value
        // #00ff00, the quote is at 23 and 14 characters go.
        const qsizetype at = text.indexOf(QStringLiteral("fill=\""));
        // On failure this leaves the lambda alone; the dialog's button is still clicked
        // afterwards.
        ASSERT_GE(at, 0) << text.toStdString();
        const qsizetype end = text.indexOf(u'"', at + 6);
        text.replace(at, end + 1 - at, QStringLiteral("fill=\"blue\""));
        pane->setPlainText(text);
    }, QStringLiteral("ok"));
    click(editor()->backgroundButton());

    const XComponentList &elements = canvas().getPage()->getElements();
    ASSERT_EQ(elements.size(), 1);
    // The editor puts a new element in the old one's place, so the fill is compared by value and
    // the outline against the original element.
    EXPECT_NE(elements.first(), shape);
    ASSERT_TRUE(elements.first()->getFillPaint());
    EXPECT_TRUE(elements.first()->getFillPaint()->equals(*colorPaint(Qt::blue)));
    EXPECT_EQ(elements.first()->getTransformedShape(), shape->getTransformedShape());
    EXPECT_EQ(undoManager().getUndoList().size(), 1);
    undo();
    // Undo returns the original object, not an equal copy.
    EXPECT_EQ(canvas().getPage()->getElements(), XComponentList({shape}));
}
