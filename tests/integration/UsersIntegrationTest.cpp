// User data over the test broker and the sandbox game server (scenario users.json).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/time/TimeUtil.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "market/service/CurrencyService.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/MadeOnce.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/providers/UserProvider.h"
#include "server/session/Neighbours.h"
#include "users/ServerFixture.h"
#include "users/UserEvent.h"
#include "users/UsersConfig.h"
#include "users/UsersFakes.h"
#include "users/friends/FriendsCommands.h"
#include "users/friends/FriendsService.h"
#include "users/profile/IUserApplicationService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/top/UserTopModel.h"

namespace qx::users::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::runLoopUntil;

// One client with the user data wired as the shell wires it, on the Qt loop.
class UsersSession {
public:
    UsersSession()
        : service_(runtime_, std::make_unique<server::AMQConnection>(runtime_, sockets_),
                   std::make_unique<server::InjectionProviderManager>(injector)) {
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<runtime::IRuntime>().toValue(
            std::shared_ptr<runtime::IRuntime>(&runtime_, [](auto*) {}));
        injector.map<CurrentDateTimeUtil>().toValue(clock);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<INotificationService>().toValue(notifications);
        injector.map<device::IAnalyticsTracker>().toValue(analytics);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<server::ISocialService>().toValue(social);
        injector.map<inject::DirectCommandMap>().toValue(direct);
        texts->setStringByTag("prompt.profile.changeNickError", "nick failed");
        texts->setStringByTag("popups.market.offerWall.awardInfo", "award {0}");
        texts->setStringByTag("common.currencies.chipsCount", "{0} chips");
        // The connection service maps the providers under their interfaces.
        service_.addProvider<server::IPokerUserProvider>(pokerUser);
        service_.addProvider<server::IUserProvider>(userProvider);
        service_.addProvider<server::IAuthProvider>(auth);
        service_.addProvider<server::IGameProvider>(game);
        injector.map<IFriendsTableService>().toValue(std::make_shared<users::test::GameProviderTables>(game));
        // The market's CurrencyService, as the shell maps it.
        inject::mapMadeOnce<ICurrencyService>(injector, [this](inject::Injector& i) {
            return std::make_shared<market::CurrencyService>(market::CurrencyService::Services{
                pokerUser, nullptr, i.getInstance<UserApplicationModel>(), analytics, nullptr, log});
        });
        mapUsersServices(injector);
        mapUsersCommands(commands);
    }
    ~UsersSession() { service_.disconnect(); }

    bool connect() {
        queue_ = qx::testing::connectGuest(service_, runtime_, qx::testing::uniqueName("users"));
        return !queue_.empty();
    }
    // The operations the sandbox received from this client, in order.
    std::vector<std::string> seenOperations() const {
        std::vector<std::string> out;
        for (const auto& line : qx::testing::requestsFrom(queue_)) {
            out.push_back(line.value("operation", ""));
        }
        return out;
    }
    std::size_t seen(const std::string& operation) const {
        const auto all = seenOperations();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), operation));
    }
    void pushToClient(int key, const json& body) {
        const json push{{"providerName", "PokerUserProvider"},
                        {"methodName", key},
                        {"body", body},
                        {"replyQueue", queue_}};
        EXPECT_EQ(qx::testing::postJson(qx::testing::sharedSandbox().pushUrl, push.dump()), 202);
    }
    void settle(std::chrono::milliseconds time = 300ms) {
        runLoopUntil([] { return false; }, time);
    }
    std::shared_ptr<UserApplicationModel> me() { return injector.getInstance<UserApplicationModel>(); }
    std::shared_ptr<UserService> users() { return injector.getInstance<UserService>(); }

    runtime::QtRuntime runtime_;
    net::QtTcpSocketFactory sockets_;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<CurrentDateTimeUtil> clock =
        std::make_shared<CurrentDateTimeUtil>(runtime_, [](std::string_view) {});
    server::ConnectionService service_;
    std::shared_ptr<server::PokerUserProvider> pokerUser =
        std::make_shared<server::PokerUserProvider>(runtime_);
    std::shared_ptr<server::UserProvider> userProvider = std::make_shared<server::UserProvider>(runtime_);
    std::shared_ptr<server::AuthProvider> auth = std::make_shared<server::AuthProvider>(runtime_);
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(runtime_);
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
    inject::CommandKeeper keeper{runtime_};
    inject::CommandMap commands{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    std::string queue_;
};

class UsersOverTheBroker : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
};

