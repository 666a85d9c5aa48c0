/*
 * Drives the tourney service through its whole life: registering, pushes, countdown,
 * deregistering, validation and taking a place. Service calls put requests into the fixture's
 * client, where methods() lists them in order. The test then answers one by its index, or the
 * latest with -1, or sends the user a push, and checks the service's state together with the
 * popups, toasts and announced events. Time-outs and countdowns run when the test advances the
 * fixture's runtime. An answer has to come after the call that sends its request, so the order of
 * steps inside each test matters.
 */
#include <gtest/gtest.h>

#include "TourneyFixture.h"
#include "tourney/service/DeregisterTourneyAfterLogoutCommand.h"

namespace qx::tourney::test {
namespace {

TEST(SnGRegister, ChecksRunInOrderAndTheFirstFailureIsReported) {
    struct Row {
        const char* name;
        std::function<void(TourneyFixture&, table::TableContract&)> setUp;
        const char* error;
        int cameraAsked;
    };
    // The first two rows also empty the purse, so the text reported shows which check came first:
    // the id and the camera are both looked at before the chips. cameraAsked tells the two camera
    // failures apart, since a denied permission ends the check without asking for availability,
    // while a missing camera is found by asking once.
    const std::vector<Row> rows{
        {"id -1",
         [](TourneyFixture& f, table::TableContract& r) {
             r.id = -1;
             f.currencies->chips = 0;
         },
         "Invalid table model, id: -1", 0},
        {"video without permission",
         [](TourneyFixture& f, table::TableContract& r) {
             r.video = true;
             f.camera->permission = "denied";
             f.currencies->chips = 0;
         },
         "Camera is not available", 0},
        {"video without camera",
         [](TourneyFixture& f, table::TableContract& r) {
             r.video = true;
             f.camera->available = false;
         },
         "Camera is not available", 1},
        {"chips = maxDeposit", [](TourneyFixture& f, table::TableContract&) { f.currencies->chips = 220; },
         "no error", 0},
        {"one chip less", [](TourneyFixture& f, table::TableContract&) { f.currencies->chips = 219; },
         "Currency not available", 0},
        {"status", [](TourneyFixture&, table::TableContract& r) { r.tourneyStatus = "REGISTRATION_FINISH"; },
         "Wrong tourney status", 0},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps a held registration or a counted camera query from
        // leaking into the next.
        TourneyFixture f;
        auto r = TourneyFixture::record();
        // The row changes the record before the table model is built from it, as the model is what
        // the service checks.
        row.setUp(f, r);
        auto model = f.table(r);
        EXPECT_EQ(errorOf([&] { f.service()->registerTourney(TourneyFixture::asTable(model)); }), row.error)
            << row.name;
        EXPECT_EQ(f.camera->availabilityAsked, row.cameraAsked) << row.name;
        const bool passed = std::string(row.error) == "no error";
        // A failed check leaves nothing behind: no registration is held and no request goes out.
        // The chips rows mark the edge, with 220 passing and 219 refused.
        EXPECT_EQ(f.service()->isTourneyAvailable(), passed) << row.name;
        EXPECT_EQ(f.methods().size(), passed ? 1u : 0u) << row.name;
    }
}

TEST(SnGRegister, AcceptedOpensTheGamePopupAndDropsTheTourneysNotification) {
    TourneyFixture f;
    // Two notifications wait, for tables 11 and 12. Registering at 11 must remove the first and
    // leave the other.
    f.notifications->onGame = {11, 12};
    auto model = f.table();
    f.service()->registerTourney(TourneyFixture::asTable(model));
    EXPECT_TRUE(f.service()->isTourneyAvailable());  // held while the request runs
    EXPECT_EQ(f.methods(), (std::vector<std::string>{"registerSitNGo"}));
    EXPECT_EQ(f.client.bodies[0].dump(), R"({"gameTableId":11})");
    // A second call while the first is unanswered raises an error and sends nothing, so one
    // registration at a time can be under way.
    EXPECT_EQ(errorOf([&] { f.service()->registerTourney(TourneyFixture::asTable(f.table())); }),
              "TourneyModel already exists");
    EXPECT_EQ(f.methods().size(), 1u);
    // The popup, the dropped notification and the announcement are checked after this reply, which
    // is the point where the registration is accepted.
    f.answer(0, nlohmann::json{{"status", "OK"}});
    EXPECT_EQ(f.popups->calls, (std::vector<std::string>{"sng"}));
    EXPECT_EQ(f.notifications->onGame, (std::vector<int>{12}));
    EXPECT_EQ(f.announced, (std::vector<std::string>{"on_sng_register_complete"}));
    EXPECT_EQ(f.service()->tableId(), 11);
    EXPECT_EQ(f.service()->tourneyStatus(), "REGISTRATION");
}

TEST(SnGRegister, RefusalsAndFailuresDropTheRegistrationWithTheirText) {
    struct Row {
        const char* name;
        std::function<void(TourneyFixture&)> server;
        std::size_t requests;
        const char* toast;
    };
    const std::vector<Row> rows{
        {"refused",
         [](TourneyFixture& f) {
             f.answer(0, nlohmann::json{{"status", "REGISTRATION_FINISH"}});
         },
         1, "prompt_iconError: closed Sit 11"},
        {"already registered",
         [](TourneyFixture& f) {
             f.answer(0, nlohmann::json{{"status", "ALREADY_REGISTER"}});
         },
         1, "prompt_iconError: already Sit 11"},
        {"two time-outs",
         [](TourneyFixture& f) {
             // Each attempt has five seconds. At 4990 ms there is still one request, at 5010 ms
             // the repeat has gone out, and another 5000 ms uses up that one too.
             f.runtime.advance(4990);
             EXPECT_EQ(f.client.sent.size(), 1u);
             f.runtime.advance(20);
             EXPECT_EQ(f.client.sent.size(), 2u);  // the second one when the first runs out
             f.runtime.advance(5000);
         },
         2, "prompt_iconError: failed Sit 11"},
        {"empty bodies",
         [](TourneyFixture& f) {
             // A reply without a status counts as a failed attempt, not as an acceptance, so the
             // first empty body causes the repeat and the second ends the registration.
             f.answer(0, std::string("{}"));
             f.answer(1, std::string(""));
         },
         2, "prompt_iconError: failed Sit 11"},
    };
    for (const Row& row : rows) {
        TourneyFixture f;
        f.service()->registerTourney(TourneyFixture::asTable(f.table()));
        const events::Event* error = nullptr;
        int errorTableId = 0;
        // Listening can start after the call because no reply has arrived yet. The table id is
        // copied inside the callback, while the event is alive; the stored address serves just for
        // the null check.
        f.bus->addEventListener(TourneyEvent::ON_SNG_REGISTER_ERROR, [&](events::Event& e) {
            error = &e;
            if (const auto* t = dataOf<std::shared_ptr<table::ITableModel>>(e)) {
                errorTableId = (*t)->id();
            }
        });
        row.server(f);
        EXPECT_EQ(f.client.sent.size(), row.requests) << row.name;
        EXPECT_FALSE(f.service()->isTourneyAvailable()) << row.name;
        EXPECT_EQ(f.prompts->shown, (std::vector<std::string>{row.toast})) << row.name;
        EXPECT_NE(error, nullptr) << row.name;
        EXPECT_EQ(errorTableId, 11) << row.name;
        EXPECT_TRUE(f.popups->calls.empty()) << row.name;
        // The command is mapped again: a new registration may go out.
        f.service()->registerTourney(TourneyFixture::asTable(f.table()));
        // One more request than before shows that the failure left nothing blocking a new attempt.
        EXPECT_EQ(f.client.sent.size(), row.requests + 1) << row.name;
    }
}

// The first attempt timed out but reached the server: the repeat is refused as already
// registered, and one validation tells whether the seat held is this table's.
TEST(SnGRegister, AlreadyRegisteredAfterATimeOutIsValidatedOnce) {
    struct Row {
        const char* name;
        nlohmann::json validation;
        bool accepted;
    };
    // The seat is accepted when the reply names a guid and the table asked for, 11. Another
    // table's id or a missing guid ends as a refusal, although the status text is the same in all
    // three.
    const std::vector<Row> rows{
        {"held here", {{"guid", "me-guid"}, {"gameTableId", 11}, {"status", "REGISTRATION"}}, true},
        {"held elsewhere", {{"guid", "me-guid"}, {"gameTableId", 12}, {"status", "REGISTRATION"}}, false},
        {"none held", {{"status", "REGISTRATION"}}, false},
    };
    for (const Row& row : rows) {
        TourneyFixture f;
        f.service()->registerTourney(TourneyFixture::asTable(f.table()));
        // Just past the five-second limit, so the repeat is out and index 1 below answers it.
        f.runtime.advance(5010);
        ASSERT_EQ(f.client.sent.size(), 2u) << row.name;
        f.answer(1, nlohmann::json{{"status", "ALREADY_REGISTER"}});
        EXPECT_EQ(f.methods(), (std::vector<std::string>{"registerSitNGo", "registerSitNGo",
                                                         "validateRegistrationSitNGo"}))
            << row.name;
        // Index 2 is the validation itself. Its result settles the matter either way, and the
        // count of three at the end of the loop shows that no further request follows.
        f.answer(2, row.validation);
        EXPECT_EQ(f.service()->isTourneyAvailable(), row.accepted) << row.name;
        if (row.accepted) {
            EXPECT_EQ(f.announced, (std::vector<std::string>{"on_sng_register_complete"})) << row.name;
            EXPECT_EQ(f.popups->calls, (std::vector<std::string>{"sng"})) << row.name;
            EXPECT_TRUE(f.prompts->shown.empty()) << row.name;
        } else {
            EXPECT_EQ(f.prompts->shown, (std::vector<std::string>{"prompt_iconError: already Sit 11"}))
                << row.name;
        }
        EXPECT_EQ(f.client.sent.size(), 3u) << row.name;
    }
    // Refused at the first attempt: nothing to validate.
    TourneyFixture f;
    f.service()->registerTourney(TourneyFixture::asTable(f.table()));
    f.answer(0, nlohmann::json{{"status", "ALREADY_REGISTER"}});
    // Without an earlier time-out the refusal cannot be the echo of this registration's own first
    // attempt, so it is final.
    EXPECT_EQ(f.methods(), std::vector<std::string>{"registerSitNGo"});
}

TEST(SnGRegister, WithoutAConnectionBothAttemptsFailWithinTheCall) {
    TourneyFixture f;
    f.client.connected = false;
    // The runtime is not advanced afterwards: with no connection each attempt fails at once
    // instead of waiting out its five seconds.
    f.service()->registerTourney(TourneyFixture::asTable(f.table()));
    EXPECT_FALSE(f.service()->isTourneyAvailable());
    EXPECT_EQ(f.prompts->shown, (std::vector<std::string>{"prompt_iconError: failed Sit 11"}));
}

TEST(SnGPushes, StatusPushClosesRegistrationThenEntersTheTableOfPlay) {
    TourneyFixture f;
    f.registered();
    std::vector<std::string> seen;
    f.service()->addEventListener("update_status",
                                  [&](events::Event&) { seen.push_back(f.service()->tourneyStatus()); });
    // The start lies 120 seconds after createDate, the moment registration closed. Closed 10
    // seconds ago leaves 110,000 ms, and a createDate 4 seconds later leaves 114,000.
    const double closed = f.now() - 10000;
    f.pushUser(34, nlohmann::json{{"tableId", -1}, {"createDate", closed}});
    EXPECT_EQ(f.service()->tourneyStatus(), "REGISTRATION_FINISH");
    EXPECT_NEAR(f.service()->timeToStartTourney(), 110000, 1);
    EXPECT_EQ(f.prompts->shown, (std::vector<std::string>{"prompt_iconInfo: starts in 2"}));
    f.popups->showing = true;
    // A repeated closing push still moves the start time, even though its toast is held back.
    f.pushUser(34, nlohmann::json{{"tableId", -1}, {"createDate", closed + 4000}});
    EXPECT_EQ(f.prompts->shown.size(), 1u);  // no toast over either tourney popup
    EXPECT_NEAR(f.service()->timeToStartTourney(), 114000, 1);
    f.pushUser(34, nlohmann::json{{"createDate", nullptr}});  // neither: nothing changes
    EXPECT_EQ(f.service()->tourneyStatus(), "REGISTRATION_FINISH");
    ASSERT_TRUE(f.entered.empty());

    // A real table id, not -1, means play begins. The service then takes 17 as its table in place
    // of 11, and the table entered keeps the tourney's name.
    f.pushUser(34, nlohmann::json{{"tableId", 17}});
    EXPECT_EQ(f.service()->tourneyStatus(), "TOURNEY_STARTED");
    EXPECT_EQ(f.service()->tableId(), 17);
    ASSERT_EQ(f.entered.size(), 1u);
    EXPECT_EQ(f.entered[0]->id(), 17);
    EXPECT_EQ(f.entered[0]->name(), "Sit 11");
    // Four pushes gave two announcements: update_status is sent when the status changes, not when
    // just the start time moves.
    EXPECT_EQ(seen, (std::vector<std::string>{"REGISTRATION_FINISH", "TOURNEY_STARTED"}));
}

TEST(SnGPushes, CountsFollowPush35AndPushesWithoutARegistrationChangeNothing) {
    TourneyFixture f;
    // These two come before any registration. They must be ignored without an error, as there is
    // no table to update yet.
    f.pushUser(34, nlohmann::json{{"tableId", 17}});
    f.pushUser(35, nlohmann::json{{"tableId", 11}, {"playersCount", 5}});
    EXPECT_TRUE(f.entered.empty());
    f.registered();
    int counts = 0;
    f.service()->addEventListener("update_users_count", [&](events::Event&) { ++counts; });
    // Table 99 is not the one held, so this push changes nothing. The next two match, which makes
    // two announcements with 9 as the last count.
    f.pushUser(35, nlohmann::json{{"tableId", 99}, {"playersCount", 5}});
    f.pushUser(35, nlohmann::json{{"tableId", 11}, {"playersCount", 5}});
    f.pushUser(35, nlohmann::json{{"tableId", 11}, {"playersCount", 9}});
    EXPECT_EQ(f.service()->tableModel().usersCount(), 9);
    EXPECT_EQ(counts, 2);
}

TEST(SnGPushes, FinishClosesEveryPopupAndShowsTheResultWithOrWithoutARegistration) {
    for (bool held : {false, true}) {
        TourneyFixture f;
        f.service()->subscribeTourneyListeners();
        if (held) {
            f.registered();
            // Registering opened a popup of its own; clearing it lets both rounds expect the same
            // calls.
            f.popups->calls.clear();
        }
        // The old popups close before the result opens; the other way round, closing all would
        // take the result away with them.
        f.pushUser(28, nlohmann::json{{"guid", "me-guid"}, {"tourneyPosition", 3}, {"tourneyPrize", 1250}});
        EXPECT_EQ(f.popups->calls, (std::vector<std::string>{"closeAll", "finish 3"})) << held;
        EXPECT_FALSE(f.service()->isTourneyAvailable());
        f.runtime.advance(0);
        // A finish is handled once per subscription, so a second push leaves the two calls as they
        // were.
        f.pushUser(28, nlohmann::json{{"guid", "me-guid"}, {"tourneyPosition", 1}, {"tourneyPrize", 1}});
        EXPECT_EQ(f.popups->calls.size(), 2u) << "its listener is gone";
    }
}

TEST(SnGCountdown, TicksAboveOneSecondThenStartsEverySecond) {
    TourneyFixture f;
    f.registered();
    std::vector<std::string> seen;
    f.service()->addEventListener("start_tourney_tick", [&](events::Event&) { seen.push_back("tick"); });
    f.service()->addEventListener("start_tourney", [&](events::Event&) { seen.push_back("start"); });
    // The start is 120,000 ms after createDate, so this leaves 1001 ms, just above the limit, and
    // the first update is a tick. With 1000 ms left, as in the next push, it is already a start.
    f.pushUser(34, nlohmann::json{{"tableId", -1}, {"createDate", f.now() - 120000 + 1001}});
    f.runtime.advance(0);  // the countdown's first update comes on the next turn
    EXPECT_EQ(seen, (std::vector<std::string>{"tick"}));
    seen.clear();
    f.pushUser(34, nlohmann::json{{"tableId", -1}, {"createDate", f.now() - 120000 + 1000}});
    f.runtime.advance(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start"}));
    // Three more seconds bring three more starts. The event repeats after the start time has
    // passed, so a listener must cope with getting it more than once.
    f.runtime.advance(3005);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "start", "start", "start"}));
}

