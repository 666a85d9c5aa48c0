/*
 * Checks an event dispatcher that keeps one reusable event for each pair of event type and class.
 * A send borrows that event, lends it the sender's data, calls the listeners and then clears it,
 * so data has to be copied by a listener that wants to keep it. The dispatcher tests look into the
 * pool through the fixture to see what was made, reused and emptied. The remaining tests cover
 * typed data, copies of events and their text forms.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/events/DataEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/events/connection/DataEvent.h"

namespace qx {
namespace {

// Each event class has its own clone() that names the class, so a copy made through the base
// pointer is still a GameEvent.
class GameEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<GameEvent>(); }
};

// A second class beside GameEvent, used to show that a listener can take the events of one class
// and leave out others of the same type.
class ApplicationEvent : public DataEvent {
public:
    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<ApplicationEvent>(); }
};

struct Payload {
    int tableId = 0;
    std::string note;
};

class DispatcherTest : public ::testing::Test {
protected:
    // Finds the kept event for a type and class without sending anything, so a test can look at
    // its state between sends.
    const QXEvent* pooled(std::string_view type, const korvel_internal::EventClass& cls) const {
        return dispatcher.pool().pooled(type, cls);
    }
    // Gives the class half of the pool's key for an event class known at compile time.
    template <class E>
    static const korvel_internal::EventClass& cls() {
        return korvel_internal::EventClass::of<E>();
    }

    QXEventDispatcher dispatcher;
};

// An event is made only when somebody listens. With no listener the pool stays empty, for the
// plain class and for a given one.
TEST_F(DispatcherTest, SendingWithoutListenersMakesNothing) {
    dispatcher.dispatchEventWith("nobody", Payload{1, "x"});
    dispatcher.dispatchEventClassWith<GameEvent>("nobody", 5);
    EXPECT_EQ(dispatcher.pool().size(), 0u);
}

TEST_F(DispatcherTest, BubblesAreRefusedFirstEvenWithoutListeners) {
    // The refusal has to come before the search for listeners: the error is the same in both
    // rounds, no listener is called and no event is made.
    for (bool listening : {false, true}) {
        // Starts out empty and is filled only in the second round. It takes its listener off at
        // the end of each round.
        events::ScopedListener listener;
        int calls = 0;
        if (listening) {
            listener = events::ScopedListener(dispatcher, "t", [&](events::Event&) { ++calls; });
        }
        try {
            // The third argument asks for bubbling; the fourth, left out here, is the cancelable
            // flag.
            dispatcher.dispatchEventWith("t", 1, true);
            FAIL() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Bubbles not implemented. This may be work in next version!");
        }
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(dispatcher.pool().size(), 0u);
}

TEST_F(DispatcherTest, MissingEventClassIsRefused) {
    // With a listener in place, the send is not one that nobody hears, so the missing class is
    // what gets refused.
    dispatcher.addEventListener("t", [](events::Event&) {});
    try {
        dispatcher.dispatchPooledEvent("t", nullptr, {}, false, false);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Parameter 'eventClass' must be an QXEvent type.");
    }
}

TEST_F(DispatcherTest, ListenersSeeTheSendersObjectAndTheFlags) {
    Payload payload{7, "seat"};
    const Payload* seen = nullptr;
    bool cancelable = false;
    dispatcher.addEventListener("enter_game", [&](events::Event& e) {
        auto& event = static_cast<QXEvent&>(e);
        seen = event.dataAs<Payload>();
        cancelable = event.cancelable();
        event.data().getMutable<Payload>()->note = "changed";
    });
    dispatcher.dispatchEventWith("enter_game", payload, false, true);
    // The addresses are equal, so the event lends the sender's own object and makes no copy. A
    // change through getMutable() is therefore seen by the sender after the dispatch.
    EXPECT_EQ(seen, &payload);
    EXPECT_TRUE(cancelable);
    EXPECT_EQ(payload.note, "changed");
}

TEST_F(DispatcherTest, OneInstancePerClassAndType) {
    std::vector<const events::Event*> seen;
    auto record = [&](events::Event& e) { seen.push_back(&e); };
    dispatcher.addEventListener("a", record);
    dispatcher.addEventListener("b", record);

    dispatcher.dispatchEventWith("a", 1);
    dispatcher.dispatchEventWith("a", 2);
    dispatcher.dispatchEventClassWith<GameEvent>("a", 3);
    dispatcher.dispatchEventWith("b", 4);
    dispatcher.dispatchEventClassWith<GameEvent>("a");

    // The five sends use three pairs: type a with QXEvent (0 and 1), a with GameEvent (2 and 4),
    // and b with QXEvent (3). Equal pairs share one instance, so the pool holds 3.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_NE(seen[0], seen[2]);
    EXPECT_NE(seen[0], seen[3]);
    EXPECT_EQ(seen[2], seen[4]);
    EXPECT_EQ(dispatcher.pool().size(), 3u);
    EXPECT_EQ(pooled("a", cls<QXEvent>()), seen[0]);
    EXPECT_TRUE(events::isExactly<GameEvent>(*seen[2]));
}

TEST_F(DispatcherTest, PooledEventIsClearedAfterTheDispatch) {
    dispatcher.addEventListener("a", [](events::Event&) {});
    dispatcher.dispatchEventWith("a", std::string("secret"), false, true);
    // The instance stays in the pool after the send, but its data and flags are reset. Data left
    // in it would point at an object of the sender that may be gone.
    const QXEvent* event = pooled("a", cls<QXEvent>());
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(event->data().hasValue());
    EXPECT_FALSE(event->cancelable());
    EXPECT_FALSE(event->bubbles());
}

TEST_F(DispatcherTest, ThrowingListenerStillReturnsTheEvent) {
    dispatcher.addEventListener("a", [](events::Event&) { throw std::runtime_error("boom"); });
    EXPECT_THROW(dispatcher.dispatchEventWith("a", 1), std::runtime_error);
    // The event is cleared and given back even when the exception leaves the dispatch.
    EXPECT_FALSE(pooled("a", cls<QXEvent>())->data().hasValue());
    // The pair is free again: the next send reuses the one instance.
    EXPECT_THROW(dispatcher.dispatchEventWith("a", 2), std::runtime_error);
    EXPECT_EQ(dispatcher.pool().size(), 1u);
}

TEST_F(DispatcherTest, NestedSendOfThePairInUseKeepsTheOuterData) {
    std::vector<int> secondSaw;
    int depth = 0;
    // Only the outermost call sends again, as depth is 0 just once; otherwise this would go on
    // without end.
    dispatcher.addEventListener("round", [&](events::Event&) {
        if (depth++ == 0) {
            dispatcher.dispatchEventWith("round", 2);
        }
    });
    dispatcher.addEventListener("round", [&](events::Event& e) { secondSaw.push_back(*dataOf<int>(e)); });

    dispatcher.dispatchEventWith("round", 1);

    // The nested send runs to its end inside the first listener, so the second listener sees 2
    // before the outer send reaches it with 1. Seeing 1 there shows that the nested send used
    // another instance and did not overwrite the outer data.
    EXPECT_EQ(secondSaw, (std::vector<int>{2, 1}));
    EXPECT_EQ(dispatcher.pool().size(), 1u);
    // The kept instance is the outer one, free and empty.
    EXPECT_FALSE(pooled("round", cls<QXEvent>())->data().hasValue());
    int after = 0;
    dispatcher.addEventListener("round", [&](events::Event& e) { after = *dataOf<int>(e); });
    // Any value but 0 keeps the first listener from sending again, so 3 goes out in a single send.
    depth = 1;
    dispatcher.dispatchEventWith("round", 3);
    EXPECT_EQ(after, 3);
}

TEST_F(DispatcherTest, ClassListenersOnlyTakeTheirClass) {
    int plain = 0;
    int app = 0;
    dispatcher.addEventListener("init_application", [&](events::Event&) { ++plain; });
    dispatcher.addEventListener("init_application",
                                events::forClass<ApplicationEvent>([&](ApplicationEvent&) { ++app; }));

    dispatcher.dispatchEventWith("init_application");
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(app, 0);

    dispatcher.dispatchEventClassWith<ApplicationEvent>("init_application");
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(app, 1);
}

TEST_F(DispatcherTest, ReadyMadeEventsGoUnchanged) {
    const connection::DataEvent* seen = nullptr;
    dispatcher.addEventListener(
        "connected", [&](events::Event& e) { seen = dynamic_cast<const connection::DataEvent*>(&e); });
    // An event built by the caller is passed to the listeners as it is. The pool is not used, and
    // the class need not be one the dispatcher makes itself.
    connection::DataEvent event("connected", std::string("host"));
    dispatcher.dispatchEvent(event);
    EXPECT_EQ(seen, &event);
    EXPECT_EQ(*seen->dataAs<std::string>(), "host");
    EXPECT_EQ(dispatcher.pool().size(), 0u);
}

TEST_F(DispatcherTest, TextLiteralsTravelAsStrings) {
    std::string seen;
    // A literal is stored as std::string, so it has to be asked for by that type.
    dispatcher.addEventListener("t", [&](events::Event& e) { seen = *dataOf<std::string>(e); });
    dispatcher.dispatchEventWith("t", "ru");
    EXPECT_EQ(seen, "ru");
}

TEST_F(DispatcherTest, KeptDataOutlivesTheDispatchAsACopy) {
    EventData kept;
    std::unique_ptr<events::Event> remembered;
    dispatcher.addEventListener("t", [&](events::Event& e) {
        // Copying lent data makes an owned copy of the object. This is what lets kept and the
        // cloned event be read after the payload was changed and destroyed.
        kept = static_cast<QXEvent&>(e).data();
        remembered = e.clone();
    });
    {
        Payload payload{3, "temporary"};
        dispatcher.dispatchEventWith("t", payload);
        payload.note = "gone";
    }
    ASSERT_TRUE(kept.is<Payload>());
    // The data is no longer borrowed, so it still says "temporary" although the sender's object
    // was changed to "gone".
    EXPECT_FALSE(kept.isBorrowed());
    EXPECT_EQ(kept.as<Payload>().note, "temporary");
    EXPECT_EQ(dataOf<Payload>(*remembered)->tableId, 3);
    EXPECT_TRUE(events::isExactly<QXEvent>(*remembered));
}

TEST_F(DispatcherTest, ConstDataIsLentReadOnly) {
    // Const on the sender's object carries over: reading works, but getMutable() gives null, so a
    // listener cannot change it.
    const Payload payload{1, "x"};
    bool mutableAccess = true;
    dispatcher.addEventListener("t", [&](events::Event& e) {
        mutableAccess = static_cast<QXEvent&>(e).data().getMutable<Payload>() != nullptr;
    });
    dispatcher.dispatchEventWith("t", payload);
    EXPECT_FALSE(mutableAccess);
}

TEST(EventDataTest, TypedAccess) {
    EventData data = 5;
    EXPECT_TRUE(data.is<int>());
    // The type must match exactly: an int is not read as a long. get() answers a wrong type with
    // null, as() with an exception.
    EXPECT_EQ(data.get<long>(), nullptr);
    EXPECT_THROW(data.as<std::string>(), std::invalid_argument);
    EventData shared = data;
    EXPECT_EQ(shared.get<int>(), data.get<int>());  // copies of owned data share it
    EXPECT_FALSE(EventData().hasValue());
    // A null pointer given as data counts as no data.
    EXPECT_FALSE(EventData(nullptr).hasValue());
}

TEST(EventDataTest, TextForms) {
    struct Opaque {};
    struct Named {
        std::string toString() const { return "named"; }
    };
    // Text stands without quotes here, unlike in the text form of DataError. A type with its own
    // toString() is asked for it, and one without is shown by its name in brackets.
    const std::vector<std::pair<EventData, std::string>> cases = {
        {EventData(), "null"},         {EventData(42), "42"},
        {EventData(1.5), "1.5"},       {EventData(true), "true"},
        {EventData("text"), "text"},   {EventData(nlohmann::json{{"a", 1}}), R"({"a":1})"},
        {EventData(Named{}), "named"}, {EventData(Opaque{}), "[object Opaque]"},
    };
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(data.toString(), text);
    }
}

TEST(EventClassesTest, CopiesKeepClassTypeDataAndFlags) {
    // The arguments after the data are the bubbles flag and then the cancelable flag. They are
    // given different values, so a copy that swapped them would fail.
    GameEvent game("start", 9, false, true);
    auto copy = game.clone();
    ASSERT_TRUE(events::isExactly<GameEvent>(*copy));
    const auto& g = static_cast<const GameEvent&>(*copy);
    EXPECT_EQ(g.type(), "start");
    EXPECT_EQ(*g.dataAs<int>(), 9);
    EXPECT_TRUE(g.cancelable());
    EXPECT_FALSE(g.bubbles());

    DataEvent data("x", std::string("d"), true, false);
    EXPECT_EQ(*data.dataAs<std::string>(), "d");  // reported at once
    EXPECT_TRUE(events::isExactly<DataEvent>(*data.clone()));

    QXEvent base("q", false, true);
    base.setData(3);
    // A QXEvent copy is always of the base class.
    EXPECT_TRUE(events::isExactly<QXEvent>(*GameEvent("g", 1).QXEvent::clone()));
    EXPECT_EQ(*static_cast<QXEvent&>(*base.clone()).dataAs<int>(), 3);

    connection::DataEvent conn("c", 2, false, true);
    auto connCopy = conn.clone();
    EXPECT_TRUE(events::isExactly<connection::DataEvent>(*connCopy));
    EXPECT_EQ(*dataOf<int>(*connCopy), 2);
}

// None of these events was sent, so the phase is 0. The name is that of the actual class without
// its namespace, so both DataEvent classes print alike.
TEST(EventClassesTest, TextFormNamesTheClassAndFields) {
    EXPECT_EQ(QXEvent("a", false, true).toString(),
              R"([QXEvent type="a" data=null bubbles=false cancelable=true eventPhase=0])");
    EXPECT_EQ(DataEvent("b", 5).toString(),
              R"([DataEvent type="b" data=5 bubbles=false cancelable=false eventPhase=0])");
    EXPECT_EQ(connection::DataEvent("c", "x").toString(),
              R"([DataEvent type="c" data=x bubbles=false cancelable=false eventPhase=0])");
    EXPECT_EQ(GameEvent("d").toString(),
              R"([GameEvent type="d" data=null bubbles=false cancelable=false eventPhase=0])");
}

}  // namespace
}  // namespace qx
