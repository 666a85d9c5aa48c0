/*
 * Checks the service between the game server and the table models, using a fake client for
 * requests and subscriptions and pushed messages for updates. Requests hand their reply or
 * time-out to a responder, while pushes go by topic to the receivers registered for that table.
 * Receivers are held weakly and can be removed, so the tests look at what arrives before and
 * after. Video bans come in on the media provider and lead to an avatar request before the prompt.
 */
#include <gtest/gtest.h>

#include "table/session/SessionFixture.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class GameServiceTest : public ::testing::Test, public SessionFixture {
protected:
    // The fixture is a base class, so its injector is ready before this member is built from it.
    std::shared_ptr<IGameService> service = std::make_shared<GameService>(injector);
    std::shared_ptr<PokerGameModel> model = newModel(table(7, 5));
};

TEST_F(GameServiceTest, SnapshotRequestsCarryTheTableAndTheirTimeOut) {
    std::vector<std::string> answers;
    auto responder = server::Responder::make(
        [&](const server::Result& r) {
            // Names a reply by the type it holds. Whatever is neither a game nor a list of players
            // counts as "pots".
            answers.push_back(r.get<GameContractWrapper>()    ? "game"
                              : r.get<PokerPlayersContract>() ? "players"
                                                              : "pots");
        },
        {}, [&] { answers.push_back("time-out"); });
    service->getCurrentGame(7, responder, 5);
    EXPECT_EQ(lastMethod(), "getCurrentGame");
    EXPECT_EQ(lastBody(), json({{"gameTableId", 7}}));
    answer({{"game", {{"id", 1}, {"gameTableId", 7}}}});
    service->getTablePlayers(7, responder, 3);
    EXPECT_EQ(lastMethod(), "getTablePlayers");
    answer({{"players", json::array()}});
    service->getGamePots(7, responder, 5);
    EXPECT_EQ(lastMethod(), "getGamePots");
    // The pots request is left without a reply, and 5000 ms is the five seconds it was given. The
    // two requests before it were answered, so they add no time-out.
    runtime.advance(5000);
    EXPECT_EQ(answers, (std::vector<std::string>{"game", "players", "time-out"}));
}

TEST_F(GameServiceTest, PushesReachTheModelOnlyWhileRegisteredAndOnlyForItsTopic) {
    service->addPlayerUpdateListener(7, model);
    service->addPlayerUpdateListener(7, model);  // held once
    // The model listens to table 7, so the same push on the topic of table 8 must not seat the
    // player.
    pushGame(1, {{"player", player("p1", 2)}}, "GameTable_8");
    EXPECT_EQ(model->getPlayerByIndex(2), nullptr);
    pushGame(1, {{"player", player("p1", 2)}}, "GameTable_7");
    ASSERT_NE(model->getPlayerByIndex(2), nullptr);

    service->addGameUpdateListener(7, model);
    pushGame(3, {{"game", {{"id", 5}, {"gameTableId", 7}, {"startDate", "2026-01-01"}}}}, "GameTable_7");
    EXPECT_EQ(model->gameId(), 5);

    service->removeGameListeners(*model);
    service->removeGameListeners(*model);  // harmless twice
    // Both the player and the game listener were registered for this topic; one removal by model
    // is enough to stop the player push.
    pushGame(1, {{"player", player("p2", 3)}}, "GameTable_7");
    EXPECT_EQ(model->getPlayerByIndex(3), nullptr);
}

// Counts the pushes that reach it, in a tally that outlives it.
struct CountingPlayerListener final : IGamePlayerUpdateListener {
    explicit CountingPlayerListener(int& tally) : calls(tally) {}
    void onPlayerUpdate(const UpdatePokerPlayerContract*) override { ++calls; }
    int& calls;
};

TEST_F(GameServiceTest, AReceiverGoneIsNotCalled) {
    int goneCalls = 0;
    int liveCalls = 0;
    auto gone = std::make_shared<CountingPlayerListener>(goneCalls);
    const auto live = std::make_shared<CountingPlayerListener>(liveCalls);
    service->addPlayerUpdateListener(7, model);
    service->addPlayerUpdateListener(7, gone);
    service->addPlayerUpdateListener(7, live);
    // Weak pointers watch the two receivers without keeping them alive. If the service owned
    // either one, it would not expire after the resets.
    const std::weak_ptr<PokerGameModel> goneModel = model;
    const std::weak_ptr<CountingPlayerListener> goneListener = gone;
    model->destroy();
    model.reset();
    gone.reset();
    EXPECT_TRUE(goneModel.expired()) << "the service keeps no receiver alive";
    EXPECT_TRUE(goneListener.expired());
    // One push serves both counts: the live listener's 1 shows that the 0 of the destroyed one is
    // not due to a lost message.
    pushGame(1, {{"player", player("p1", 2)}}, "GameTable_7");
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(liveCalls, 1) << "the push itself was delivered";
}

