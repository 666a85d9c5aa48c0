// The profile popup of a whole desktop client over a real broker and a sandbox of its own
// (scenarios profile.json over desktop.json): what the profile page asks for the player
// himself and for a friend, and the friend's online poll while his page shows. The
// sandbox's request log is the evidence.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/LocalSignInTap.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "profile/popup/PopupUserProfile.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;
constexpr const char* kFriend = "pf-friend";
// The loads of another player's profile page, in the order they go out.
const std::vector<std::string> kProfileLoads = {"getStrangeUserInfo", "getUserCurrencies", "isUserOnline",
                                                "getUserRespects"};

class ProfileRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    // run: the broker's, the sandbox's and the data folder's name; ctest runs the cases at once.
    explicit ProfileRunTest(const std::string& run)
        : broker(run),
          sandbox(broker, run, {kScenarios + "/profile.json", kScenarios + "/desktop.json"}),
          platform{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                   std::make_shared<sdk::QtNetworkInformation>(runtime),
                   std::make_shared<sdk::RecordingUrlOpener>()} {
        testing::firstLaunchDataHome(run);
        ApplicationContext::Options options{PropertiesSource{
            std::string(Config::devConfig()), "localNickName = " + qx::testing::uniqueName("profile") + "\n" +
                                                  testing::serverOverrides(broker, sandbox)}};
        options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform); };
        context = std::make_unique<ApplicationContext>(runtime, stage, &screen, console, std::move(options));
        for (const char* type : {ApplicationEvent::INIT_APPLICATION_ERROR, ApplicationEvent::CREATE_LOBBY}) {
            context->dispatcher().addEventListener(type,
                                                   [this](events::Event& e) { startUp.push_back(e.type()); });
        }
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
    }
    ~ProfileRunTest() override {
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
        }
    }

    inject::Injector& injector() { return context->context().injector(); }
    std::string said() const { return console.str() + context->logBuffer().localeCache(); }
    std::vector<json> requests() const {
        std::vector<json> out;
        for (const auto& line : sandbox.log()) {
            if (line.value("kind", "") == "request") {
                out.push_back(line);
            }
        }
        return out;
    }
    // The requests after the first `from`, as "operation" plus the ids the body names.
    std::vector<std::string> entriesFrom(std::size_t from) const {
        std::vector<std::string> out;
        const auto all = requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            std::string entry = all[i].value("operation", "");
            const json body = all[i].value("body", json::object());
            for (const char* key : {"strangeUserID", "targetUserId", "friendGlobalId", "globalUserIds"}) {
                if (body.contains(key) && body.at(key).is_string()) {
                    entry += " " + body.at(key).get<std::string>();
                }
            }
            out.push_back(entry);
        }
        return out;
    }
    // The lobby stands and the start-up's loads are over: the log stays still for a second.
    bool startedAndQuiet() {
        if (!qx::testing::runLoopUntil([this] { return !startUp.empty(); }, 60s) ||
            startUp.front() != ApplicationEvent::CREATE_LOBBY) {
            return false;
        }
        std::size_t seen = requests().size();
        for (int quiet = 0; quiet < 4;) {
            qx::testing::runLoopUntil([] { return false; }, 250ms);
            const std::size_t now = requests().size();
            quiet = now == seen ? quiet + 1 : 0;
            seen = now;
        }
        return true;
    }
    // The player's tap on a seated player's avatar opens his profile.
    bool openProfileOf(const std::shared_ptr<UserBaseModel>& user) {
        injector().getInstance<table::scene::ISeatPopups>()->showUserProfile(user);
        return qx::testing::runLoopUntil([this] { return profileShowing(); }, 10s);
    }
    bool profileShowing() {
        return injector().getInstance<theme::PopupManager>()->isPopupShowing(
            theme::PopupClass::of<profile::PopupUserProfile>());
    }
    void closeProfile() {
        injector().getInstance<theme::PopupManager>()->closeByClass(
            theme::PopupClass::of<profile::PopupUserProfile>());
    }
    static long countOf(const std::vector<std::string>& entries, const std::string& prefix) {
        return std::count_if(entries.begin(), entries.end(),
                             [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }

    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    ServerPlatform platform;
    std::unique_ptr<ApplicationContext> context;
    std::vector<std::string> startUp;
};

class OwnProfileRunTest : public ProfileRunTest {
protected:
    OwnProfileRunTest() : ProfileRunTest("profile-own") {}
};

class FriendProfileRunTest : public ProfileRunTest {
protected:
    FriendProfileRunTest() : ProfileRunTest("profile-friend") {}
};

class PagesProfileRunTest : public ProfileRunTest {
protected:
    PagesProfileRunTest() : ProfileRunTest("profile-pages") {}
};

TEST_F(OwnProfileRunTest, TheOwnProfileShowsWhatTheStartUpLoadedAndAsksNothing) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    const std::size_t before = requests().size();
    ASSERT_TRUE(openProfileOf(injector().getInstance<UserApplicationModel>())) << said();
    // Past the 15 s of the online poll: the player is never registered for it.
    qx::testing::runLoopUntil([] { return false; }, 16s);
    EXPECT_TRUE(profileShowing());
    const auto after = entriesFrom(before);
    for (const auto& operation : kProfileLoads) {
        EXPECT_EQ(countOf(after, operation), 0) << ::testing::PrintToString(after);
    }
    EXPECT_EQ(countOf(after, "getUsersOnlineList"), 0) << ::testing::PrintToString(after);
}

