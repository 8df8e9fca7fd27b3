// The object XML editor: the text it shows for an element, reading the
// edited text back, texts that do not read and hostile documents.
#include "gui/dialog/ObjectZdqTextEditor.h"
#include "paint/ColorPaintAgent.h"
#include "paint/LinearGradientPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "util/TextFont.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xcomponent/XText.h"

#include "ScriptedPrompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The pane is found by its object name, so the dialog has to keep "text" on its editing field.
// Under another name findChild gives null, which the callers dereference at once.
QPlainTextEdit *pane(ObjectZdqTextEditor &editor)
{
    return editor.findChild<QPlainTextEdit *>(QStringLiteral("text"));
}

void press(ObjectZdqTextEditor &editor, const QString &name)
{
    QPushButton *button = editor.findChild<QPushButton *>(name);
    // ASSERT_NE returns from this helper alone, not from the calling test, which goes on to its
    // own checks.
    ASSERT_NE(button, nullptr) << name.toStdString();
    // click() runs the connected slots before it returns, so the tests can check the dialog on the
    // next line without an event loop.
    button->click();
}

// "Ok" on the text: the editor after it.
void okOn(ObjectZdqTextEditor &editor, const QString &text)
{
    pane(editor)->setPlainText(text);
    press(editor, QStringLiteral("ok"));
}

// Fill and stroke use paints of different kinds, a gradient running from x 0 to 60 and a plain
// colour, so one round trip covers both.
std::shared_ptr<XShape> gradientRect()
{
    auto rect = std::make_shared<XShape>();
    rect->setShape(ShapeBuilder::rectangle(10, 20, 60, 40));
    rect->setFillPaint(std::make_shared<LinearGradientPaintAgent>(
        0.0f, 0.0f, 60.0f, 0.0f, QList<QColor>{Qt::red, Qt::blue}, QList<float>{0.0f, 1.0f}, 0));
    rect->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::darkGreen)));
    return rect;
}

// The paint sits on the child alone and the group sets none, so a comparison has to descend to
// notice a lost fill.
XComponentPtr ellipseInGroup()
{
    auto ellipse = std::make_shared<XShape>();
    ellipse->setShape(ShapeBuilder::ellipse(5, 5, 40, 30));
    ellipse->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::yellow)));
    auto group = std::make_shared<XCompound>();
    group->addChild(ellipse);
    return group;
}

// The characters <, & and > have to be escaped in the written XML, or the text could not be read
// back. The translation gives the element a transform that must survive as well.
XComponentPtr textElement()
{
    auto text = std::make_shared<XText>();
    text->setFont(false, TextFont(QStringLiteral("Serif"), false, false, 20));
    text->setText(QStringLiteral("Hello <&> there"));
    text->translate(30, 40);
    return text;
}

// The written text with its identifiers left out: the fresh ids of shared
// paints differ from one writing to the next.
QString withoutIds(QString text)
{
    // Definition and reference are both masked, since a fresh id changes the two together: id="p1"
    // and url(#p1) each become ID. The rest of the text stays comparable character by character.
    static const QRegularExpression ids(QStringLiteral("id=\"[^\"]*\"|url\\(#[^)]*\\)"));
    return text.replace(ids, QStringLiteral("ID"));
}

bool samePaint(const PaintAgentPtr &a, const PaintAgentPtr &b)
{
    // Two missing paints count as the same and one missing paint as a difference; equals runs when
    // both are there.
    if (!a || !b)
        return !a && !b;
    return a->equals(*b);
}

// Compares two element trees from the top down. The presence of a paint or line style is asserted
// before it is dereferenced. Fills are compared by kind only, strokes and line styles by equals. A
// failed ASSERT ends the current level, while the levels above it carry on.
void expectSameLook(const XComponentPtr &read, const XComponentPtr &original)
{
    EXPECT_EQ(read->getTypeName(), original->getTypeName());
    EXPECT_EQ(read->getTransformedShape(), original->getTransformedShape());
    ASSERT_EQ(bool(read->getFillPaint()), bool(original->getFillPaint()));
    if (original->getFillPaint()) {
        EXPECT_EQ(read->getFillPaint()->getKind(), original->getFillPaint()->getKind());
    }
    EXPECT_TRUE(samePaint(read->getStrokePaint(), original->getStrokePaint()));
    ASSERT_EQ(bool(read->getLineStyle()), bool(original->getLineStyle()));
    if (original->getLineStyle()) {
        EXPECT_TRUE(read->getLineStyle()->equals(*original->getLineStyle()));
    }
    const XComponentList &children = original->getChildren();
    // Equal counts are required first because the loop indexes both lists with the same i.
    ASSERT_EQ(read->getChildren().size(), children.size());
    for (qsizetype i = 0; i < children.size(); ++i)
        expectSameLook(read->getChildren().at(i), children.at(i));
}

