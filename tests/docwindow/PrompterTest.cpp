/*
 * Tests the Prompter interface with real modal dialogs, with scripted answers and with a bare
 * subclass. A dialog blocks its caller until it is closed, so each test first schedules a reply
 * with whenDialogShows, then asks, and then checks the answer along with whatever the reply
 * captured. The prompter returned by Prompter::get() is shared by the process, and one test swaps
 * it for a scripted one that logs its calls.
 */
#include "support/ScriptedPrompter.h"
#include "gui/ApplicationOwner.h"
#include "gui/FileChooserFactory.h"
#include "gui/MessageBoxPrompter.h"
#include "gui/TextQuestionDialog.h"
#include "gui/dialog/ColorChooserDialog.h"
#include "gui/dialog/NamedColorChooserPanel.h"
#include "gui/dialog/WebPalatte.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XShape.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the modal dialog of that kind once it is shown; gives up
// after two seconds, closing whatever modal is up (exec() blocks the
// test, so this polls).
template <typename Dialog>
void whenDialogShows(std::function<void(Dialog &)> act)
{
    // On the heap because this function returns before the dialog opens; the timer has to live on
    // until the dialog's own event loop fires it.
    auto *timer = new QTimer;
    // Held by pointer because the captures of a non-mutable lambda are const, while the count has
    // to grow from tick to tick.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
        // The cast gives null both when no modal is up and when the modal is of another kind;
        // either way the polling goes on.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            // Stopped before `act` runs, so that no later tick can call it again if it lets events
            // through. deleteLater() rather than delete, because the lambda now running belongs to
            // a connection of this timer.
            timer->stop();
            timer->deleteLater();
            // Runs inside the dialog's event loop, so `act` has to end the dialog itself or the
            // blocked call in the test does not return.
            act(*dialog);
        } else if (++*tries > 200) {
            // With a tick every 10 ms, the 201st miss comes after about two seconds. Closing the
            // modal lets the blocked call return, so the test fails on its expectations instead of
            // hanging.
            timer->stop();
            timer->deleteLater();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(10);
}

void whenBoxShows(std::function<void(QMessageBox &)> act)
{
    whenDialogShows<QMessageBox>(std::move(act));
}

QAbstractButton *standardButton(QMessageBox &box, QMessageBox::StandardButton which)
{
    // Null when the box was not given that button, which is what the checks for the offered
    // buttons rely on.
    return box.button(which);
}

