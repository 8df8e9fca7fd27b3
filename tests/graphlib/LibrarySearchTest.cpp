// The search over the descriptions and its result buttons.
#include "LibraryFixture.h"

#include "gui/ObjectLibraryPicker.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

using namespace graphlibtest;

namespace {

// Both result helpers ask the panel again on each call, because a search changes its child
// widgets. Don't keep a button from results() across another search.
class LibrarySearchTest : public LibraryTest
{
protected:
    void search(const QString &text, Qt::Key key = Qt::Key_Return)
    {
        // setText sends no key event, so the key sent afterwards decides whether a search runs.
        QLineEdit *field = picker().getSearchField();
        field->setText(text);
        QTest::keyClick(field, key);
    }
    QList<QPushButton *> results() { return picker().getSearchResultPanel()->findChildren<QPushButton *>(); }
    QStringList resultTexts()
    {
        QStringList texts;
        // One pass over all widgets keeps labels and buttons in their order in the panel, which
        // two separate queries would lose.
        for (const QWidget *child : picker().getSearchResultPanel()->findChildren<QWidget *>()) {
            if (const auto *label = qobject_cast<const QLabel *>(child))
                texts.append(label->text());
            else if (const auto *button = qobject_cast<const QPushButton *>(child))
                texts.append(button->text());
        }
        return texts;
    }
};

QString plainOf(const QString &html)
{
    // Going through a document turns entities back into characters and line breaks into newlines,
    // so that tests compare what a user would read.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

TEST_F(LibrarySearchTest, FindsDescriptionsIgnoringCase)
{
    writeLibrary(inBuiltIn(QStringLiteral("a.zdqa")), QStringLiteral("tools"), QStringLiteral("Gear wheel"), 3);
    writeLibrary(inBuiltIn(QStringLiteral("b.zdqa")), QStringLiteral("tools"), QStringLiteral("Hammer"));
    writeLibrary(inUser(QStringLiteral("c.zdqa")), QStringLiteral("gear"), QStringLiteral("spanner"));
    // No descriptor: listed, never found.
    writeLibrary(inUser(QStringLiteral("d.zdqa")), QString(), QString());
    picker();

    // Blank text matches each library that has a description: a, b and c, but not d.
    search(QStringLiteral("   "));
    EXPECT_EQ(resultTexts(), (QStringList{QStringLiteral("Result: "), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3")}));
    // In the order the tree read them.
    QStringList names;
    for (const QPushButton *button : results()) {
        EXPECT_EQ(button->size(), QSize(18, 18));
        // The tooltip text begins like "Name: a;", so the part before the first semicolon is the
        // name line.
        names.append(plainOf(button->toolTip()).section(u';', 0, 0));
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Name: a"), QStringLiteral("Name: b"), QStringLiteral("Name: c")}));
    // Rows start at the left.
    QCoreApplication::processEvents();
    // The position is final only once the pending layout events have run, hence the processEvents
    // call before it.
    EXPECT_EQ(picker().getSearchResultPanel()->findChild<QLabel *>()->x(), 2);

    // Only descriptions are searched: the category "gear" is not.
    search(QStringLiteral(" GEAR "), Qt::Key_Enter);
    // The surrounding spaces and the case are ignored, so " GEAR " matches "Gear wheel" in a.
    // Library c has "gear" only as its category and stays out.
    ASSERT_EQ(results().size(), 1);
    // The file was written with "Gear wheel"; the tooltip shows the description in lower case.
    EXPECT_TRUE(plainOf(results().at(0)->toolTip()).contains(QStringLiteral("gear wheel")));
    QTest::mouseClick(results().at(0), Qt::LeftButton);
    EXPECT_TRUE(picker().getDescriptionArea()->toPlainText().startsWith(QStringLiteral("Name: a;")));
    // A click on a result both describes the library and loads it. The 3 is the count that a.zdqa
    // was written with.
    EXPECT_EQ(picker().getBriefMessageLabel()->text(), QStringLiteral("Successfully load 3 objects."));

    search(QStringLiteral("zzz"));
    EXPECT_EQ(resultTexts(), QStringList{QStringLiteral("No match was found.")});

    // Other keys change nothing.
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape}) {
        // With Return, the empty text would list three libraries, so an unchanged message shows
        // that the key started no search.
        search(QString(), key);
        EXPECT_EQ(resultTexts(), QStringList{QStringLiteral("No match was found.")});
    }
}

TEST_F(LibrarySearchTest, ResultTooltipsBreakLinesAndShowTextLiterally)
{
    struct Case
    {
        int length;
        // Indexes of the breaks in the finished tip, each counting the four characters of the
        // breaks before it. A break comes after 60 characters, "<html>" included, and only if more
        // text follows. 54 characters make 60 and get none, 55 get one at 60, and the next is at
        // 60 + 4 + 60 = 124, first needed at 115 characters.
        QList<int> breaks;
    };
    // Break positions in "<html>" + text as it grows.
    const QList<Case> cases{{0, {}}, {54, {}}, {55, {60}}, {114, {60}}, {115, {60, 124}}, {130, {60, 124}},
                            {200, {60, 124, 188}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        const QString text(c.length, u'x');
        const QString tip = ObjectLibraryPicker::resultToolTip(text);
        QList<int> breaks;
        for (qsizetype at = tip.indexOf(QStringLiteral("<br>")); at >= 0;
             at = tip.indexOf(QStringLiteral("<br>"), at + 1))
            breaks.append(int(at));
        EXPECT_EQ(breaks, c.breaks);
        // Without its breaks the tip must equal the input, so wrapping neither loses nor repeats a
        // character. The copy is there because remove changes the string in place.
        EXPECT_EQ(QString(tip).remove(QStringLiteral("<br>")), QStringLiteral("<html>") + text);
    }
    const QString hostile = QStringLiteral("<img src=/etc/x> & <b>");
    const QString tip = ObjectLibraryPicker::resultToolTip(hostile);
    EXPECT_FALSE(tip.contains(QStringLiteral("<img")));
    EXPECT_EQ(plainOf(tip), hostile);

    writeLibrary(inUser(QStringLiteral("x.zdqa")), QStringLiteral("misc"), QStringLiteral("<img src=/etc/x>"));
    // An empty search lists the one described library, which brings its tooltip through the real
    // path from file to button.
    search(QString());
    ASSERT_EQ(results().size(), 1);
    EXPECT_TRUE(results().at(0)->toolTip().contains(QStringLiteral("Description: &lt;img src=/etc/x&gt;")));
}