TEST_F(UsersOverTheBroker, OwnInformationIsAppliedAsTheStartUpStepDoes) {
    UsersSession s;
    ASSERT_TRUE(s.connect());
    s.me()->setGlobalUserId("sb-me");
    std::optional<GetMyUserInfoContract> info;
    s.injector.getInstance<server::IUserInfoService>()->getMyUserInfo(
        server::Responder::make([&](const server::Result& r) { info = r.as<GetMyUserInfoContract>(); }),
        "LOCAL_MOBILE", "PC", std::nullopt, 10);
    ASSERT_TRUE(runLoopUntil([&] { return info.has_value(); }, 10s));
    ASSERT_TRUE(info->profile);
    EXPECT_TRUE(info->isPaid);  // from spentMoney
    // What the own-information step does with the reply.
    s.clock->setServerUTCDateTime(info->serverTimeMilliseconds);
    s.me()->banVideoModel().tillDate = TimeUtil::parseDateFromISO8601(*info->videoBanEndDate);
    s.me()->banVideoModel().banReasonTag = info->videoBanReasonTag;
    s.me()->setProfileModel(&*info->profile);
    s.me()->setFreeNickChange(!info->profile->isNickWasChanged);
    s.me()->setVipModel(*info->profile->userVIPModel);
    EXPECT_EQ(s.me()->nickName(), "Sandbox Me");
    EXPECT_TRUE(s.me()->isVIP());
    EXPECT_TRUE(s.me()->vipModel().isTimerArmed());  // ten days ahead
    EXPECT_TRUE(s.me()->bannedForVideoBoard());
    EXPECT_TRUE(s.me()->freeNickChange());
    const auto sent = qx::testing::readSandboxLog();
    bool sawBody = false;
    for (const auto& line : sent) {
        if (line.value("operation", "") == "getMyUserInfo" && line.value("replyTo", "") == s.queue_) {
            EXPECT_EQ(line.at("body").at("mobileOS"), "PC");
            EXPECT_EQ(line.at("body").at("socialNetType"), "LOCAL_MOBILE");
            sawBody = true;
        }
    }
    EXPECT_TRUE(sawBody);
}

TEST_F(UsersOverTheBroker, AnotherUsersFullProfileLoadsStepByStep) {
    UsersSession s;
    ASSERT_TRUE(s.connect());
    s.me()->setGlobalUserId("sb-me");
    const auto stranger = s.users()->getOrCreateUserBaseModel("sb-stranger");
    bool answered = false;
    stranger->addEventListener(UserEvent::ON_GET_FULL_USER_PROFILE_RESULT,
                               [&](events::Event&) { answered = true; });
    stranger->getFullUserProfile();
    ASSERT_TRUE(runLoopUntil([&] { return answered; }, 15s));
    EXPECT_EQ(s.seenOperations(), (std::vector<std::string>{"getStrangeUserInfo", "getUserCurrencies",
                                                            "isUserOnline", "getUserRespects"}));
    EXPECT_EQ(stranger->nickName(), "Stranger");
    EXPECT_EQ(stranger->profile().link(), "https://vk.example/77");
    EXPECT_EQ(stranger->getCurrencyAmountById(0), 15000);
    EXPECT_TRUE(stranger->isOnline());
    EXPECT_EQ(stranger->respectsAmount(), 33);
}

TEST_F(UsersOverTheBroker, NicknameChangesFreeThenPaidAndAFailedOneToasts) {
    UsersSession s;
    ASSERT_TRUE(s.connect());
    s.me()->setFreeNickChange(true);
    s.me()->changeNickName("First Name");
    ASSERT_TRUE(runLoopUntil([&] { return s.me()->nickName() == "First Name"; }, 10s));
    s.me()->changeNickName("Second Name");
    ASSERT_TRUE(runLoopUntil([&] { return s.me()->nickName() == "Second Name"; }, 10s));
    EXPECT_EQ(s.analytics->events, (std::vector<std::string>{"change_nickname_free", "change_nickname_pay"}));
    s.me()->setFreeNickChange(true);
    s.me()->changeNickName("Taken Name");
    ASSERT_TRUE(runLoopUntil([&] { return !s.prompts->shown.empty(); }, 10s));
    EXPECT_EQ(s.prompts->shown, std::vector<std::string>{"prompt_iconError: nick failed"});
    EXPECT_EQ(s.me()->nickName(), "Second Name");
    EXPECT_TRUE(s.me()->freeNickChange());
}

TEST_F(UsersOverTheBroker, ADoubledTopListGivesThreeRowsWithOneAvatarRequest) {
    UsersSession s;
    ASSERT_TRUE(s.connect());
    std::optional<UserTopResponseData> reply;
    s.bus->addEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE,
                            [&](events::Event& e) { reply = *dataOf<UserTopResponseData>(e); });
    s.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GET_USER_TOP, std::int32_t{0});
    ASSERT_TRUE(runLoopUntil([&] { return reply.has_value(); }, 15s));
    ASSERT_EQ(reply->userTopModels.size(), 3u);
    EXPECT_EQ(reply->userTopModels[1]->globalUserId(), "sb-top-b");
    EXPECT_EQ(reply->userTopModels[1]->userModel()->nickName(), "Top B");
    EXPECT_EQ(s.seenOperations(), (std::vector<std::string>{"getTop", "getUsersAvatarList"}));
}

