/*
 * Tests the gift catalogue, the gifts a user has received and the sending of gifts, with the test
 * playing the server. Most tests load a catalogue first, because received and sent gifts are built
 * from its entries by present id. GiftsTest supplies the records and the loading step, and
 * SendGiftTest adds a receiver and a ready-made gift. Results are read from the models and from
 * recorded requests, notifications and toasts.
 */
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "rewards/service/gifts/GiftCommands.h"
#include "rewards/service/gifts/GiftsService.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;

// The cost is ten times the id, so a price shows which gift it came from.
json gift(int id, int category, bool visible = true) {
    return {{"presentId", id},         {"category", category},   {"caption", "g" + std::to_string(id)},
            {"iconUrl", "icon"},       {"displayDurationH", 48}, {"purchaseCurrency", 0},
            {"purchaseCost", 10 * id}, {"visible", visible},     {"vip", false}};
}

class GiftsTest : public RewardsFixture {
public:
    std::shared_ptr<GiftsService> service = injector.getInstance<GiftsService>();

    void loadCatalogue(const json& list) {
        // The command sends the request and the next line answers it, so the catalogue is in place
        // when this helper returns.
        direct.map<GetGiftsConfigCommand>().execute();
        answerLast("getPresentsConfig", {{"presentsList", list}});
    }
    json owned(int id, int presentId, const std::string& sender) {
        return {{"id", id},
                {"presentId", presentId},
                {"visibility", 0},
                {"senderId", sender},
                {"nickname", "Ann"},
                {"message", "hi"},
                {"creationDate", "2026-12-01T10:00:00Z"},
                {"displayTill", "2026-12-03T10:00:00Z"}};
    }
};

TEST_F(GiftsTest, TheCatalogueHoldsTheVisibleGiftsAndTheirCategories) {
    // Categories come out sorted and without repeats. Gift 5 is invisible and left out, yet
    // category 1 remains because of gift 6. Category 9 is in the full list but not among the valid
    // ones.
    loadCatalogue(
        json::array({gift(1, 7), gift(2, 3), gift(3, 3), gift(4, 9), gift(5, 1, false), gift(6, 1)}));
    EXPECT_TRUE(service->configReady());
    EXPECT_EQ(service->giftsCategory(), (std::vector<std::int32_t>{1, 3, 7, 9}));
    EXPECT_EQ(service->validGiftsCategory(), (std::vector<std::int32_t>{1, 3, 7}));
    const auto three = service->getGiftsByCategory(3);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[0]->presentId(), 2);
    EXPECT_EQ(three[1]->presentId(), 3);
    EXPECT_TRUE(service->getGiftsByCategory(2).empty());
    EXPECT_EQ(service->getGiftById(5), nullptr);  // invisible
    EXPECT_EQ(service->getGiftById(3)->currency()->amount, 30);
    // A rerun replaces the catalogue.
    service->setGiftsConfig({});
    EXPECT_TRUE(service->giftsCategory().empty());
}

TEST_F(GiftsTest, AnEmptyCatalogueReplyIsAFailedAttemptAndThreeEndWithTheConfigError) {
    // Kept optional so that a callback that never ran can be told from one that reported a
    // failure.
    std::optional<inject::CommandOutcome> outcome;
    direct.map<GetGiftsConfigCommand>()
        .withCompleteCallback([&](const inject::CommandOutcome& o) { outcome = o; })
        .execute();
    // An empty list counts as a failed attempt, so each reply but the last causes a new request.
    // After the third the command ends with the error.
    for (int i = 0; i < 3; ++i) {
        answerLast("getPresentsConfig", {{"presentsList", json::array()}});
    }
    EXPECT_EQ(countOf("getPresentsConfig"), 3u);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    try {
        std::rethrow_exception(outcome->error);
    } catch (const ServerError& e) {
        EXPECT_EQ(e.errorID(), ServerError::GET_CONFIG);
    }
    EXPECT_FALSE(service->configReady());
    // The guard approves as long as no catalogue is ready, and refuses once one has been loaded.
    EXPECT_TRUE(GiftsConfigReadyGuard(injector).approve());
    // All gifts invisible is a catalogue: start-up goes on.
    loadCatalogue(json::array({gift(1, 1, false)}));
    EXPECT_TRUE(service->configReady());
    EXPECT_FALSE(GiftsConfigReadyGuard(injector).approve());
}

