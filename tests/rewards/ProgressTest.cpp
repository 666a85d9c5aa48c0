/*
 * Drives the achievement, level and collection services through faked server replies and numbered
 * pushes, then checks the user's models and the recorded notifications. The three service test
 * classes load their configuration in the constructor, so a test body starts with a filled table
 * and only has to load the user's own data. The path is the same throughout: a command or model
 * call sends a request, the test answers the newest request of that method, and the service merges
 * the reply into the models. The closing test loads no configuration and checks how failing user
 * lists are reported.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RewardsFixture.h"
#include "rewards/service/achievement/AchievementCommands.h"
#include "rewards/service/achievement/AchievementService.h"
#include "rewards/service/collection/CollectionCommands.h"
#include "rewards/service/collection/CollectionsService.h"
#include "rewards/service/level/LevelAndStatusService.h"
#include "users/UserEvent.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards::test {
namespace {

using nlohmann::json;

// Level ids count from 0 in the order of the goals, so {1, 10, 100} gives levels 0, 1 and 2. Only
// level 0 carries chips, which lets a test tell a level with a reward from one without.
json type(int id, const std::string& name, std::vector<double> goals) {
    json levels = json::array();
    for (std::size_t i = 0; i < goals.size(); ++i) {
        levels.push_back(
            {{"id", i}, {"chipsAward", i == 0 ? 500 : 0}, {"coinsAward", 0}, {"goalCount", goals[i]}});
    }
    return {{"id", id}, {"achieveType", name}, {"achievements", levels}, {"achieveIconURL", name}};
}

// Loads three types, of which the service keeps two, so index 0 is typeSurprise with goals 1, 10
// and 100 and index 1 is typeGroup with the single goal 5.
class AchievementsTest : public RewardsFixture {
public:
    // Taken as a member so that it exists before the constructor body runs the command whose reply
    // fills it.
    std::shared_ptr<AchievementService> service = injector.getInstance<AchievementService>();

    AchievementsTest() {
        direct.map<GetAchievementsConfigCommand>().execute();
        // The request has to be out before this line, because answerLast looks for the newest
        // request of that name and records a failure when there is none.
        answerLast("getAchievementsConfig",
                   {{"achievements", json::array({type(1, "typeSurprise", {1, 10, 100}),
                                                  type(2, "typePostman", {1}), type(3, "typeGroup", {5})})}});
    }
};

TEST_F(AchievementsTest, LevelsKeysRewardsAndTheBundleRules) {
    ASSERT_EQ(service->types().size(), 2u);  // the postman is deprecated
    const auto& levels = service->types()[0].achievements;
    // The suffix of the description key does not follow the level's index: level 0 reads id0 while
    // level 2 reads id1. The caption key has no suffix at all.
    EXPECT_EQ(levels[0]->description, "common.achievements.description.typeSurprise.id0");
    EXPECT_EQ(levels[2]->description, "common.achievements.description.typeSurprise.id1");
    EXPECT_EQ(levels[1]->caption, "common.achievements.caption.typeSurprise");
    // An award of 0 makes no reward entry, so level 0 with 500 chips and 0 coins has one entry and
    // level 1 has none.
    EXPECT_EQ(levels[0]->reward.size(), 1u);
    EXPECT_TRUE(levels[1]->reward.empty());
    AchievementsBundle bundle(1, "typeSurprise", "i", levels);
    struct Row {
        double progress;
        int current, prev, next;  // -1: none
    };
    // A missing level comes back as a null pointer, turned into -1 here so that a row can state it
    // as a plain number.
    auto idOf = [](const std::shared_ptr<AchievementModel>& l) { return l ? l->progressId : -1; };
    // Reaching a goal exactly completes its level. At 10 the goals 1 and 10 are done, so level 1
    // is the previous one, level 2 the current one, and nothing follows it. At 100 every goal is
    // done, so there is no current level and level 2 is the previous one. At 0 nothing precedes
    // level 0.
    for (const Row& r : {Row{0, 0, -1, 1}, Row{10, 2, 1, -1}, Row{100, -1, 2, -1}}) {
        bundle.setProgress(r.progress);
        EXPECT_EQ(idOf(bundle.getCurrentLevelAchievement()), r.current) << r.progress;
        EXPECT_EQ(idOf(bundle.getPrevLevelAchievement()), r.prev) << r.progress;
        EXPECT_EQ(idOf(bundle.getNextLevelAchievement()), r.next) << r.progress;
    }
    // A negative progress throws and must leave the earlier value in place, which is the 100 set
    // by the last row.
    EXPECT_THROW(bundle.setProgress(-1), std::exception);
    EXPECT_EQ(bundle.progress(), 100);
}

// The user's list follows the configured types and not the reply. typeSurprise takes its 12,
// typeGroup is missing from the reply and stays at 0, typePostman adds no bundle, and typeUnknown
// is only logged as an error.
TEST_F(AchievementsTest, AUsersReplyFillsTheBundlesAndTheGuestLosesTheGroupType) {
    me()->getAchievements();
    answerLast("getUserAchievements", {{"achievements",
                                        {{"typeSurprise", {{"currentCount", 12}}},
                                         {"typePostman", {{"currentCount", 3}}},
                                         {"typeUnknown", {{"currentCount", 3}}}}}});
    // The local test realm keeps every type.
    ASSERT_EQ(me()->achievements().size(), 2u);
    EXPECT_EQ(me()->achievements()[0]->progress(), 12);
    EXPECT_EQ(me()->achievements()[1]->progress(), 0);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "UserAchievementModel not found, type typeUnknown"));

    social->realmName = "GUEST";
    auto ann = users()->getOrCreateUserBaseModel("ann");
    ann->getAchievements();
    answerLast("getUserAchievements", {{"achievements", json::object()}});
    EXPECT_EQ(ann->achievements().size(), 2u);  // another player's list is whole
    me()->destroy();
}

// The reply can be read, but its count of -1 is not accepted, so the attempt counts as failed just
// as an error reply would.
TEST_F(AchievementsTest, ANegativeCountFailsTheAttempt) {
    me()->getAchievements();
    // Each pass answers the newest request, so the loop works only because a failed attempt sends
    // the next one. After the third the load gives up and the list stays empty.
    for (int i = 0; i < 3; ++i) {
        answerLast("getUserAchievements", {{"achievements", {{"typeSurprise", {{"currentCount", -1}}}}}});
    }
    EXPECT_EQ(countOf("getUserAchievements"), 3u);
    EXPECT_TRUE(me()->achievements().empty());
}

// Going from 0 to 12 passes the goals 1 and 10 in one step, yet only the higher level is
// announced, as type 1 and level 1. The later 13 lies between 10 and 100 and completes nothing.
TEST_F(AchievementsTest, AProgressPushCompletingLevelsNotifiesOnceEvenFromTheCache) {
    me()->getAchievements();
    answerLast("getUserAchievements", {{"achievements", {{"typeSurprise", {{"currentCount", 0}}}}}});
    // Arrived before the listener: delivered when it registers.
    push(14, {{"achieveType", "typeSurprise"}, {"progress", 12}, {"gain", 12}});
    // Subscribing twice must not handle a push twice, or the cached push could be announced a
    // second time.
    service->subscribeOnAchievementProgress();
    service->subscribeOnAchievementProgress();
    // The service holds no such type, so this push changes no bundle and adds no notification.
    push(14, {{"achieveType", "typePostman"}, {"progress", 1}, {"gain", 1}});
    push(14, {{"achieveType", "typeSurprise"}, {"progress", 13}, {"gain", 1}});
    EXPECT_EQ(rewardsNotifications->added, std::vector<std::string>{"achievement 1/1"});
    EXPECT_EQ(me()->achievements()[0]->progress(), 13);
}

// Three levels starting at 0, 100 and 250 experience. The first two leave out the award fields, so
// the reply must be readable without them.
class LevelsTest : public RewardsFixture {
public:
    std::shared_ptr<LevelAndStatusService> service = injector.getInstance<LevelAndStatusService>();

    LevelsTest() {
        direct.map<GetLevelsConfigCommand>().execute();
        answerLast(
            "getLevelsConfig",
            {{"levels",
              json::array(
                  {{{"level", 1}, {"requiredExperience", 0}},
                   {{"level", 2}, {"requiredExperience", 100}},
                   {{"level", 3}, {"requiredExperience", 250}, {"chipsAward", 0}, {"coinsAward", 5}}})}});
    }
};

// The bar shows the experience gained since the current level began and the span up to the next
// one.
TEST_F(LevelsTest, TheBarPairOfAnExperience) {
    // Each row is experience, progress, required. 249 is on level 2, so the progress is 249 - 100
    // = 149 out of 250 - 100 = 150. From the last level on, required is 0 while progress still
    // grows: 900 - 250 = 650.
    const std::vector<std::tuple<int, int, int>> rows = {{0, 0, 100},     {99, 99, 100}, {100, 0, 150},
                                                         {249, 149, 150}, {250, 0, 0},   {900, 650, 0}};
    for (const auto& [e, progress, required] : rows) {
        const auto vo = service->getUserLevelProgress(e);
        EXPECT_EQ(vo.progress, progress) << e;
        EXPECT_EQ(vo.required, required) << e;
    }
    // The 0 chips give no entry and the 5 coins give one, which carries id 3.
    EXPECT_EQ(service->levels()[2]->reward.size(), 1u);
    EXPECT_EQ(service->levels()[2]->reward[0].id, 3);
    // A service whose table was never filled must still answer, with a required value of 0.
    LevelAndStatusService empty({{nullptr, nullptr, me(), nullptr, log}, nullptr});
    EXPECT_EQ(empty.getUserLevelProgress(40).required, 0);
}

// 260 lifts the level from 1 straight to 3, with one notification and no separate one for level 2.
// 270 stays on level 3 and announces nothing. 120 would be level 2, so the experience is stored
// but the level is kept, and the push of 0 leaves the stored 120 alone.
TEST_F(LevelsTest, ExperiencePushesRaiseTheLevelOnceAndNeverLowerIt) {
    // Sets a known starting level, so that the first push is a real rise.
    me()->setPokerLevel(1);
    service->subscribeOnLevelProgress();
    push(15, {{"experience", 260}});
    push(15, {{"experience", 270}});
    push(15, {{"experience", 120}});
    push(15, {{"experience", 0}});
    EXPECT_EQ(me()->pokerLevel(), 3);
    EXPECT_EQ(me()->profile().experience(), 120);
    EXPECT_EQ(rewardsNotifications->added, std::vector<std::string>{"level 3"});
    // The rating service hears of the new level once, in step with the notification.
    EXPECT_EQ(rateUs->levels, std::vector<int>{3});
}

// The item's name doubles as its icon and its text key. The collection's own key comes from its
// id, so id 1 gives common.collections.c1.
json collection(int id, std::vector<std::pair<int, std::string>> items) {
    json list = json::array();
    for (const auto& [itemId, name] : items) {
        list.push_back({{"id", itemId}, {"name", name}, {"itemIconURL", name}, {"nameLocaleId", name}});
    }
    return {{"collectionId", id},
            {"nameLocaleId", "common.collections.c" + std::to_string(id)},
            {"items", list},
            {"rewardAmount", 1000},
            {"rewardCurrency", 0}};
}

// Collection 1 needs three items and collection 2 only one, so a single item push is enough to
// fill the second.
class CollectionsTest : public RewardsFixture {
public:
    std::shared_ptr<CollectionsService> service = injector.getInstance<CollectionsService>();

    CollectionsTest() {
        direct.map<GetCollectionsConfigCommand>().execute();
        answerLast("getCollectionsConfig",
                   {{"collectionsList", json::array({collection(1, {{1, "a"}, {2, "b"}, {3, "c"}}),
                                                     collection(2, {{4, "d"}})})}});
        // Only collection 1 gets a text. The failed exchange of collection 2 shows what the toast
        // prints for a name that has none.
        texts->setStringByTag("common.collections.c1", "Fruits");
    }
    // Sends the request for the user's own list and answers it at once. Each call is a complete
    // load, so a test may use it again to start from new amounts.
    void loadMine(const json& reply) {
        me()->collectionsModel().getCollections();
        answerLast("getUserCollections", reply);
    }
};

// The reply also names collection 9 and item 99, which are not configured, and neither reaches the
// user's list. What the reply leaves out is still present with amount 0, in the order of the
// table.
TEST_F(CollectionsTest, AUsersReplyIsMergedIntoFreshCopiesInConfiguredOrder) {
    loadMine({{"collections", json::array({{{"collectionId", 9}, {"items", json::array()}},
                                           {{"collectionId", 1},
                                            {"items", json::array({{{"id", 2}, {"amount", 2}},
                                                                   {{"id", 99}, {"amount", 1}}})}}})}});
    ASSERT_EQ(me()->collections().size(), 2u);
    EXPECT_EQ(me()->collections()[0]->items()[1]->amount(), 2u);
    EXPECT_EQ(me()->collections()[0]->items()[0]->amount(), 0u);
    // The owning collection is found from the item: item 4 leads to collection 2. Item 5 belongs
    // to no collection and gives an empty result, so callers must check before they dereference.
    EXPECT_EQ(*service->getNameLocaleIdCollection(*me()->collections()[1]->items()[0]),
              "common.collections.c2");
    EXPECT_FALSE(service->getNameLocaleIdCollection(CollectionItemModel(5, "zz", "", "")));
    // Copies: the table itself is untouched.
    EXPECT_EQ(service->getCopyCollections()[0]->items()[1]->amount(), 0u);
    // A reply without the collections field is no failure, and the user still gets both configured
    // collections.
    loadMine(json::object());
    EXPECT_EQ(me()->collections().size(), 2u);
}

// Collection 2 is full with its one item, so each of the two pushes adds an item line and a full
// line. The push for collection 7 adds nothing, although item 4 exists elsewhere. The double
// subscription must not double these lines.
TEST_F(CollectionsTest, ItemPushesNotifyAndAFullCollectionNotifiesEachTime) {
    loadMine({{"collections", json::array()}});
    service->subscribeOnGetCollectionItem();
    service->subscribeOnGetCollectionItem();
    push(6, {{"collectionId", 2}, {"userCollectionItem", {{"id", 4}}}});
    push(6, {{"collectionId", 2}, {"userCollectionItem", {{"id", 4}}}});
    push(6, {{"collectionId", 7}, {"userCollectionItem", {{"id", 4}}}});
    EXPECT_EQ(rewardsNotifications->added,
              (std::vector<std::string>{"item d", "full 2", "item d", "full 2"}));
}

TEST_F(CollectionsTest, OneExchangeAtATimeAndAFailureShowsTheToast) {
    // Amounts of 2, 1 and 1 make the collection full exactly once. An exchange takes one of each
    // item and leaves 1, 0 and 0.
    loadMine({{"collections", json::array({{{"collectionId", 1},
                                            {"items", json::array({{{"id", 1}, {"amount", 2}},
                                                                   {{"id", 2}, {"amount", 1}},
                                                                   {{"id", 3}, {"amount", 1}}})}}})}});
    const auto fruits = me()->collections()[0];
    me()->exchangeCollection(fruits);
    me()->exchangeCollection(fruits);  // waits for the first
    ASSERT_EQ(countOf("exchangeCollectionToCurrency"), 1u);
    EXPECT_EQ(bodiesOf("exchangeCollectionToCurrency").front(), json({{"collectionId", 1}}));
    answerLast("exchangeCollectionToCurrency", json::object());
    EXPECT_EQ(fruits->items()[0]->amount(), 1u);
    EXPECT_EQ(fruits->items()[1]->amount(), 0u);
    // Not full any more: nothing is sent.
    me()->exchangeCollection(fruits);
    EXPECT_EQ(countOf("exchangeCollectionToCurrency"), 1u);

    // The second collection is full with its one item, so its exchange is sent and can then be
    // left to time out.
    loadMine({{"collections",
               json::array({{{"collectionId", 2}, {"items", json::array({{{"id", 4}, {"amount", 1}}})}}})}});
    me()->exchangeCollection(me()->collections()[1]);
    // One time-out is enough to end the exchange. The toast appears once and the item is kept.
    timeOut(5);
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconInfo: cannot exchange Undefined"});
    EXPECT_EQ(me()->collections()[1]->items()[0]->amount(), 1u);
}

// A collection whose item list is absent stops the build, while an empty list is accepted.
TEST_F(CollectionsTest, ABuildThatStopsLeavesTheTableNotReadyAndARerunStartsAfresh) {
    // Built by hand with three null collaborators, because the table is handed in directly and no
    // request is made.
    CollectionsService fresh({nullptr, nullptr, me(), nullptr, log});
    fresh.setCollectionConfig(
        {CollectionContract{1, "", std::vector<CollectionItemContract>{}, "a", "", 0, 0},
         CollectionContract{2, "", std::nullopt, "b", "", 0, 0}});
    EXPECT_FALSE(fresh.configReady());
    // The collection built before the stop stays readable, so the number of copies does not tell
    // whether the table is complete; configReady does.
    EXPECT_EQ(fresh.getCopyCollections().size(), 1u);
    fresh.setCollectionConfig(
        {CollectionContract{1, "", std::vector<CollectionItemContract>{}, "a", "", 0, 0}});
    EXPECT_TRUE(fresh.configReady());
    // The rerun drops what the stopped build left behind. Had it appended, there would be two
    // collections here.
    EXPECT_EQ(fresh.getCopyCollections().size(), 1u);
    EXPECT_TRUE(fresh.getCopyCollections()[0]->isAllCollected());  // no items
}

// A user's list that fails each of its three attempts tells its model once, with the
// reason of that list.
using UserListsTest = RewardsFixture;

TEST_F(UserListsTest, ThreeFailedAttemptsTellTheModelOnceWithTheListsReason) {
    // The method name, the call that starts the load, the event expected on failure and the text
    // expected in the log.
    struct Case {
        const char* method;
        std::function<void()> load;
        const char* error;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"getUserPresents", [this] { me()->getGifts(); }, UserEvent::ON_USER_GIFTS_RESPONSE_ERROR,
         "get gifts error, globalUserId: me, message: Fail to get user gifts"},
        {"getUserAchievements", [this] { me()->getAchievements(); },
         UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_ERROR,
         "get user achievements error, globalUserId: me, error: Fail to get achievements"},
        {"getUserCollections", [this] { me()->getCollections(); },
         UserEvent::ON_USER_COLLECTIONS_RESPONSE_ERROR,
         "get collections error, globalUserId: me, message: Fail to get user collections"},
    };
    std::vector<std::string> answers;
    // All three error events are recorded before any load starts, so an event belonging to another
    // list would show up as an extra answer and fail the case.
    for (const Case& c : cases) {
        recordAnswers(*me(), {c.error}, answers);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        answers.clear();
        c.load();
        for (int i = 0; i < 3; ++i) {
            // The first two errors make the model send the request again and the third ends the
            // load, which is why one event follows three requests.
            errorLast(c.method);
        }
        EXPECT_EQ(countOf(c.method), 3u);
        EXPECT_EQ(answers, std::vector<std::string>{c.error});
        EXPECT_TRUE(log->contains(logging::LogLevel::Error, c.logged));
    }
}

}  // namespace
}  // namespace qx::rewards::test
