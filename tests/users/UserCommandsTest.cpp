/*
 * Runs user commands from the call on a model, or the event, down to the request and back. Each
 * test reads what left the client, plays the server's reply and then checks the model, the answer
 * events and whatever the prompts, notifications and analytics recorded. Replies are given one by
 * one, because a retry or a later step sends its request only after the previous one is answered.
 * GoogleTest builds a new fixture for each test, so balances, names and request counts start
 * afresh.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace qx::users::test {
namespace {

using nlohmann::json;

class UserCommandsTest : public ::testing::Test, public ServerFixture {
protected:
    // Can be created in a member initialiser because the ServerFixture base, with its injector and
    // commands, is complete by then.
    std::shared_ptr<UserBaseModel> u = users()->getOrCreateUserBaseModel("u");
    // Names of the answer events, in order of arrival. recordAnswers() adds to it, so a test
    // clears it between two loads it wants to tell apart.
    std::vector<std::string> seen;

    // Gives the signed-in user an id, so that a record for "me" lands in this model.
    UserCommandsTest() { me()->setGlobalUserId("me"); }

    // A profile record that the commands accept. Social data is not part of it, as it travels
    // beside the profile under a key of its own.
    static json profileBody(const std::string& id) {
        return {{"globalUserId", id}, {"nickName", "Nick"}, {"reputation", 1}, {"visitsInARowCounter", 2}};
    }
    // Counts attempts, not loads: a request sent again after a bad reply adds one more.
    std::size_t sentCount(const std::string& name) const {
        const auto& all = sentMethods();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), name));
    }
};

TEST_F(UserCommandsTest, AvatarLoadOutcomesAndTheirRequestCounts) {
    recordAnswers(*u, {UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR},
                  seen);
    // A connection error: one attempt (refused before it left), then the error answer.
    client.connected = false;
    u->getAvatarModel();
    EXPECT_EQ(sentCount("getUserAvatar"), 0u);
    // All entries minus those without the text leaves those with it: 5 entries of which 4 lack it
    // would give 1. The log has to serve as the counter here, because the refused attempt never
    // reached the client's list.
    EXPECT_EQ(log->entries().size() -
                  static_cast<std::size_t>(std::count_if(
                      log->entries().begin(), log->entries().end(),
                      [](const auto& e) { return e.text.find("execute, guid: u") == std::string::npos; })),
              1u);
    EXPECT_EQ(seen, std::vector<std::string>{"on_get_user_avatar_model_error"});

    // A reply without a valid id: asked three times in all.
    client.connected = true;
    seen.clear();
    u->getAvatarModel();
    // An id of one space counts as missing even though the rest of the record is there. Each such
    // reply brings the next attempt, which answer(-1) then picks up; the third one ends in the
    // error event.
    for (int i = 0; i < 3; ++i) {
        answer(-1, {{"globalUserId", " "}, {"vip", true}});
    }
    EXPECT_EQ(sentCount("getUserAvatar"), 3u);
    EXPECT_EQ(seen, std::vector<std::string>{"on_get_user_avatar_model_error"});

    // A good record: applied, VIP set.
    seen.clear();
    u->getAvatarModel();
    EXPECT_EQ(client.sent.back()->message(), (json{{"strangeUserID", "u"}, {"isSecure", true}}));
    answer(-1, {{"globalUserId", "u"}, {"nickName", "Una"}, {"vip", true}, {"photoBig", "b.png"}});
    EXPECT_EQ(seen, std::vector<std::string>{"on_get_user_avatar_model_result"});
    EXPECT_EQ(u->nickName(), "Una");
    EXPECT_TRUE(u->isVIP());
}

// A record for another user ends the load at once: a single reply brings the error event, with no
// further attempt. The VIP flag may be set only after the profile has accepted the record, or u
// would become VIP through somebody else's data.
TEST_F(UserCommandsTest, AvatarRecordTheProfileRefusesLeavesTheVipFlag) {
    recordAnswers(*u, {UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, UserEvent::ON_GET_USER_AVATAR_MODEL_ERROR},
                  seen);
    u->getAvatarModel();
    answer(-1, {{"globalUserId", "other"}, {"vip", true}});  // another id: refused by the profile
    EXPECT_EQ(seen, std::vector<std::string>{"on_get_user_avatar_model_error"});
    EXPECT_FALSE(u->isVIP());
}

TEST_F(UserCommandsTest, OneProfileStepMakesUpToNineRequests) {
    // The step runs in a sequence of its own, without the event map, so the count covers nothing
    // but its own requests.
    inject::SequenceCommand sequence(injector);
    sequence.addStep<PrepareUserProfileCommand>().withPayload(u);
    std::optional<bool> done;
    sequence.registerCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; });
    sequence.execute();
    for (int i = 0; i < 9; ++i) {
        // Checked before each refusal: request i + 1 must have left by itself once the one before
        // it failed. The assertion stops the test there, as a further answer(-1) would otherwise
        // go to a request already answered.
        ASSERT_EQ(client.sent.size(), static_cast<std::size_t>(i + 1));
        answerError(-1);
    }
    EXPECT_EQ(sentCount("getStrangeUserInfo"), 9u);
    // An empty optional does not equal false, so this also proves that the sequence finished and
    // is not still waiting.
    EXPECT_EQ(done, false);
}

TEST_F(UserCommandsTest, ProfileWithoutSocialKeepsTheSocialAttributes) {
    recordAnswers(*u, {UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT}, seen);
    u->getProfileModel();
    answer(-1, {{"profile", profileBody("u")},
                {"social", {{"socialId", "s1"}, {"socialType", "VK"}, {"link", "l"}}}});
    EXPECT_EQ(u->profile().socialId(), "s1");
    EXPECT_EQ(u->profile().link(), "l");
    u->getProfileModel();
    // This reply has no social part. A missing part means no news and must not wipe the id and
    // link stored by the first load.
    answer(-1, {{"profile", profileBody("u")}});
    EXPECT_EQ(u->profile().socialId(), "s1");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(UserCommandsTest, FullProfileRunsItsStepsInOrderAndStopsAtAFailedProfile) {
    // Both outcomes go into one list, so a double report or a mix of success and error would show.
    struct Listener final : IGetFullUserProfileListener {
        std::vector<std::string> calls;
        void onGetFullUserProfileComplete() override { calls.push_back("complete"); }
        void onGetFullUserProfileError(const Error& e) override { calls.push_back(e.what()); }
    };
    auto listener = std::make_shared<Listener>();
    bus->dispatchEventClassWith<UserEvent>(UserEvent::GET_FULL_USER_PROFILE,
                                           UserRequestData<IGetFullUserProfileListener>{u, "u", listener});
    // The order of these replies matters: each one completes a step and releases the request of
    // the next, so answer(-1) meets the profile, currencies, online state and respects in turn.
    answer(-1, {{"profile", profileBody("u")}});
    // Currency ids arrive as text keys with the amounts as values: "0": 500 becomes the balance
    // read by getCurrencyAmountById(0).
    answer(-1, {{"userCurrency", {{"0", 500}, {"3", 7}, {"6", 1}, {"4", 2}}}});
    answer(-1, {{"globalUserId", "u"}, {"isOnline", true}});
    answer(-1, {{"amount", 12}});
    EXPECT_EQ(sentMethods(), (std::vector<std::string>{"getStrangeUserInfo", "getUserCurrencies",
                                                       "isUserOnline", "getUserRespects"}));
    EXPECT_EQ(listener->calls, std::vector<std::string>{"complete"});
    EXPECT_EQ(u->getCurrencyAmountById(0), 500);
    EXPECT_EQ(u->currencies().size(), 2u);  // 6 logged, 4 left out
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "currency id = 6, is not valid"));
    EXPECT_TRUE(u->isOnline());
    EXPECT_EQ(u->respectsAmount(), 12);

    // Both client lists must be emptied. The profile request of the first half would otherwise
    // count towards the nine, and the loop below would stop one refusal early.
    client.sent.clear();
    client.methods.clear();
    listener->calls.clear();
    const auto v = users()->getOrCreateUserBaseModel("v");
    bus->dispatchEventClassWith<UserEvent>(UserEvent::GET_FULL_USER_PROFILE,
                                           UserRequestData<IGetFullUserProfileListener>{v, "v", listener});
    // Stops as soon as the ninth request has left: one is out after the dispatch, and eight
    // refusals bring the other eight. The ninth is still open then, and the call after the loop
    // refuses it.
    while (!client.sent.empty() && sentCount("getStrangeUserInfo") < 9) {
        answerError(-1);
    }
    answerError(-1);
    EXPECT_EQ(sentCount("getUserCurrencies"), 0u);
    EXPECT_EQ(listener->calls, std::vector<std::string>{"Fail to get full user profile"});
}

TEST_F(UserCommandsTest, NicknameChangesFreeThenPaidAndAFailureKeepsTheFlag) {
    me()->setFreeNickChange(true);
    me()->changeNickName(me()->nickName());  // unchanged: nothing sent
    EXPECT_TRUE(client.sent.empty());
    me()->changeNickName("First");
    EXPECT_EQ(client.sent.back()->message(), (json{{"nickName", "First"}}));
    answer(-1, json::object());
    // The first success used up the free change, so this one is recorded as paid although nothing
    // reset the flag in between.
    me()->changeNickName("Second");
    answer(-1, json::object());
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"change_nickname_free", "change_nickname_pay"}));
    EXPECT_EQ(me()->nickName(), "Second");

    me()->setFreeNickChange(true);
    me()->changeNickName("Third");
    // Name and flag change on success alone. After a refusal the user is still "Second" and keeps
    // the free change for another try.
    answerError(-1);
    EXPECT_EQ(me()->nickName(), "Second");
    EXPECT_TRUE(me()->freeNickChange());
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconError: nick failed"});
    me()->changeNickName("Fourth");
    // "Fourth" gets no reply; moving the runtime's time forward makes the request expire, which
    // brings the second prompt.
    runtime.advance(5000);  // a time-out reports the same way
    EXPECT_EQ(prompts->shown.size(), 2u);
}

TEST_F(UserCommandsTest, AnonymityChangeStoresTheFlagAndAFailureShowsNothing) {
    me()->changeAnonymity(false);  // already false
    EXPECT_TRUE(client.sent.empty());
    me()->changeAnonymity(true);
    answerError(-1);
    EXPECT_FALSE(me()->profile().allowOpenProfile());
    // The same value goes out again because the refusal left the stored flag at false, and a new
    // value is compared with the stored one. It is stored as passed: true here makes
    // allowOpenProfile() true.
    me()->changeAnonymity(true);
    answer(-1, json::object());
    EXPECT_TRUE(me()->profile().allowOpenProfile());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(UserCommandsTest, UnlockOpensTheProfileOrToastsTheCutNickname) {
    UserVIPContract vip;
    vip.availableProfileCount = 0;
    recordAnswers(*u, {UserEvent::ON_UNLOCK_SOCIAL_RESULT, UserEvent::ON_UNLOCK_SOCIAL_ERROR}, seen);
    u->setNickName("Nick");
    u->unlockSocial();
    answer(-1, {{"social", {{"socialId", "s"}, {"socialType", "VK"}}}});
    EXPECT_EQ(analytics->events, std::vector<std::string>{"profile_unlock_pay"});
    EXPECT_EQ(seen, std::vector<std::string>{"on_unlock_social_result"});
    // A successful unlock is remembered with the signed-in user, under the other user's id and
    // with the nickname held at that time.
    EXPECT_EQ(me()->profile().openedUsers().at("u"), "Nick");
    EXPECT_EQ(me()->availableProfileCount(), 0u);
    EXPECT_EQ(notifications->added, std::vector<std::string>{"opened u"});

    u->setNickName("ABCDEFGHIJKLMNOPQRSTUVWXY");  // 25 characters
    u->unlockSocial();
    answer(-1, {{"social", {{"socialId", ""}, {"socialType", "VK"}}}});
    // The toast keeps the first 20 of the 25 letters, A to T, and adds three dots before the name
    // replaces {0}.
    EXPECT_EQ(prompts->shown,
              std::vector<std::string>{"prompt_iconInfo: cannot open ABCDEFGHIJKLMNOPQRST..."});
    // The error event is being recorded as well, so a count still at one, from the first unlock,
    // shows that it was not dispatched.
    EXPECT_EQ(seen.size(), 1u);  // the toast is the whole report
}

TEST_F(UserCommandsTest, DisposalEmptiesTheSignedInUserInPlace) {
    me()->setFreeNickChange(true);
    me()->setIsFirstGameSession(true);
    // Kept to show that disposal empties the existing object and does not replace it, so shared
    // pointers held elsewhere still lead to the signed-in user.
    const auto before = me();
    DisposeUserApplicationCommand(injector).execute();
    EXPECT_EQ(me(), before);
    EXPECT_EQ(me()->globalUserId(), "");
    EXPECT_FALSE(me()->isFirstGameSession());
    // Not everything is reset: the free nickname change outlives the disposal, while the
    // first-session flag does not.
    EXPECT_TRUE(me()->freeNickChange());
    EXPECT_FALSE(me()->bannedForVideoBoard());
    EXPECT_TRUE(me()->currencies().empty());
    // A blank own id is nobody's: another user's record without an id gets no model.
    EXPECT_EQ(users()->getOrCreateUserBaseModel(""), nullptr);
}

TEST_F(UserCommandsTest, BanHoldsWhileTheEndLiesAfterTheServerTime) {
    clock->setServerUTCDateTime(1'000'000);
    EXPECT_FALSE(me()->bannedForVideoBoard());
    // The ban ends 5,000 ms after the server time set above.
    me()->banVideoModel().tillDate = dateFromMilliseconds(std::int64_t{1'005'000});
    EXPECT_TRUE(me()->bannedForVideoBoard());
    runtime.advance(16);
    clock->updateTimeTick();
    // The loop moves time by 400 x 16 = 6,400 ms, which is past the 5,000 ms the ban had left.
    // Each advance is paired with a tick, through which the clock catches up.
    for (int i = 0; i < 400; ++i) {
        runtime.advance(16);
        clock->updateTimeTick();
    }
    EXPECT_FALSE(me()->bannedForVideoBoard());
}

TEST_F(UserCommandsTest, ResultProcessorsCompleteIsPaidAndApplyAvatarLists) {
    struct Case {
        bool isPaid;
        double spent;
        bool expected;
    };
    // The outcome is paid if the record says so or if money was spent: false with 0 stays false,
    // false with 3 turns true, and true with 0 stays true.
    for (const Case c : {Case{false, 0, false}, Case{false, 3, true}, Case{true, 0, true}}) {
        GetMyUserInfoContract record;
        record.isPaid = c.isPaid;
        // The profile is optional and has to be filled before spentMoney can be written through
        // it.
        record.profile = UserProfileContract{};
        record.profile->spentMoney = c.spent;
        const auto out = GetMyUserInfoResultProcessor().apply(record);
        EXPECT_EQ(out.as<GetMyUserInfoContract>().isPaid, c.expected);
    }
    std::optional<bool> answered;
    injector.getInstance<server::IUserInfoService>()->getUsersAvatarList(
        server::Responder::make([&](const server::Result& r) { answered = r.as<bool>(); }), "me,new", 5);
    answer(-1,
           {{"users",
             {{{"globalUserId", "me"}, {"nickName", "Me"}}, {{"globalUserId", "new"}, {"nickName", "N"}}}}});
    EXPECT_EQ(answered, true);
    EXPECT_EQ(me()->nickName(), "Me");
    EXPECT_EQ(users()->getOrCreateUserBaseModel("new")->nickName(), "N");
    // The flag still holds true from the first call, so false can come only from this second
    // answer. The service reports a missing list after one reply; asking again is left to the
    // command tested at the end.
    injector.getInstance<server::IUserInfoService>()->getUsersAvatarList(
        server::Responder::make([&](const server::Result& r) { answered = r.as<bool>(); }), "x", 5);
    answer(-1, {{"nothing", 1}});
    EXPECT_EQ(answered, false);
}

TEST_F(UserCommandsTest, LobbyPushesThatCameEarlyArriveOnceAndTheToastWaitsForActivation) {
    // Going by the results below, key 19 carries the visit bonus, 38 the install award and 41 the
    // offer wall award. All three arrive before anyone has subscribed.
    push(19, {{"currencyId", 0}, {"amount", 100}});
    push(38, {{"currencyId", 3}, {"amount", 2}});
    runtime.setActive(false);
    push(41, {{"currencyId", 0}, {"amount", 50}});
    const auto service = injector.getInstance<IUserApplicationService>();
    // Subscribing twice must not deliver the kept pushes twice. They come out in the order of
    // subscribing, not of arrival: the install award precedes the visit bonus, which was pushed
    // first.
    for (int setUp = 0; setUp < 2; ++setUp) {
        service->subscribeOnMobileInstallAward();
        service->addOfferWallAwardListener();
        service->subscribeOnVisitBonus();
    }
    EXPECT_EQ(notifications->added, (std::vector<std::string>{"install 3=2", "visit 0=100"}));
    EXPECT_TRUE(prompts->shown.empty());
    runtime.setActive(true);
    EXPECT_EQ(prompts->shown, std::vector<std::string>{"prompt_iconInfo: award 50 chips"});
    // An amount of zero is still announced, but as a visit without an award.
    push(19, {{"currencyId", 0}, {"amount", 0}});
    push(41, {{"currencyId", 3}, {"amount", 4}});
    EXPECT_EQ(notifications->added.back(), "visit none");
    EXPECT_EQ(prompts->shown.back(), "prompt_iconInfo: award 4 coins");
}

TEST_F(UserCommandsTest, SocialProfileUnlockedPushNotifiesAndRecordsTheViewer) {
    injector.getInstance<IUserApplicationService>()->subscribeOnOurSocialProfileUnlocked();
    // This push spells its field nickname, while the user records use nickName.
    push(11, {{"globalUserId", "w"}, {"nickname", "Wes"}});
    // A blank id is logged and dropped, so the notification list stays at one entry.
    push(11, {{"globalUserId", " "}});
    EXPECT_EQ(notifications->added, std::vector<std::string>{"unlocked w"});
    EXPECT_EQ(me()->profile().viewers().at("w"), "Wes");
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "on our social profile unlock. Invalid contract"));
}

TEST_F(UserCommandsTest, StatisticsAfterAHandFireOnlyForChangedFields) {
    int played = 0, maxWin = 0;
    me()->profile().updateGamesPlayedSignal().connect([&] { ++played; });
    me()->profile().updateMaxWinSignal().connect([&] { ++maxWin; });
    const json record{
        {"gamesPlayed", 10}, {"gamesWon", 2}, {"bestCombo", "1,2"}, {"tourneysWon", 1}, {"maxWin", 50}};
    // The second hand brings the same record, so no field changes and both signals stay at one.
    // Each hand costs a refused request and a good one, 2 x 2 = 4 in all.
    for (int hand = 0; hand < 2; ++hand) {
        direct.map<GetUserStatisticsCommand>().execute();
        answerError(-1);  // a failed attempt, asked again
        answer(-1, record);
    }
    EXPECT_EQ(played, 1);
    EXPECT_EQ(maxWin, 1);
    EXPECT_EQ(me()->profile().gamesWon(), 2);
    EXPECT_EQ(sentCount("getUserStatistics"), 4u);
}

TEST_F(UserCommandsTest, CurrencyPushUpdatesTheSignedInBalances) {
    std::vector<Currency> list{{0, 100}, {3, 5}};
    // The balances must be loaded first, because a push updates a currency already held and does
    // not add one. Currency 7 is in neither entry and ends up in the log.
    me()->currenciesModel().onGetUserCurrencyComplete(&list);
    const auto currencies = injector.getInstance<ICurrencyService>();
    currencies->subscribeOnGameCurrency();
    // The amount is the new balance, not a difference: 100 becomes 250, not 350.
    push(2, {{"currencyId", 0}, {"amount", 250}});
    push(2, {{"currencyId", 7}, {"amount", 1}});  // not held: logged
    EXPECT_EQ(currencies->getMyCurrencyAmount(0), 250);
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "update currency error: Invalid currency id 7"));
    EXPECT_EQ(currencies->getCurrency(6, 1), nullptr);
    // Gives a currency with the amount asked for, 2, and not the 5 that the user holds.
    EXPECT_EQ(currencies->getCurrency(3, 2)->amount, 2);
}

TEST_F(UserCommandsTest, BulkAvatarsAreAskedAgainWhenTheListIsMissing) {
    std::optional<bool> done;
    direct.map<GetUsersAvatarModelCommand>()
        .withPayload(std::vector<std::string>{"a", "b"})
        .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
        .execute();
    EXPECT_EQ(client.sent.back()->message(), (json{{"globalUserIds", "a,b"}}));
    answer(-1, {{"nothing", true}});
    // "b" is absent from this list and the command still succeeds: what it insists on is a list,
    // not a record for each id asked.
    answer(-1, {{"users", {{{"globalUserId", "a"}, {"nickName", "A"}}}}});
    EXPECT_EQ(done, true);
    EXPECT_EQ(sentCount("getUsersAvatarList"), 2u);
    EXPECT_EQ(users()->getOrCreateUserBaseModel("a")->nickName(), "A");
}

}  // namespace
}  // namespace qx::users::test