TEST_F(FriendProfileRunTest, AFriendsProfileLoadsInOrderAndPollsHisStatusOnlyWhileItShows) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    auto users = injector().getInstance<UserService>();
    ASSERT_TRUE(injector().getInstance<UserApplicationModel>()->getFriendByGlobalUserId(kFriend))
        << "the start-up did not load the friend";
    const auto friendUser = users->getOrCreateUserBaseModel(kFriend);
    const std::size_t before = requests().size();
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_TRUE(openProfileOf(friendUser)) << said();

    // The four loads, once each, in their order, each for the friend.
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] { return countOf(entriesFrom(before), "getUserRespects " + std::string(kFriend)) > 0; }, 15s))
        << ::testing::PrintToString(entriesFrom(before)) << said();
    const auto loads = entriesFrom(before);
    std::vector<std::string> ordered;
    for (const auto& entry : loads) {
        for (const auto& operation : kProfileLoads) {
            if (entry.rfind(operation + " ", 0) == 0) {
                ordered.push_back(entry);
            }
        }
    }
    EXPECT_EQ(ordered,
              (std::vector<std::string>{"getStrangeUserInfo pf-friend", "getUserCurrencies pf-friend",
                                        "isUserOnline pf-friend", "getUserRespects pf-friend"}));
    EXPECT_EQ(countOf(loads, "getUsersOnlineList"), 0) << "no poll before its first 15 s";
    // The page took the answers.
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return friendUser->respectsAmount() == 12; }, 5s));
    EXPECT_TRUE(friendUser->isOnline());
    EXPECT_EQ(friendUser->getCurrencyAmountById(0), 250000);

    // The poll every 15 s while the page shows: two by 31 s, each naming the friend.
    std::vector<double> polls;
    const auto pollCount = [&] { return countOf(entriesFrom(before), "getUsersOnlineList"); };
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            if (static_cast<std::size_t>(pollCount()) > polls.size()) {
                polls.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count());
            }
            return polls.size() >= 2;
        },
        40s))
        << ::testing::PrintToString(entriesFrom(before));
    EXPECT_GE(polls[0], 14.5);
    EXPECT_LT(polls[0], 20.0);
    EXPECT_GE(polls[1], 29.5);
    EXPECT_LT(polls[1], 35.0);
    const auto polled = entriesFrom(before);
    EXPECT_EQ(countOf(polled, "getUsersOnlineList pf-friend"), 2) << ::testing::PrintToString(polled);
    EXPECT_TRUE(profileShowing());

    // Closed, the page asks nothing more.
    closeProfile();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !profileShowing(); }, 5s));
    const std::size_t closed = requests().size();
    qx::testing::runLoopUntil([] { return false; }, 16s);
    const auto afterClose = entriesFrom(closed);
    EXPECT_EQ(countOf(afterClose, "getUsersOnlineList"), 0) << ::testing::PrintToString(afterClose);
    for (const auto& operation : kProfileLoads) {
        EXPECT_EQ(countOf(afterClose, operation), 0) << ::testing::PrintToString(afterClose);
    }
}

TEST_F(PagesProfileRunTest, TheFriendsRewardPagesEachAskForHisRecordsOnce) {
    ASSERT_TRUE(startedAndQuiet()) << ::testing::PrintToString(startUp) << said();
    const auto friendUser = injector().getInstance<UserService>()->getOrCreateUserBaseModel(kFriend);
    auto popups = injector().getInstance<theme::PopupManager>();
    const std::pair<const char*, std::string> pages[] = {
        {profile::PopupUserProfile::GIFTS, "getUserPresents pf-friend"},
        {profile::PopupUserProfile::ACHIEVEMENTS, "getUserAchievements pf-friend"},
        {profile::PopupUserProfile::COLLECTIONS, "getUserCollections pf-friend"},
    };
    for (const auto& [page, load] : pages) {
        SCOPED_TRACE(page);
        const std::size_t before = requests().size();
        popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                          profile::UserProfilePopupData{friendUser, std::string(page)});
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return countOf(entriesFrom(before), load) > 0; }, 10s))
            << ::testing::PrintToString(entriesFrom(before)) << said();
        qx::testing::runLoopUntil([] { return false; }, 500ms);
        EXPECT_EQ(countOf(entriesFrom(before), load), 1) << ::testing::PrintToString(entriesFrom(before));
        closeProfile();
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !profileShowing(); }, 5s));
    }
}

}  // namespace
}  // namespace qx::app
