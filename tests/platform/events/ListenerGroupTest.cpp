/*
 * Checks that a ListenerGroup takes back what was registered through it, on clear, on removal by
 * id and on destruction, across several dispatchers. The tests send events and read a log or a sum
 * to see which listeners are still attached. The harder cases concern lifetime: dispatchers that
 * die before the group or during their own dispatch, clearing from inside a listener, and moving a
 * group.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/events/ListenerGroup.h"

namespace qx::events {
namespace {

// A dispatcher that does more on removal, as some models do: the group must remove
// through it.
class CountingDispatcher : public EventDispatcher {
public:
    // Counts and then forwards, so the registration really goes; without the base call the
    // hasEventListener checks after clear would fail.
    void removeEventListener(std::string_view type, ListenerId id) override {
        ++removals;
        EventDispatcher::removeEventListener(type, id);
    }
    int removals = 0;
};

// Makes a new event for each call, so no state from an earlier dispatch carries over. After
// dispatchEvent it does not touch d again, which matters when a listener has destroyed that
// dispatcher.
void send(IEventDispatcher& d, const char* type) {
    Event e(type);
    d.dispatchEvent(e);
}

TEST(ListenerGroup, RemovesEveryRegistrationOnClearAndWhenItGoes) {
    CountingDispatcher a;
    EventDispatcher b;
    std::vector<std::string> log;
    {
        ListenerGroup group(a);
        group.add("x", [&](Event&) { log.push_back("a.x"); });
        group.add("y", [&](Event&) { log.push_back("a.y"); });
        group.add(b, "x", [&](Event&) { log.push_back("b.x"); });
        EXPECT_EQ(group.size(), 3u);
        // The returned id 0 means that nothing was registered, and the group's size stays at 3.
        EXPECT_EQ(group.add("x", Listener()), 0u) << "an empty listener is not registered";
        EXPECT_EQ(group.size(), 3u);
        send(a, "x");
        send(a, "y");
        send(b, "x");
        EXPECT_EQ(log, (std::vector<std::string>{"a.x", "a.y", "b.x"}));

        group.clear();
        EXPECT_TRUE(group.empty());
        // Two, not three: the third registration was on b, which is a plain EventDispatcher.
        EXPECT_EQ(a.removals, 2) << "removed through the dispatcher's own removeEventListener";
        EXPECT_FALSE(a.hasEventListener("x"));
        EXPECT_FALSE(a.hasEventListener("y"));
        EXPECT_FALSE(b.hasEventListener("x"));

        group.add("x", [&](Event&) { log.push_back("again"); });  // usable after clear
        send(a, "x");
    }
    EXPECT_FALSE(a.hasEventListener("x")) << "removed when the group went";
    send(a, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"a.x", "a.y", "b.x", "again"}));
}

TEST(ListenerGroup, RemovesOneByIdAndNeedsADispatcherForTheShortForm) {
    EventDispatcher a, b;
    int calls = 0;
    ListenerGroup group(a);
    const ListenerId first = group.add("x", [&](Event&) { ++calls; });
    group.add("x", [&](Event&) { calls += 10; });
    // Gets the same number as first because b counts separately, so an id identifies a
    // registration only together with its dispatcher.
    const ListenerId onB = group.add(b, "x", [&](Event&) { calls += 100; });
    ASSERT_EQ(onB, first) << "each dispatcher counts its own ids";
    group.remove(first);  // a's, not b's
    group.remove(first);  // already gone: nothing
    EXPECT_EQ(group.size(), 2u);
    send(a, "x");
    send(b, "x");
    // The listener worth 1 is gone, which leaves 10 from a and 100 from b.
    EXPECT_EQ(calls, 110);
    group.remove(b, onB);
    EXPECT_FALSE(b.hasEventListener("x"));

    ListenerGroup unbound;
    // A group made without a dispatcher has no default for the form that names none; it throws and
    // records nothing.
    EXPECT_THROW(unbound.add("x", [](Event&) {}), std::logic_error);
    EXPECT_TRUE(unbound.empty());
}

TEST(ListenerGroup, OutlivesItsDispatchersEvenOneDestroyedInItsOwnDispatch) {
    auto gone = std::make_unique<CountingDispatcher>();
    auto dying = std::make_unique<CountingDispatcher>();
    EventDispatcher stays;
    ListenerGroup group;
    group.add(*gone, "x", [](Event&) {});
    group.add(stays, "x", [](Event&) {});
    // A listener that frees its dispatcher, then has the group cleared while that
    // dispatch unwinds: the registry is still there, the dispatcher is not.
    group.add(*dying, "x", [&](Event&) {
        dying.reset();
        group.clear();
    });
    // With this, the clear inside the dispatch meets all three cases at once: a dispatcher already
    // gone, one being destroyed and one still alive.
    gone.reset();
    send(*dying, "x");
    EXPECT_EQ(dying, nullptr);
    EXPECT_TRUE(group.empty());
    EXPECT_FALSE(stays.hasEventListener("x")) << "the live dispatcher's registration still goes";

    auto later = std::make_unique<EventDispatcher>();
    {
        ListenerGroup last;
        last.add(*later, "x", [](Event&) {});
        later.reset();
    }  // goes after its dispatcher: no call to it (AddressSanitizer watches)
}

TEST(ListenerGroup, ClearingDuringADispatchStopsTheRestOfTheGroupAndKeepsWhatIsAddedMeanwhile) {
    EventDispatcher d;
    std::vector<std::string> log;
    ListenerGroup group(d);
    group.add("x", [&](Event&) {
        log.push_back("first");
        // Takes out this listener and "second" while the dispatch is under way, so "second" is
        // never reached. "outsider" was registered directly on the dispatcher and still runs.
        group.clear();
        group.add("x", [&](Event&) { log.push_back("added"); });
    });
    group.add("x", [&](Event&) { log.push_back("second"); });
    d.addEventListener("x", [&](Event&) { log.push_back("outsider"); });
    send(d, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "outsider"}));
    EXPECT_EQ(group.size(), 1u);
    send(d, "x");
    // The new listener was registered after "outsider", so in the second dispatch it comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "outsider", "outsider", "added"}));
}

TEST(ListenerGroup, AMovedGroupKeepsTheRegistrations) {
    EventDispatcher d;
    int calls = 0;
    ListenerGroup moved;
    {
        ListenerGroup group(d);
        group.add("x", [&](Event&) { ++calls; });
        // Moves the registration and the bound dispatcher. The source is left empty, so its
        // destruction at the end of the block must not detach the listener.
        moved = std::move(group);
        EXPECT_TRUE(group.empty());
    }
    send(d, "x");
    EXPECT_EQ(calls, 1);
    ListenerGroup again(std::move(moved));
    again.add("x", [&](Event&) { ++calls; });  // the dispatcher came with it
    send(d, "x");
    // One call from the first send, then two from the second, when both listeners are attached: 1
    // + 2 = 3.
    EXPECT_EQ(calls, 3);
    again.clear();
    EXPECT_FALSE(d.hasEventListener("x"));
}

}  // namespace
}  // namespace qx::events
