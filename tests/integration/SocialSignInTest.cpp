// The desktop sign-in with the local test realm over the test broker and the
// sandbox: the commands of start-up steps 5 and 14 and the server's sign-in.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/ApplicationEvent.h"
#include "base/ApplicationProperties.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/Random.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "platform/inject/Injector.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/storage/EncryptedFileStore.h"
#include "platform/storage/FileKeyStore.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/AuthProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/session/Neighbours.h"
#include "social/accounts/DevAccountManager.h"
#include "social/commands/SocialCommands.h"
#include "social/model/LocalStorageService.h"
#include "social/model/SocialModel.h"
#include "social/realms/SocialService.h"
#include "support/TestProperties.h"

namespace qx::social {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::runLoopUntil;

// This text is only ever searched for, in the store file and in each log entry, and must turn up
// in neither. Since a search for absence passes for a text the run never handles, it has to stay
// the same as the key the local realm signs in with.
constexpr const char* kLocalKey = "Desk test key, ok";
constexpr const char* kLocalRealm = "LOCAL_MOBILE";

// The user data's requests over the poker user provider.
class ProviderUserInfo final : public server::IUserInfoService {
public:
    // Only a reference is kept, so the provider must outlive each call made through this object.
    explicit ProviderUserInfo(server::PokerUserProvider& provider) : provider_(provider) {}
    // Each handler holds its own copy of the responder, which keeps it alive until a result, an
    // error or the time-out arrives after this method has returned. The handlers and the limit are
    // set before execute sends the request.
    void updateSocialProfile(std::shared_ptr<server::IResponder> responder, const json& user,
                             double timeOutSeconds) override {
        provider_.updateSocialProfile(user)
            .addResultHandler([responder](const server::Result& r) { responder->resultHandler(r); })
            .addErrorHandler([responder](const server::OperationError& e) { responder->errorHandler(e); })
            .addTimeOutHandler([responder] { responder->timeOutHandler(); })
            .timeOut(timeOutSeconds)
            .execute();
    }
    // Sent without handlers, so neither a reply nor a failure is reported to the caller.
    void joinSocialGroup() override { provider_.joinSocialGroup().execute(); }
    // The sign-in sends nothing else.
    void createUser(std::shared_ptr<server::IResponder>, double, const json&, bool) override {}
    // Like the other empty bodies here, this drops the responder without answering. A step that
    // waited for one of these replies would hang until the test's own time limit.
    void getMyUserInfo(std::shared_ptr<server::IResponder>, const std::string&, const std::string&,
                       const std::optional<std::string>&, double) override {}
    void updateTutorialStep() override {}
    void getUserAvatar(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserProfile(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUserStatistics(std::shared_ptr<server::IResponder>, double) override {}
    void getUsersAvatarList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void unlockUserSocial(std::shared_ptr<server::IResponder>, const std::string&, double) override {}
    void getUsersOnlineList(std::shared_ptr<server::IResponder>, const std::string&, double) override {}

private:
    server::PokerUserProvider& provider_;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string rather than an
// error, so a caller has to check for emptiness before it trusts a search that finds nothing.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One start of the desktop client: its own injector over the store files in dir.
class DesktopRun {
public:
    explicit DesktopRun(const std::filesystem::path& dir)
        : keys_((dir / "store.key").string()),
          store_(std::make_shared<storage::EncryptedFileStore>((dir / "store").string(), keys_)) {
        properties_.prepareConfigs(qx::testing::testPropertiesText());
        clock_ = std::make_unique<CurrentDateTimeUtil>(runtime_, [](std::string_view) {});
        clock_->updateTimeTick();
        injector.map<runtime::IRuntime>().toValue(runtime_);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<storage::ISecureStore>().toValue(store_);
        injector.map<ApplicationProperties>().toValue(properties_);
        injector.map<CurrentDateTimeUtil>().toValue(*clock_);
        injector.map<Random>().toValue(std::make_shared<Random>(3));
        injector.map<IAccountManager>().toSingleton<DevAccountManager>();
        injector.map<LocalStorageService>().toSingleton();
        injector.map<SocialService>().toSingleton();
        injector.map<SocialModel>().toSingleton();
        // The listeners are in place before signIn can run, so events fired inside the step's
        // execute are recorded too. The handlers capture this, so a DesktopRun must stay at its
        // address.
        for (const char* type :
             {ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, ApplicationEvent::SOCIAL_COMPLETE_AUTH}) {
            listeners_.emplace_back(dispatcher, type,
                                    [this](events::Event& e) { appEvents.push_back(e.type()); });
        }
    }

    // Step 5; the panel's choice is the local realm.
    bool signIn() {
        // Each call takes a new command from the injector. With a stored record, execute finishes
        // by itself and the branch below is skipped. Without one the step is still running,
        // waiting for a choice, and auth on the shared SocialService supplies it.
        auto step = injector.instantiate<BootstrapSocialAuthCommand>();
        step->execute();
        if (step->isRunning()) {
            injector.getInstance<SocialService>()->auth(kLocalRealm);
        }
        // No event loop runs in between, so the step must have finished by the time auth returns.
        // The outcome is read only once the step is completed.
        return step->isCompleted() && step->outcome()->success;
    }

    // Members are destroyed in reverse order, so the injector goes before the clock, properties,
    // store, keys, dispatcher and runtime that it was given.
    runtime::QtRuntime runtime_;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    QXEventDispatcher dispatcher;
    // Declared ahead of store_, whose constructor takes it.
    storage::FileKeyStore keys_;
    std::shared_ptr<storage::EncryptedFileStore> store_;
    ApplicationProperties properties_;
    std::unique_ptr<CurrentDateTimeUtil> clock_;
    inject::Injector injector;
    std::vector<std::string> appEvents;
    // Declared last and so released first, while the dispatcher and the appEvents vector that the
    // handlers write to still exist.
    std::vector<events::ScopedListener> listeners_;
};

class SocialSignIn : public ::testing::Test {
protected:
    // Runs once, before a test builds a QtRuntime, which needs the Qt application for its event
    // loop.
    static void SetUpTestSuite() { qx::testing::ensureQtApplication(); }
    void SetUp() override {
        // A fresh directory for each test means the first start finds no record and must ask for a
        // realm.
        dir_ = std::filesystem::temp_directory_path() / qx::testing::uniqueName("social");
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(SocialSignIn, LocalRealmSignsInAtTheServerAndARestartUsesTheRecord) {
    // The first run ends before the next start: one running copy holds the store.
    {
        DesktopRun run(dir_);
        ASSERT_TRUE(run.signIn());
        EXPECT_EQ(run.appEvents, (std::vector<std::string>{ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL,
                                                           ApplicationEvent::SOCIAL_COMPLETE_AUTH}));
        // Read while the run is still alive, so the record has to be on disk when signIn returns,
        // not first at shutdown. The emptiness check matters because an empty text would pass both
        // searches after it.
        const std::string file = readFile(dir_ / "store");
        EXPECT_FALSE(file.empty()) << "the record is in the store file";
        EXPECT_EQ(file.find(kLocalKey), std::string::npos);
        EXPECT_EQ(file.find("LOCAL_MOBILE"), std::string::npos) << "the file is sealed";

        auto service = run.injector.getInstance<SocialService>();
        const server::AuthData auth = service->authData();
        // The lookup turns the signed-in identity into a reply queue. The connection is then
        // opened on that queue, and the same name later picks this client's lines out of the
        // sandbox log.
        const std::string queue = qx::testing::lookUpReplyQueue(
            run.runtime_, qx::testing::sharedSandbox().lookupUrl,
            {{"realm", auth.realm}, {"socialId", auth.socialId}, {"authKey", auth.authKey}});
        ASSERT_FALSE(queue.empty());

        net::QtTcpSocketFactory sockets;
        inject::Injector providers;
        // Declared after the sockets and the providers' injector, which it uses, so it is torn
        // down before them.
        server::ConnectionService connection(run.runtime_,
                                             std::make_unique<server::AMQConnection>(run.runtime_, sockets),
                                             std::make_unique<server::InjectionProviderManager>(providers));
        auto authProvider = std::make_shared<server::AuthProvider>(run.runtime_);
        auto pokerUser = std::make_shared<server::PokerUserProvider>(run.runtime_);
        connection.addProvider<server::IAuthProvider>(authProvider);
        connection.addProvider<server::IPokerUserProvider>(pokerUser);
        ASSERT_TRUE(qx::testing::connectService(
            connection, qx::testing::connectionParameters(qx::testing::sharedBroker()), queue));

        // No handlers are attached: the proof that this sign-in went out is its line in the
        // sandbox log.
        authProvider->authUser(auth).execute();
        service->getMyUserModel();
        // Mapped only now because pokerUser did not exist when the run was built, and before step
        // 14 is instantiated, so that the command's profile request goes out over this connection.
        run.injector.map<server::IUserInfoService>().toValue(std::make_shared<ProviderUserInfo>(*pokerUser));
        auto step14 = run.injector.instantiate<BootstrapUpdateSocialProfileCommand>();
        step14->execute();
        ASSERT_TRUE(runLoopUntil([&] { return step14->isCompleted(); }, 10s));

        std::optional<json> authLine;
        std::optional<json> profileLine;
        // The log is read afresh on each pass until both requests are in it; the later of two
        // equal operations wins. The assertion guarantees that both optionals hold a value below.
        ASSERT_TRUE(runLoopUntil(
            [&] {
                for (const auto& line : qx::testing::requestsFrom(queue)) {
                    if (line.value("operation", "") == "authUser") {
                        authLine = line;
                    } else if (line.value("operation", "") == "updateSocialProfile") {
                        profileLine = line;
                    }
                }
                return authLine && profileLine;
            },
            10s));
        // The two requests name the realm differently: authUser carries LOCAL_MOBILE with isMobile
        // true, while the profile carries LOCAL as its socialNetType. A missing field makes at()
        // throw, which fails the test.
        EXPECT_EQ(authLine->at("body").at("realm"), "LOCAL_MOBILE");
        EXPECT_EQ(authLine->at("body").at("socialId"), "TestGuest");
        EXPECT_EQ(authLine->at("body").at("isMobile"), true);
        EXPECT_EQ(profileLine->at("body").at("user").at("userIdSocial"), "TestGuest");
        EXPECT_EQ(profileLine->at("body").at("user").at("socialNetType"), "LOCAL");
        // Disconnecting first puts whatever the shutdown logs under the key check as well.
        connection.disconnect();

        for (const auto& entry : run.log->entries()) {
            EXPECT_EQ(entry.text.find(kLocalKey), std::string::npos) << entry.text;
        }
    }

    // The next start signs in from the record, without the panel.
    DesktopRun restart(dir_);
    ASSERT_TRUE(restart.signIn());
    // Empty means more than no panel: SOCIAL_COMPLETE_AUTH is not sent on this path either.
    EXPECT_TRUE(restart.appEvents.empty());
}

}  // namespace
}  // namespace qx::social
