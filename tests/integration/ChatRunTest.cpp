// The chat of a whole desktop client over a real broker and a sandbox of its own
// (scenarios chat.json over desktop.json): the start-up's chat loads, the table chat of
// the table the start-up restores, a message and its echo, a private message and its
// echo, a black-listing; and the same through the pages: the game screen's informer on
// the table chat, a send from its input and the echo in its list, then a partner's
// private chat in the same informer. The sandbox's request log is the evidence.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "chat/model/SmilesDataModel.h"
#include "chat/model/UserChatModel.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/BoardChatUsersService.h"
#include "chat/service/IChatBlackListService.h"
#include "chat/service/IChatUserService.h"
#include "chat/service/IPrivateChatService.h"
#include "chat/view/components/GroupLabel.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/components/MessageComponent.h"
#include "chat/view/privateChat/PrivateChatView.h"
#include "chat/view/tableChat/ChatView.h"
#include "chat/view/tableChat/ChatViewListItemRenderer.h"
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "notifications/model/NotificationEvent.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/lists/List.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "support/SceneDriver.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

using qx::testing::kScenarios;
constexpr int kTable = 7001;
constexpr const char* kMe = "desktop-user-1";

// Each test's broker node and sandbox of its own, so ctest may run them side by side.
std::string runName() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return "chat-" + std::to_string(std::hash<std::string>{}(test) % 100000);
}

class ChatRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    ChatRunTest()
        : broker(runName()),
          sandbox(broker, runName(), {kScenarios + "/chat.json", kScenarios + "/desktop.json"}),
          platform{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                   std::make_shared<sdk::QtNetworkInformation>(runtime),
                   std::make_shared<sdk::RecordingUrlOpener>()} {
        testing::firstLaunchDataHome(runName());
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
    std::vector<json> requests() const { return qx::testing::requestsIn(sandbox.log()); }
    std::vector<std::string> operations() const { return qx::testing::operationNames(requests()); }
    std::optional<json> bodyOf(const std::string& operation) const {
        for (const auto& line : requests()) {
            if (line.value("operation", "") == operation) {
                return line.value("body", json::object());
            }
        }
        return std::nullopt;
    }
    bool asked(const std::string& operation) const { return bodyOf(operation).has_value(); }
    // The page the table's informer shows, when it shows one of that class.
    template <class Page>
    Page* informerPage() {
        const auto popups = injector().getInstance<theme::PopupManager>();
        auto* informer = dynamic_cast<notifications::PopupOnGameInformerView*>(
            popups->getPopup(theme::PopupClass::of<notifications::PopupOnGameInformerView>()));
        auto* page = informer ? dynamic_cast<Page*>(informer->currentView()) : nullptr;
        return page && page->onStage() && page->isBuilt() ? page : nullptr;
    }
    // A finger's tap in the middle of the node, when a touch there finds it first.
    bool tap(scene::Node& node) {
        const scene::Rect box = node.bounds(&stage);
        const scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        bool under = false;
        for (scene::Node* hit = stage.hitTestStage(centre); hit && !under; hit = hit->parent()) {
            under = hit == &node;
        }
        if (under) {
            stage.processTouch(1, scene::TouchPhase::Began, centre, runtime.millisecondsSinceStart());
            stage.processTouch(1, scene::TouchPhase::Ended, centre, runtime.millisecondsSinceStart());
        }
        return under;
    }
    // The informer's page of that class once it lists the message, else none.
    template <class Page>
    Page* pageListing(const std::string& id) {
        Page* page = nullptr;
        const bool listed = qx::testing::runLoopUntil(
            [&] {
                page = informerPage<Page>();
                const auto* messages = page ? &page->messages() : nullptr;
                return messages && std::any_of(messages->begin(), messages->end(),
                                               [&](const auto& m) { return m->id() == id; });
            },
            10s);
        return listed ? page : nullptr;
    }
    bool boardLists(const std::string& id) {
        const auto& messages = injector().getInstance<chat::BoardChatService>()->messages();
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m->id() == id; });
    }
    // The id of the player's own line with that text, once the server's push listed it.
    std::optional<std::string> ownLine(const chat::ChatMessageList& messages, const std::string& text) const {
        for (const auto& m : messages) {
            if (m->senderId() == kMe && m->message() == text) {
                return m->id();
            }
        }
        return std::nullopt;
    }
    std::optional<std::string> ownBoardLine(const std::string& text) {
        return ownLine(injector().getInstance<chat::BoardChatService>()->messages(), text);
    }
    // The action panel's button of the player's own turn whose label starts with the
    // action's word, else none.
    ui::ToggleButton* turnButton(const std::string& key) {
        auto* main = context->sceneRoot().mainViewContainer();
        auto* view = main ? main->gameView() : nullptr;
        auto* room = view ? view->screen().currentRoom() : nullptr;
        auto* panel = room ? dynamic_cast<table::scene::ActionPanelView*>(room->actionPanel()) : nullptr;
        const auto texts = injector().getInstance<locale::ILocaleUtil>();
        if (!panel || !qx::testing::SceneDriver::shown(*panel) || panel->buttons().size() != 3 ||
            panel->buttons()[0]->label() != texts->getPhrase("view.actionPanel.fold")) {
            return nullptr;
        }
        for (auto* button : panel->buttons()) {
            if (button->label().rfind(texts->getPhrase(key), 0) == 0 && button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    bool myTurn() { return turnButton("view.actionPanel.fold") != nullptr; }
    // The sandbox's pushes of the table chat's lines.
    std::vector<json> boardPushes() const {
        std::vector<json> out;
        for (const auto& line : sandbox.log()) {
            if (line.value("kind", "") == "push" && line.value("topic", json()) == "chat_board_7001") {
                out.push_back(line);
            }
        }
        return out;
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
    // The reasons go out with the other configuration loads, all at once and in no fixed
    // order, before the user initialisation; the chat user and the black list close that
    // initialisation, before the after-start loading asks the partners.
    EXPECT_LT(at("getTableBlindes"), at("getUserCurrencies"));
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
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return ownBoardLine("hi :)").has_value(); }, 10s)) << said();
    EXPECT_EQ(bodyOf("sendBoardMessage"),
              (json{{"receiverGlobalId", nullptr}, {"message", "hi :)"}, {"boardId", kTable}}));
    EXPECT_EQ(board->messages().front()->id(), "b-0");
    EXPECT_EQ(board->messages().back()->senderId(), kMe);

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

TEST_F(ChatRunTest, TheGameScreensInformerShowsTheTableChatItsSendsEchoAndAPartnersPrivateChat) {
    ASSERT_TRUE(testing::tapPlayNow(*context, stage, runtime, 60s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return asked("getBoardUsers") && boardLists("b-0"); }, 60s))
        << said();

    // The message button's request, remembering the table chat: the game screen opens
    // its informer on that page, which shows the table's messages.
    context->dispatcher().dispatchEventClassWith<notifications::NotificationEvent>(
        notifications::NotificationEvent::SHOW_NOTIFICATION_POPUP,
        notifications::ShowNotificationPopupData{std::string(chat::ChatView::CAPTION)});
    auto* page = pageListing<chat::ChatView>("b-0");
    ASSERT_TRUE(page) << said();
    EXPECT_EQ(notifications::PopupOnGameInformerView::lastOpenPage(), std::string(chat::ChatView::CAPTION));

    // Typed and sent with the page's own button; the server's push brings it back into the page.
    page->setText("hi :)");
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return tap(page->input().sendButton()); }, 10s));
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            page = informerPage<chat::ChatView>();
            return page && ownLine(page->messages(), "hi :)");
        },
        10s))
        << said();
    EXPECT_EQ(bodyOf("sendBoardMessage"),
              (json{{"receiverGlobalId", nullptr}, {"message", "hi :)"}, {"boardId", kTable}}));
    EXPECT_EQ(page->inputText(), "") << "a passed send empties the input";
    EXPECT_EQ(page->messages().back()->message(), "hi :)");

    // A partner's private chat (as a seat or a profile asks for it) opens in the same
    // informer on his conversation, whose history is asked once and shown.
    const auto ana =
        injector().getInstance<chat::IPrivateChatService>()->getTopicByReceiverGlobalId("desktop-bot-ana");
    ASSERT_TRUE(ana);
    context->dispatcher().dispatchEventClassWith<chat::ChatEvent>(
        chat::ChatEvent::OPEN_PRIVATE_CHAT_POPUP, chat::OpenPrivateChatData{ana->user()->userModel()});
    auto* privatePage = pageListing<chat::PrivateChatView>("p-ana-1");
    ASSERT_TRUE(privatePage) << said();
    const auto ops = operations();
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "getPrivateMessageHistory"), 1);
    EXPECT_EQ(bodyOf("getPrivateMessageHistory").value_or(json{}).value("receiverGlobalId", ""),
              "desktop-bot-ana");
    EXPECT_EQ(privatePage->partnerIds(), (std::vector<std::string>{"desktop-bot-ana", "desktop-bot-ben"}));
    EXPECT_EQ(privatePage->selectedPartnerIndex(), 0);

    privatePage->setText("hi Ana");
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return tap(privatePage->input().sendButton()); }, 10s));
    ASSERT_TRUE(pageListing<chat::PrivateChatView>("p-echo-1")) << said();
    EXPECT_EQ(bodyOf("sendPrivateMessage"),
              (json{{"message", "hi Ana"}, {"receiverGlobalId", "desktop-bot-ana"}}));
}

