// The chat of a whole desktop client over a real broker and a sandbox of its own
// (scenarios chat.json over desktop.json): the start-up's chat loads, the table chat of
// the table the start-up restores, a message and its echo, a private message and its
// echo, a black-listing. The sandbox's request log is the evidence.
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
#include "chat/service/BoardChatService.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/IPrivateChatService.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "users/profile/UserService.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;
constexpr int kTable = 7001;

class ChatRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    ChatRunTest()
        : broker("chat"),
          sandbox(broker, "chat", {kScenarios + "/chat.json", kScenarios + "/desktop.json"}),
          platform{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                   std::make_shared<sdk::QtNetworkInformation>(runtime),
                   std::make_shared<sdk::RecordingUrlOpener>()} {
        testing::firstLaunchDataHome("chat-run");
        ApplicationContext::Options options{PropertiesSource{
            std::string(Config::devConfig()), "localNickName = " + qx::testing::uniqueName("chat") + "\n" +
                                                  testing::serverOverrides(broker, sandbox)}};
        options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform); };
        context = std::make_unique<ApplicationContext>(runtime, stage, &screen, console, std::move(options));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
    }
    ~ChatRunTest() override {
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
        }
    }

    inject::Injector& injector() { return context->context().injector(); }
    std::string said() const { return console.str() + context->logBuffer().localeCache(); }
    // The requests of the run, in the sandbox's order.
    std::vector<json> requests() const {
        std::vector<json> out;
        for (const auto& line : sandbox.log()) {
            if (line.value("kind", "") == "request") {
                out.push_back(line);
            }
        }
        return out;
    }
    std::vector<std::string> operations() const {
        std::vector<std::string> out;
        for (const auto& line : requests()) {
            out.push_back(line.value("operation", ""));
        }
        return out;
    }
    std::optional<json> bodyOf(const std::string& operation) const {
        for (const auto& line : requests()) {
            if (line.value("operation", "") == operation) {
                return line.value("body", json::object());
            }
        }
        return std::nullopt;
    }
    bool asked(const std::string& operation) const { return bodyOf(operation).has_value(); }
    bool boardLists(const std::string& id) {
        const auto& messages = injector().getInstance<chat::BoardChatService>()->messages();
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m->id() == id; });
    }

    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    ServerPlatform platform;
    std::unique_ptr<ApplicationContext> context;
};

TEST_F(ChatRunTest, TheStartUpLoadsTheChatTheTableChatFollowsTheTableAndMessagesComeBackAsPushes) {
    // The lobby's play now takes the player to the desktop table; its chat users load last.
    ASSERT_TRUE(testing::tapPlayNow(*context, stage, runtime, 60s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return asked("getBoardUsers"); }, 60s)) << said();
    const auto ops = operations();
    const auto at = [&ops](const char* operation) {
        return std::find(ops.begin(), ops.end(), operation) - ops.begin();
    };
    for (const char* operation : {"getBanReasons", "getChatUser", "getUserBlackList", "getPrivateUsers",
                                  "getBoardLastMessages", "getBoardUsers"}) {
        EXPECT_EQ(std::count(ops.begin(), ops.end(), operation), 1) << operation;
    }
    // The reasons end the configuration; the chat user and the black list close the user
    // initialisation, before the after-start loading asks the partners.
    EXPECT_LT(at("getTableBlindes"), at("getBanReasons"));
    EXPECT_LT(at("getBanReasons"), at("getUserCurrencies"));
    EXPECT_LT(at("getAvailableRespects"), at("getChatUser"));
    EXPECT_LT(at("getChatUser"), at("getUserBlackList"));
    EXPECT_LT(at("getUserBlackList"), at("getPrivateUsers"));
    EXPECT_LT(at("getBoardLastMessages"), at("getBoardUsers"));
    EXPECT_EQ(bodyOf("getBoardLastMessages"), (json{{"boardId", kTable}, {"lastMessageId", 0}}));
    EXPECT_EQ(bodyOf("getBoardUsers"), (json{{"boardId", kTable}}));

    auto& in = injector();
    const auto blackList = in.getInstance<chat::IChatBlackListService>();
    EXPECT_EQ(blackList->chatBlackList().size(), 2u);
    EXPECT_EQ(blackList->banReasons(), (std::vector<std::string>{"wrangle", "unfair", "spam", "obscene",
                                                                 "insults", "harassment", "dumping"}));
    ASSERT_TRUE(in.getInstance<chat::IChatUserService>()->myUserChatModel());
    EXPECT_TRUE(qx::testing::runLoopUntil(
        [&] { return in.getInstance<chat::BoardChatUsersService>()->boardChatUsers().size() == 5; }, 10s));
    const auto privateChat = in.getInstance<chat::IPrivateChatService>();
    ASSERT_EQ(privateChat->topics().size(), 2u);
    EXPECT_EQ(privateChat->topics()[0]->id(), "desktop-bot-ana");

    // The table's last messages, then a message whose echo comes back through the table's topic.
    const auto board = in.getInstance<chat::BoardChatService>();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return boardLists("b-0"); }, 10s)) << said();
    board->sendMessage("  hi :) ", std::nullopt, nullptr);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return boardLists("b-echo-1"); }, 10s)) << said();
    EXPECT_EQ(bodyOf("sendBoardMessage"),
              (json{{"receiverGlobalId", nullptr}, {"message", "hi :)"}, {"boardId", kTable}}));
    EXPECT_EQ(board->messages().front()->id(), "b-0");
    EXPECT_EQ(board->messages().back()->senderId(), "desktop-user-1");

    // A private message: its copy comes back as poker user push 37 into the partner's topic.
    const auto ana = privateChat->getTopicByReceiverGlobalId("desktop-bot-ana");
    privateChat->sendPrivateMessage("hi Ana", *ana->user(), nullptr);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return ana->getMessageById("p-echo-1") != nullptr; }, 10s))
        << said();
    EXPECT_EQ(bodyOf("sendPrivateMessage"),
              (json{{"message", "hi Ana"}, {"receiverGlobalId", "desktop-bot-ana"}}));

    // Black-listing a table user sends it and takes his messages off the table chat.
    const auto users = in.getInstance<chat::BoardChatUsersService>()->boardChatUsers();
    const auto it = std::find_if(users.begin(), users.end(),
                                 [](const auto& u) { return u->globalUserId() == "desktop-bot-ana"; });
    ASSERT_NE(it, users.end());
    blackList->addUserToBlackList(*it);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return asked("addUserToBlackList"); }, 10s));
    EXPECT_EQ(bodyOf("addUserToBlackList"), (json{{"targetUserId", "desktop-bot-ana"}}));
    EXPECT_FALSE(boardLists("b-0"));
}

}  // namespace
}  // namespace qx::app
