/*
 * Exercises the delivery rules of StateChangeNotifier with three observers, A, B and C, that write
 * their names to one shared log, so the order of names in the log is the order of delivery. The
 * notifier under test belongs to a FakeCanvas, which is also what the rounds pass as argument. An
 * optional callback run inside update lets a test change the observer list, or destroy an
 * observer, in the middle of a round.
 */
#include "PageTestSupport.h"

#include "page/StateChangeNotifier.h"
#include "page/StateObserver.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

class NamedObserver : public StateObserver
{
public:
    NamedObserver(QString name, QStringList &log) : m_name(std::move(name)), m_log(log) {}

    void update(StateObservable &source, PageCanvas *argument) override
    {
        // The name is logged before the callback runs, so an observer that alters the list still
        // shows up at its own place in the order.
        m_log << m_name;
        lastSource = &source;
        lastArgument = argument;
        if (onUpdate)
            onUpdate();
    }

    std::function<void()> onUpdate;
    StateObservable *lastSource = nullptr;
    PageCanvas *lastArgument = nullptr;

private:
    QString m_name;
    QStringList &m_log;
};

struct Fixture {
    // Declared before the observers, which keep a reference to it: members are destroyed in
    // reverse order, so the log outlives them.
    QStringList log;
    FakeCanvas canvas;
    std::shared_ptr<NamedObserver> a = std::make_shared<NamedObserver>(QStringLiteral("A"), log);
    std::shared_ptr<NamedObserver> b = std::make_shared<NamedObserver>(QStringLiteral("B"), log);
    std::shared_ptr<NamedObserver> c = std::make_shared<NamedObserver>(QStringLiteral("C"), log);

    StateChangeNotifier &notifier() { return canvas.notifier; }
    void registerAll()
    {
        notifier().addObserver(a);
        notifier().addObserver(b);
        notifier().addObserver(c);
    }
};

} // namespace

TEST(StateChangeNotifier, LastRegisteredIsUpdatedFirst)
{
    Fixture f;
    f.registerAll();
    EXPECT_EQ(f.notifier().getCanvas(), &f.canvas);
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, (QStringList{"C", "B", "A"}));
    EXPECT_EQ(f.a->lastSource, &f.notifier());
    EXPECT_EQ(f.a->lastArgument, &f.canvas);
    EXPECT_FALSE(f.notifier().hasChanged());
}

TEST(StateChangeNotifier, DisabledDeliversAndMarksNothing)
{
    Fixture f;
    f.registerAll();
    f.notifier().setEnabled(false);
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_FALSE(f.notifier().hasChanged());

    f.notifier().setEnabled(true);
    // A change reported while disabled is dropped, not held back: the log has 3 entries here, not
    // 6.
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log.size(), 3);
}

TEST(StateChangeNotifier, ObserverListHoldsNoDuplicatesAndNoNull)
{
    Fixture f;
    f.notifier().addObserver(f.a);
    f.notifier().addObserver(f.a);
    f.notifier().addObserver(nullptr);
    EXPECT_EQ(f.notifier().countObservers(), 1);
    f.notifier().addObserver(f.b);
    f.notifier().deleteObserver(f.a.get());
    EXPECT_EQ(f.notifier().countObservers(), 1);
    f.notifier().deleteObservers();
    EXPECT_EQ(f.notifier().countObservers(), 0);
}

TEST(StateChangeNotifier, MarkIsClearedByTheNotificationOnly)
{
    Fixture f;
    f.registerAll();
    f.notifier().notifyObservers(&f.canvas);  // not marked: nothing
    EXPECT_TRUE(f.log.isEmpty());
    f.notifier().setChanged();
    EXPECT_TRUE(f.notifier().hasChanged());
    f.notifier().clearChanged();
    EXPECT_FALSE(f.notifier().hasChanged());
    f.notifier().setChanged();
    f.notifier().notifyObservers(&f.canvas);
    EXPECT_EQ(f.log.size(), 3);
    EXPECT_FALSE(f.notifier().hasChanged());
}

TEST(StateChangeNotifier, ObserversMayUnregisterDuringTheRound)
{
    Fixture f;
    f.registerAll();
    // C removes B, B removes itself: this round goes on as it started.
    f.c->onUpdate = [&f] { f.notifier().deleteObserver(f.b.get()); };
    // A unregisters itself while its own update is running; with B already removed by C, the
    // second round reaches C alone.
    f.a->onUpdate = [&f] { f.notifier().deleteObserver(f.a.get()); };
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, (QStringList{"C", "B", "A"}));
    f.log.clear();
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, QStringList{"C"});
    EXPECT_EQ(f.notifier().countObservers(), 1);
}

TEST(StateChangeNotifier, ObserverRegisteredDuringTheRoundWaitsForTheNext)
{
    Fixture f;
    f.notifier().addObserver(f.a);
    f.a->onUpdate = [&f] { f.notifier().addObserver(f.b); };
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, QStringList{"A"});
    f.log.clear();
    // In this second round A's callback registers B again, which the duplicate check ignores.
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, (QStringList{"B", "A"}));
}

TEST(StateChangeNotifier, DestroyedObserversAreSkipped)
{
    Fixture f;
    f.registerAll();
    // The fixture holds the only strong reference, since the notifier does not keep observers
    // alive; resetting it takes B out of the count without a call to deleteObserver.
    f.b.reset();
    EXPECT_EQ(f.notifier().countObservers(), 2);
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, (QStringList{"C", "A"}));

    // Destroyed by an earlier observer within the round.
    f.log.clear();
    // Unlike an unregistered observer, which still gets its update in the running round, a
    // destroyed one is passed over.
    f.c->onUpdate = [&f] { f.a.reset(); };
    f.notifier().notifyStateChanged(&f.canvas);
    EXPECT_EQ(f.log, QStringList{"C"});
}