TEST(SnGDeregister, AnyReplyEndsItAndFailuresKeepIt) {
    TourneyFixture f;
    f.registered();
    f.service()->deregister();
    EXPECT_EQ(f.methods().back(), "deregisterSitNGo");
    // An empty body is enough here, while for a registration it counts as a failure. What matters
    // is that the server replied.
    f.answer(-1, std::string(""));
    EXPECT_FALSE(f.service()->isTourneyAvailable());
    EXPECT_EQ(f.announced.back(), "on_sng_deregister_complete");
    // With the registration gone, a further call raises an error instead of sending a request.
    EXPECT_EQ(errorOf([&] { f.service()->deregister(); }), "TourneyModel not found");

    f.registered();
    f.service()->deregister();
    // Each error reply leads to a new attempt until the third, and -1 picks the latest request
    // each time. After that the registration is kept, so the user still holds the seat and can try
    // again.
    for (int i = 0; i < 3; ++i) {
        f.answerError(-1);
    }
    EXPECT_EQ(f.methods().size(), 6u);  // two registrations, one deregistration, three attempts
    EXPECT_TRUE(f.service()->isTourneyAvailable());
    EXPECT_EQ(f.announced.back(), "on_sng_deregister_error");
}

TEST(SnGDeregister, AnAnswerAfterTheRegistrationWentStillEndsTheLogoutStep) {
    TourneyFixture f;
    f.registered();
    bool complete = false;
    // The command finishes when the service's request is answered, so its callback shows whether
    // the logout step can go on.
    f.direct.map<DeregisterTourneyAfterLogoutCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { complete = o.success; })
        .execute();
    EXPECT_EQ(f.methods().back(), "deregisterSitNGo");
    // The finish push drops the registration while the deregistration is still waiting for its
    // reply.
    f.pushUser(28, nlohmann::json{{"tourneyPosition", 9}, {"tourneyPrize", 0}});
    EXPECT_FALSE(f.service()->isTourneyAvailable());
    // The late answer finds no registration to end but must still complete the command, or the
    // logout step would wait for ever.
    f.answer(-1, std::string("{}"));
    EXPECT_TRUE(complete);
}