TEST_F(UsersOverTheBroker, FriendsLoadForTheLocalAndASocialRealm) {
    for (const char* realm : {"LOCAL_MOBILE", "VK_MOBILE"}) {
        SCOPED_TRACE(realm);
        UsersSession s;
        ASSERT_TRUE(s.connect());
        s.me()->setGlobalUserId("sb-me");
        s.social->realmName = realm;
        s.social->ids = {"vk-1"};
        std::optional<bool> done;
        s.direct.map<PrepareFriendsCommand>()
            .withCompleteCallback([&](const inject::CommandOutcome& o) { done = o.success; })
            .execute();
        ASSERT_TRUE(runLoopUntil([&] { return done.has_value(); }, 20s));
        EXPECT_TRUE(*done);
        const bool withSocial = std::string(realm) == "VK_MOBILE";
        std::vector<std::string> expected;
        if (withSocial) {
            expected = {"updateSocialFriends", "getSocialFriendsGlobalIds"};
        }
        expected.insert(expected.end(),
                        {"getPokerFriendsGlobalIds", "getUsersOnlineList", "getTablesByListGUID"});
        EXPECT_EQ(s.seenOperations(), expected);
        EXPECT_EQ(s.me()->friendsCount(), withSocial ? 3u : 3u);
        EXPECT_EQ(s.me()->isUserSocialFriend(*s.users()->getOrCreateUserBaseModel("sb-social")), withSocial);
        EXPECT_TRUE(s.me()->getFriendByGlobalUserId("sb-friend")->isOnline());
    }
}

TEST_F(UsersOverTheBroker, FriendshipPushesAndEarlyLobbyPushes) {
    UsersSession s;
    ASSERT_TRUE(s.connect());
    s.me()->setGlobalUserId("sb-me");
    // Before the lobby registers.
    s.pushToClient(19, {{"currencyId", 0}, {"amount", 250}});
    s.pushToClient(38, {{"currencyId", 3}, {"amount", 2}});
    s.pushToClient(41, {{"currencyId", 0}, {"amount", 75}});
    s.settle();
    const auto app = s.injector.getInstance<IUserApplicationService>();
    for (int setUp = 0; setUp < 2; ++setUp) {
        app->subscribeOnMobileInstallAward();
        app->addOfferWallAwardListener();
        app->subscribeOnVisitBonus();
        s.settle(100ms);
    }
    EXPECT_EQ(s.notifications->added, (std::vector<std::string>{"install 3=2", "visit 0=250"}));
    EXPECT_EQ(s.prompts->shown, std::vector<std::string>{"prompt_iconInfo: award 75 chips"});

    s.notifications->added.clear();
    s.injector.getInstance<FriendsService>()->initializeSubscriptions();
    s.pushToClient(7, {{"globalUserId", "sb-friend"}});
    ASSERT_TRUE(runLoopUntil([&] { return !s.notifications->asking.empty(); }, 10s));
    s.direct.map<AcceptFriendshipCommand>().withPayload(s.notifications->asking.front()).execute();
    ASSERT_TRUE(runLoopUntil([&] { return s.seen("getUsersOnlineList") == 1; }, 10s));
    EXPECT_EQ(s.seen("acceptFriendship"), 1u);
    EXPECT_TRUE(s.me()->getFriendByGlobalUserId("sb-friend")->confirmed());

    s.users()->getOrCreateUserBaseModel("sb-pending")->askForFriendship();
    ASSERT_TRUE(runLoopUntil([&] { return s.me()->friendsCount() == 2; }, 10s));
    s.pushToClient(8, {{"globalUserId", "sb-pending"}});
    ASSERT_TRUE(
        runLoopUntil([&] { return s.me()->getFriendByGlobalUserId("sb-pending")->confirmed(); }, 10s));
    s.pushToClient(17, {{"globalUserId", "sb-pending"}, {"isOnline", true}});
    ASSERT_TRUE(runLoopUntil([&] { return s.me()->getFriendByGlobalUserId("sb-pending")->isOnline(); }, 10s));
    s.pushToClient(9, {{"globalUserId", "sb-pending"}});
    ASSERT_TRUE(runLoopUntil([&] { return s.me()->friendsCount() == 1; }, 10s));
}

}  // namespace
}  // namespace qx::users::test
