#include "gui/LayerBrowser.h"
#include "gui/MessageBarSink.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <thread>

// Messages posted by workers reach the main window's message label on the
// GUI thread, the last one staying.
TEST(MessageBarSinkTest, WorkerMessagesReachTheMessageLabel)
{
    QLabel label;
    LayerBrowser::setMessageLabel(&label);
    StatusMessageSink::install(std::make_shared<MessageBarSink>());
    std::thread worker([] {
        StatusMessageSink::post(QStringLiteral("File not found error: x.png"));
        StatusMessageSink::post(QStringLiteral("Saved."));
    });
    worker.join();
    EXPECT_TRUE(label.text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(label.text(), QStringLiteral("Saved."));
    StatusMessageSink::post(QStringLiteral("Now"));
    EXPECT_EQ(label.text(), QStringLiteral("Now"));
    StatusMessageSink::install(nullptr);
    LayerBrowser::setMessageLabel(nullptr);
}
