// The metadata dialog: the fields, "  Ok " with and without an author, the
// title page and cancelling.
#include "gui/dialog/MetaDataDialog.h"
#include "notation/TextRun.h"
#include "page/PresentationMetaData.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Author = PresentationMetaData::Author;

class MetaDataDialogTest : public ::testing::Test
{
protected:
    // Gives the presentation known values. Call it before creating the dialog, which takes its
    // field texts from the metadata when it is constructed.
    void fill(PresentationModel &presentation)
    {
        PresentationMetaData &meta = *presentation.getMetaData();
        meta.setTitle(QStringLiteral("T"));
        meta.setAbstractText(QStringLiteral("A"));
        meta.setAuthors({{QStringLiteral("Ann"), QStringLiteral("Dr"), QStringLiteral("Org")}});
    }

    static QLineEdit *line(MetaDataDialog &dialog, const char *name)
    {
        // Widgets are found by object name, and a name that does not exist gives a null pointer.
        return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    static void press(MetaDataDialog &dialog, const char *name)
    {
        dialog.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    }

    // "  Ok " with the author fields and the title page ticked.
    static void okWith(MetaDataDialog &dialog, const QString &author, const QString &authorTitle,
                       const QString &organization, bool titlePage)
    {
        // The title and abstract fields are not touched, so they keep what the dialog loaded or
        // the test typed. The button comes last because pressing it takes over the fields as they
        // are then.
        line(dialog, "author")->setText(author);
        line(dialog, "authorTitle")->setText(authorTitle);
        line(dialog, "organization")->setText(organization);
        dialog.findChild<QCheckBox *>(QStringLiteral("titlePage"))->setChecked(titlePage);
        press(dialog, "ok");
    }
};

} // namespace

TEST_F(MetaDataDialogTest, TheFieldsShowTheMetadataAndAnEmptyAuthorChangesNothing)
{
    PresentationModel presentation;
    fill(presentation);
    MetaDataDialog dialog(presentation, nullptr);
    EXPECT_EQ(line(dialog, "title")->text(), QStringLiteral("T"));
    EXPECT_EQ(line(dialog, "author")->text(), QStringLiteral("Ann"));
    EXPECT_EQ(line(dialog, "authorTitle")->text(), QStringLiteral("Dr"));
    EXPECT_EQ(line(dialog, "organization")->text(), QStringLiteral("Org"));
    EXPECT_EQ(dialog.findChild<QPlainTextEdit *>(QStringLiteral("abstract"))->toPlainText(), QStringLiteral("A"));
    // The result reads as cancelled before any button is pressed.
    EXPECT_EQ(dialog.getResult(), MetaDataDialog::CANCEL);

    // Needed for the visibility check below, as a dialog that was never shown is not visible
    // either.
    dialog.show();
    line(dialog, "title")->setText(QStringLiteral("New"));
    // An empty author name is refused as a whole: the dialog stays open, and neither the changed
    // title nor the ticked title page takes effect.
    okWith(dialog, QString(), QStringLiteral("X"), QStringLiteral("Y"), true);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.getResult(), MetaDataDialog::CANCEL);
    EXPECT_EQ(presentation.getMetaData()->getTitle(), QStringLiteral("T"));
    EXPECT_EQ(presentation.getMetaData()->getAuthors(),
              (QList<Author>{{QStringLiteral("Ann"), QStringLiteral("Dr"), QStringLiteral("Org")}}));
    // A new presentation starts with one page, so no title page was added.
    EXPECT_EQ(presentation.getPageCount(), 1);
}

