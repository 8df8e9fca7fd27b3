#include "support/ScriptedPrompter.h"
#include "gui/MessageBoxPrompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the message box once it is shown (polling, as exec() blocks
// the test); gives up after two seconds, closing whatever modal is up.
void whenBoxShows(std::function<void(QMessageBox &)> act)
{
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(*box);
        } else if (++*tries > 200) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

QAbstractButton *standardButton(QMessageBox &box, QMessageBox::StandardButton which)
{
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

    auto log = ScriptedPrompter::installWith({Prompter::Answer::No});
    EXPECT_EQ(Prompter::get().ask(nullptr, QStringLiteral("t"), QStringLiteral("q"), Prompter::Button::Yes |
                                                                                    Prompter::Button::No),
              Prompter::Answer::No);
    EXPECT_EQ(Prompter::get().ask(nullptr, QStringLiteral("t"), QStringLiteral("again"), Prompter::Button::Yes),
              Prompter::Answer::Closed);
    Prompter::get().inform(nullptr, QStringLiteral("t"), QStringLiteral("done"));
    ASSERT_EQ(log->records.size(), 3);
    EXPECT_EQ(log->records.at(1).text, QStringLiteral("again"));
    EXPECT_FALSE(log->records.at(2).question);

    Prompter::install(nullptr);
    EXPECT_NE(dynamic_cast<MessageBoxPrompter *>(&Prompter::get()), nullptr);
}

} // namespace
