// Taking and leaving a seat: the sequence's requests, the buy-in popup's answer and the
// prompts, over a joined table whose seats change by player pushes.
#include <gtest/gtest.h>

#include "platform/ui/controls/Button.h"
#include "table/session/actions/SessionCommandsConfig.h"
#include "table/session/popups/SessionWorld.h"
#include "table/session/seat/LeavePlaceCommand.h"
#include "table/session/seat/TakePlaceCommand.h"
#include "table/session/seat/TakePlaceData.h"
#include "theme/popups/HeaderPanel.h"

namespace qx::table::session_test {
namespace {

// Answers both guard interfaces from plain flags, so a test can change an approval in the middle
// of a sequence. The overload without arguments is the tourney's, and only its calls are counted.
class ScriptedGuards final : public ITakePlaceIsTourneyComingGuard, public INeedCameraGuard {
public:
    bool tourneyApproves = true, cameraApproves = true;
    int tourneyAsked = 0;
    bool approve() override {
        ++tourneyAsked;
        return tourneyApproves;
    }
    bool approve(const PokerGameModel&) override { return cameraApproves; }
};

constexpr int kSeat = 3;
// Statuses for seat(): a player with kReserved only holds the place, while one with kActive counts
// as sitting.
constexpr int kReserved = 2, kActive = 4;

class TakePlaceTest : public ::testing::Test, public SessionWorld {
protected:
    // Shared with the injector, so a flag changed here is what the commands are told the next time
    // they ask.
    std::shared_ptr<ScriptedGuards> guards = std::make_shared<ScriptedGuards>();