TEST_F(MetaDataDialogTest, OkStoresOneAuthorAndMakesTheTitlePage)
{
    struct Case
    {
        QSize page;
        QString authorTitle;
        // The author's title is set in italics after a comma; without one the comma is left out
        // too.
        QString authorLine;
        double scale;
    };
    // The third page is 324 wide instead of 816, and there the text is shrunk to half its size to
    // fit.
    const QList<Case> cases = {
        {QSize(816, 1056), QString(), QStringLiteral("{$bold$Bo}"), 1.0},
        {QSize(816, 1056), QStringLiteral("Dr"), QStringLiteral("{$bold$Bo, {$italic$Dr}}"), 1.0},
        {QSize(324, 400), QString(), QStringLiteral("{$bold$Bo}"), 0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.authorLine.toStdString() + " " + std::to_string(c.page.width()));
        PresentationModel presentation(c.page, nullptr);
        fill(presentation);
        // Remembered before the dialog runs, to show later that the title page was put in front of
        // it and did not replace it.
        const SlideModelPtr oldFirst = presentation.getPages().first();
        MetaDataDialog dialog(presentation, nullptr);
        dialog.show();
        okWith(dialog, QStringLiteral("Bo"), c.authorTitle, QStringLiteral("Lab"), true);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.getResult(), MetaDataDialog::OK);
        // The entered author takes the place of Ann and is not added after her.
        EXPECT_EQ(presentation.getMetaData()->getAuthors(),
                  (QList<Author>{{QStringLiteral("Bo"), c.authorTitle, QStringLiteral("Lab")}}));

        ASSERT_EQ(presentation.getPageCount(), 2);
        EXPECT_EQ(presentation.getPages().at(1), oldFirst);
        const SlideModelPtr page = presentation.getPages().first();
        // The title page takes the size of the presentation, which differs between the cases.
        EXPECT_EQ(page->getDimension(), c.page);
        ASSERT_EQ(page->getElements().size(), 1);
        // The cast gives null for another kind of element, and the assertion then stops the test
        // before text is used.
        const auto text = std::dynamic_pointer_cast<XText>(page->getElements().first());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getText(), QStringLiteral("{$size=36;bold$T}\n\n") + c.authorLine
                                       + QStringLiteral("\n{$dy=12$}Lab\n\n\\left{$size=14${$italic$Abstract.} A}"));
        // The text is markup, so it has to be flagged as such for the groups to be interpreted and
        // not shown literally.
        EXPECT_TRUE(text->isSyntax());
        // The abstract is a left-aligned group: its keyword is not shown.
        bool abstractAligned = false;
        // Looks at the laid-out runs, since the stored string cannot tell whether the keyword was
        // understood. The flag starts as false, so a layout without the abstract's heading fails
        // as well.
        for (const TextRunPtr &run : text->getLayoutLines()) {
            EXPECT_NE(run->getText(), QStringLiteral("left"));
            if (run->getText() == QStringLiteral("Abstract."))
                abstractAligned = run->isAlignSet() && run->getAlign() == 0;
        }
        EXPECT_TRUE(abstractAligned);
        // 1.25 has an exact binary form, so a plain comparison is enough.
        EXPECT_EQ(text->getLineSpacing(), 1.25f);
        EXPECT_EQ(text->getPointFont(), TextFont(QStringLiteral("Times New Roman"), false, false, 18));
        const QRectF bounds = text->getBounds2D();
        // The bounds are page coordinates that include the scale, so the text is centred after
        // shrinking: at (408, 528) on the large page and (162, 200) on the small one.
        EXPECT_NEAR(bounds.center().x(), c.page.width() / 2.0, 0.01);
        EXPECT_NEAR(bounds.center().y(), c.page.height() / 2.0, 0.01);
        EXPECT_NEAR(text->getTransform().m11(), c.scale, 1e-6);
        // Both axes shrink by the same factor, so the letters keep their proportions.
        EXPECT_NEAR(text->getTransform().m22(), c.scale, 1e-6);
    }
}

TEST_F(MetaDataDialogTest, WithoutTheTitlePageOnlyTheMetadataChanges)
{
    PresentationModel presentation;
    fill(presentation);
    MetaDataDialog dialog(presentation, nullptr);
    dialog.show();
    line(dialog, "title")->setText(QStringLiteral("New"));
    // Only the author's name is required; an empty author title and organization are accepted.
    okWith(dialog, QStringLiteral("Bo"), QString(), QString(), false);
    EXPECT_EQ(dialog.getResult(), MetaDataDialog::OK);
    EXPECT_EQ(presentation.getMetaData()->getTitle(), QStringLiteral("New"));
    EXPECT_EQ(presentation.getPageCount(), 1);
}

TEST_F(MetaDataDialogTest, CancelAndTheCloseBoxChangeNothing)
{
    // The button and the window's close box are separate ways out and must both discard the edits.
    for (const bool closeBox : {false, true}) {
        PresentationModel presentation;
        fill(presentation);
        MetaDataDialog dialog(presentation, nullptr);
        dialog.show();
        line(dialog, "author")->setText(QStringLiteral("Bo"));
        line(dialog, "title")->setText(QStringLiteral("New"));
        if (closeBox)
            dialog.close();
        else
            press(dialog, "cancel");
        EXPECT_FALSE(dialog.isVisible());
        // This is also the starting value, so the metadata checks below are what show that nothing
        // was stored.
        EXPECT_EQ(dialog.getResult(), MetaDataDialog::CANCEL);
        EXPECT_EQ(presentation.getMetaData()->getTitle(), QStringLiteral("T"));
        EXPECT_EQ(presentation.getMetaData()->getAuthors().first().name, QStringLiteral("Ann"));
        EXPECT_EQ(presentation.getPageCount(), 1);
    }
}
