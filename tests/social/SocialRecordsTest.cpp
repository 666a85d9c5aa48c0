/*
 * Pins the small rules beneath the social realms: the JSON form of sign-in records and profiles,
 * what SocialBase accepts and refuses, and the helpers for digests, profile links and nickname
 * length. ProbeSocial opens the protected rules of the base to the tests, while SocialHarness
 * supplies its injector and a clock that moves when told to. The last two tests compare the event
 * types the realms give to one shared set of answers and check that a cloned event keeps its
 * class.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "SocialHarness.h"
#include "social/network/Md5.h"
#include "social/realms/FacebookEvent.h"
#include "social/realms/OKEvent.h"
#include "social/realms/SocialBase.h"
#include "social/realms/VKEvent.h"

namespace qx::social {
namespace {

using testing::SocialHarness;

// An empty token and a lifetime of -1 are values, not gaps, and must come back as they were.
// Members without a value are still written, as null, so at() finds them.
TEST(AuthSocialDataTest, WritesMissingValuesAsNullAndReadsThemBackAsNone) {
    AuthSocialData record;
    record.userId = "42";
    record.realm = "GUEST";
    record.token = "";
    record.expiresInSeconds = -1;
    const nlohmann::json json = record.toJson();
    EXPECT_TRUE(json.at("sessionSecretKey").is_null());
    EXPECT_TRUE(json.at("storedTimeSeconds").is_null());
    const auto back = AuthSocialData::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userId, record.userId);
    EXPECT_EQ(back->token, std::optional<std::string>(""));
    EXPECT_EQ(back->expiresInSeconds, std::optional<double>(-1));
    EXPECT_FALSE(back->storedTimeSeconds);
    EXPECT_FALSE(back->sessionSecretKey);
}

// A member of the wrong type counts as missing and does not spoil the record: userId 7 is a number
// and expiresInSeconds "x" a string, so both read as none while realm is kept. A document that is
// not an object, such as an array, gives no record.
TEST(AuthSocialDataTest, IgnoresUnknownMembersAndMembersOfAnotherType) {
    const auto record = AuthSocialData::fromJson(nlohmann::json::parse(
        R"({"realm":"VK_MOBILE","userId":7,"token":"t","extra":1,"expiresInSeconds":"x"})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->realm, std::optional<std::string>("VK_MOBILE"));
    EXPECT_FALSE(record->userId);
    EXPECT_FALSE(record->expiresInSeconds);
    EXPECT_FALSE(AuthSocialData::fromJson(nlohmann::json::array()));
    // The quotes belong to the search: a bare t would also match letters in the rest of the
    // description.
    EXPECT_EQ(record->describe().find("\"t\""), std::string::npos);
}

// A new serialised member changes the count of 13, so this test has to change with it. Optional
// members without a value become null, while firstName and gender carry the defaults "" and 0.
TEST(UserSocialModelTest, SerialisesEveryMemberWithNullForMissingValues) {
    UserSocialModel profile;
    profile.userIdSocial = "id";
    const nlohmann::json json = profile.toJson();
    EXPECT_EQ(json.size(), 13u);
    EXPECT_TRUE(json.at("email").is_null());
    EXPECT_EQ(json.at("firstName"), "");
    EXPECT_EQ(json.at("gender"), 0);
}

// Reaches the protected rules of the base.
class ProbeSocial final : public SocialBase {
public:
    using SocialBase::SocialBase;
    // The realm's operations are empty and answer no listener; the tests call the rules of the
    // base directly.
    void auth(ISocialAuthListener&) override {}
    void authFromStoredData(const AuthSocialData&, ISocialAuthFromStoredListener&) override {}
    void getMyUserModel(IGetMyUserSocialModelListener&) override {}
    void getMyFriends(IGetMyFriendsSocialModelListener&) override {}
    void groupIsMember(const std::string&, IIsGroupMemberSocialListener&) override {}
    std::string realm() const override { return "PROBE"; }
    std::string socialNetType() const override { return "PROBE"; }

    using SocialBase::isValidToken;
    using SocialBase::setFriendsIds;
    using SocialBase::setSocialAuthData;
    using SocialBase::setUserModel;
};

// The length is judged after the blanks are gone, and tabs and line breaks count as blanks: " a b
// " shrinks to "ab" and "\tab\nc " to "abc", both too short, while the four letters of "abcd" are
// enough.
TEST(SocialBaseTest, NicknameRuleRemovesEveryBlankAndReplacesShortNames) {
    SocialHarness h;
    ProbeSocial social(h.injector);
    struct Case {
        const char* given;
        const char* expected;  // nullptr: "Gamer" and a number
    };
    for (const Case& c : {Case{"Ivan Petrov", "IvanPetrov"}, Case{" a b ", nullptr}, Case{"abcd", "abcd"},
                          Case{"\tab\nc ", nullptr}}) {
        UserSocialModel profile;
        // Needed in each round, because a profile with a blank id is refused before its nickname
        // matters.
        profile.userIdSocial = "1";
        profile.nickName = c.given;
        social.setUserModel(profile);
        const std::string nick = social.userSocialModel()->nickName;
        if (c.expected) {
            EXPECT_EQ(nick, c.expected);
        } else {
            // Searching backwards from position 0 can match at the start alone, so this is a test
            // for the prefix.
            ASSERT_EQ(nick.rfind("Gamer", 0), 0u) << nick;
            // Skips the five letters of "Gamer". If no digits follow, stoi throws and the test
            // fails.
            const int number = std::stoi(nick.substr(5));
            EXPECT_GE(number, 100);
            EXPECT_LE(number, 1000);
        }
    }
}

TEST(SocialBaseTest, RefusesProfilesRecordsAndListsItCannotAdopt) {
    SocialHarness h;
    ProbeSocial social(h.injector);
    UserSocialModel blank;
    // An id made of spaces counts as no id, even though the nickname is fine.
    blank.userIdSocial = "  ";
    blank.nickName = "Someone";
    EXPECT_THROW(social.setUserModel(blank), SocialDataError);
    // A refused profile must not be left behind half adopted.
    EXPECT_FALSE(social.userSocialModel());
    EXPECT_THROW(social.setSocialAuthData(AuthSocialData{}), SocialDataError);
    EXPECT_THROW(social.setFriendsIds(std::nullopt), SocialDataError);

    social.setFriendsIds(std::vector<std::string>{"a", "b"});
    // Taken before logout on purpose: it shows that the list is cleared in the same vector, so
    // code that holds this reference sees the change.
    std::vector<std::string>& held = social.friendsIds();
    social.logout();
    EXPECT_TRUE(held.empty()) << "logout empties the list in place";
}

TEST(SocialBaseTest, TokenCountsDuringTheFirstSecondAfterItsLifetime) {
    SocialHarness h;
    ProbeSocial social(h.injector);
    AuthSocialData record;
    record.token = "tok";
    record.expiresInSeconds = 3600;
    // The lifetime is counted from this moment of the harness's clock, and the steps below add up.
    record.storedTimeSeconds = h.clock->getClientUTCDateTimeSeconds();
    struct Step {
        int seconds;
        bool valid;
    };
    // With a lifetime of 3600 the token is valid after 3600 seconds and still after 3601; at 3602
    // it has ended.
    for (const Step& step : {Step{3600, true}, Step{1, true}, Step{1, false}}) {
        h.advanceSeconds(step.seconds);
        EXPECT_EQ(social.isValidToken(record), step.valid);
    }
    // The clock already stands past the old end, so it is the -1 that makes the same token valid
    // again.
    record.expiresInSeconds = -1;
    EXPECT_TRUE(social.isValidToken(record)) << "-1 never ends";
    // Without a lifetime the record is refused: a missing value is not read as -1.
    record.storedTimeSeconds.reset();
    record.expiresInSeconds.reset();
    EXPECT_FALSE(social.isValidToken(record));
    record.expiresInSeconds = -1;
    // A blank token fails even with a lifetime that never ends.
    record.token = " ";
    EXPECT_FALSE(social.isValidToken(record));
}

TEST(Md5Test, MatchesTheReferenceDigests) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // 64 bytes fill exactly one MD5 block, so the padding has to go into a second one.
    EXPECT_EQ(md5Hex(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
}

TEST(ComposeSocialUrlTest, PrefersTheLinkThenTheNetworksPrefix) {
    using C = SocialAttributesContract;
    EXPECT_EQ(SocialService::composeSocialURL(C{"1", "VK", ""}), std::optional<std::string>(""));
    EXPECT_EQ(SocialService::composeSocialURL(C{"1", "XX", "http://x"}),
              std::optional<std::string>("http://x"));
    EXPECT_EQ(SocialService::composeSocialURL(C{"77", "VK", std::nullopt}),
              std::optional<std::string>("http://vk.com/id77"));
    EXPECT_EQ(SocialService::composeSocialURL(C{"5", "FB", std::nullopt}),
              std::optional<std::string>("https://www.facebook.com/app_scoped_user_id/5"));
    EXPECT_EQ(SocialService::composeSocialURL(C{"5", std::nullopt, std::nullopt}), std::nullopt);
    EXPECT_EQ(SocialService::composeSocialURL(C{"", "VK", std::nullopt}), std::nullopt);
    // A network without a prefix is an error and not an empty result; the message is checked as
    // well as the type.
    try {
        SocialService::composeSocialURL(C{"5", "LOCAL", std::nullopt});
        ADD_FAILURE() << "no prefix for LOCAL";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unsupported social type: LOCAL");
    }
}

TEST(NicknameCutTest, CountsUtf16UnitsAndNeverSplitsASurrogatePair) {
    EXPECT_EQ(SocialService::cutToUtf16Units(std::string(25, 'a'), 20), std::string(20, 'a'));
    const std::string cyrillic = "Александрович_Иванов_";  // 21 units
    // Each Cyrillic letter is one UTF-16 unit but two UTF-8 bytes, so counting bytes would cut far
    // too early. The 21st unit is the final underscore, a single byte, hence size() - 1.
    EXPECT_EQ(SocialService::cutToUtf16Units(cyrillic, 20), cyrillic.substr(0, cyrillic.size() - 1));
    const std::string emoji = "\xF0\x9F\x98\x80";  // one pair
    // The emoji takes two units: after 19 letters it would end at unit 21, so it is dropped whole
    // and 19 units remain. After 18 letters it ends exactly at 20 and stays.
    EXPECT_EQ(SocialService::cutToUtf16Units(std::string(19, 'a') + emoji, 20), std::string(19, 'a'));
    EXPECT_EQ(SocialService::cutToUtf16Units(std::string(18, 'a') + emoji, 20), std::string(18, 'a') + emoji);
}

// One answer with the type each realm must give it. The columns differ in the three login answers,
// where the kit types start with "on_"; the init and logout types are the same.
struct AnswerCase {
    ManagerAnswer answer;
    const char* kitType;       // OK's and VK's
    const char* facebookType;  // Facebook's
};

TEST(ManagerAnswerTest, EachRealmNamesEachAnswerWithItsOwnType) {
    const AnswerCase cases[] = {
        {ManagerAnswer::InitSuccess, "init_success", "init_success"},
        {ManagerAnswer::InitError, "init_error", "init_error"},
        {ManagerAnswer::LoginSuccess, "on_login_success", "login_success"},
        {ManagerAnswer::LoginError, "on_login_error", "login_error"},
        {ManagerAnswer::LoginCanceled, "on_login_canceled", "login_canceled"},
        {ManagerAnswer::LogoutSuccess, "logout_success", "logout_success"},
        {ManagerAnswer::LogoutError, "logout_error", "logout_error"},
        {static_cast<ManagerAnswer>(42), "init_error", "init_error"},
    };
    // The last row casts 42, which none of the rows above names, and expects it to come out as
    // "init_error".
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        EXPECT_STREQ(OKEvent::typeOf(c.answer), c.kitType);
        EXPECT_STREQ(VKEvent::typeOf(c.answer), c.kitType);
        EXPECT_STREQ(FacebookEvent::typeOf(c.answer), c.facebookType);
    }
}

// Both realms use the type "on_login_error", so the type string cannot tell their events apart.
// The class has to survive clone(), and a copy must not pass for the other realm's event.
TEST(ManagerAnswerTest, ACopyOfARealmsAnswerKeepsItsClassTypeAndData) {
    const OKEvent ok(OKEvent::typeOf(ManagerAnswer::LoginError), std::string("denied"));
    const VKEvent vk(VKEvent::typeOf(ManagerAnswer::LoginError), std::string("denied"));
    const auto okCopy = ok.clone();
    const auto vkCopy = vk.clone();
    ASSERT_NE(dynamic_cast<const OKEvent*>(okCopy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const VKEvent*>(okCopy.get()), nullptr);
    ASSERT_NE(dynamic_cast<const VKEvent*>(vkCopy.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const OKEvent*>(vkCopy.get()), nullptr);
    EXPECT_EQ(okCopy->type(), "on_login_error");
    // The cast is sound because the ASSERT above has already shown the copy to be an OKEvent.
    EXPECT_EQ(static_cast<const OKEvent&>(*okCopy).data().as<std::string>(), "denied");
}

}  // namespace
}  // namespace qx::social
