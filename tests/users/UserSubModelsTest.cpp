/*
 * Drives the parts of a user model directly, handing records and answers to their setters and
 * completion handlers in place of a server, and checks stored values, signals, events and log
 * lines. The base fixture takes model "u" from the registry, while the VIP, achievement progress
 * and collection tests work on the signed-in model from me(). Refusals surface in different ways:
 * some calls throw, some write a log line, and a completion handler given a bad answer raises an
 * error event on the model. Time moves by hand through the runtime, and a VIP end date needs a
 * server time set on the clock first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UsersFixture.h"
#include "core/time/TimeUtil.h"

namespace qx::users::test {
namespace {

// Serves as bad input, and is also what an unset profile number such as tourneysWon reads as. NaN
// compares unequal even to itself, so EXPECT_EQ cannot match it and std::isnan is used.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class UserSubModelsTest : public ::testing::Test, public UsersFixture {
protected:
    // Member order matters: users() needs the UsersFixture base, which is already built here, and
    // profile refers into the model that u keeps alive, so u has to be initialised first.
    std::shared_ptr<UserBaseModel> u = users()->getOrCreateUserBaseModel("u");
    UserProfileModel& profile = u->profile();

    // Gives a record that model "u" accepts and that a test can then bend at one point. Experience
    // is 0 to show that a first zero counts as a change, and tourneysWon is left out so that it
    // stays NaN.
    static UserProfileContract profileRecord(const std::string& id) {
        UserProfileContract r;
        r.globalUserId = id;
        r.nickName = "Nick";
        r.photoBig = "big.png";
        r.photoSmall = "small.png";
        r.pokerLevel = 7;
        r.experience = 0;
        r.gamesPlayed = 10;
        r.reputation = 5;
        r.visitsInARowCounter = 3;
        return r;
    }
};

TEST_F(UserSubModelsTest, ProfileRecordSetsFieldsAndFiresSignalsOnlyOnChange) {
    int nick = 0, experience = 0, level = 0;
    std::vector<double> reputation;
    profile.updateNicknameSignal().connect([&] { ++nick; });
    profile.updateExperienceSignal().connect([&] { ++experience; });
    profile.updatePokerLevelSignal().connect([&] { ++level; });
    profile.updateReputationSignal().connect([&](double v) { reputation.push_back(v); });
    const auto record = profileRecord("u");
    profile.setProfileModel(&record);
    // The identical second record shows the split: nickname, experience and level are compared
    // with the held value and stay silent, while reputation is announced again.
    profile.setProfileModel(&record);
    EXPECT_EQ(nick, 1);
    EXPECT_EQ(experience, 1);  // the first value, even 0, differs from unset
    EXPECT_EQ(level, 1);
    EXPECT_EQ(reputation, (std::vector<double>{5, 5}));  // every accepted value
    EXPECT_EQ(profile.reputation(), 5);                  // a record replaces
    // Two records of 5 left the reputation at 5, not 10; from there two gains of 5 make 15.
    profile.addReputation(5);
    profile.addReputation(5);
    EXPECT_EQ(profile.reputation(), 15);  // gains add
    EXPECT_TRUE(profile.isAvatarModelReady());
    EXPECT_EQ(profile.photoBigUrl(), "big.png");
}

// A record is applied step by step and is not rolled back. A refusal skips the later steps but
// keeps those already done, so a caller that catches the error can be left with a partly updated
// profile.
TEST_F(UserSubModelsTest, RefusedRecordsKeepWhatWasSetBefore) {
    const auto good = profileRecord("u");
    profile.setProfileModel(&good);
    struct Case {
        const char* name;
        std::function<void(UserProfileContract&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"other id", [](UserProfileContract& r) { r.globalUserId = "v"; },
         UserProfileModel::NEW_GLOBAL_USER_ID},
        {"blank id", [](UserProfileContract& r) { r.globalUserId = "  "; }, UserProfileModel::INVALID_BASIC},
        {"negative reputation", [](UserProfileContract& r) { r.reputation = -1; },
         UserProfileModel::INVALID_REPUTATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case bends a fresh copy, so one case's bad value cannot cause the next case's
        // error. The three fields set here are probes for how far the steps got: tourneysWon would
        // read 4 instead of NaN if its step had run.
        auto bad = profileRecord("u");
        bad.nickName = "Changed";
        bad.experience = 99;
        bad.tourneysWon = 4;
        c.change(bad);
        try {
            profile.setProfileModel(&bad);
            FAIL() << "accepted";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_TRUE(std::isnan(profile.tourneysWon()));  // after the failing step: kept
    }
    // The reputation refusal came after the nickname and experience steps.
    EXPECT_EQ(profile.nickName(), "Changed");
    EXPECT_EQ(profile.experience(), 99);
    EXPECT_EQ(profile.globalUserId(), "u");
    EXPECT_THROW(profile.setProfileModel(nullptr), Error);
}

// A NaN counter does not refuse the record as a negative reputation does: the call returns without
// throwing, 1 is stored instead, and the log line is the only trace.
TEST_F(UserSubModelsTest, VisitsCounterThatIsNotANumberBecomesOneWithAFatalLine) {
    auto record = profileRecord("u");
    record.visitsInARowCounter = NaN;
    profile.setProfileModel(&record);
    EXPECT_EQ(profile.visitsInARowCounter(), 1);
    EXPECT_TRUE(log->contains(logging::LogLevel::Fatal, "setProfileModel():  visitsInARowCounter is NaN"));
}

TEST_F(UserSubModelsTest, AvatarWithoutPhotosKeepsThePhotosHeld) {
    const auto record = profileRecord("u");
    profile.setProfileModel(&record);
    // The photo fields stay unset in this contract. Were they copied over regardless, the
    // addresses from the full record would be lost; the VIP flag shows that the rest of the avatar
    // is still applied.
    UserAvatarContract avatar;
    avatar.globalUserId = "u";
    avatar.nickName = "Nick";
    avatar.vip = true;
    profile.setAvatarModel(&avatar);
    EXPECT_EQ(profile.photoBigUrl(), "big.png");
    EXPECT_EQ(profile.photoSmallUrl(), "small.png");
    EXPECT_TRUE(profile.isVip());
}

// Each get call marks its part as being asked for, and the mark holds back further requests until
// an answer arrives. A refused answer has to clear it as well, or that part could not be loaded
// again.
TEST_F(UserSubModelsTest, RefusedAnswersClearTheMarkAndRaiseTheErrorReply) {
    std::vector<std::string> seen;
    recordAnswers(*u,
                  {UserEvent::ON_GET_USER_PROFILE_MODEL_ERROR, UserEvent::ON_USER_CURRENCIES_RESPONSE_ERROR,
                   UserEvent::ON_USER_GIFTS_RESPONSE_ERROR, UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_ERROR,
                   UserEvent::ON_USER_RESPECTS_RESPONSE_ERROR},
                  seen);
    recordRequests({UserEvent::GET_USER_PROFILE_MODEL, UserEvent::GET_USER_CURRENCIES,
                    UserEvent::GET_USER_GIFTS, UserEvent::GET_USER_ACHIEVEMENTS,
                    UserEvent::GET_USER_RESPECTS});
    // Each part refuses its own kind of bad answer: a profile with id "v" for model "u", a null
    // list, or a respects count of -1.
    auto other = profileRecord("v");
    u->getProfileModel();
    profile.onGetUserProfileComplete(&other);
    u->getCurrencies();
    u->currenciesModel().onGetUserCurrencyComplete(nullptr);
    u->getGifts();
    u->giftsModel().onGetUserGiftsComplete(nullptr);
    u->getAchievements();
    u->achievementsModel().onGetUserAchievementsComplete(nullptr);
    u->getRespects();
    u->respectsModel().onGetUserRespectsComplete(-1);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "on_get_user_profile_model_error", "on_user_currencies_response_error",
                        "on_user_gifts_response_error", "on_user_achievements_response_error",
                        "on_user_respects_response_error"}));
    EXPECT_FALSE(u->isReadyRespects());
    // Every mark is clear: the next calls ask again.
    u->getProfileModel();
    u->getCurrencies();
    u->getGifts();
    u->getAchievements();
    u->getRespects();
    // Five first requests plus five repeated ones; a mark left set would hold back its second
    // request and make the count smaller.
    EXPECT_EQ(requests.size(), 10u);
}

TEST_F(UserSubModelsTest, HeldCurrencyAnnouncementsCatchUpOnceForEveryCurrency) {
    std::vector<Currency> list{{0, 100}, {3, 5}, {5, 1}};
    auto& currencies = u->currenciesModel();
    currencies.onGetUserCurrencyComplete(&list);
    std::vector<std::pair<int, double>> announced;
    // Connected after the list was loaded, so the load itself does not show up among the
    // announcements.
    u->addUpdateCurrencyListener(
        [&](const std::shared_ptr<Currency>& c) { announced.emplace_back(c->id, c->amount); });
    u->setIsCurrencyUpdateEnabled(false);
    // Disabling twice and enabling once checks that the switch is a plain flag and not a counter:
    // the single enable below is enough to release the announcements.
    u->setIsCurrencyUpdateEnabled(false);
    currencies.update(0, 150);
    currencies.update(0, 175);
    EXPECT_EQ(u->getCurrencyAmountById(0), 175);  // stored at once
    EXPECT_TRUE(announced.empty());
    u->setIsCurrencyUpdateEnabled(true);
    // Catching up walks the whole list, not just what changed: currency 0 comes once with its last
    // amount, 175 and not 150 as well, and the untouched 3 and 5 come too.
    EXPECT_EQ(announced, (std::vector<std::pair<int, double>>{{0, 175}, {3, 5}, {5, 1}}));
    announced.clear();
    currencies.update(3, 5);  // equal amounts are announced all the same
    EXPECT_EQ(announced.size(), 1u);
    // An id that is not in the list and a negative amount both throw, and the stored 175 survives.
    // Reading is more lenient than updating: an unknown id gives 0.
    EXPECT_THROW(currencies.update(7, 1), Error);
    EXPECT_THROW(currencies.update(0, -1), Error);
    EXPECT_EQ(u->getCurrencyAmountById(0), 175);
    EXPECT_EQ(u->getCurrencyAmountById(2), 0);  // not held
}

TEST_F(UserSubModelsTest, RespectCountsFireOnlyOnChangeAndRefuseBadValues) {
    int fired = 0;
    u->addUpdateRespectsListener([&] { ++fired; });
    // The first 0 counts as a change because nothing was set before; the second equals the held
    // value and stays silent.
    u->updateRespects(0);
    u->updateRespects(0);
    EXPECT_EQ(fired, 1);
    // Through updateRespects bad values are logged and dropped without a throw, unlike
    // onGetUserRespectsComplete, which answers -1 with an error event.
    u->updateRespects(-1);
    u->updateRespects(NaN);
    EXPECT_EQ(u->respectsAmount(), 0);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "update respects error: Invalid respects amount -1"));
}

class VipTimerTest : public UserSubModelsTest {
protected:
    static constexpr double DAY = 86400000;
    static constexpr double HOUR = 3600000;
    static constexpr double NOW = 1'700'000'000'000;

    // The server time has to be set before any VIP record arrives, since an end date cannot be
    // judged while that time is NaN.
    VipTimerTest() { clock->setServerUTCDateTime(NOW); }

    // Builds a record whose end lies ms after NOW, whatever the runtime has advanced since; a
    // negative ms gives an end in the past.
    UserVIPContract endingIn(double ms) {
        UserVIPContract r;
        r.endDate = TimeUtil::formatBasicDateTimeIntoISO8601(dateFromMilliseconds(NOW + ms));
        r.availableProfileCount = 1;
        return r;
    }
};

TEST_F(VipTimerTest, TimerArmsOnlyWithinTwentyFourDays) {
    auto& vip = me()->vipModel();
    // One hour inside the limit; the record of 24 days and 1 hour further down lies one hour
    // beyond it. There the flag is still set, but no timer waits to clear it.
    me()->setVipModel(endingIn(23 * DAY + 23 * HOUR));
    EXPECT_TRUE(vip.isVIP());
    EXPECT_TRUE(vip.isTimerArmed());
    EXPECT_TRUE(me()->availableProfileOpen());
    // Advancing by exactly the remaining time fires the timer, which clears the flag and leaves
    // nothing armed.
    runtime.advance(static_cast<std::int64_t>(23 * DAY + 23 * HOUR));
    EXPECT_FALSE(vip.isVIP());
    EXPECT_FALSE(vip.isTimerArmed());

    me()->setVipModel(endingIn(24 * DAY + HOUR));
    EXPECT_TRUE(vip.isVIP());
    EXPECT_FALSE(vip.isTimerArmed());
    // A date already past clears the flag at once, with no advance of the runtime.
    me()->setVipModel(endingIn(-HOUR));
    EXPECT_FALSE(vip.isVIP());
}

TEST_F(VipTimerTest, AnExtensionNeverEndsVipAtTheOldDate) {
    auto& vip = me()->vipModel();
    me()->setVipModel(endingIn(2 * DAY));
    // The new date is too far off for a timer, but the one armed for day 2 must still be
    // cancelled. Left running, it would fire during the 3-day advance and end VIP early.
    me()->updateVipModel(endingIn(30 * DAY));  // extended past the timer's reach
    EXPECT_FALSE(vip.isTimerArmed());
    runtime.advance(static_cast<std::int64_t>(3 * DAY));
    EXPECT_TRUE(vip.isVIP());
    // The new 5 days count from the moment of this update, on runtime day 3, so the timer is due
    // on day 8. The next advance stops on day 7 with VIP still on, and the last one reaches day 9.
    me()->updateVipModel(endingIn(5 * DAY));  // re-aimed
    runtime.advance(static_cast<std::int64_t>(4 * DAY));
    EXPECT_TRUE(vip.isVIP());
    runtime.advance(static_cast<std::int64_t>(2 * DAY));
    EXPECT_FALSE(vip.isVIP());
}

// No server time is set in this fixture, so the end date has nothing to be compared with. That
// failure is logged and not thrown, and the profile count of 2 is stored all the same.
TEST_F(UserSubModelsTest, VipRecordBeforeTheServerClockIsLoggedAndKeepsTheFlag) {
    UserVIPContract r;
    r.endDate = "2030-01-01T00:00:00Z";
    r.availableProfileCount = 2;
    me()->setVipModel(r);
    EXPECT_FALSE(me()->isVIP());
    EXPECT_EQ(me()->availableProfileCount(), 2u);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "set vip error: Server dateTime is NaN"));
}

// Gives the signed-in model one bundle with goals 10, 20 and 30 and records the caption of the
// level each announcement names as completed. Progress starts at 0.
class AchievementProgressTest : public UserSubModelsTest {
protected:
    std::vector<std::string> announced;

    AchievementProgressTest() {
        std::vector<std::shared_ptr<AchievementModel>> levels;
        for (int i = 0; i < 3; ++i) {
            auto level = std::make_shared<AchievementModel>();
            level->progressId = i;
            level->goalCount = 10.0 * (i + 1);  // 10, 20, 30
            level->caption = "L" + std::to_string(i);
            levels.push_back(level);
        }
        std::vector<std::shared_ptr<AchievementsBundle>> list{
            std::make_shared<AchievementsBundle>(1, "typeWinner", "", levels)};
        me()->achievementsModel().onGetUserAchievementsComplete(&list);
        me()->addEventListener(UserEvent::ON_USER_NEW_ACHIEVEMENT, [this](events::Event& e) {
            announced.push_back(dataOf<NewAchievementData>(e)->prevAchievement->caption);
        });
    }
    double progress() {
        return me()->achievementsModel().getAchievementsBundleByType("typeWinner")->progress();
    }
};

TEST_F(AchievementProgressTest, ProgressAnnouncesTheLevelJustCompletedAtMostOnce) {
    // The steps run in order on one bundle, so each starts from the value stored by the one
    // before; reordering them changes the expected results.
    struct Step {
        double progress, gain;
        std::vector<std::string> announced;
        double stored;
    };
    // The progress before a gain is progress minus gain. For 25 with gain 20 that is 5, so goals
    // 10 and 20 are both passed and just L1 is named. For 40 with gain 5 it is 35, already past
    // the last goal of 30, so the stored 30 stays.
    const Step steps[] = {
        {5, 5, {}, 5},         // same level
        {5, 0, {}, 5},         // equal, no gain
        {3, 1, {}, 5},         // lower than stored: nothing
        {25, 20, {"L1"}, 25},  // crosses two levels: one announcement, the level before the current
        {30, 5, {"L2"}, 30},   // completes the last level
        {40, 5, {}, 30},       // already complete before the gain: not even stored
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.progress);
        announced.clear();
        me()->updateAchievementsProgress("typeWinner", s.progress, s.gain);
        EXPECT_EQ(announced, s.announced);
        EXPECT_EQ(progress(), s.stored);
    }
}

TEST_F(AchievementProgressTest, BadProgressIsRefusedAndLogged) {
    me()->updateAchievementsProgress("typeOther", 1, 1);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "Invalid achievement type: typeOther"));
    me()->updateAchievementsProgress("typeWinner", NaN, 1);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "values is NaN"));
    // 3 with a gain of 5 would mean a progress of -2 before the gain, which is refused. A start of
    // exactly 0 is accepted, as 5 with gain 5 shows in the steps above.
    me()->updateAchievementsProgress("typeWinner", 3, 5);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "prevProgress must be more than 0"));
    EXPECT_EQ(progress(), 0);
}

TEST_F(UserSubModelsTest, RealmFilterLeavesOutTheTypesARealmDoesNotOffer) {
    std::vector<std::shared_ptr<AchievementsBundle>> list;
    for (const char* type : {"typeGroup", "typeWinner", "typeCompanySoul"}) {
        list.push_back(std::make_shared<AchievementsBundle>(
            0, type, "", std::vector<std::shared_ptr<AchievementModel>>{}));
    }
    const auto types = [&](const std::string& realm) {
        std::vector<std::string> out;
        // The filter hands back its own list in the same order and leaves its input as it was,
        // which the final size check confirms. GUEST loses two of the three types, FB_MOBILE just
        // typeGroup, and VK_MOBILE none.
        for (const auto& b : UserAchievements::filterAchievements(list, realm)) {
            out.push_back(b->type());
        }
        return out;
    };
    EXPECT_EQ(types("GUEST"), std::vector<std::string>{"typeWinner"});
    EXPECT_EQ(types("FB_MOBILE"), (std::vector<std::string>{"typeWinner", "typeCompanySoul"}));
    EXPECT_EQ(types("VK_MOBILE").size(), 3u);
    EXPECT_EQ(list.size(), 3u);
}

TEST_F(UserSubModelsTest, GiftsAndCollections) {
    auto gift = std::make_shared<UserGiftItemModel>(1, "Rose", "rose.png", 24);
    gift->setId(10);
    int added = 0;
    u->addEventListener(UserEvent::ON_GIFT_ADDED, [&](events::Event&) { ++added; });
    u->addGift(gift);
    // Adding the same gift again throws before any event goes out, so the listener has counted one
    // addition.
    EXPECT_THROW(u->addGift(gift), Error);
    EXPECT_EQ(added, 1);
    // Equal fields do not make it a held gift: this object was never added, so deleting it throws.
    auto stranger = std::make_shared<UserGiftItemModel>(1, "Rose", "rose.png", 24);
    recordRequests({UserEvent::DELETE_USER_GIFT});
    EXPECT_THROW(u->giftsModel().deleteGift(stranger), Error);
    std::vector<std::string> order;
    u->addEventListener(UserEvent::DELETE_USER_GIFT, [&](events::Event&) { order.push_back("user"); });
    bus->addEventListener(UserEvent::DELETE_USER_GIFT, [&](events::Event&) { order.push_back("bus"); });
    u->giftsModel().deleteGift(gift);
    // The request is raised on the user model first and on the bus second, and the gift leaves the
    // list at once without waiting for an answer.
    EXPECT_EQ(order, (std::vector<std::string>{"user", "bus"}));
    EXPECT_TRUE(u->gifts().empty());

    auto item = std::make_shared<CollectionItemModel>(5, "Ace", "", "");
    auto collection = std::make_shared<CollectionModel>(
        2, "Cards", std::vector<std::shared_ptr<CollectionItemModel>>{item});
    std::vector<std::shared_ptr<CollectionModel>> list{collection};
    // The model keeps these same objects, so amounts it changes can be read back through item.
    me()->collectionsModel().onGetUserCollectionsComplete(&list);
    std::vector<std::string> seen;
    recordAnswers(*me(), {UserEvent::ON_COLLECTION_ITEM_ADDED, UserEvent::ON_COLLECTION_FULL_COMPLETED},
                  seen);
    me()->exchangeCollection(collection);  // not full: logged, nothing sent
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "Collection is not full"));
    // The collection has a single item, so one piece fills it. The second piece raises the amount
    // to 2 and announces the full collection again.
    me()->onCollectionItem(2, 5);
    me()->onCollectionItem(2, 5);
    EXPECT_EQ(seen, (std::vector<std::string>{"on_collection_item_added", "on_collection_full_completed",
                                              "on_collection_item_added", "on_collection_full_completed"}));
    // A completed exchange takes one piece of the item, not all of them: 2 becomes 1.
    me()->collectionsModel().onExchangeCollectionComplete(collection);
    EXPECT_EQ(item->amount(), 1u);
}

}  // namespace
}  // namespace qx::users::test