TEST(PrompterTest, MessageBoxAnswersWithTheButtonChosen)
{
    MessageBoxPrompter prompter;
    const Prompter::Buttons all = Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel;

    whenBoxShows([](QMessageBox &box) {
        EXPECT_EQ(box.text(), QStringLiteral("Save changes of a.zdq?"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Question"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        EXPECT_NE(standardButton(box, QMessageBox::Yes), nullptr);
        EXPECT_NE(standardButton(box, QMessageBox::No), nullptr);
        EXPECT_NE(standardButton(box, QMessageBox::Cancel), nullptr);
        standardButton(box, QMessageBox::Yes)->click();
    });
    EXPECT_EQ(prompter.ask(nullptr, QStringLiteral("Question"), QStringLiteral("Save changes of a.zdq?"), all),
              Prompter::Answer::Yes);

    whenBoxShows([](QMessageBox &box) { standardButton(box, QMessageBox::No)->click(); });
    EXPECT_EQ(prompter.ask(nullptr, QStringLiteral("Q"), QStringLiteral("T"), all), Prompter::Answer::No);

    whenBoxShows([](QMessageBox &box) { standardButton(box, QMessageBox::Cancel)->click(); });
    EXPECT_EQ(prompter.ask(nullptr, QStringLiteral("Q"), QStringLiteral("T"), all), Prompter::Answer::Cancel);
}

TEST(PrompterTest, EscapeAndTheCloseButtonAnswerCancel)
{
    MessageBoxPrompter prompter;
    const Prompter::Buttons all = Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel;

    // QMessageBox treats its Cancel button as the escape button, so both the key and closing the
    // window come back as Cancel rather than as Closed.
    whenBoxShows([](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(prompter.ask(nullptr, QStringLiteral("Q"), QStringLiteral("T"), all), Prompter::Answer::Cancel);

    whenBoxShows([](QMessageBox &box) { box.close(); });
    EXPECT_EQ(prompter.ask(nullptr, QStringLiteral("Q"), QStringLiteral("T"), all), Prompter::Answer::Cancel);
}

TEST(PrompterTest, InformShowsAnInformationBox)
{
    MessageBoxPrompter prompter;
    QString seen;
    whenBoxShows([&seen](QMessageBox &box) {
        // Copied out so that the check after inform() also proves that a box came up; the
        // expectations in the lambda would not run at all without one.
        seen = box.text();
        EXPECT_EQ(box.icon(), QMessageBox::Information);
        box.button(QMessageBox::Ok)->click();
    });
    prompter.inform(nullptr, QStringLiteral("Stellarc"), QStringLiteral("Export failed."));
    EXPECT_EQ(seen, QStringLiteral("Export failed."));
}

TEST(PrompterTest, InstalledPrompterAnswersUntilReplaced)
{
    PrompterRestorer restore;
    EXPECT_NE(dynamic_cast<MessageBoxPrompter *>(&Prompter::get()), nullptr);

    // The script holds a single answer. The first question uses it up, and the second finds
    // nothing left and gets Closed.
    auto log = ScriptedPrompter::installWith({Prompter::Answer::No});
    EXPECT_EQ(Prompter::get().ask(nullptr, QStringLiteral("t"), QStringLiteral("q"), Prompter::Button::Yes |
                                                                                    Prompter::Button::No),
              Prompter::Answer::No);
    EXPECT_EQ(Prompter::get().ask(nullptr, QStringLiteral("t"), QStringLiteral("again"), Prompter::Button::Yes),
              Prompter::Answer::Closed);
    Prompter::get().inform(nullptr, QStringLiteral("t"), QStringLiteral("done"));
    // Two questions and one notice, logged in call order: index 1 is the second question and index
    // 2 the notice, which is not marked as a question. The size is asserted because at() must not
    // be given an index out of range.
    ASSERT_EQ(log->records.size(), 3);
    EXPECT_EQ(log->records.at(1).text, QStringLiteral("again"));
    EXPECT_FALSE(log->records.at(2).question);

    // Installing null brings the message box prompter back.
    Prompter::install(nullptr);
    EXPECT_NE(dynamic_cast<MessageBoxPrompter *>(&Prompter::get()), nullptr);
}

// The editing dialogs of the property editors: the base form shows nothing
// and answers as a cancelled dialog.
TEST(PrompterTest, TheBaseFormAnswersTheEditingDialogsAsCancelled)
{
    // Overrides ask() and inform() only, so every call below is answered by the base class: status
    // -1, an empty optional or accepted false.
    struct Silent : Prompter
    {
        Answer ask(QWidget *, const QString &, const QString &, Buttons) override { return Answer::Closed; }
        void inform(QWidget *, const QString &, const QString &) override {}
    } prompter;
    EXPECT_EQ(prompter.choosePaint(nullptr, nullptr).status, -1);
    EXPECT_EQ(prompter.chooseSolidColor(nullptr).status, -1);
    EXPECT_FALSE(prompter.chooseLineStyle(nullptr, BasicStrokeParam(1.0f)));
    EXPECT_FALSE(prompter.customizeArrowheads(nullptr, {}));
    EXPECT_FALSE(prompter.editHyperlink(nullptr, QStringLiteral("http://a.example")).accepted);
    EXPECT_FALSE(prompter.editDescription(nullptr, QStringLiteral("a box")).accepted);
    EXPECT_FALSE(prompter.editObjectXml(nullptr, std::make_shared<XShape>()));
    EXPECT_FALSE(prompter.askText(nullptr, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("i")));
}

// The paint choosers are the shared paint chooser dialog: with textures
// and patterns opening on the current paint, or for a colour only.
TEST(PrompterTest, ThePaintChoosersAreTheSharedDialog)
{
    ApplicationOwner owner;
    MessageBoxPrompter prompter;
    bool shared = false;
    bool texturesShown = false;
    QColor opened;
    whenDialogShows<ColorChooserDialog>([&](ColorChooserDialog &dialog) {
        shared = FileChooserFactory::getSharedDialog(FileChooserFactory::COLOR_CHOOSER_KEY) == &dialog;
        // isHidden() is used because it reports the widget's own state, where isVisible() would
        // also depend on its parents.
        texturesShown = !dialog.findChild<QPushButton *>(QStringLiteral("textureButton"))->isHidden();
        opened = dialog.getSelectedOpaqueColor();
        dialog.opacitySlider()->setValue(50);
        dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    const Prompter::PaintChoice chosen =
        prompter.choosePaint(nullptr, std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    EXPECT_TRUE(shared);
    EXPECT_TRUE(texturesShown);
    EXPECT_EQ(opened, QColor(Qt::blue));
    EXPECT_EQ(chosen.status, 1);
    // The result is held as a general paint, so the cast checks its kind; the assertion stops the
    // test before a null pointer is used.
    const auto *colour = dynamic_cast<const ColorPaintAgent *>(chosen.paint.get());
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getColor(), QColor(Qt::blue));
    // The slider's 50 comes back as 0.5 beside the paint, not inside it: the colour above still
    // equals plain blue with full alpha.
    EXPECT_FLOAT_EQ(chosen.opacity, 0.5f);

    // For a colour only: no texture button, no textures panel; the web
    // colour blue with "Ok - use color" gives blue.
    bool texturesHidden = false;
    whenDialogShows<ColorChooserDialog>([&](ColorChooserDialog &dialog) {
        texturesHidden = dialog.findChild<QPushButton *>(QStringLiteral("textureButton"))->isHidden() &&
                         dialog.findChild<QWidget *>(QStringLiteral("texturePanel"))->isHidden();
        WebPalatte *web = dialog.namedColorPanel()->webPalette();
        // The click lands 3 pixels right of the palette's left offset and at y 8 x 5 + 3 = 43,
        // which is 3 pixels into the sixth row when counting in rows of 8.
        QTest::mouseClick(web, Qt::LeftButton, Qt::NoModifier, QPoint(web->leftOffset() + 3, 8 * 5 + 3));
        dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    const Prompter::ColorChoice colour2 = prompter.chooseSolidColor(nullptr);
    EXPECT_TRUE(texturesHidden);
    EXPECT_EQ(colour2.status, 1);
    EXPECT_EQ(colour2.color, QColor(0, 0, 255));

    // Cancelled: -1, whatever the dialog holds.
    whenDialogShows<ColorChooserDialog>([&](ColorChooserDialog &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    });
    EXPECT_EQ(prompter.choosePaint(nullptr, nullptr).status, -1);
}

// A text question: a question icon, the message over a field that opens
// on the initial text; OK gives the field's text, even an empty one.
TEST(PrompterTest, ATextQuestionGivesTheTypedLine)
{
    MessageBoxPrompter prompter;
    QString title;
    QStringList labels;
    bool icon = false;
    whenDialogShows<TextQuestionDialog>([&](TextQuestionDialog &dialog) {
        title = dialog.windowTitle();
        // The message and the icon are both looked for among all the labels, so the test does not
        // depend on their order or names.
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            labels << label->text();
            icon = icon || !label->pixmap().isNull();
        }
        QLineEdit *field = dialog.findChild<QLineEdit *>();
        EXPECT_EQ(field->text(), QStringLiteral("Rect_1"));
        // Typing goes in at the cursor, so the initial text is removed first; otherwise Rect_1
        // could remain part of the answer.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("Obj_7"));
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(prompter.askText(nullptr, QStringLiteral("Name Object"), QStringLiteral("Assign an ID:"),
                               QStringLiteral("Rect_1")),
              std::optional<QString>(QStringLiteral("Obj_7")));
    EXPECT_EQ(title, QStringLiteral("Name Object"));
    EXPECT_TRUE(labels.contains(QStringLiteral("Assign an ID:")));
    EXPECT_TRUE(icon);

    whenDialogShows<TextQuestionDialog>([](TextQuestionDialog &dialog) {
        dialog.findChild<QLineEdit *>()->clear();
        dialog.accept();
    });
    // Accepting an empty field gives an optional that holds an empty string. Escape below gives an
    // optional that holds nothing, so callers can tell an emptied name from a cancelled dialog.
    EXPECT_EQ(prompter.askText(nullptr, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("x")),
              std::optional<QString>(QString()));

    whenDialogShows<TextQuestionDialog>([](TextQuestionDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(prompter.askText(nullptr, QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("x")));
}

} // namespace
