/*
 * Checks how the sign-in's user info reply is turned into user, clock, tutorial, ads and rate-us
 * state, and how failed attempts are retried. The fixture signs in to the local test realm first,
 * because the request is made for that realm; start() then runs the command and its request waits
 * in ScriptedUserInfo until the test answers it. Effects are read back from the user model, the
 * clock and the recording fakes, and the end of the command from outcome. Tests that loop over
 * cases reuse one fixture, so they reset whatever an earlier case could have left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/GetMyUserInfoCommand.h"
#include "base/ApplicationProperties.h"
#include "base/RateUsData.h"
#include "base/StartupErrors.h"
#include "core/utils/Random.h"
#include "platform/storage/MemorySecureStore.h"
#include "server/OperationError.h"
#include "server/session/Neighbours.h"
#include "social/accounts/DevAccountManager.h"
#include "social/model/LocalStorageService.h"
#include "social/realms/SocialService.h"
#include "users/UsersFixture.h"
#include "users/records/UserContracts.h"

namespace qx::app {
namespace {

// Keeps each getMyUserInfo request for the test to answer.
class ScriptedUserInfo final : public server::IUserInfoService {
public:
    struct Request {
        std::shared_ptr<server::IResponder> responder;
        std::string realm, mobileOS;
        std::optional<std::string> email;
        double timeOut = 0;
    };
    // Only records the request, so the command stays pending until the test calls the responder.
    // The fields are kept so a test can check what was asked.
    void getMyUserInfo(std::shared_ptr<server::IResponder> responder, const std::string& realm,
                       const std::string& os, const std::optional<std::string>& email,
                       double timeOut) override {
        requests.push_back({std::move(responder), realm, os, email, timeOut});
    }
    void updateTutorialStep() override { ++tutorialUpdates; }
    // The remaining requests do nothing: a call to one of them would get no reply and leave no
    // trace in the records.
    void createUser(std::shared_ptr<server::IResponder>, double, const nlohmann::json&, bool) override {}
    void getUserAvatar(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserProfile(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserStatistics(std::shared_ptr<server::IResponder>, double) override {}
    void getUsersAvatarList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void unlockUserSocial(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUsersOnlineList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void updateSocialProfile(std::shared_ptr<server::IResponder>, const nlohmann::json&, double) override {}
    void joinSocialGroup() override {}

    std::vector<Request> requests;
    int tutorialUpdates = 0;
};

class RecordingAds final : public IUserAdsSetUp {
public:
    void setUp(const GetMyUserInfoContract& info) override { paid.push_back(info.isPaid); }
    // One entry per call, so an empty list means the ads were not set up at all, and {true} means
    // exactly one call for a paying user.
    std::vector<bool> paid;
};

// A reply the command accepts, from which each test changes one thing. Zero reputation and
// experience count as present values; NaN is how the tests express a missing number. Step 4 sits
// between the tutorial values 3 and 5 tried below and causes no tutorial update itself.
GetMyUserInfoContract validInfo() {
    UserProfileContract profile;
    profile.globalUserId = "me-1";
    profile.nickName = "Me";
    profile.pokerLevel = 3;
    profile.reputation = 0;
    profile.experience = 0;
    profile.visitsInARowCounter = 1;
    profile.tutorialStepsPassed = 4;
    profile.photoBig = "https://photos.invalid/big.png";
    GetMyUserInfoContract info;
    info.profile = profile;
    info.serverTimeMilliseconds = 1798000000000;
    return info;
}

class GetMyUserInfoCommandTest : public ::testing::Test, protected users::test::UsersFixture {
protected:
    GetMyUserInfoCommandTest() {
        injector.map<server::IUserInfoService>().toValue(service);
        injector.map<IUserAdsSetUp>().toValue(ads);
        auto properties = std::make_shared<ApplicationProperties>();
        properties->prepareConfigs("localNickName = DevGuest\nlocalAuthKey = Desk test key, ok\n");
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<storage::ISecureStore>().toValue(std::make_shared<storage::MemorySecureStore>());
        injector.map<Random>().toValue(std::make_shared<Random>(1));
        injector.map<social::IAccountManager>().toSingleton<social::DevAccountManager>();
        injector.map<social::LocalStorageService>().toSingleton();
        injector.map<social::SocialService>().toSingleton();
        // Steps 5 and 6 of the local test realm, which answers inside its calls.
        auto social = injector.getInstance<social::SocialService>();
        // The realm has to be chosen before its user model is requested. Both calls finish
        // synchronously, so the constructor needs no event loop to complete the sign-in.
        social->auth("LOCAL_MOBILE");
        social->getMyUserModel();
    }

    // Runs the command; answer(k) answers the k-th request.
    void start() {
        command = injector.instantiate<GetMyUserInfoCommand>();
        command->registerCompleteCallback([this](const inject::CommandOutcome& o) { outcome = o; });
        command->execute();
    }
    // Replies to the newest request. Passing nullopt sends a Result with no record in it, which
    // the command treats as a failed attempt.
    void answer(const std::optional<GetMyUserInfoContract>& info) {
        // ASSERT leaves only this helper, not the calling test, so the test's own checks still run
        // after it fails.
        ASSERT_FALSE(service->requests.empty());
        // Copied out of the vector on purpose: handling a failed reply can send a retry from
        // inside the call, and that push_back may move the stored requests while the responder is
        // still running.
        auto responder = service->requests.back().responder;
        if (info) {
            responder->resultHandler(server::Result(*info));
        } else {
            responder->resultHandler(server::Result());
        }
    }
    // Needs a finished outcome that carries an error. An exception of another type gives -1, so it
    // shows up as a mismatch instead of escaping the test.
    int failureId() const {
        try {
            std::rethrow_exception(outcome->error);
        } catch (const Error& error) {
            return error.errorID();
        } catch (...) {
            return -1;
        }
    }

    std::shared_ptr<ScriptedUserInfo> service = std::make_shared<ScriptedUserInfo>();
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
    std::unique_ptr<GetMyUserInfoCommand> command;
    std::optional<inject::CommandOutcome> outcome;
};

TEST_F(GetMyUserInfoCommandTest, AValidReplyFillsTheUserSetsTheClockAndTheAdsAndSucceeds) {
    start();
    ASSERT_EQ(service->requests.size(), 1u);
    EXPECT_EQ(service->requests[0].realm, "LOCAL_MOBILE");
    EXPECT_EQ(service->requests[0].mobileOS, "PC");
    EXPECT_EQ(service->requests[0].timeOut, 10);
    EXPECT_EQ(service->requests[0].email, std::nullopt);  // the local profile has none
    auto info = validInfo();
    info.isPaid = true;
    answer(info);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_EQ(me()->globalUserId(), "me-1");
    EXPECT_TRUE(me()->freeNickChange());
    // The photos are the social profile's: the local one has none.
    EXPECT_EQ(me()->profile().photoBigUrl(), "");
    EXPECT_EQ(clock->getServerDateTime(), 1798000000000);
    EXPECT_EQ(service->tutorialUpdates, 0);
    // Compares the whole list, so a second set-up call would fail the test just as a wrong paid
    // flag would.
    EXPECT_EQ(ads->paid, std::vector<bool>{true});
}

TEST_F(GetMyUserInfoCommandTest, TheReplysEdgesEachChangeOnlyWhatTheyName) {
    using Change = std::function<void(GetMyUserInfoContract&)>;
    struct Case {
        const char* name;
        Change change;
        int tutorialUpdates;
        bool banned;
        bool clockSet;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each row alters one field of the valid reply, and every row still expects success: an
    // unreadable ban date or a missing server time is ignored and does not fail the sign-in. Only
    // tutorial step 3 sends an update; 4 in the valid reply and 5 here do not.
    const std::vector<Case> cases = {
        {"tutorial at 3", [](auto& i) { i.profile->tutorialStepsPassed = 3; }, 1, false, true},
        {"tutorial at 5", [](auto& i) { i.profile->tutorialStepsPassed = 5; }, 0, false, true},
        {"video ban", [](auto& i) { i.videoBanEndDate = "2026-12-30T00:00:00Z"; }, 0, true, true},
        {"bad ban date", [](auto& i) { i.videoBanEndDate = "next week"; }, 0, false, true},
        {"no server time", [nan](auto& i) { i.serverTimeMilliseconds = nan; }, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->tutorialUpdates = 0;
        // The user and the clock outlive a case. Without the cancel, the ban set by "video ban"
        // would still be there when "bad ban date" expects none.
        me()->banVideoModel().cancel();
        clock->setServerUTCDateTime(1000);
        outcome.reset();
        start();
        auto info = validInfo();
        c.change(info);
        answer(info);
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->success);
        EXPECT_EQ(service->tutorialUpdates, c.tutorialUpdates);
        EXPECT_EQ(me()->banVideoModel().tillDate.has_value(), c.banned);
        // The clock was put at 1000, so the limit of 1e12 tells the two apart: 1798000000000 is
        // above it when the reply set the clock, and 1000 stays below when the time was NaN.
        EXPECT_EQ(clock->getServerDateTime() > 1e12, c.clockSet);
    }
}

// The sign-in reports the profile's level to the rate-us state: a multiple of 5 (0
// included) makes the prompt due; another level, a missing one or a refused profile does not.
TEST_F(GetMyUserInfoCommandTest, TheSignInReportsTheLevelToTheRateUsState) {
    struct Case {
        const char* name;
        double level;
        bool refused;
        bool due;
    };
    for (const Case c : {Case{"level 10", 10, false, true}, Case{"level 0", 0, false, true},
                         Case{"level 11", 11, false, false},
                         Case{"no level", std::numeric_limits<double>::quiet_NaN(), false, false},
                         Case{"refused profile at 10", 10, true, false}}) {
        SCOPED_TRACE(c.name);
        // A fresh state for each case, since a prompt made due by level 10 would otherwise carry
        // over. It is remapped before start() so that the command built there gets this one. With
        // the setting on, the level alone decides: 10 and 0 are multiples of 5, 11 is not.
        auto rateUs = std::make_shared<RateUsData>();
        rateUs->setSettingsShowRateUs(true);
        injector.remap<RateUsData>().toValue(rateUs);
        service->requests.clear();
        outcome.reset();
        start();
        auto info = validInfo();
        info.profile->pokerLevel = c.level;
        if (c.refused) {
            info.profile->reputation = std::numeric_limits<double>::quiet_NaN();
        }
        // In the refused case this is just the first failed attempt, so the command is still
        // waiting on a retry here; the test looks at the rate-us state and not at the outcome.
        answer(info);
        EXPECT_EQ(rateUs->checkShowByPokerLevel(), c.due);
    }
}

TEST_F(GetMyUserInfoCommandTest, FailuresUseTheThreeAttemptsAConnectionErrorEndsAtOnceAllAreServerError9) {
    struct Case {
        const char* name;
        std::function<void(server::IResponder&)> fail;
        std::size_t requests;
    };
    auto refused = validInfo();
    refused.profile->reputation = std::numeric_limits<double>::quiet_NaN();  // the user model refuses it
    auto noProfile = validInfo();
    noProfile.profile.reset();
    // The last column is the number of requests expected in total. The final two rows both go
    // through errorHandler, so it is the error's code that decides between retrying and giving up
    // after one request.
    const std::vector<Case> cases = {
        {"no record", [](server::IResponder& r) { r.resultHandler(server::Result()); }, 3},
        {"no profile", [noProfile](server::IResponder& r) { r.resultHandler(server::Result(noProfile)); }, 3},
        {"refused profile", [refused](server::IResponder& r) { r.resultHandler(server::Result(refused)); },
         3},
        {"time-out", [](server::IResponder& r) { r.timeOutHandler(); }, 3},
        {"error status",
         [](server::IResponder& r) {
             r.errorHandler(server::OperationError(server::OperationError::ERROR_STATUS));
         },
         3},
        {"not connected",
         [](server::IResponder& r) {
             r.errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service->requests.clear();
        outcome.reset();
        start();
        // Answers each attempt until the command ends. A time-out goes through requests 1, 2 and
        // 3, and the third failure sets the outcome; the size limit stops the loop if a fourth
        // request were ever sent, so the count check fails instead of the test retrying forever.
        while (!outcome && service->requests.size() <= 3) {
            auto responder = service->requests.back().responder;
            c.fail(*responder);
        }
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->success);
        EXPECT_EQ(failureId(), ServerError::GET_MY_USER_INFO);
        EXPECT_EQ(service->requests.size(), c.requests);
        // The list is not cleared between cases, so this covers the earlier ones too: no failed
        // reply, not even one with a refused profile, may set up the ads.
        EXPECT_TRUE(ads->paid.empty());
    }
}

TEST_F(GetMyUserInfoCommandTest, AReplyAfterTheCommandWasCancelledIsIgnored) {
    start();
    command->cancel();
    answer(validInfo());
    // Accepts either no outcome or a failed one after cancelling; only a success is ruled out.
    EXPECT_FALSE(outcome && outcome->success);
    EXPECT_TRUE(ads->paid.empty());
    EXPECT_NE(me()->globalUserId(), "me-1");
}

}  // namespace
}  // namespace qx::app
