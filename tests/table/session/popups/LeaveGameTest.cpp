// Leaving the table for the lobby, and the background-leave timer.
#include <gtest/gtest.h>

#include "base/TransitionEvent.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/leave/DeactivateGameListener.h"
#include "table/session/leave/LeaveGameCommand.h"
#include "table/session/leave/LeaveNeighbours.h"
#include "table/session/popups/SessionWorld.h"

namespace qx::table::session_test {
namespace {

// Every neighbour of the leaving, writing what it is asked into one list.
class RecordingLeaving final : public IDestroyCurrentPokerGame,
                               public IBackToEntryPoint,
                               public ICreateLobby,
                               public ISnGLeaving,
                               public IRateUs,
                               public IGetMyCurrentTable {
public:
    // One list for all interfaces, so a test can check the order across neighbours and not just
    // within one.
    std::vector<std::string> calls;
    // Not owned: the fixture points it at its key dispatcher. While it is null the destroy step is
    // recorded without the suffix.
    PriorityKeyDownEventDispatcher* keys = nullptr;
    bool registered = false, lobbyLoads = true, rateUsDue = false;
    // Holds the teardown's callback until tornDown() runs it, which lets a test look at the state
    // in the middle of a leaving.
    StepDone pendingTeardown;
    std::optional<int> currentTable;

    void destroyCurrentPokerGame(StepDone done) override {
        // Reads the key block at the moment the teardown is asked for; checking it after the
        // leaving would be too late, since it is lifted by then.
        calls.push_back(std::string("destroy") + (keys && keys->stopPropagation() ? " keys blocked" : ""));
        pendingTeardown = std::move(done);
    }
    void backToEntryPoint(const EntryGamePointData& data) override { calls.push_back("back " + data.popup); }
    void createLobby(StepDone done) override {
        calls.push_back("lobby");
        // Answers at once, so the steps after the lobby run inside the same call.
        done(lobbyLoads);
    }
    bool isTourneyAvailable() const override { return registered; }
    void destroySngGameTable(const PokerGameModelPtr&, StepDone done) override {
        calls.push_back("sng table");
        done(true);
    }
    void closePopupsButFinishSnG() override { calls.push_back("close popups"); }
    bool checkShowByPokerLevel() const override { return rateUsDue; }
    void setIsShowRateUs(bool value) override {
        // Writes the value back, so a later checkShowByPokerLevel() sees what the leaving set.
        rateUsDue = value;
        calls.push_back(std::string("rate-us due ") + (value ? "true" : "false"));
    }
    void openRateUsPopup() override { calls.push_back("rate-us popup"); }
    void getMyCurrentTable(const std::string& guid, std::function<void(std::optional<int>)> done) override {
        calls.push_back("current table of " + guid);
        // Empty by default, which stands for a player whom the server has at no table.
        done(currentTable);
    }
};

class LeaveGameTest : public ::testing::Test, public SessionWorld {
protected:
    std::shared_ptr<RecordingLeaving> leaving = std::make_shared<RecordingLeaving>();
    std::shared_ptr<DeactivateGameListener> background =
        std::make_shared<DeactivateGameListener>(runtime, bus, log);

