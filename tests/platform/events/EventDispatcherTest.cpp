/*
 * Registers listeners that write to a log or a counter, dispatches events, and compares who was
 * called and in what order. Beyond plain ordering, the tests change the listener list from inside
 * a dispatch, nest dispatches, throw out of listeners and destroy the dispatcher before a handle
 * that refers to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/events/EventDispatcher.h"

namespace qx::events {
namespace {

// Differs from Event only in its run-time class, which is all the class filter has to tell apart.
class OtherEvent : public Event {
public:
    using Event::Event;
};

TEST(EventDispatcher, CallsListenersOfTheTypeByPriorityThenInsertionOrder) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Added first with the lowest priority, so insertion order alone would give a different log
    // from the expected one.
    d.addEventListener(
        "a", [&](Event&) { log.push_back("low"); }, -1);
    d.addEventListener("a", [&](Event&) { log.push_back("first"); });
    d.addEventListener("a", [&](Event&) { log.push_back("second"); });
    d.addEventListener(
        "a", [&](Event&) { log.push_back("high"); }, 5);
    d.addEventListener("b", [&](Event&) { log.push_back("b"); });

    Event e("a");
    EXPECT_TRUE(d.dispatchEvent(e));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "first", "second", "low"}));
    EXPECT_TRUE(d.hasEventListener("b"));
    EXPECT_FALSE(d.hasEventListener("c"));
}

TEST(EventDispatcher, ChangesDuringDispatchTakeEffectSafely) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Both ids are captured by reference and filled in after the listeners are registered; the
    // lambda reads them only at dispatch, when they hold the real values.
    ListenerId second = 0;
    ListenerId self = 0;
    self = d.addEventListener("a", [&](Event&) {
        log.push_back("self");
        d.removeEventListener("a", self);  // removes itself
        d.removeEventListener("a", second);
        d.addEventListener("a", [&](Event&) { log.push_back("added"); });
    });
    second = d.addEventListener("a", [&](Event&) { log.push_back("second"); });

    Event e("a");
    d.dispatchEvent(e);
    // A removal works at once, so "second" is skipped although it was registered when the dispatch
    // began. An addition waits, so "added" is first called by the next dispatch.
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"self", "added"}));
}

TEST(EventDispatcher, NestedDispatchOfTheSameTypeAndThrowingListenersKeepItConsistent) {
    EventDispatcher d;
    int outer = 0, inner = 0;
    d.addEventListener("a", [&](Event& e) {
        // The flag tells the two events apart: the outer one is cancelable and the nested one is
        // not, which ends the recursion after one level.
        if (e.cancelable()) {
            ++outer;
            Event nested("a");
            d.dispatchEvent(nested);
        } else {
            ++inner;
        }
    });
    Event e("a", false, true);
    d.dispatchEvent(e);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 1);

    d.addEventListener("t", [](Event&) { throw std::runtime_error("listener failed"); });
    Event t("t");
    EXPECT_THROW(d.dispatchEvent(t), std::runtime_error);
    bool later = false;
    d.addEventListener("t", [&](Event&) { later = true; });
    // Throws again because the exception did not unregister the listener; the dispatcher still
    // takes new listeners and events after the first throw.
    EXPECT_THROW(d.dispatchEvent(t), std::runtime_error);
    EXPECT_TRUE(d.hasEventListener("t"));
}

TEST(EventDispatcher, PreventDefaultOnlyOnCancelableAndImmediateStopEndsDelivery) {
    EventDispatcher d;
    int calls = 0;
    d.addEventListener("a", [&](Event& e) {
        ++calls;
        e.preventDefault();
        e.stopImmediatePropagation();
    });
    d.addEventListener("a", [&](Event&) { ++calls; });
    Event plain("a");
    EXPECT_TRUE(d.dispatchEvent(plain));
    Event cancelable("a", false, true);
    EXPECT_FALSE(d.dispatchEvent(cancelable));
    // One call per dispatch: the immediate stop keeps the second listener from being reached
    // either time. preventDefault changes the result only for the cancelable event.
    EXPECT_EQ(calls, 2);
}

TEST(EventDispatcher, ClassFilteredListenersTakeOnlyTheirExactClass) {
    EventDispatcher d;
    int plain = 0, other = 0;
    d.addEventListener("a", forClass<Event>([&](Event&) { ++plain; }));
    d.addEventListener("a", forClass<OtherEvent>([&](OtherEvent&) { ++other; }));
    Event e("a");
    OtherEvent o("a");
    d.dispatchEvent(e);
    // OtherEvent derives from Event, yet the Event listener must not count it: the match is on the
    // exact class, not on inheritance.
    d.dispatchEvent(o);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(other, 1);
}

TEST(ScopedListener, RemovesOnDestructionAndSurvivesTheDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    {
        ScopedListener l(*d, "a", [&](Event&) { ++calls; });
        EXPECT_TRUE(d->hasEventListener("a"));
    }
    EXPECT_FALSE(d->hasEventListener("a"));
    // Is still registered when the dispatcher is destroyed, so both the explicit reset and the
    // later destructor run without a dispatcher to call.
    ScopedListener outlives(*d, "a", [&](Event&) { ++calls; });
    d.reset();
    outlives.reset();  // must not touch the freed dispatcher
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace qx::events
