/*
 * Checks how key presses travel through a priority dispatcher: the newest listener is called
 * first, and the older ones are still called but see the event as prevented once someone has
 * acted. The fixture's listeners write to two logs, calls and acted, so a test can tell being
 * called from acting. Presses come from a manual runtime the dispatcher is attached to, or
 * straight through onKeyDown(), which returns true when the press was prevented or swallowed. The
 * later tests change listeners during a press, move the dispatcher to another stage, and run two
 * dispatchers side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx {
namespace {

class BackKeyTest : public ::testing::Test {
protected:
    // A listener as every screen of the system writes it.
    PriorityKeyDownEventDispatcher::Listener closer(std::string name) {
        // The name is captured by value because the listener outlives this call. It logs the call
        // before looking at the event, so a listener that holds back is still seen.
        return [this, name](KeyboardEvent& e) {
            calls.push_back(name);
            if (e.isDefaultPrevented() || !e.isBack()) {
                return;
            }
            e.preventDefault();
            acted.push_back(name);
        };
    }

    // Declared before the dispatcher that points to it, so it is destroyed after it.
    runtime::ManualRuntime runtime;
    PriorityKeyDownEventDispatcher keys{&runtime};
    std::vector<std::string> calls, acted;
    // Only the addresses matter: each one is the owner key under which a listener is added and
    // removed. The values are never read.
    int lobby = 0, popup = 0, drawer = 0;
};

TEST_F(BackKeyTest, NewestListenerActsOthersSeeItPrevented) {
    keys.addEventListener(&lobby, closer("lobby"));
    keys.addEventListener(&popup, closer("popup"));
    runtime.pressBackKey();
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "lobby"}));
    EXPECT_EQ(acted, std::vector<std::string>{"popup"});
}

TEST_F(BackKeyTest, AddingAgainMakesItNewestAndCallsItOnce) {
    keys.addEventListener(&lobby, closer("lobby"));
    keys.addEventListener(&popup, closer("popup"));
    // The owner is the key, so this replaces the lobby's first entry. There are two listeners, not
    // three, and the lobby moves ahead of the popup.
    keys.addEventListener(&lobby, closer("lobby"));
    EXPECT_EQ(keys.numListeners(), 2u);
    EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
    EXPECT_EQ(calls, (std::vector<std::string>{"lobby", "popup"}));
    EXPECT_EQ(acted, std::vector<std::string>{"lobby"});
}

TEST_F(BackKeyTest, StopPropagationSwallowsEveryPress) {
    keys.addEventListener(&lobby, closer("lobby"));
    keys.setStopPropagation(true);
    EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
    // While propagation is stopped, keys other than back are reported as handled too, and no
    // listener hears of them.
    EXPECT_TRUE(keys.onKeyDown('A'));
    EXPECT_TRUE(calls.empty());
    keys.setStopPropagation(false);
    EXPECT_TRUE(keys.onKeyDown(KeyboardEvent::BACK));
    EXPECT_EQ(acted, std::vector<std::string>{"lobby"});
}

TEST_F(BackKeyTest, WithoutListenersThePressIsNotPrevented) {
    EXPECT_FALSE(keys.onKeyDown(KeyboardEvent::BACK));
    // Other keys reach the listeners, who leave them alone.
    keys.addEventListener(&lobby, closer("lobby"));
    // The listener is called but returns early because the key is not back. Nothing is prevented,
    // so the result is false.
    EXPECT_FALSE(keys.onKeyDown('A'));
    EXPECT_EQ(calls, std::vector<std::string>{"lobby"});
}

TEST_F(BackKeyTest, ChangesDuringAPressWaitOrAreSkipped) {
    keys.addEventListener(&lobby, closer("lobby"));
    keys.addEventListener(&drawer, closer("drawer"));
    // The order at the start of the press is popup, drawer, lobby. The popup removes the drawer
    // before its turn, so it is skipped, and the listener it adds waits for the next press. The
    // second press then finds late as the newest, followed by the lobby.
    keys.addEventListener(&popup, [&](KeyboardEvent& e) {
        calls.push_back("popup");
        keys.removeEventListener(&popup);  // closes itself
        keys.addEventListener(&calls, closer("late"));
        keys.removeEventListener(&drawer);
        e.preventDefault();
    });
    runtime.pressBackKey();
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "lobby"}));
    calls.clear();
    runtime.pressBackKey();
    EXPECT_EQ(calls, (std::vector<std::string>{"late", "lobby"}));
}

TEST_F(BackKeyTest, RemoveAndRemoveAll) {
    keys.addEventListener(&lobby, closer("lobby"));
    keys.removeEventListener(&popup);  // not there: nothing
    keys.addEventListener(&popup, closer("popup"));
    keys.removeAllListeners();
    EXPECT_FALSE(keys.onKeyDown(KeyboardEvent::BACK));
    EXPECT_TRUE(calls.empty());
}

TEST_F(BackKeyTest, StageCanBeChanged) {
    keys.addEventListener(&lobby, closer("lobby"));
    runtime::ManualRuntime other;
    // Changing the stage also lets go of the old one, so a press there no longer arrives.
    keys.setStage(&other);
    runtime.pressBackKey();
    EXPECT_TRUE(calls.empty());
    other.pressBackKey();
    EXPECT_EQ(calls.size(), 1u);
    // A null stage detaches the dispatcher without a new one. The count stays at 1.
    keys.setStage(nullptr);
    other.pressBackKey();
    EXPECT_EQ(calls.size(), 1u);
}

// No instance is special: dispatchers on two stages live side by side, and one
// going leaves the other as it was.
TEST(BackKeyInstanceTest, InstancesLiveSideBySide) {
    runtime::ManualRuntime first;
    runtime::ManualRuntime second;
    std::vector<std::string> acted;
    auto closer = [&](std::string name) {
        return [&acted, name](KeyboardEvent& e) {
            if (!e.isDefaultPrevented()) {
                e.preventDefault();
                acted.push_back(name);
            }
        };
    };
    PriorityKeyDownEventDispatcher kept(&first);
    int owner = 0;
    // The same owner is used in both dispatchers on purpose: owner keys are held per instance, so
    // neither entry replaces the other.
    kept.addEventListener(&owner, closer("kept"));
    {
        PriorityKeyDownEventDispatcher other(&second);
        other.addEventListener(&owner, closer("other"));
        second.pressBackKey();
        first.pressBackKey();
        EXPECT_EQ(acted, (std::vector<std::string>{"other", "kept"}));
    }
    // The dispatcher on this runtime is gone and let go of it when it was destroyed, so the press
    // reaches nobody. Only kept is added to the log.
    second.pressBackKey();
    first.pressBackKey();
    EXPECT_EQ(acted, (std::vector<std::string>{"other", "kept", "kept"}));
}

TEST_F(BackKeyTest, ControlShortcutsArriveWithTheirFlagOtherKeysDoNot) {
    std::vector<std::string> seen;
    keys.addEventListener(&lobby, [&](KeyboardEvent& e) {
        seen.push_back(std::to_string(e.keyCode()) + (e.ctrlKey() ? " ctrl" : ""));
    });
    runtime.pressKey(KeyboardEvent::KEY_B, true);
    runtime.pressKey(KeyboardEvent::KEY_B, false);  // a plain letter is nobody's back key
    runtime.pressBackKey();
    // Three keys are pressed and two arrive: the letter with control, whose code is 66, and the
    // back key. The plain letter is dropped before the listeners.
    EXPECT_EQ(seen, (std::vector<std::string>{"66 ctrl", std::to_string(KeyboardEvent::BACK)}));
}

}  // namespace
}  // namespace qx