// Keeps the result of the last validation. The optional stays empty until the callback runs, which
// tells no answer yet from a failure.
class ValidationTest : public ::testing::Test {
protected:
    TourneyFixture f;
    std::optional<bool> outcome;
    void validate() {
        f.service()->validateRegisterSnG([this](bool success) { outcome = success; });
    }
};

TEST_F(ValidationTest, AHeldRegistrationIsRebuiltWithItsCountdown) {
    validate();
    EXPECT_EQ(f.methods(), (std::vector<std::string>{"validateRegistrationSitNGo"}));
    EXPECT_EQ(f.client.bodies[0].dump(), R"({"targetUserId":"me-guid"})");
    // Rebuilding takes two replies: this one tells where the seat is and when registration closed,
    // and the table's record then supplies the model.
    f.answer(0, nlohmann::json{{"guid", "me-guid"},
                               {"gameTableId", 11},
                               {"createDate", f.now() - 20000},
                               {"status", "REGISTRATION_FINISH"}});
    EXPECT_EQ(f.methods().back(), "getTableByTableId");
    auto r = TourneyFixture::record();
    r.tourneyStatus = "REGISTRATION_FINISH";
    // The record is written to text and parsed back, so the reply holds it as plain nlohmann JSON.
    f.answer(1, nlohmann::json{{"table", nlohmann::json::parse(server::records::toJson(r).dump())}});
    EXPECT_EQ(outcome, true);
    ASSERT_TRUE(f.service()->isTourneyAvailable());
    EXPECT_EQ(f.service()->tourneyStatus(), "REGISTRATION_FINISH");
    // 120,000 ms less the 20,000 since closing: the countdown resumes from the server's date and
    // does not start afresh.
    EXPECT_NEAR(f.service()->timeToStartTourney(), 100000, 1);
    EXPECT_EQ(f.announced, (std::vector<std::string>{"on_sng_register_complete"}));
}

