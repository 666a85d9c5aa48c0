/*
 * Checks that a late listener is handed the last event of a type marked with rememberEvent, and
 * hears later ones as they are dispatched. Events go out through the dispatcher the map is built
 * on, and the listener from note writes their data to seen, whose order is compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/inject/RelaxedEventMap.h"

namespace qx::inject {
namespace {

using ::testing::ElementsAre;
using namespace qx::inject::testing;

class RelaxedEventMapTest : public ::testing::Test {
protected:
    events::Listener note() {
        return [this](events::Event& event) {
            // An event kept without its TestEvent class would be noted as "?".
            auto* typed = dynamic_cast<TestEvent*>(&event);
            seen.push_back(typed ? typed->data : "?");
        };
    }
    events::EventDispatcher dispatcher;
    RelaxedEventMap map{dispatcher};
    std::vector<std::string> seen;
};

TEST_F(RelaxedEventMapTest, LateListenerReceivesTheLastEventAtOnceUntilItIsForgotten) {
    map.rememberEvent("create_game");
    TestEvent pooled("create_game", "table 1");
    dispatcher.dispatchEvent(pooled);
    // The same object is sent again, so "table 2" below proves that the newest event was kept, and
    // as a copy that the later clear does not touch.
    pooled.data = "table 2";
    dispatcher.dispatchEvent(pooled);
    pooled.data.clear();  // a pooled event is cleared after its dispatch

    const auto id = map.mapRelaxedListener("create_game", note());
    EXPECT_THAT(seen, ElementsAre("table 2"));
    TestEvent next("create_game", "table 3");
    dispatcher.dispatchEvent(next);
    EXPECT_THAT(seen, ElementsAre("table 2", "table 3"));
    map.unmapRelaxedListener("create_game", id);

    map.forgetEvent("create_game");
    map.mapRelaxedListener("create_game", note());
    EXPECT_THAT(seen, ElementsAre("table 2", "table 3"));
    EXPECT_EQ(map.rememberedEvent("create_game"), nullptr);
}

TEST_F(RelaxedEventMapTest, KeptEventKeepsItsClassAndOnlyRememberedTypesAreKept) {
    TestEvent early("create_game", "before the mark");
    dispatcher.dispatchEvent(early);
    map.rememberEvent("create_game");
    map.mapRelaxedListener("create_game", note());
    EXPECT_TRUE(seen.empty());
    TestEvent event("create_game", "t");
    dispatcher.dispatchEvent(event);
    ASSERT_NE(map.rememberedEvent("create_game"), nullptr);
    EXPECT_TRUE(isExactly<TestEvent>(*map.rememberedEvent("create_game")));
    map.mapRelaxedListener("create_game", note());
    // One "t" came live to the first listener, the other was replayed to the second as it was
    // mapped.
    EXPECT_THAT(seen, ElementsAre("t", "t"));
}

}  // namespace
}  // namespace qx::inject