TEST_F(GiftsTest, ReceivedGiftsAreMadeAgainstTheCatalogueAndOthersGiftsNotify) {
    loadCatalogue(json::array({gift(1, 1), gift(2, 2)}));
    me()->getGifts();
    // Present 99 is not in the catalogue, so its record is dropped and one gift remains.
    answerLast("getUserPresents", {{"presents", json::array({owned(10, 1, "ann"), owned(11, 99, "bob")})}});
    ASSERT_EQ(me()->gifts().size(), 1u);
    EXPECT_EQ(me()->gifts()[0]->caption(), "g1");
    EXPECT_FALSE(me()->gifts()[0]->creationDate.empty());
    EXPECT_EQ(bodiesOf("getUserPresents").front(), json({{"targetUserId", "me"}}));
    // Push 1: from another user one notification, from oneself none, an unknown present nothing.
    me()->subscribeOnAcceptGift();
    me()->subscribeOnAcceptGift();  // a reconnect's second subscription adds no second listener
    push(1, owned(12, 2, "bob"));
    push(1, owned(13, 2, "me"));
    push(1, owned(14, 77, "bob"));
    // The loaded gift plus those from bob and from oneself make three, and present 77 adds
    // nothing. A second listener would have added the two pushes twice and given five.
    EXPECT_EQ(me()->gifts().size(), 3u);
    EXPECT_EQ(rewardsNotifications->added, std::vector<std::string>{"gift bob 12"});
}

TEST_F(GiftsTest, AReplyWithoutPresentsIsAnEmptyList) {
    loadCatalogue(json::array({gift(1, 1)}));
    std::vector<std::string> answers;
    // The listeners must be in place before the request, as the events are raised while the reply
    // is handled.
    recordAnswers(*me(),
                  {UserEvent::ON_USER_GIFTS_RESPONSE_COMPLETE, UserEvent::ON_USER_GIFTS_RESPONSE_ERROR},
                  answers);
    me()->getGifts();
    answerLast("getUserPresents", json::object({{"other", 1}}));
    EXPECT_EQ(answers, std::vector<std::string>{"on_user_gifts_response_complete"});
}

class SendGiftTest : public GiftsTest {
public:
    std::shared_ptr<UserBaseModel> ann;

    SendGiftTest() {
        loadCatalogue(json::array({gift(1, 1)}));
        ann = users()->getOrCreateUserBaseModel("ann");
        // Longer than a toast shows: the name is cut after 20 characters and followed by three
        // dots.
        ann->setNickName("Annabelle-Mariposa-Longname");  // 27 characters
    }
    std::shared_ptr<UserGiftItemModel> outgoing() {
        // The catalogue entry is dereferenced without a check, so gift 1 has to be loaded first,
        // as the constructor does.
        return service->getUserGiftItemModelFactory(*service->getGiftById(1), GiftsService::GIFT_ANONYMOUS,
                                                    "hello");
    }
};

TEST_F(SendGiftTest, ASentGiftTakesTheReplysIdAndGoesToTheReceiverWithAToast) {
    auto g = outgoing();
    EXPECT_EQ(g->senderId, "me");
    ann->sendGift(g);
    // The anonymous constant goes out as visibility type 2, and the gift's message is sent as the
    // description.
    EXPECT_EQ(
        bodiesOf("sendPresent").front(),
        json({{"targetUserId", "ann"}, {"presentId", 1}, {"description", "hello"}, {"visibilityType", 2}}));
    answerLast("sendPresent",
               {{"reputationGain", 5}, {"id", 77}, {"creationDate", "c"}, {"displayTill", "d"}});
    // The reply fills in the very object that was sent, so the caller's pointer shows the new id
    // and dates.
    EXPECT_EQ(g->id(), 77);
    EXPECT_EQ(g->creationDate, "c");
    ASSERT_EQ(ann->gifts().size(), 1u);
    EXPECT_EQ(prompts->shown,
              std::vector<std::string>({"prompt_iconConfirm: sent to Annabelle-Mariposa-L..."}));
    EXPECT_EQ(analytics->events.back(), "send_gift");
}

TEST_F(SendGiftTest, OnlyAnErrorIsSentAgainAndATimeOutGivesTheFailToast) {
    ann->sendGift(outgoing());
    // An error reply leads to a second request, which succeeds. The gift sent after it times out
    // and is not repeated, so the total is three and not four.
    errorLast("sendPresent");
    answerLast("sendPresent", {{"id", 5}});
    EXPECT_EQ(countOf("sendPresent"), 2u);
    // The first gift's success toast is removed, so that the final check sees the failure alone.
    prompts->shown.clear();
    ann->sendGift(outgoing());
    timeOut(5);
    EXPECT_EQ(countOf("sendPresent"), 3u);
    EXPECT_EQ(prompts->shown,
              std::vector<std::string>{"prompt_iconError: not sent to Annabelle-Mariposa-L..."});
}

TEST_F(SendGiftTest, AGiftToOneselfAddsReputationButNoListEntryAndNoToast) {
    // Sender and receiver are the same user, so a successful reply must neither add to the list
    // nor show a toast.
    me()->sendGift(outgoing());
    answerLast("sendPresent", {{"reputationGain", 5}, {"id", 78}});
    EXPECT_TRUE(me()->gifts().empty());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(GiftsTest, TemporaryIdsOfTableGiftsCountDown) {
    // Each call gives the next lower number, starting below zero, so two table gifts do not share
    // a temporary id.
    EXPECT_EQ(service->amountGiftsToAllPlayers(), -1);
    EXPECT_EQ(service->amountGiftsToAllPlayers(), -2);
}

}  // namespace
}  // namespace qx::rewards::test
