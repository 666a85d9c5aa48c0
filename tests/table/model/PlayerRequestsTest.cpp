/*
 * Drives the action and card request commands against a fake service that keeps the responders it
 * is handed, so the test decides when and how the server answers. A command is started by a bus
 * event or a direct mapping, its responder is picked out of the recorded list and given to
 * answer(), and the pending runtime work is run before the result is checked. A retry shows up as
 * one more recorded responder, which is why the tests count the list before and after an answer.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace qx::table::test {
namespace {

// How the server answers one request.
enum class Answer { Reply, Error, NotConnected, TimeOut, Nonsense, NoCards, NegativeCount };

// The malformed bodies go through resultHandler just like a good reply, so it is the command under
// test that decides whether a body counts as a success.
void answer(ActionResponder& responder, Answer how) {
    switch (how) {
        case Answer::Reply:
            responder.resultHandler(nlohmann::json::parse(R"({"values": "12,25", "count": 2})"));
            break;
        case Answer::NoCards:
            responder.resultHandler(nlohmann::json::parse(R"({"values": "", "count": 2})"));
            break;
        case Answer::NegativeCount:
            responder.resultHandler(nlohmann::json::parse(R"({"values": "12,25", "count": -1})"));
            break;
        case Answer::Nonsense:
            responder.resultHandler(nlohmann::json::parse(R"({"cards": "12,25"})"));
            break;
        case Answer::Error:
            // This code must differ from NOT_CONNECTED: the retry test expects a new request after
            // this error and an immediate end after the other.
            responder.errorHandler(ActionError{7, "busy"});
            break;
        case Answer::NotConnected:
            responder.errorHandler(ActionError{ActionError::NOT_CONNECTED, "offline"});
            break;
        case Answer::TimeOut:
            responder.timeOutHandler();
            break;
    }
}

TEST(DoPlayerAction, EachEventSendsOneActionAndEndsOnItsAnswer) {
    struct Case {
        const char* name;
        Answer answer;
        logging::LogLevel level;
        const char* line;
    };
    const Case cases[] = {
        {"a reply completes whatever it holds", Answer::Reply, logging::LogLevel::Debug, "complete"},
        {"an error fails", Answer::Error, logging::LogLevel::Error, "error: "},
        {"no reply in time fails", Answer::TimeOut, logging::LogLevel::Error, "time out"},
    };
    for (const auto& c : cases) {
        TableFixture t;
        t.commandMap.map<PlayerEvent>("player_do_action").toCommand<DoPlayerActionCommand>();
        t.bus->dispatchEventClassWith<PlayerEvent>(PlayerEvent::PLAYER_DO_ACTION, PlayerActionData{-1, 77});
        ASSERT_EQ(t.actions->actionRequests.size(), 1u) << c.name;
        EXPECT_EQ(t.actions->amounts, (std::vector<double>{-1})) << c.name;
        // The command stays in the keeper until its request is answered; the count must be back at
        // zero after the answer, whether it succeeded or failed.
        EXPECT_EQ(t.keeper.runningCount(), 1u) << c.name;
        answer(t.actions->actionRequests[0], c.answer);
        t.runtime.runPending();
        EXPECT_TRUE(t.log->contains(c.level, c.line)) << c.name;
        EXPECT_EQ(t.actions->actionRequests.size(), 1u) << c.name << ": no retry";
        EXPECT_EQ(t.keeper.runningCount(), 0u) << c.name;
    }
}

// Neither request is answered, so both commands are still running at the end: a waiting action
// does not hold back or replace the next one.
TEST(DoPlayerAction, TwoEventsSendTwoRequests) {
    TableFixture t;
    t.commandMap.map<PlayerEvent>("player_do_action").toCommand<DoPlayerActionCommand>();
    t.bus->dispatchEventClassWith<PlayerEvent>(PlayerEvent::PLAYER_DO_ACTION, PlayerActionData{0, 77});
    t.bus->dispatchEventClassWith<PlayerEvent>(PlayerEvent::PLAYER_DO_ACTION, PlayerActionData{350, 77});
    EXPECT_EQ(t.actions->amounts, (std::vector<double>{0, 350}));
    EXPECT_EQ(t.keeper.runningCount(), 2u);
}

TEST(GetMePlayerCards, RetriesUpToThreeTimesAndStopsOnAConnectionError) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool success;
        std::vector<int> cards;
    };
    const Case cases[] = {
        {"two time-outs, then the cards", {Answer::TimeOut, Answer::TimeOut, Answer::Reply}, true, {12, 25}},
        {"three answers that are no card record",
         {Answer::Nonsense, Answer::Nonsense, Answer::Nonsense},
         false,
         {-1, -1}},
        {"an error, then the cards", {Answer::Error, Answer::Reply}, true, {12, 25}},
        {"a negative count is no card record, then the cards",
         {Answer::NegativeCount, Answer::Reply},
         true,
         {12, 25}},
        {"not connected ends at once", {Answer::NotConnected}, false, {-1, -1}},
        {"a count without values gives face-down cards", {Answer::NoCards}, true, {-1, -1}},
    };
    for (const auto& c : cases) {
        TableFixture t;
        // The count without values leaves the own player with two face-down cards, which is what
        // the failing cases still expect at the end.
        t.players(R"({"players": [{"guid": "me", "index": 0, "status": 4, "playerCards": {"count": 2}}]})");
        std::optional<bool> outcome;
        t.direct.map<GetMePlayerCardsCommand>()
            .withPayload<PokerGameModel>(t.model)
            .withCompleteCallback([&outcome](const inject::CommandOutcome& o) { outcome = o.success; })
            .execute();
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Request i + 1 must exist before answer i is given: the first comes from execute(),
            // later ones from the failure before. With two time-outs the list grows to 2 and 3,
            // and the third answer brings 12 and 25.
            ASSERT_EQ(t.actions->cardRequests.size(), i + 1) << c.name;
            answer(t.actions->cardRequests[i], c.answers[i]);
            t.runtime.runPending();
        }
        EXPECT_EQ(t.actions->cardRequests.size(), c.answers.size()) << c.name << ": no further request";
        ASSERT_TRUE(outcome.has_value()) << c.name;
        EXPECT_EQ(*outcome, c.success) << c.name;
        EXPECT_EQ(t.model->mePokerPlayer()->cards(), c.cards) << c.name;
    }
}

TEST(GetMePlayerCards, AnAnswerAfterTheUserLeftChangesNothing) {
    TableFixture t;
    t.players(R"({"players": [{"guid": "me", "index": 0, "status": 4, "playerCards": {"count": 2}}]})");
    // Taken before the push, because the model lets go of this player and the last check still
    // needs the object.
    const auto me = t.model->mePokerPlayer();
    std::optional<bool> outcome;
    t.direct.map<GetMePlayerCardsCommand>()
        .withPayload<PokerGameModel>(t.model)
        .withCompleteCallback([&outcome](const inject::CommandOutcome& o) { outcome = o.success; })
        .execute();
    t.pushPlayer(R"({"player": {"guid": "", "index": 0}})");
    ASSERT_FALSE(t.model->mePokerPlayerNotNull());
    answer(t.actions->cardRequests[0], Answer::Reply);
    t.runtime.runPending();
    // A late reply still completes the command as a success even though there is no own player
    // left to take the cards.
    EXPECT_EQ(outcome, std::optional<bool>(true));
    EXPECT_TRUE(me->cards().empty());  // the dropped player was cleared, not refilled
}

}  // namespace
}  // namespace qx::table::test
