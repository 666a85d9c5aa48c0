#include <gtest/gtest.h>

#include "UsersFixture.h"
#include "core/errors/ArgumentError.h"

namespace qx::users::test {
namespace {

class UserRegistryTest : public ::testing::Test, public UsersFixture {
protected:
    UserCacheService& cache() { return static_cast<UserCacheService&>(users()->cache()); }
};

TEST_F(UserRegistryTest, EveryCallForAnotherUserRetainsTheOneModelOfThatId) {
    const auto first = users()->getOrCreateUserBaseModel("u1");
    const auto second = users()->getOrCreateUserBaseModel("u1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->globalUserId(), "u1");
    EXPECT_EQ(cache().retainCount("u1"), 2);
    EXPECT_NE(users()->getOrCreateUserBaseModel("u2"), first);
}

TEST_F(UserRegistryTest, OwnIdGivesTheSignedInModelOverACachedOne) {
    const auto earlier = users()->getOrCreateUserBaseModel("me");  // a model from an earlier sign-in
    me()->setGlobalUserId("me");
    const auto got = users()->getOrCreateUserBaseModel("me");
    EXPECT_EQ(got, me());
    EXPECT_NE(got, earlier);
    EXPECT_EQ(cache().retainCount("me"), 1);
    EXPECT_TRUE(users()->isApplicationUser(me().get()));
    EXPECT_EQ(users()->retainUser("me"), me());
}

TEST_F(UserRegistryTest, BlankIdsGiveNoneAlsoWhileTheOwnIdIsEmpty) {
    for (const bool registered : {false, true}) {
        if (registered) {
            me()->setGlobalUserId("me");
        }
        for (const char* id : {"", " ", "\t \n"}) {
            SCOPED_TRACE(std::string(registered ? "registered, id '" : "before registration, id '") + id +
                         "'");
            EXPECT_EQ(users()->getOrCreateUserBaseModel(id), nullptr);
            EXPECT_FALSE(users()->isApplicationGlobalUserId(id));
            EXPECT_FALSE(users()->hasUser(id));
        }
    }
    EXPECT_EQ(cache().size(), 0u);
}

TEST_F(UserRegistryTest, ReleasingCountsDownBelowZeroAndOnlyUnretainedUsersAreRemoved) {
    me()->setGlobalUserId("me");
    const auto a = users()->getOrCreateUserBaseModel("a");
    const auto b = users()->getOrCreateUserBaseModel("b");
    const auto c = users()->getOrCreateUserBaseModel("c");
    users()->releaseUser(a.get());
    users()->releaseUser(b.get());
    users()->releaseUser(b.get());
    // Nothing happens for the signed-in model, none, or an id not held.
    users()->releaseUser(me().get());
    users()->releaseUser(nullptr);
    UserBaseModel stranger(injector);
    stranger.onInjected();
    stranger.setGlobalUserId("x");
    users()->releaseUser(&stranger);

    EXPECT_EQ(cache().retainCount("a"), 0);
    EXPECT_EQ(cache().retainCount("b"), -1);
    EXPECT_EQ(cache().retainCount("c"), 1);
    users()->removeUnretainedUsers();
    EXPECT_FALSE(users()->hasUser("a"));
    EXPECT_TRUE(users()->hasUser("b"));
    EXPECT_TRUE(users()->hasUser("c"));
    EXPECT_TRUE(users()->hasUser("me"));
}

TEST_F(UserRegistryTest, CacheRefusesADoubleAddAndARetainOfAnIdNotHeld) {
    const auto a = users()->getOrCreateUserBaseModel("a");
    try {
        cache().addUser("a", a);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "User \"a\" already exists in the cache.");
    }
    try {
        cache().retainUser("zz");
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "User with guid \"zz\" cannot be retained because it has not been added to the cache.");
    }
    EXPECT_EQ(cache().retainCount("a"), 1);
}

// A held model releases its own entry without a look-up; whatever is not held there
// under its own id is released by id, as before.
TEST_F(UserRegistryTest, AReleaseCountsOnTheEntryOfTheModelsIdWhereverTheModelCameFrom) {
    const auto b = users()->getOrCreateUserBaseModel("b");
    // Another object of a held id counts down that id's entry.
    UserBaseModel twin(injector);
    twin.onInjected();
    twin.setGlobalUserId("b");
    users()->releaseUser(&twin);
    EXPECT_EQ(cache().retainCount("b"), 0);

    // A model held under another key than its id counts down the entry of its id.
    {
        UserCacheService other;
        other.addUser("alias", b);
        other.retainUser("alias");
        other.releaseUser(b.get());
        EXPECT_EQ(other.retainCount("alias"), 1);
        users()->releaseUser(b.get());
        EXPECT_EQ(cache().retainCount("b"), -1);
    }
    // That cache gone, the model's releases reach the registry's entry still.
    users()->retainUser("b");
    users()->retainUser("b");
    users()->releaseUser(b.get());
    EXPECT_EQ(cache().retainCount("b"), 0);
    users()->removeUnretainedUsers();
    EXPECT_FALSE(users()->hasUser("b"));

    // A held model given another id is released by that id, not on its old entry.
    const auto d = users()->getOrCreateUserBaseModel("d");
    users()->getOrCreateUserBaseModel("e");
    d->setGlobalUserId("e");
    users()->releaseUser(d.get());
    EXPECT_EQ(cache().retainCount("d"), 1);
    EXPECT_EQ(cache().retainCount("e"), 0);
}

TEST_F(UserRegistryTest, TheTableSeesTheRegistryThroughItsInterface) {
    me()->setGlobalUserId("me");
    table::IPokerUserService& table = *users();
    EXPECT_EQ(table.getOrCreateUserModel("me").get(), static_cast<table::IUserBaseModel*>(me().get()));
    EXPECT_EQ(table.getOrCreateUserModel("p")->globalUserId(), "p");
    EXPECT_EQ(table.applicationGlobalUserId(), "me");
    EXPECT_TRUE(table.isApplicationGlobalUserId("me"));
}

}  // namespace
}  // namespace qx::users::test