TEST_F(ValidationTest, NoGuidAConnectionErrorOrACashTableDropTheRegistration) {
    f.registered();
    validate();
    // A reply without a guid means no seat is held. The registration goes at once, and no table is
    // requested.
    f.answer(-1, nlohmann::json{{"gameTableId", 11}, {"status", "REGISTRATION"}});
    EXPECT_EQ(f.methods().back(), "validateRegistrationSitNGo");  // no table asked
    EXPECT_FALSE(f.service()->isTourneyAvailable());

    f.registered();
    // The count is taken before the connection is cut, so the check below shows that validation
    // sends nothing.
    const auto before = f.client.sent.size();
    f.client.connected = false;
    validate();
    EXPECT_EQ(f.client.sent.size(), before);  // failed within the call, no further attempt
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(f.service()->isTourneyAvailable());
    f.client.connected = true;

    // No registration is held by now. The seat is confirmed this time, but its table is a REGULAR
    // one, so no tourney registration may be built from it.
    validate();
    f.answer(-1, nlohmann::json{{"guid", "me-guid"}, {"gameTableId", 11}, {"status", "REGISTRATION"}});
    auto cash = TourneyFixture::record();
    cash.gameType = "REGULAR";
    f.answer(-1, nlohmann::json{{"table", nlohmann::json::parse(server::records::toJson(cash).dump())}});
    EXPECT_FALSE(f.service()->isTourneyAvailable());
}

