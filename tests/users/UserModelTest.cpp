/*
 * Checks the user models by themselves, with the test in the place of the commands. A model asks
 * for data by dispatching an event on the bus; the test records that event or takes the listener
 * out of it and plays the answer, and the model then dispatches an event of its own to its
 * listeners. No request reaches a server provider here, so a load stays under way until a test
 * completes it.
 */
#include <gtest/gtest.h>

#include "UsersFixture.h"
#include "users/FriendsEvent.h"

namespace qx::users::test {
namespace {

class UserModelTest : public ::testing::Test, public UsersFixture {
protected:
    std::shared_ptr<UserBaseModel> user(const std::string& id) {
        return users()->getOrCreateUserBaseModel(id);
    }
};

TEST_F(UserModelTest, OnlineFlagFiresOnlyOnAChangeAndOnlyOnceTheSignalExists) {
    const auto u = user("u");
    // The flag is stored even without a signal, so the next call with true is no change and fires
    // nothing.
    u->setIsOnline(true);  // nobody asked for the signal yet
    int fired = 0;
    u->onlineChangeSignal().connect([&] { ++fired; });
    u->setIsOnline(true);
    EXPECT_EQ(fired, 0);
    u->setIsOnline(false);
    EXPECT_EQ(fired, 1);
    // The reference leads into the model, so u has to stay alive while it is read. destroy() drops
    // the connections but leaves the signal object usable.
    auto& held = u->onlineChangeSignal();
    u->destroy();
    EXPECT_TRUE(held.empty());
}

TEST_F(UserModelTest, FreshModelHasItsSubModels) {
    const auto u = user("u");
    EXPECT_TRUE(u->currencies().empty());
    EXPECT_FALSE(u->isReadyRespects());
    // Asking for something not loaded gives 0 or null and does not throw.
    EXPECT_EQ(u->getCurrencyAmountById(CurrencyType::CHIPS), 0);
    EXPECT_EQ(u->getAchievementsBundleById(1), nullptr);
}

TEST_F(UserModelTest, ALoadUnderWayIsNotRequestedAgainButTheUnlockAlwaysIs) {
    recordRequests({UserEvent::GET_USER_AVATAR_MODEL, UserEvent::GET_USER_PROFILE_MODEL,
                    UserEvent::GET_FULL_USER_PROFILE, UserEvent::UNLOCK_SOCIAL_PROFILE,
                    UserEvent::GET_USER_ACHIEVEMENTS, UserEvent::GET_USER_GIFTS,
                    UserEvent::GET_USER_COLLECTIONS, UserEvent::GET_USER_CURRENCIES,
                    UserEvent::GET_USER_RESPECTS, UserEvent::GET_AVAILABLE_RESPECTS});
    const auto u = user("u");
    // Nothing answers the recorded events, so every load of the first round is still open in the
    // second. The first round gives ten requests and the second just the unlock, eleven in all.
    for (int i = 0; i < 2; ++i) {
        u->getAvatarModel();
        u->getProfileModel();
        u->getFullUserProfile();
        u->unlockSocial();
        u->getAchievements();
        u->getGifts();
        u->getCollections();
        u->getCurrencies();
        u->getRespects();
        u->getAvailableRespects();
    }
    EXPECT_EQ(requests, (std::vector<std::string>{
                            "get_user_avatar_model", "get_user_profile_model", "get_full_user_profile",
                            "unlock_social_profile", "get_user_achievements", "get_user_gifts",
                            "get_user_collections", "get_user_currencies", "get_user_respects",
                            "get_available_respects", "unlock_social_profile"}));
}

TEST_F(UserModelTest, AnAnswerReachesOnlyTheListenersOfThatUserAndOpensTheNextLoad) {
    std::shared_ptr<IGetUserProfileListener> listenerA;
    bus->addEventListener(UserEvent::GET_USER_PROFILE_MODEL, [&](events::Event& e) {
        const auto* data = dataOf<UserRequestData<IGetUserProfileListener>>(e);
        // An assertion inside a lambda leaves only the lambda; the test body would carry on.
        ASSERT_NE(data, nullptr);
        if (data->globalUserId == "a") {
            // Kept so that the test can answer the load of "a" by hand while that of "b" stays
            // open.
            listenerA = data->listener;
        }
        requests.push_back(data->globalUserId);
    });
    const auto a = user("a");
    const auto b = user("b");
    std::vector<std::string> seenA, seenB;
    recordAnswers(*a, {UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT}, seenA);
    recordAnswers(*b, {UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT}, seenB);
    a->getProfileModel();
    b->getProfileModel();
    UserProfileContract record;
    record.globalUserId = "a";
    record.reputation = 3;
    record.visitsInARowCounter = 2;
    // Does what a command does on a good reply. The record is passed by address and is a local of
    // this test, so it must live through the call.
    listenerA->onGetUserProfileComplete(&record);
    EXPECT_EQ(seenA, std::vector<std::string>{"on_get_user_profile_model_result"});
    EXPECT_TRUE(seenB.empty());
    a->getProfileModel();  // after the answer: asked again
    EXPECT_EQ(requests, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(UserModelTest, SignedInUserAnswersInsideTheCallWithoutARequest) {
    recordRequests({UserEvent::GET_USER_AVATAR_MODEL, UserEvent::GET_USER_PROFILE_MODEL,
                    UserEvent::GET_FULL_USER_PROFILE, UserEvent::GET_USER_CURRENCIES});
    const auto m = me();
    std::vector<std::string> seen;
    recordAnswers(
        *m,
        {UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT, UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT,
         UserEvent::ON_GET_FULL_USER_PROFILE_RESULT, UserEvent::ON_USER_CURRENCIES_RESPONSE_COMPLETE},
        seen);
    m->getAvatarModel();
    m->getProfileModel();
    m->getFullUserProfile();
    EXPECT_EQ(seen,
              (std::vector<std::string>{"on_get_user_avatar_model_result", "on_get_user_profile_model_result",
                                        "on_get_full_user_profile_result"}));
    // Currencies are the exception: the signed-in user has to ask for them until a list has come
    // in.
    m->getCurrencies();  // not loaded yet: asks
    EXPECT_EQ(requests, std::vector<std::string>{"get_user_currencies"});
    std::vector<Currency> list{{0, 100}};
    // Stands in for the server's reply and marks the currencies as loaded, even though the request
    // above was never answered.
    m->currenciesModel().onGetUserCurrencyComplete(&list);
    seen.clear();
    m->getCurrencies();  // loaded: answers at once
    EXPECT_EQ(seen, std::vector<std::string>{"on_user_currencies_response_complete"});
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(UserModelTest, SignedInUserRefusesItsOwnUnlockAndFriendshipAndIsAlwaysOnline) {
    const auto m = me();
    EXPECT_THROW(m->unlockSocial(), Error);
    EXPECT_THROW(m->askForFriendship(), Error);
    // Accepted without an error but without effect: the signed-in user still counts as online.
    m->setIsOnline(false);
    EXPECT_TRUE(m->isOnline());
}

TEST_F(UserModelTest, AskingForFriendshipSendsTheUserOnTheBus) {
    const auto u = user("u");
    std::shared_ptr<UserBaseModel> asked;
    bus->addEventListener(FriendsEvent::ASK_FOR_FRIENDSHIP, [&](events::Event& e) {
        // Listeners may cast to the concrete event class, so the type is checked along with the
        // data.
        EXPECT_NE(dynamic_cast<FriendsEvent*>(&e), nullptr);
        asked = dataOf<FriendsUserData>(e)->userModel;
    });
    u->askForFriendship();
    // Compares pointers: the event carries the model itself, not a copy. It is set by now because
    // the dispatch runs inside the call.
    EXPECT_EQ(asked, u);
}

}  // namespace
}  // namespace qx::users::test
