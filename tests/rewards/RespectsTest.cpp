/*
 * Checks the thresholds of the respect stars, the count of respects a user may still give, and the
 * pushes that correct or announce respects. Sending a respect lowers the user's own count before
 * the server replies, so many checks follow how that count moves on refusal, time-out or a push in
 * between. The star table is loaded on demand by each test that needs it, because one test starts
 * without it.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "rewards/service/respects/RespectCommands.h"
#include "rewards/service/respects/RespectsService.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;

class RespectsTest : public RewardsFixture {
public:
    std::shared_ptr<RespectsService> service = injector.getInstance<RespectsService>();

    // Runs the configuration command and answers it with the given list. It can be called again
    // after a failed load.
    void stars(const json& list) {
        direct.map<GetRespectsConfigCommand>().execute();
        answerLast("getRespectStarConfig", {{"respectStars", list}});
    }
    static json star(int amount, const std::string& icon) {
        return {{"respectsAmount", amount}, {"iconUrl", icon}};
    }
    void setLeft(double amount) { me()->updateAvailableRespectsAmount(amount); }
};

// The thresholds are 10, 50 and 200. A count of 49 still has s1 and 50 already has s2. Below 10
// there is no star and the result is null, which the test reads as an empty icon.
TEST_F(RespectsTest, TheStarIsTheLastThresholdReached) {
    stars(json::array({star(10, "s1"), star(50, "s2"), star(200, "s3")}));
    ASSERT_TRUE(service->configReady());
    const std::vector<std::pair<double, std::string>> rows = {
        {0, ""}, {9, ""}, {10, "s1"}, {49, "s1"}, {50, "s2"}, {199, "s2"}, {200, "s3"}, {900, "s3"}};
    for (const auto& [count, icon] : rows) {
        auto found = service->getRespectStarModel(count);
        EXPECT_EQ(found ? found->iconUrl : "", icon) << count;
    }
}

// An empty list counts as a failed attempt and is requested again, three times in all.
TEST_F(RespectsTest, AnEmptyStarListFailsThriceAndChangesNothing) {
    direct.map<GetRespectsConfigCommand>().execute();
    for (int i = 0; i < 3; ++i) {
        answerLast("getRespectStarConfig", {{"respectStars", json::array()}});
    }
    EXPECT_EQ(countOf("getRespectStarConfig"), 3u);
    EXPECT_FALSE(service->configReady());
    // The guard approves while the table is not ready, so a later command may load it, and refuses
    // once the table is filled.
    EXPECT_TRUE(RespectsConfigReadyGuard(injector).approve());
    // A threshold of 0 gives a star even to a user without respects.
    stars(json::array({star(0, "s0")}));
    EXPECT_EQ(service->getRespectStarModel(0)->iconUrl, "s0");
    EXPECT_FALSE(RespectsConfigReadyGuard(injector).approve());
}

TEST_F(RespectsTest, ARespectLowersTheCountFirstAndARefusedOneGivesItBack) {
    auto ann = users()->getOrCreateUserBaseModel("ann");
    setLeft(3);
    ann->sendRespect();
    EXPECT_EQ(me()->availableRespectsAmount(), 2);
    EXPECT_EQ(bodiesOf("sendRespect").front(), json({{"globalUserId", "me"}, {"receiverId", "ann"}}));
    // A refused respect is sent once more, and only the second refusal returns the count from 2 to
    // 3.
    errorLast("sendRespect");
    errorLast("sendRespect");
    EXPECT_EQ(countOf("sendRespect"), 2u);
    EXPECT_EQ(me()->availableRespectsAmount(), 3);  // refused: given back

    // A time-out is not sent again and keeps the count lowered.
    ann->sendRespect();
    timeOut(30);
    EXPECT_EQ(countOf("sendRespect"), 3u);
    EXPECT_EQ(me()->availableRespectsAmount(), 2);

    // A push 21 meanwhile is the server's count: nothing is given back.
    service->subscribeOnAvailableRespectsUpdate();
    ann->sendRespect();
    // The push arrives while the respect is still open. Giving one back after the refusals would
    // make 8, so the count of 7 shows that the server's number wins.
    push(21, {{"amount", 7}});
    errorLast("sendRespect");
    errorLast("sendRespect");
    EXPECT_EQ(me()->availableRespectsAmount(), 7);

    // At 0 the count stays 0 and the respect is still sent.
    setLeft(0);
    ann->sendRespect();
    EXPECT_EQ(me()->availableRespectsAmount(), 0);
    // The total adds up as 2 refused, 1 timed out, 2 refused after the push and 1 sent at a count
    // of 0.
    EXPECT_EQ(countOf("sendRespect"), 6u);
}

// Of the four pushes, three concern users already known and raise the event; the stranger is
// passed over. A notification needs oneself as receiver and a sender with an id, so only the first
// push adds one.
TEST_F(RespectsTest, APush22UpdatesAKnownReceiverAndNotifiesOnlyForOneself) {
    service->subscribeOnRespectsUpdate();
    service->subscribeOnRespectsUpdate();
    std::vector<std::string> received;
    bus->addEventListener(UserEvent::RESPECT_RECEIVED, [&](events::Event&) { received.push_back("r"); });
    auto ann = users()->getOrCreateUserBaseModel("ann");
    push(22, {{"senderId", "ann"}, {"receiverId", "me"}, {"receiverRespectsAmount", 12}});
    push(22, {{"senderId", "me"}, {"receiverId", "ann"}, {"receiverRespectsAmount", 4}});
    push(22, {{"senderId", ""}, {"receiverId", "me"}, {"receiverRespectsAmount", 13}});
    push(22, {{"senderId", "ann"}, {"receiverId", "stranger"}, {"receiverRespectsAmount", 1}});
    EXPECT_EQ(me()->respectsAmount(), 13);
    EXPECT_EQ(ann->respectsAmount(), 4);
    EXPECT_EQ(received.size(), 3u);
    EXPECT_EQ(rewardsNotifications->added, std::vector<std::string>{"respect ann"});
    EXPECT_EQ(countOf("subscribeRoomUpdate") + 0, 0u);  // a topic binding is no request
}

TEST_F(RespectsTest, BuyingRespectsSendsTheCoins) {
    // The request body carries only the amount and the buyer's id, not the other two arguments.
    service->buyRespects(20, nullptr, 5);
    EXPECT_EQ(bodiesOf("buyRespects").front(), json({{"amount", 20}, {"globalUserId", "me"}}));
}

}  // namespace
}  // namespace qx::rewards::test