TEST(SnGTakePlace, OneAttemptOfThreeSeconds) {
    TourneyFixture f;
    f.registered();
    std::optional<bool> done;
    f.service()->takeSngPlace([&](bool success) { done = success; });
    EXPECT_EQ(f.methods().back(), "takePlaceSitNGo");
    // Just past the three-second limit. The two methods listed are the registration and this one
    // request, so a failed take is not repeated.
    f.runtime.advance(3010);
    EXPECT_EQ(done, false);
    EXPECT_EQ(f.methods().size(), 2u);
    f.service()->takeSngPlace([&](bool success) { done = success; });
    // As with deregistering, an empty reply counts as success.
    f.answer(-1, std::string(""));
    EXPECT_EQ(done, true);
}

TEST(SnGGuards, RefuseFromFiveSecondsBeforeTheStart) {
    struct Row {
        const char* name;
        std::optional<double> closedAgoMs;  // none: stays in REGISTRATION
        bool approve;
    };
    // The start is 120,000 ms after closing, so closedAgoMs of 114,999 leaves 5001 ms and is
    // approved, while 115,000 leaves 5000 and is refused. A start already 30 seconds past is
    // refused as well. During registration there is no start time to compare with, and the guard
    // approves.
    for (const Row& row :
         {Row{"5001 ms ahead", 120000 - 5001, true}, Row{"5000 ms ahead", 120000 - 5000, false},
          Row{"30 s past", 150000, false}, Row{"still registering", std::nullopt, true}}) {
        TourneyFixture f;
        f.registered();
        // Drops the popup opened by registering, so a refusal below counts as exactly one.
        f.popups->calls.clear();
        if (row.closedAgoMs) {
            f.pushUser(34, nlohmann::json{{"tableId", -1}, {"createDate", f.now() - *row.closedAgoMs}});
        }
        EXPECT_EQ(f.service()->approveTourneyIsComing(), row.approve) << row.name;
        EXPECT_EQ(f.popups->calls.size(), row.approve ? 0u : 1u) << row.name;
    }
    TourneyFixture f;
    // With no registration at all the guard has nothing to protect and lets the user go on.
    EXPECT_TRUE(f.service()->approveTourneyIsComing());
}

}  // namespace
}  // namespace qx::tourney::test
