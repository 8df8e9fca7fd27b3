/*
 * Checks how CanvasFrameNotifier tells its observers, using recorders that append their name to a
 * log shared by the whole test, so the log's order is the order of notification. Each recorder can
 * also run a callback from inside its update, which lets a test change the observer list or
 * destroy an observer while a round is under way. The null frame passed throughout is enough
 * because the recorders ignore it.
 */
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasFrameObserver.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class RecordingObserver : public CanvasFrameObserver
{
public:
    RecordingObserver(QString name, QStringList &log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }
    void update(CanvasFrameNotifier &source, CanvasInternalFrame *frame) override
    {
        Q_UNUSED(source);
        Q_UNUSED(frame);
        m_log.append(m_name);
        // Runs after the name is logged, so an observer that removes itself here still appears in
        // the log.
        if (then)
            then();
    }
    std::function<void()> then;

private:
    QString m_name;
    QStringList &m_log;
};

TEST(CanvasFrameNotifierTest, LastRegisteredFirstWithoutDuplicates)
{
    QStringList log;
    CanvasFrameNotifier notifier(nullptr);
    auto a = std::make_shared<RecordingObserver>(QStringLiteral("a"), log);
    auto b = std::make_shared<RecordingObserver>(QStringLiteral("b"), log);
    auto c = std::make_shared<RecordingObserver>(QStringLiteral("c"), log);
    notifier.addObserver(a);
    notifier.addObserver(b);
    // The second registration of a must neither count nor move it: the order stays a, b, c, which
    // is told backwards as c, b, a.
    notifier.addObserver(a);
    notifier.addObserver(c);
    notifier.addObserver(nullptr);
    EXPECT_EQ(notifier.countObservers(), 3);

    notifier.notifyObservers(nullptr);
    EXPECT_TRUE(log.isEmpty()) << "not marked changed";
    // Unlike notifyObservers alone, this needs no earlier mark, and the mark is cleared again once
    // the round is over.
    notifier.notifyFrame(nullptr);
    EXPECT_EQ(log, (QStringList{"c", "b", "a"}));
    EXPECT_FALSE(notifier.hasChanged());
}

TEST(CanvasFrameNotifierTest, ObserversMayLeaveDuringTheRound)
{
    QStringList log;
    CanvasFrameNotifier notifier(nullptr);
    auto a = std::make_shared<RecordingObserver>(QStringLiteral("a"), log);
    auto b = std::make_shared<RecordingObserver>(QStringLiteral("b"), log);
    auto c = std::make_shared<RecordingObserver>(QStringLiteral("c"), log);
    auto d = std::make_shared<RecordingObserver>(QStringLiteral("d"), log);
    for (const auto &observer : {a, b, c, d})
        notifier.addObserver(observer);
    // d leaves itself, c removes b (not yet told), a stays.
    d->then = [&] { notifier.deleteObserver(d.get()); };
    c->then = [&] { notifier.deleteObserver(b.get()); };

    notifier.notifyFrame(nullptr);
    EXPECT_EQ(log, (QStringList{"d", "c", "a"}));
    EXPECT_EQ(notifier.countObservers(), 2);
}

TEST(CanvasFrameNotifierTest, ObserversAreHeldWeakly)
{
    QStringList log;
    CanvasFrameNotifier notifier(nullptr);
    auto a = std::make_shared<RecordingObserver>(QStringLiteral("a"), log);
    auto b = std::make_shared<RecordingObserver>(QStringLiteral("b"), log);
    notifier.addObserver(a);
    notifier.addObserver(b);
    // b destroys a, which would be told next.
    b->then = [&] { a.reset(); };
    notifier.notifyFrame(nullptr);
    EXPECT_EQ(log, (QStringList{"b"}));
    // The notifier shares no ownership, so resetting the last pointer to a is enough to drop it
    // from the count.
    EXPECT_EQ(notifier.countObservers(), 1);
}

} // namespace