    TakePlaceTest() {
        texts->setStringByTag("Errors.errorBusyPlace", "busy");
        texts->setStringByTag("Errors.errorTakePlace", "not taken");
        injector.map<ITakePlaceIsTourneyComingGuard>().toValue(guards);
        injector.map<INeedCameraGuard>().toValue(guards);
        mapSessionSeatCommands(commands);
        // More than the table's maximum deposit of 800, so this balance does not narrow the
        // choice.
        currencies->amounts[0] = 999;
    }
    // The restore test passes its own event type and so sends the same seat and model by the other
    // route.
    void tapSeat(const char* type = GameEvent::ON_TAKE_PLACE.data()) {
        bus->dispatchEventClassWith<GameEvent>(type, TakePlaceData{kSeat, model});
    }
    PopupBuyInView* buyIn() { return popup<PopupBuyInView>(); }
    // Lays the popup out before pressing, which also moves time on by 16. If the popup is missing,
    // the assertion ends this helper but not the test.
    void play() {
        validate();
        ASSERT_NE(buyIn(), nullptr);
        tap(buyIn()->actionButton());
    }
    void decline() {
        validate();
        ASSERT_NE(buyIn(), nullptr);
        tap(buyIn()->header().exitButton());
    }
    // Serves as the sign of a running sequence: the mapping is gone while a tapped seat-taking
    // runs and is back when it ends.
    bool tapsMapped() const { return commands.hasMapping<TakePlaceCommand>(GameEvent::ON_TAKE_PLACE); }
    using Methods = std::vector<std::string>;
};

TEST_F(TakePlaceTest, DecliningFreesTheReservationAwaitedThenOnceMoreWithoutAResponder) {
    tapSeat();
    EXPECT_EQ(methods(), Methods{"reservePlayer"});
    // The fallback of -1 makes a body without an index fail the check instead of throwing.
    EXPECT_EQ(client.bodies.back().value("index", -1), kSeat);
    EXPECT_FALSE(tapsMapped());
    tapSeat();  // a second tap while it runs starts nothing
    EXPECT_EQ(methods(), Methods{"reservePlayer"});
    decline();
    EXPECT_EQ(methods(), (Methods{"reservePlayer", "validateFreePlayer"}));
    EXPECT_FALSE(tapsMapped()) << "the free request is awaited";
    // Ends the awaited free request. The sequence then sends the second one and maps the taps
    // again without waiting for another reply.
    answerLast();
    EXPECT_EQ(methods(), (Methods{"reservePlayer", "validateFreePlayer", "validateFreePlayer"}));
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(tapsMapped());
}

TEST_F(TakePlaceTest, APopupClosedByAnotherPartCountsAsDeclined) {
    tapSeat();
    w.manager->closeByClass(theme::PopupClass::of<PopupBuyInView>());  // as a video ban does
    // Answers the first free request, which the closing of the popup has already caused.
    answerLast();
    EXPECT_EQ(methods(), (Methods{"reservePlayer", "validateFreePlayer", "validateFreePlayer"}));
    EXPECT_TRUE(tapsMapped()) << "no seat-taking waits for ever";
}

TEST_F(TakePlaceTest, TimelinesAfterTheBuyIn) {
    struct Case {
        const char* name;
        // Runs between the tap and the press of the action button, while the reservation is sent
        // but the buy-in is undecided.
        std::function<void()> whilePopupOpen;
        // Runs after the press and supplies the replies and pushes that the sequence still waits
        // for.
        std::function<void()> afterPlay;
        Methods sent;
        std::vector<std::string> prompted;
    };
    // The second and third cases differ by one push: without the seat shown as reserved again, a
    // successful reply to the second reservation is not enough, and the sequence frees the place
    // and prompts.
    const Case cases[] = {
        {"reserved: taken with the buy-in",
         [&] { seat(kSeat, "me", kReserved); },
         [&] { answerLast(); },
         {"reservePlayer", "takePlayer"},
         {}},
        {"seat freed, reserved again, then taken",
         [&] {
             seat(kSeat, "me", kReserved);
             seat(kSeat, "", 0);
         },
         [&] {
             // The push comes before the replies, so the model shows the new reservation when its
             // reply is handled. The first answer then completes the second reservePlayer and lets
             // takePlayer go out; the second answer completes the take.
             seat(kSeat, "me", kReserved);
             answerLast();
             answerLast();
         },
         {"reservePlayer", "reservePlayer", "takePlayer"},
         {}},
        {"seat freed and the new reservation not seen",
         [&] { seat(kSeat, "me", kReserved), seat(kSeat, "", 0); },
         [&] { answerLast(); },
         {"reservePlayer", "reservePlayer", "validateFreePlayer"},
         {"not taken prompt_iconError"}},
        {"taken by another user",
         [&] { seat(kSeat, "x", kActive); },
         [] {},
         {"reservePlayer", "validateFreePlayer"},
         {"busy prompt_iconError"}},
        {"take refused while the reservation stands",
         [&] { seat(kSeat, "me", kReserved); },
         [&] { answerLast("error"); },
         {"reservePlayer", "takePlayer"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so requests, prompts and the seat are reset before each.
        client.clear();
        prompts->shown.clear();
        seat(kSeat, "", 0);
        // A nonzero amount is planted so that the check for 0 below shows that the sequence
        // cleared it, whichever way it ended.
        model->setDelayReBuyAmount(300);
        tapSeat();
        c.whilePopupOpen();
        play();
        c.afterPlay();
        EXPECT_EQ(methods(), c.sent);
        EXPECT_EQ(prompts->shown, c.prompted);
        EXPECT_TRUE(tapsMapped());
        EXPECT_EQ(model->delayReBuyAmount(), 0);
        // Only a take carries the buy-in amount; in the other cases the last body belongs to a
        // free request.
        if (!c.sent.empty() && c.sent.back() == "takePlayer") {
            EXPECT_EQ(client.bodies.back().value("amount", 0.0), 480);
        }
    }
}

TEST_F(TakePlaceTest, AComingTourneySkipsTheReservationAndTheTakeButTheCheckStillPrompts) {
    guards->tourneyApproves = false;
    tapSeat();
    EXPECT_EQ(methods(), Methods{}) << "the tap's own guard refused";
    guards->tourneyApproves = true;
    tapSeat();
    seat(kSeat, "me", kReserved);
    // Refused only once the popup is open, with the count reset, so the one question counted
    // belongs to the step after the press.
    guards->tourneyApproves = false;
    guards->tourneyAsked = 0;
    play();
    EXPECT_EQ(methods(), Methods{"reservePlayer"});
    EXPECT_EQ(guards->tourneyAsked, 1) << "asked for the take only: the seat is not free";
    EXPECT_TRUE(prompts->shown.empty()) << "the seat is the player's";
}

TEST_F(TakePlaceTest, LeavingTheTableWhileThePopupIsOpenCancelsTheSeatTaking) {
    tapSeat();
    model->destroy();
    // The mapping is back as soon as the model is destroyed, while the popup is still open.
    EXPECT_TRUE(tapsMapped());
    w.manager->closeAll();  // the popup's answer comes to nobody
    // Long enough to bring out a timer left behind by the cancelled sequence; still nothing more
    // may be sent.
    runtime.advance(60000);
    EXPECT_EQ(methods(), Methods{"reservePlayer"});
}

TEST_F(TakePlaceTest, ARestoreIsGuardedByTheCameraOnlyAndLeavesTapsMapped) {
    guards->cameraApproves = false;
    tapSeat(GameEvent::ON_RESTORE_RESERVED_PLACE.data());
    EXPECT_EQ(methods(), Methods{});
    EXPECT_EQ(buyIn(), nullptr);
    guards->cameraApproves = true;
    // The restore reserves the seat although this guard refuses, which shows that it is not asked
    // at the start.
    guards->tourneyApproves = false;
    tapSeat(GameEvent::ON_RESTORE_RESERVED_PLACE.data());
    EXPECT_EQ(methods(), Methods{"reservePlayer"});
    EXPECT_TRUE(tapsMapped());
    seat(kSeat, "me", kReserved);
    // Approved again before the press, because the take itself does ask this guard.
    guards->tourneyApproves = true;
    play();
    EXPECT_EQ(methods(), (Methods{"reservePlayer", "takePlayer"}));
}

TEST_F(TakePlaceTest, LeavingTheSeat) {
    struct Case {
        const char* name;
        int status;  // -1: no record
        // Whether the command frees the seat in the model at once, without waiting for a push. Of
        // these cases, only the seated player's does.
        bool freedInModel;
        Methods sent;
    };
    const Case cases[] = {{"seated", kActive, true, {"validateFreePlayer"}},
                          {"reserved, not seated", kReserved, false, {"validateFreePlayer"}},
                          {"spectator", -1, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client.clear();
        // Removes the player left by the case before, so that the spectator really has no seat.
        seat(kSeat, "", 0);
        if (c.status >= 0) {
            seat(kSeat, "me", c.status);
        }
        int freed = 0;
        // Added after the pushes that prepare the seat, so they cannot be counted, and dropped at
        // the end of each round.
        events::ScopedListener watch(*model, "free_place", [&](events::Event&) { ++freed; });
        bus->dispatchEventClassWith<GameEvent>(GameEvent::ON_LEAVE_PLACE, model);
        EXPECT_EQ(freed, c.freedInModel ? 1 : 0);
        EXPECT_EQ(methods(), c.sent);
    }
}

TEST_F(TakePlaceTest, TheTeardownsModelWinsOverTheEvent) {
    seat(kSeat, "me", kActive);
    bool done = false;
    // No event is dispatched here: the command gets its model from the payload alone.
    direct.map<LeavePlaceCommand>()
        .withPayload<PokerGameModel>(model)
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    EXPECT_EQ(methods(), Methods{"validateFreePlayer"});
    // The refused request is not reported as a success, yet the player no longer sits: the model
    // gives up the seat whatever the server answers.
    answerLast("error");
    EXPECT_FALSE(done);
    EXPECT_FALSE(model->mePokerPlayerIsSitting());
}

}  // namespace
}  // namespace qx::table::session_test