class ObjectZdqTextEditorTest : public ::testing::Test
{
protected:
    // The prompter is installed with no scripted answers while the fixture is built, before a test
    // body creates an editor. Each test gets its own fixture and so starts with its own log.
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
    PrompterRestorer restorer;
};

} // namespace

TEST_F(ObjectZdqTextEditorTest, TheUnchangedTextReadsBackIntoANewEqualElement)
{
    // The explicit XComponentPtr around the first entry gives all three the same type, without
    // which the braced list could not be deduced for the loop.
    for (const XComponentPtr &element : {XComponentPtr(gradientRect()), ellipseInGroup(), textElement()}) {
        SCOPED_TRACE(element->getTypeName().toStdString());
        ObjectZdqTextEditor editor(element, nullptr);
        const QString text = pane(editor)->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("<define"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\n  <"))) << text.toStdString();
        // A text applies its whole transform and says so; the others carry the
        // older dialect's mark.
        const QString applied = std::dynamic_pointer_cast<XText>(element)
                                    ? QStringLiteral("apply-transform=\"all\"")
                                    : QStringLiteral("apply-transform=\"pathOnly\"");
        EXPECT_TRUE(text.contains(applied)) << text.toStdString();

        // The pane has not been touched since the editor filled it, so this reads back exactly the
        // text captured above.
        press(editor, QStringLiteral("ok"));
        ASSERT_TRUE(editor.isAccepted());
        ASSERT_TRUE(editor.getResult().has_value());
        ASSERT_EQ(editor.getResult()->size(), 1);
        const XComponentPtr read = editor.getResult()->first();
        // Pointers are compared here: the editor must answer a newly built element and not hand
        // back the one it was given.
        EXPECT_NE(read, element);
        expectSameLook(read, element);
        // Writing the read element once more catches what expectSameLook passes over, such as the
        // colours and stops of the gradient, whose kind alone it checks.
        EXPECT_EQ(withoutIds(ObjectZdqTextEditor::elementText(read)), withoutIds(text));
        EXPECT_TRUE(log->records.isEmpty());
    }
}

TEST_F(ObjectZdqTextEditorTest, EditedTexts)
{
    ObjectZdqTextEditor editor(gradientRect(), nullptr);
    // Two elements side by side, with no common parent, are a valid input and give two results.
    okOn(editor, QStringLiteral("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"red\"/>"
                                "<rect x=\"5\" y=\"6\" width=\"7\" height=\"8\"/>"));
    ASSERT_TRUE(editor.isAccepted());
    EXPECT_EQ(editor.getResult()->size(), 2);

    // The same editor is used again: the second reading replaces the first result, so the size
    // goes from 2 to 1 and not to 3.
    okOn(editor, QStringLiteral("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"red\"/>"));
    ASSERT_TRUE(editor.isAccepted());
    ASSERT_EQ(editor.getResult()->size(), 1);
    const XComponentPtr rect = editor.getResult()->first();
    EXPECT_EQ(rect->getTransformedShape().getBounds2D(), QRectF(1, 2, 3, 4));
    EXPECT_TRUE(samePaint(rect->getFillPaint(), std::make_shared<ColorPaintAgent>(QColor(Qt::red))));
}

TEST_F(ObjectZdqTextEditorTest, ATextThatDoesNotReadKeepsTheDialogAndTheText)
{
    struct Case
    {
        QString text;
        QString message;
    };
    const QList<Case> cases = {
        {QString(), QStringLiteral("no text")},
        {QStringLiteral("  \n"), QStringLiteral("no text")},
        {QStringLiteral("<rect"), QStringLiteral("line 1")},
        {QStringLiteral("<rect x=\"1\"/>\n<circle"), QStringLiteral("line 2")},
        {QStringLiteral("<!-- nothing -->"), QStringLiteral("no element")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // One log serves all cases, so it is emptied for the count of 1 below to belong to this
        // case.
        log->records.clear();
        ObjectZdqTextEditor editor(gradientRect(), nullptr);
        // A widget that was never shown is not visible, so without show() the check that the
        // dialog stays open could not pass.
        editor.show();
        okOn(editor, c.text);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_FALSE(editor.isAccepted());
        EXPECT_FALSE(editor.getResult().has_value());
        EXPECT_EQ(pane(editor)->toPlainText(), c.text);
        ASSERT_EQ(log->records.size(), 1);
        EXPECT_TRUE(log->records.first().text.contains(c.message)) << log->records.first().text.toStdString();
        editor.hide();
    }

    // Mended, the text reads.
    ObjectZdqTextEditor editor(nullptr, nullptr);
    editor.show();
    okOn(editor, QStringLiteral("<rect"));
    EXPECT_FALSE(editor.isAccepted());
    // Appends to what the pane still holds, making <rect width="3" height="4"/>. It reads only if
    // the failed attempt left "<rect" in place.
    okOn(editor, pane(editor)->toPlainText() + QStringLiteral(" width=\"3\" height=\"4\"/>"));
    EXPECT_TRUE(editor.isAccepted());
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(ObjectZdqTextEditorTest, HostileDocumentsReadNoFileAndDoNotExpand)
{
    QFile hostname(QStringLiteral("/etc/hostname"));
    // The file's content is what must not turn up in a result. If the file cannot be opened,
    // secret stays empty and the comparison further down is skipped.
    const QString secret = hostname.open(QIODevice::ReadOnly) ? QString::fromUtf8(hostname.readAll()).trimmed()
                                                              : QString();
    struct Case
    {
        const char *name;
        QString text;
        // Whether the reader must refuse the text; otherwise it may read it,
        // but without the file.
        bool refused;
    };
    // In the second case a is 10 characters and each further entity repeats the one before ten
    // times: b is 100, c 1,000, up to h with 10,000,000. The four references to h would give
    // 40,000,000 characters from a few short lines.
    const QList<Case> cases = {
        {"external entity",
         QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>\n"
                        "<zdq xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"2\">&e;</text></zdq>"),
         false},
        {"nested expansion",
         QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY f \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                        "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">]>\n"
                        "<zdq xmlns=\"http://www.w3.org/2000/svg\"><text x=\"1\" y=\"2\">&h;&h;&h;&h;</text></zdq>"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log->records.clear();
        ObjectZdqTextEditor editor(nullptr, nullptr);
        editor.show();
        okOn(editor, c.text);
        if (c.refused) {
            EXPECT_FALSE(editor.isAccepted());
        }
        if (editor.isAccepted()) {
            for (const XComponentPtr &element : *editor.getResult()) {
                const auto read = std::dynamic_pointer_cast<XText>(element);
                // An empty string is contained in every text, so the check makes sense only when
                // the file could be read.
                if (read && !secret.isEmpty()) {
                    EXPECT_FALSE(read->getText().contains(secret));
                }
            }
        } else {
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(pane(editor)->toPlainText(), c.text);
            ASSERT_EQ(log->records.size(), 1);
            // A refused text names the reader's error and its line.
            if (c.refused) {
                EXPECT_TRUE(log->records.first().text.contains(QStringLiteral("line")))
                    << log->records.first().text.toStdString();
            }
        }
        editor.hide();
    }
}

TEST_F(ObjectZdqTextEditorTest, NoElementShowsAnEmptyPaneAndCancellingAnswersNothing)
{
    ObjectZdqTextEditor editor(nullptr, nullptr);
    EXPECT_TRUE(pane(editor)->toPlainText().isEmpty());
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Object XML Editor"));
    EXPECT_EQ(pane(editor)->font().pointSize(), 12);

    // Both ways of leaving, the cancel button and the close box, must give the same answer. Each
    // round first accepts a text, so there is an earlier result for cancelling to clear.
    for (const bool closeBox : {false, true}) {
        editor.show();
        okOn(editor, QStringLiteral("<rect width=\"3\" height=\"4\"/>"));
        ASSERT_TRUE(editor.isAccepted());
        // Accepting hid the dialog, so it is shown again before it is cancelled.
        editor.show();
        if (closeBox)
            editor.close();
        else
            press(editor, QStringLiteral("cancel"));
        EXPECT_FALSE(editor.isVisible());
        EXPECT_FALSE(editor.isAccepted());
        EXPECT_FALSE(editor.getResult().has_value());
    }
}