    LeaveGameTest() {
        // A raw pointer into the world w; the recorder uses it only while the fixture's tests run.
        leaving->keys = w.keys.get();
        injector.map<IDestroyCurrentPokerGame>().toValue(leaving);
        injector.map<IBackToEntryPoint>().toValue(leaving);
        injector.map<ICreateLobby>().toValue(leaving);
        injector.map<ISnGLeaving>().toValue(leaving);
        injector.map<IRateUs>().toValue(leaving);
        injector.map<IGetMyCurrentTable>().toValue(leaving);
        // The real timer is mapped, so the leaving acts on the same object that the tests start
        // and query.
        injector.map<IDeactivateGameListener>().toValue(background);
        mapSessionSeatCommands(commands);
        // Transition events go into the same list as the neighbour calls, which fixes their place
        // between the steps.
        for (const char* type : {TransitionEvent::SHOW_TRANSITION, TransitionEvent::HIDE_TRANSITION}) {
            bus->addEventListener(type, [this](events::Event& e) { leaving->calls.push_back(e.type()); });
        }
    }
    void leaveGame() { bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::LEAVE_GAME); }
    void tornDown(bool success = true) {
        ASSERT_TRUE(leaving->pendingTeardown);
        // The slot is emptied before the callback runs. Were it emptied afterwards, a teardown
        // requested from inside the callback would be stored and then wiped.
        auto done = std::move(leaving->pendingTeardown);
        leaving->pendingTeardown = nullptr;
        done(success);
    }
    using Calls = std::vector<std::string>;
};

TEST_F(LeaveGameTest, TheStepsInOrderAndOneLeavingAtATime) {
    // Each of these three settings adds steps: the entry point data gives "back quick game", the
    // registration gives "sng table", and the due rating gives the last two entries.
    model->setEntryPointData(EntryGamePointData{"quick game"});
    leaving->registered = true;
    leaving->rateUsDue = true;
    leaveGame();
    leaveGame();  // while the first runs: nothing
    // The leaving stands still at the teardown, whose callback has not run. The second event added
    // nothing, or the first entries would appear twice.
    EXPECT_EQ(leaving->calls,
              (Calls{"close popups", "show_transition", "sng table", "destroy keys blocked"}));
    tornDown();
    // The rating popup opens after the transition is hidden, and its due flag is cleared before it
    // opens.
    EXPECT_EQ(leaving->calls,
              (Calls{"close popups", "show_transition", "sng table", "destroy keys blocked", "lobby",
                     "back quick game", "hide_transition", "rate-us due false", "rate-us popup"}));
    EXPECT_FALSE(w.keys->stopPropagation());
    EXPECT_TRUE(commands.hasMapping<LeaveGameCommand>(ApplicationEvent::LEAVE_GAME));
}

TEST_F(LeaveGameTest, AFailingStepStopsNothingAndTheEndIsTheSame) {
    // Both awaited steps fail here, the lobby and the teardown, yet the transition is hidden and
    // the keys are released. With no entry point data and no registration, the "back" and "sng
    // table" steps drop out.
    leaving->lobbyLoads = false;
    leaveGame();
    tornDown(false);
    EXPECT_EQ(leaving->calls,
              (Calls{"close popups", "show_transition", "destroy keys blocked", "lobby", "hide_transition"}));
    EXPECT_FALSE(w.keys->stopPropagation());
    leaving->calls.clear();
    leaveGame();
    // The three are the steps up to the teardown: close popups, show_transition and destroy. An
    // event that was no longer mapped would leave the list empty.
    EXPECT_EQ(leaving->calls.size(), 3u) << "mapped again";
}

TEST_F(LeaveGameTest, WithoutACurrentTableLeaveGameDoesNothing) {
    injector.getInstance<PokerGameModelWrapper>()->setPokerGameModel(nullptr);
    leaveGame();
    EXPECT_TRUE(leaving->calls.empty());
}

TEST_F(LeaveGameTest, ForceLeavePlaceFreesTheSeatWhereTheServerHasThePlayer) {
    // The server names no table this time, so the lookup is made but no request follows. Only the
    // second event, with table 9, leads to validateFreePlayer.
    bus->dispatchEventClassWith<GameEvent>(GameEvent::FORCE_LEAVE_PLACE);
    leaving->currentTable = 9;
    bus->dispatchEventClassWith<GameEvent>(GameEvent::FORCE_LEAVE_PLACE);
    EXPECT_EQ(leaving->calls, (Calls{"current table of me", "current table of me"}));
    EXPECT_EQ(client.methods, Calls{"validateFreePlayer"});
    EXPECT_EQ(client.bodies[0], (nlohmann::json{{"gameTableId", 9}}));
}

TEST_F(LeaveGameTest, FiveMinutesInTheBackgroundLeaveTheTableOnce) {
    background->start(IDeactivateGameListener::DEFAULT_TIME_OUT);
    runtime.setActive(false);
    runtime.advance(4 * 60000);
    // Coming back after 4 minutes drops the count. The next 4 minutes make 8 in total but only 4
    // in this stay; the single minute added later brings it to 5 and triggers the leaving.
    runtime.setActive(true);
    runtime.setActive(false);
    runtime.advance(4 * 60000);
    EXPECT_TRUE(leaving->calls.empty()) << "each stay counts the full 5 minutes again";
    runtime.advance(60000);
    EXPECT_EQ(leaving->calls, (Calls{"close popups", "show_transition", "destroy keys blocked"}));
    EXPECT_FALSE(background->isCounting()) << "the leaving stopped the timer";
    tornDown();
    runtime.setActive(true);
    runtime.setActive(false);
    runtime.advance(10 * 60000);
    // The three steps before the teardown plus "lobby" and "hide_transition" make 5; another 10
    // minutes in the background add none.
    EXPECT_EQ(leaving->calls.size(), 5u) << "stopped: no second leave";
    EXPECT_TRUE(log->contains(logging::LogLevel::Warn, "goto lobby"));
}

TEST_F(LeaveGameTest, TheTimerRefusesMinutesThatAreNotAboveZero) {
    // NaN compares false with every number, so a check written as minutes <= 0 would let it
    // through. The case keeps the check in a form that refuses it.
    for (double minutes : {0.0, -1.0, std::nan("")}) {
        EXPECT_THROW(background->start(minutes), std::invalid_argument);
    }
    try {
        background->start(0);
    } catch (const std::invalid_argument& e) {
        // The text shows the double without decimals. That start(0) throws at all is already
        // proven by the loop above, as this try block alone would pass without an exception.
        EXPECT_STREQ(e.what(), "Invalid time minutes: 0");
    }
}

}  // namespace
}  // namespace qx::table::session_test