TEST_F(ChatRunTest, AnOwnLineComesBackFromTheServerIntoTheOpenTableChatWithItsSmileyDrawn) {
    ASSERT_TRUE(testing::tapPlayNow(*context, stage, runtime, 60s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return asked("getBoardUsers") && boardLists("b-0"); }, 60s))
        << said();
    context->dispatcher().dispatchEventClassWith<notifications::NotificationEvent>(
        notifications::NotificationEvent::SHOW_NOTIFICATION_POPUP,
        notifications::ShowNotificationPopupData{std::string(chat::ChatView::CAPTION)});
    auto* page = pageListing<chat::ChatView>("b-0");
    ASSERT_TRUE(page) << said();

    // No scripted answer knows this line: the server sends it back as it sends every line.
    page->setText("hello table (h)");
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return tap(page->input().sendButton()); }, 10s));
    std::optional<std::string> id;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            page = informerPage<chat::ChatView>();
            id = page ? ownLine(page->messages(), "hello table (h)") : std::nullopt;
            return id.has_value();
        },
        10s))
        << said();
    const auto pushes = boardPushes();
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back()["methodName"], 2);
    EXPECT_EQ(pushes.back()["body"]["sender"]["globalUserId"], kMe);
    EXPECT_EQ(pushes.back()["body"]["id"], *id);
    EXPECT_EQ(page->inputText(), "");

    // Its row stands on the own side and draws the heart, not its code.
    const auto& shown = page->messages();
    const auto at = static_cast<std::size_t>(
        std::find_if(shown.begin(), shown.end(), [&](const auto& m) { return m->id() == *id; }) -
        shown.begin());
    page->list().scrollToEnd();
    chat::ChatViewListItemRenderer* row = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* r = page->list().rendererForIndex(at);
            row = r ? dynamic_cast<chat::ChatViewListItemRenderer*>(&r->control()) : nullptr;
            return row && row->bubble().message().text() == "hello table (h)";
        },
        10s));
    EXPECT_EQ(row->bubble().align(), "right");
    std::vector<std::string> pictures;
    for (const auto& piece : row->bubble().message().textParse()) {
        if (piece.smile) {
            pictures.push_back(piece.smile->data().textureName);
        }
    }
    EXPECT_EQ(pictures, std::vector<std::string>{"smile_heart"});
}

TEST_F(ChatRunTest, TheTableChatGivesWayToTheTurnAndComesBackOnItsPageAfterTheMove) {
    ASSERT_TRUE(testing::tapPlayNow(*context, stage, runtime, 60s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return asked("getBoardUsers") && boardLists("b-0"); }, 60s))
        << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !myTurn(); }, 60s)) << said();
    context->dispatcher().dispatchEventClassWith<notifications::NotificationEvent>(
        notifications::NotificationEvent::SHOW_NOTIFICATION_POPUP,
        notifications::ShowNotificationPopupData{std::string(chat::ChatView::CAPTION)});
    ASSERT_TRUE(pageListing<chat::ChatView>("b-0")) << said();

    // The turn takes the page away; the move brings it back, on the table chat.
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return myTurn(); }, 90s)) << said();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return informerPage<chat::ChatView>() == nullptr; }, 5s));
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            auto* fold = turnButton("view.actionPanel.fold");
            return fold && tap(*fold);
        },
        10s))
        << said();
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return asked("doPlayerAction"); }, 10s));
    auto* page = pageListing<chat::ChatView>("b-0");
    ASSERT_TRUE(page) << said();
    EXPECT_EQ(notifications::PopupOnGameInformerView::lastOpenPage(), std::string(chat::ChatView::CAPTION));
}

}  // namespace
}  // namespace qx::app