TEST_F(GameServiceTest, TableTopicSubscriptionAndItsUndoing) {
    std::vector<std::string> seen;
    auto responder = server::Responder::make(
        [&](const server::Result& r) { seen.push_back("ok " + *r.get<std::string>()); },
        [&](const server::OperationError& e) { seen.push_back("error " + std::to_string(e.errorID())); });
    service->subscribeOnGameTopic(7, responder);
    ASSERT_EQ(client.subscribed.size(), 1u);
    EXPECT_EQ(client.subscribed.back()->destination(), "GameTable_7");
    subscribed();
    service->subscribeOnGameTopic(7, responder);
    // The refusal of a second subscription reaches the responder as an error with its own id, here
    // 8, and is not reported as a success.
    subscribed(false, server::OperationError::ALREADY_SUBSCRIBE);
    EXPECT_EQ(seen, (std::vector<std::string>{"ok GameTable_7", "error 8"}));

    service->unSubscribeOnGameTopic(7);
    EXPECT_EQ(client.unsubscribed.size(), 1u);
    // Leaving the topic also ends the table's chat subscription and the player's chat activity, in
    // this order.
    EXPECT_EQ(n->calls, (std::vector<std::string>{"chat.unSubscribe 7", "chatUsers.removeActivity"}));
}

TEST_F(GameServiceTest, AVideoBanOfAnotherPlayerPromptsWithTheNameCut) {
    service->addPlayerVideoBannedListener();
    // A ban of the own player asks for no avatar.
    media->onMessage(server::testing::push(2), json({{"globalUserId", "me"}}).dump(), std::nullopt);
    EXPECT_TRUE(client.sent.empty());

    media->onMessage(server::testing::push(2), json({{"globalUserId", "p9"}}).dump(), std::nullopt);
    ASSERT_EQ(client.sent.size(), 1u);
    EXPECT_EQ(lastMethod(), "getUserAvatar");
    EXPECT_EQ(lastBody(), json({{"strangeUserID", "p9"}, {"isSecure", true}}));
    answer({{"globalUserId", "p9"}, {"nickName", "abcdefghijklmnopqrstuvwxy"}});
    // The name has 25 letters; the first 20, up to "t", are kept and three dots follow.
    EXPECT_EQ(n->prompts, std::vector<std::string>{"prompt_iconInfo: abcdefghijklmnopqrst... banned"});

    // A failed avatar request shows nothing.
    media->onMessage(server::testing::push(2), json({{"globalUserId", "p8"}}).dump(), std::nullopt);
    answerError();
    EXPECT_EQ(n->prompts.size(), 1u);
}

TEST_F(GameServiceTest, RoomTopicsAreCheckedAndTheirUpdatesReachEveryHandler) {
    // The inner handler checks the text and throws again, so the outer check can still see the
    // type.
    EXPECT_THROW(
        {
            try {
                service->subscribeOnRoomUpdate("HOLDEM", "REGULAR", "HUGE");
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Invalid args: HOLDEM | REGULAR | HUGE");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_TRUE(client.subscribed.empty());

    service->subscribeOnRoomUpdate("HOLDEM", "REGULAR", "ALL");
    service->subscribeOnRoomUpdate("OMAHA", "REGULAR", "ALL");
    ASSERT_EQ(client.subscribed.size(), 2u);
    EXPECT_EQ(client.subscribed[0]->destination(), "HOLDEM_REGULAR_ALL");

    std::vector<int> ids;
    // Only the address of this variable is used, as the key under which the handler is added and
    // later removed.
    int owner = 0;
    service->addTableUpdateListener(&owner,
                                    [&](const TableContractWrapper& w) { ids.push_back(w.table->id); });
    pushGame(2, {{"table", table(3)}}, "HOLDEM_REGULAR_ALL");
    pushGame(2, {{"table", table(4)}}, "OMAHA_REGULAR_ALL");
    service->removeTableUpdateHandler(&owner);
    pushGame(2, {{"table", table(5)}}, "OMAHA_REGULAR_ALL");
    EXPECT_EQ(ids, (std::vector<int>{3, 4}));
}

}  // namespace
}  // namespace qx::table::test
