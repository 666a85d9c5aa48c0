// A whole session of the desktop client as the run command builds it (the local realm,
// the mock store, the test-pattern camera, the fake media server), over a broker node and
// a sandbox of its own with every feature's scenario and the session's own (the table's
// players, the pushes that settle money). The player's finger does everything through the
// stage's touch input: the lobby, the quick game, two hands, a table chat message, a gift,
// leaving, a coins pack, a wheel spin, the profiles and the logout. The sandbox's request
// log, the lobby's balances at every step, the mock store's purchases and the client's log
// are the evidence; the log, normalised, is compared with a checked-in copy
// (QX_UPDATE_GOLDEN=1 writes it afresh). Once stopped, the run leaves no process or port.
// The snapshots and the client's log stay in the build tree's artefacts/whole_session.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "chat/view/components/InputComponent.h"
#include "chat/view/tableChat/ChatView.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/top/TopLobbyView.h"
#include "market/service/billing/MockBillingManager.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketView.h"
#include "market/view/popupBenefit/PopupBenefitView.h"
#include "market/view/products/ProductsView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "miniGames/view/popup/GamePopupParts.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "notifications/view/informer/PopupOnGameInformerView.h"
#include "platform/runtime/Boundary.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/lists/List.h"
#include "profile/view/friends/FriendViewListItemRenderer.h"
#include "profile/view/friends/FriendsView.h"
#include "profile/view/profile/ProfileView.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "rewards/view/gifts/GiftShopViewListItemRenderer.h"
#include "rewards/view/gifts/PopupGiftsShopView.h"
#include "rewards/view/gifts/PopupSendGiftView.h"
#include "server/connection/IConnectionService.h"
#include "social/panel/SocialAuthPanel.h"
#include "support/GuiApplication.h"
#include "support/Leftovers.h"
#include "support/SceneDriver.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/seat/PlaceView.h"
#include "table/scene/table/NewTableView.h"
#include "theme/controls/CurrencyContainer.h"
#include "theme/controls/CustomList.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::kScenarios;

constexpr int kTable = 7001;
constexpr const char* kFriend = "pf-friend";
constexpr const char* kGiftTarget = "desktop-bot-ana";
constexpr int kRose = 1;
constexpr const char* kChatMessage = "hi :)";

// The error lines the run's scenarios cause: the desktop's currencies name the respects,
// which the client makes no currency of.
const std::vector<const char*> kKnownErrors = {
    "ERROR [CurrencyService] currency id = 6, is not valid",
};

std::filesystem::path artefacts() {
    return std::filesystem::path(QX_BINARY_DIR) / "artefacts" / "whole_session";
}

std::filesystem::path goldenLog() {
    return std::filesystem::path(QX_SOURCE_DIR) / "tests/integration/golden/whole_session.log";
}

// The loopback ports of the run's servers, as "127.0.0.1:<port>".
std::string withoutPorts(std::string text) {
    const std::string host = "127.0.0.1:";
    for (auto at = text.find(host); at != std::string::npos; at = text.find(host, at + 1)) {
        auto end = at + host.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        text.replace(at + host.size(), end - at - host.size(), "<port>");
    }
    return text;
}

// The requests the player's own taps send, in the order he taps.
const std::vector<std::string> kTaps = {"takeActiveTablePlayer", "doPlayerAction",     "sendBoardMessage",
                                        "sendPresent",           "validateFreePlayer", "verifyGooglePayment",
                                        "getWheelCombination",   "getStrangeUserInfo", "logout"};

// The lines of the taps' requests, in their order.
std::vector<std::string> tapLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        const auto first = line.find(' ');
        const auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second != std::string::npos &&
            std::find(kTaps.begin(), kTaps.end(), line.substr(first + 1, second - first - 1)) !=
                kTaps.end()) {
            out.push_back(line);
        }
    }
    return out;
}

// The lines from first on sorted, each once: what the table and the pages load between
// two taps comes in an order, and polls in a number, that follow the clock.
void sortedOnce(std::vector<std::string>& lines, std::size_t first) {
    const auto begin = lines.begin() + static_cast<long>(first);
    std::sort(begin, lines.end());
    lines.erase(std::unique(begin, lines.end()), lines.end());
}

// The request log as the golden copy holds it: one line per lookup and request, with the
// operation and the body's fields that stay the same from run to run; the ids the server
// or the run made up are replaced, and the keep-alives past the first are left out (their
// number follows the clock).
std::vector<std::string> normalised(const std::vector<json>& log) {
    std::vector<std::string> out;
    bool keptAlive = false;
    std::size_t segment = 0;
    for (const json& line : log) {
        const std::string kind = line.value("kind", "");
        if (kind == "lookup") {
            out.push_back("lookup " + line.value("realm", ""));
            continue;
        }
        if (kind != "request") {
            continue;
        }
        const std::string operation = line.value("operation", "");
        if (operation == "keepAlive") {
            if (keptAlive) {
                continue;
            }
            keptAlive = true;
        }
        json body = line.value("body", json::object());
        if (body.is_object()) {
            for (const char* volatileField : {"timeStamp", "time", "timestamp", "correlationId"}) {
                body.erase(volatileField);
            }
        }
        out.push_back(line.value("provider", "") + " " + operation + " " + withoutPorts(body.dump()));
        // The player's own taps keep their places; what comes between two of them is sorted.
        if (std::find(kTaps.begin(), kTaps.end(), operation) != kTaps.end()) {
            const std::string tap = out.back();
            out.pop_back();
            sortedOnce(out, segment);
            out.push_back(tap);
            segment = out.size();
        }
    }
    sortedOnce(out, segment);
    return out;
}

// What two logs do not share, each line as often as one has it more than the other.
std::string differences(std::vector<std::string> actual, std::vector<std::string> golden) {
    std::sort(actual.begin(), actual.end());
    std::sort(golden.begin(), golden.end());
    std::vector<std::string> extra;
    std::vector<std::string> missing;
    std::set_difference(actual.begin(), actual.end(), golden.begin(), golden.end(),
                        std::back_inserter(extra));
    std::set_difference(golden.begin(), golden.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing));
    std::string text;
    for (const auto& line : extra) {
        text += "\n  + " + line;
    }
    for (const auto& line : missing) {
        text += "\n  - " + line;
    }
    return text.empty() ? "\n  (the same lines, in another order)" : text;
}

class WholeSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    WholeSessionTest()
        : broker(std::make_unique<qx::testing::PrivateBroker>("session", 0)),
          sandbox(std::make_unique<qx::testing::PrivateSandbox>(
              *broker, "session",
              // The first entry with answers left wins: the friend's profile and the
              // features' own answers go before the desktop's general ones; the
              // session's file goes last, as its dealer keys change the desktop's.
              std::vector<std::string>{kScenarios + "/profile.json", kScenarios + "/market.json",
                                       kScenarios + "/chat.json", kScenarios + "/lobby.json",
                                       kScenarios + "/desktop.json", kScenarios + "/desktop-video.json",
                                       qx::testing::kSessionScenario, "--define=runId=session",
                                       "--define=mediaUrl=rtmp://127.0.0.1:" +
                                           std::to_string(qx::testing::sharedMediaServers().fakePort)})) {
        testing::firstLaunchDataHome("whole-session");
        // As the run command writes them: the media secret of the run, and a keep-alive
        // every two seconds, so that one of the old session after the logout would show.
        const std::string overrides =
            testing::serverOverrides(*broker, *sandbox) + "media.sharedSecret = " +
            qx::testing::readProperty(qx::testing::sharedMediaServers().secretFile, "media.sharedSecret") +
            "\nkeepAliveDelaySeconds = 2\nassetAddress = http://127.0.0.1:" +
            std::to_string(sandbox->httpPort()) +
            "/graphics/\nfb.redirectURI = http://127.0.0.1:" + std::to_string(sandbox->httpPort()) +
            "/index_fb.php\n";
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
        options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform); };
        client = std::make_unique<ApplicationContext>(runtime, stage, &screen, console, std::move(options));
        finger = std::make_unique<qx::testing::SceneDriver>(stage, runtime);
        for (const char* type : {ApplicationEvent::CREATE_LOBBY, ApplicationEvent::INIT_APPLICATION_ERROR,
                                 ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL}) {
            context().dispatcher().addEventListener(type,
                                                    [this](events::Event& e) { seen.push_back(e.type()); });
        }
        std::filesystem::create_directories(artefacts());
    }
    ~WholeSessionTest() override { stopClient(); }

    // The client's log goes to the artefacts; its connection is closed before it goes.
    void stopClient() {
        if (!client) {
            return;
        }
        std::ofstream(artefacts() / "client.log") << said();
        if (auto connection = injector().tryGetInstance<server::IConnectionService>()) {
            connection->disconnect();
            // The closed connection's deferred deletions, while the client still stands.
            settleLoop(300ms);
        }
        finger.reset();
        client.reset();
        // Nothing of the client may still run once it is gone (its timers, its replies).
        settleLoop(3000ms);
    }
    static void settleLoop(std::chrono::milliseconds time) {
        qx::testing::runLoopUntil([] { return false; }, time);
    }

    // The processes and ports of the run, noted while it runs.
    struct RunServers {
        pid_t brokerGroup = 0;
        pid_t sandbox = 0;
        std::vector<std::uint16_t> ports;
    };
    RunServers runServers() const {
        RunServers run;
        std::ifstream(broker->directory() + "/server.pid") >> run.brokerGroup;
        for (const char* key : {"RABBITMQ_NODE_PORT", "RABBITMQ_DIST_PORT", "ERL_EPMD_PORT"}) {
            const std::string port = qx::testing::readProperty(broker->directory() + "/node.env", key);
            if (!port.empty()) {
                run.ports.push_back(static_cast<std::uint16_t>(std::stoi(port)));
            }
        }
        std::ifstream ready(std::string(QX_BINARY_DIR) +
                            "/tests/fixtures/private-sandbox-session/ready.json");
        const json status = json::parse(ready, nullptr, false);
        run.sandbox = status.is_object() ? status.value("pid", 0) : 0;
        run.ports.push_back(sandbox->httpPort());
        return run;
    }
    // The shared media servers' processes (nginx's workers among them).
    static std::set<pid_t> mediaProcesses() {
        std::set<pid_t> out;
        const std::string dir = std::string(QX_BINARY_DIR) + "/tests/fixtures/media";
        for (const std::string& file : {dir + "/fake.pid", dir + "/nginx/nginx.pid"}) {
            pid_t pid = 0;
            if (std::ifstream(file) >> pid) {
                out.insert(pid);
                const auto children = qx::testing::descendantsOf(pid);
                out.insert(children.begin(), children.end());
            }
        }
        return out;
    }

    ApplicationContext& context() { return *client; }
    inject::Injector& injector() { return context().context().injector(); }
    std::string said() { return console.str() + context().logBuffer().localeCache(); }
    std::string text(const std::string& key) {
        return injector().getInstance<locale::ILocaleUtil>()->getPhrase(key);
    }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }
    template <class P>
    P* shown() {
        auto* popup = dynamic_cast<P*>(popups()->getPopup(theme::PopupClass::of<P>()));
        return popup && popup->isOnStage() ? popup : nullptr;
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count(seen.begin(), seen.end(), type));
    }

    // The sandbox's request lines, in order (lookups too).
    std::vector<json> requests() const {
        std::vector<json> out;
        for (json& line : sandbox->log()) {
            const std::string kind = line.value("kind", "");
            if (kind == "request" || kind == "lookup") {
                out.push_back(std::move(line));
            }
        }
        return out;
    }
    std::vector<json> sent(const std::string& operation, std::size_t from = 0) const {
        std::vector<json> out;
        const auto all = requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            if (all[i].value("operation", "") == operation) {
                out.push_back(all[i]);
            }
        }
        return out;
    }
    // The balance pushes (the poker-user provider's key 2) the sandbox has sent.
    std::size_t balancePushes() const {
        std::size_t pushes = 0;
        for (const json& line : sandbox->log()) {
            const json method = line.value("methodName", json());
            pushes += line.value("kind", "") == "push" &&
                      line.value("providerName", "") == "PokerUserProvider" &&
                      (method == json(2) || method == json("2"));
        }
        return pushes;
    }

    // The loop runs until done(); the lobby's balances are read on every turn of it.
    bool until(const std::function<bool()>& done, std::chrono::milliseconds deadline = 30s) {
        return qx::testing::runLoopUntil(
            [&] {
                readBalances();
                return done();
            },
            deadline);
    }
    void settle(std::chrono::milliseconds time) {
        until([] { return false; }, time);
    }
    // Its failure says what a touch at the node reached instead, when something covered it.
    ::testing::AssertionResult tap(const std::function<scene::Node*()>& node,
                                   std::chrono::milliseconds deadline = 20s) {
        bool found = false;
        if (until(
                [&] {
                    auto* at = node();
                    found = found || at;
                    return at && finger->tapWhenSteady(*at);
                },
                deadline)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << (found ? finger->lastMiss() : std::string("the control never showed"))
               << "; popups open: " << popups()->popupsCount();
    }

    lobby::LobbyView* lobbyView() {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* lobby = main ? main->lobbyView() : nullptr;
        return lobby && lobby->isOnStage() ? lobby : nullptr;
    }
    bool inLobby() {
        auto* main = context().sceneRoot().mainViewContainer();
        return lobbyView() && main && !main->gameView() && context().sceneRoot().transitionView() == nullptr;
    }
    // The lobby stands free: no popup over it (the start-up's own are closed as the
    // player closes them) and its strip laid out.
    bool lobbyFree() {
        if (!inLobby() || !lobbyView()->gameTypeView()) {
            return false;
        }
        offerShown =
            offerShown || popups()->isPopupShowing(theme::PopupClass::of<market::PopupBenefitView>());
        if (popups()->popupsCount() > 0) {
            popups()->closeAll(true);
            return false;
        }
        return lobbyView()->gameTypeView()->buttonFor(lobby::GameTypeButton::PLAY_NOW_ICON)->x() > 0;
    }

    // The player's chips and coins, as the lobby's labels show them (while the lobby is
    // on the stage) and as his model holds them: every change of either is noted with the
    // balance pushes the sandbox had sent by then.
    struct Change {
        std::string chips, coins;
        std::size_t pushes;
    };
    struct Balances {
        std::vector<Change> changes;
        std::size_t checked = 0;
        void note(const std::string& chips, const std::string& coins,
                  const std::function<std::size_t()>& pushes) {
            if (changes.empty() || changes.back().chips != chips || changes.back().coins != coins) {
                changes.push_back({chips, coins, pushes()});
            }
        }
        bool shows(const std::string& chips, const std::string& coins) const {
            return !changes.empty() && changes.back().chips == chips && changes.back().coins == coins;
        }
        std::string now() const {
            return changes.empty() ? "nothing" : changes.back().chips + " / " + changes.back().coins;
        }
    };
    void readBalances() {
        const auto pushes = [this] { return balancePushes(); };
        if (const auto me = injector().tryGetInstance<UserApplicationModel>()) {
            model.note(std::to_string(static_cast<long long>(me->getCurrencyAmountById(0))),
                       std::to_string(static_cast<long long>(me->getCurrencyAmountById(3))), pushes);
        }
        auto* lobby = lobbyView();
        auto* top = lobby ? lobby->topLobbyView() : nullptr;
        if (top && !top->chips().label().text().empty()) {
            labels.note(top->chips().label().text(), top->coins().label().text(), pushes);
        }
    }
    // Since the last check the balances changed only with a new balance push each, and
    // they are these amounts now (on the labels too when the lobby shows).
    // At the first check the start-up's own loads have set them: no push is asked for.
    void expectBalances(const std::string& step, double chips, double coins, bool startUp = false) {
        SCOPED_TRACE(step);
        auto& numbers = format::NumberFormatter::shared();
        const std::string chipsText = numbers.format(chips, 9);
        const std::string coinsText = numbers.format(coins, 9);
        const std::string chipsAmount = std::to_string(static_cast<long long>(chips));
        const std::string coinsAmount = std::to_string(static_cast<long long>(coins));
        EXPECT_TRUE(until([&] { return model.shows(chipsAmount, coinsAmount); }, 10s))
            << "held " << model.now() << ", wanted " << chipsAmount << " / " << coinsAmount;
        if (lobbyView()) {
            EXPECT_TRUE(until([&] { return labels.shows(chipsText, coinsText); }, 10s))
                << "shown " << labels.now() << ", wanted " << chipsText << " / " << coinsText;
        }
        for (Balances* balances : {&model, &labels}) {
            auto& changes = balances->changes;
            for (std::size_t i = std::max<std::size_t>(balances->checked, 1); !startUp && i < changes.size();
                 ++i) {
                EXPECT_GT(changes[i].pushes, changes[i - 1].pushes)
                    << (balances == &model ? "the model" : "the labels") << " went from "
                    << changes[i - 1].chips << " / " << changes[i - 1].coins << " to " << changes[i].chips
                    << " / " << changes[i].coins << " with no balance push";
            }
            balances->checked = changes.size();
        }
    }

    void snapshot(const std::string& name) {
        settle(300ms);
        EXPECT_TRUE(renderer.renderStage(stage).savePng((artefacts() / (name + ".png")).string())) << name;
    }

    // The table: its game model, its room, the action panel's buttons on the player's turn.
    table::PokerGameModelPtr game() {
        const auto wrapper = injector().tryGetInstance<table::PokerGameModelWrapper>();
        return wrapper ? wrapper->pokerGameModel() : nullptr;
    }
    table::scene::GameRoom* room() {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* view = main ? main->gameView() : nullptr;
        return view ? view->screen().currentRoom() : nullptr;
    }
    table::scene::ActionPanelView* actionPanel() {
        auto* r = room();
        auto* panel = r ? dynamic_cast<table::scene::ActionPanelView*>(r->actionPanel()) : nullptr;
        return panel && qx::testing::SceneDriver::shown(*panel) ? panel : nullptr;
    }
    // The button of the player's own turn whose label starts with the action's word.
    ui::ToggleButton* turnButton(const std::string& key) {
        auto* panel = actionPanel();
        if (!panel || panel->buttons().size() != 3 ||
            panel->buttons()[0]->label() != text("view.actionPanel.fold")) {
            return nullptr;
        }
        for (auto* button : panel->buttons()) {
            if (button->label().rfind(text(key), 0) == 0 && button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    bool myTurn() { return turnButton("view.actionPanel.fold") != nullptr; }

    // What this process and the shared media servers held before the run's servers started.
    const std::set<std::string> listeningBefore = qx::testing::ownListeningSockets();
    const std::set<pid_t> mediaBefore = mediaProcesses();
    std::unique_ptr<qx::testing::PrivateBroker> broker;
    std::unique_ptr<qx::testing::PrivateSandbox> sandbox;
    // The client as the run command builds it; the player signs in with his own finger.
    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};
    std::unique_ptr<ApplicationContext> client;
    std::unique_ptr<qx::testing::SceneDriver> finger;
    scene::Renderer renderer;
    std::vector<std::string> seen;
    // The special offer, the start-up's last popup, has shown (it waits for the market).
    bool offerShown = false;
    Balances model;
    Balances labels;
};

TEST_F(WholeSessionTest, APlayersSessionFromTheSignInToTheLogoutThroughTheTouchInput) {
    const auto started = std::chrono::steady_clock::now();
    // 1. The start-up: the sign-in panel's local realm, tapped, then the lobby.
    ASSERT_TRUE(
        tap([&] { return finger->find<ui::Button>(std::string(social::SocialAuthPanel::BUTTON_TYPE_LOCAL)); },
            60s))
        << said();
    ASSERT_TRUE(until(
        [&] {
            return count(ApplicationEvent::CREATE_LOBBY) + count(ApplicationEvent::INIT_APPLICATION_ERROR) >
                   0;
        },
        60s))
        << said();
    ASSERT_EQ(count(ApplicationEvent::CREATE_LOBBY), 1) << said();
    // The player closes the start-up's popups as they come, the special offer last: it
    // opens once the market has loaded, which can be after the lobby stands.
    ASSERT_TRUE(until([&] { return lobbyFree() && offerShown; }, 60s)) << said();
    settle(1s);
    ASSERT_TRUE(until([&] { return lobbyFree(); }, 20s)) << said();
    auto me = injector().getInstance<UserApplicationModel>();
    expectBalances("the lobby", 15000, 0, /*startUp=*/true);
    snapshot("lobby");

    // 2. The quick game: play now seats the player with a buy-in of his whole balance.
    std::size_t mark = requests().size();
    ASSERT_TRUE(tap([&] {
        auto* strip = lobbyFree() ? lobbyView()->gameTypeView() : nullptr;
        return strip ? strip->buttonFor(lobby::GameTypeButton::PLAY_NOW_ICON) : nullptr;
    })) << said();
    ASSERT_TRUE(
        until([&] { return game() && game()->tableId() == kTable && game()->mePokerPlayerIsSitting(); }, 30s))
        << said();
    const auto seats = sent("takeActiveTablePlayer", mark);
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0]["body"]["fastSit"], true);
    EXPECT_EQ(seats[0]["body"]["amount"].get<double>(), 15000);

    // 3. Two hands: a fold at the first turn, a call at the first turn of the next hand.
    mark = requests().size();
    ASSERT_TRUE(until([&] { return myTurn(); }, 60s)) << said();
    const int firstHand = game()->game().id();
    ASSERT_TRUE(tap([&] { return static_cast<scene::Node*>(turnButton("view.actionPanel.fold")); }, 5s))
        << said();
    ASSERT_TRUE(until([&] { return !sent("doPlayerAction", mark).empty(); }, 10s)) << said();
    ASSERT_TRUE(until([&] { return game()->game().id() != firstHand && myTurn(); }, 90s)) << said();
    ui::ToggleButton* call = nullptr;
    ASSERT_TRUE(until(
        [&] { return (call = turnButton("view.actionPanel.call")) || turnButton("view.actionPanel.check"); },
        5s));
    if (!call) {
        call = turnButton("view.actionPanel.check");
    }
    const std::string callLabel = call->label();
    ASSERT_TRUE(finger->tap(*call)) << finger->lastMiss();
    ASSERT_TRUE(until([&] { return sent("doPlayerAction", mark).size() == 2; }, 10s)) << said();
    const auto actions = sent("doPlayerAction", mark);
    EXPECT_EQ(actions[0]["body"], (json{{"gameTableId", kTable}, {"amount", -1}}));
    const auto spaceAt = callLabel.rfind(' ');
    const double called = spaceAt == std::string::npos ? 0 : std::stod(callLabel.substr(spaceAt + 1));
    EXPECT_EQ(actions[1]["body"], (json{{"gameTableId", kTable}, {"amount", called}})) << callLabel;
    snapshot("table_mid_hand");
    expectBalances("the buy-in", 13000, 0);

    // A turn that comes while the player chats is left to the table's clock.
    const auto noTurn = [&] { return !myTurn(); };

    // 4. A table chat message from the game screen's message button.
    ASSERT_TRUE(until(noTurn, 30s));
    ASSERT_TRUE(tap([&] {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* view = main ? main->gameView() : nullptr;
        return view && !myTurn() ? view->screen().messageButton() : nullptr;
    })) << said();
    chat::ChatView* chatPage = nullptr;
    const auto chatShown = [&] {
        auto* informer = shown<notifications::PopupOnGameInformerView>();
        chatPage = informer ? dynamic_cast<chat::ChatView*>(informer->currentView()) : nullptr;
        return chatPage && chatPage->onStage() && chatPage->isBuilt();
    };
    if (!until(chatShown, 5s)) {
        // The informer opened on another page: its chat tab.
        ASSERT_TRUE(tap([&] {
            return finger->find<ui::ToggleButton>("theme_style_name_tabbutton_on_game_partition_chat");
        })) << said();
        ASSERT_TRUE(until(chatShown, 10s)) << said();
    }
    chatPage->setText(kChatMessage);
    mark = requests().size();
    ASSERT_TRUE(tap([&] { return chatShown() ? &chatPage->input().sendButton() : nullptr; })) << said();
    ASSERT_TRUE(until([&] { return !sent("sendBoardMessage", mark).empty(); }, 10s)) << said();
    popups()->closeAll(true);
    settle(500ms);

    // 5. A gift to a seated player: his avatar's menu, the shop, the rose, send.
    table::scene::PlaceView* place = nullptr;
    for (auto* p : room()->tableView().places()) {
        for (const auto& player : game()->pokerPlayers()) {
            if (static_cast<int>(player->index()) == p->index() && player->globalUserId() == kGiftTarget) {
                place = p;
            }
        }
    }
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(tap([&] { return myTurn() ? nullptr : &place->avatar(); })) << said();
    ASSERT_TRUE(
        tap([&] { return myTurn() ? nullptr : finger->find<ui::Button>(std::string("sendGift")); }, 10s))
        << said();
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* shop = shown<rewards::PopupGiftsShopView>();
        if (!shop) {
            return nullptr;
        }
        for (std::size_t i = 0; i < shop->list().dataProvider()->length(); ++i) {
            auto* tile =
                dynamic_cast<rewards::GiftShopViewListItemRenderer*>(shop->list().rendererForIndex(i));
            if (tile && tile->gift() && tile->gift()->presentId() == kRose) {
                return tile;
            }
        }
        return nullptr;
    })) << said();
    mark = requests().size();
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* popup = shown<rewards::PopupSendGiftView>();
        return popup ? &popup->sendButton() : nullptr;
    })) << said();
    ASSERT_TRUE(until([&] { return !sent("sendPresent", mark).empty(); }, 10s)) << said();
    expectBalances("the gift", 12500, 0);
    settle(500ms);
    popups()->closeAll(true);
    settle(300ms);

    // 6. Leaving: Back opens the drawer, its Exit takes the player to the lobby.
    ASSERT_TRUE(until(noTurn, 30s));
    runtime::emitInBoundary(runtime, runtime.backKey());
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* panel = finger->find<table::scene::GameSidePanelView>(
            [](const table::scene::GameSidePanelView& p) { return p.isOpen(); });
        return panel ? &panel->button(table::scene::GameSidePanelView::Exit) : nullptr;
    })) << said();
    ASSERT_TRUE(until([&] { return lobbyFree(); }, 30s)) << said();
    expectBalances("the leave", 14490, 0);

    // 7. The market from the lobby's bottom bar: the coins page's first pack, bought.
    ASSERT_TRUE(tap([&] { return lobbyFree() ? &lobbyView()->bottomLobbyView()->marketButton() : nullptr; }))
        << said();
    auto marketScreen = injector().getInstance<market::MarketScreen>();
    const auto coinsPage = [&]() -> market::ProductsView* {
        auto* view = marketScreen->isShowed() ? marketScreen->view() : nullptr;
        return view ? dynamic_cast<market::CoinsView*>(view->currentView()) : nullptr;
    };
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* view = marketScreen->isShowed() ? marketScreen->view() : nullptr;
        return view && !coinsPage() ? view->header().tabBar().tabAt(market::MarketView::pageIndex("coins"))
                                    : nullptr;
    })) << said();
    ASSERT_TRUE(until([&] {
        return coinsPage() && !coinsPage()->products().empty() && coinsPage()->list().rendererForIndex(0);
    })) << said();
    snapshot("market");
    // The desktop's store: what it holds bought and not yet consumed.
    auto store = std::dynamic_pointer_cast<market::MockBillingManager>(
        injector().getInstance<market::IInAppBillingManager>());
    ASSERT_NE(store, nullptr);
    ASSERT_THAT(store->owned(), ::testing::IsEmpty());
    mark = requests().size();
    const std::string offer = coinsPage()->products().front()->offerId();
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* page = coinsPage();
        auto* card = page ? page->list().rendererForIndex(0) : nullptr;
        return card ? &card->control() : nullptr;
    })) << said();
    // The store's record is verified while the store still holds it, and consumed after.
    ASSERT_TRUE(until([&] { return !sent("verifyGooglePayment", mark).empty(); }, 20s)) << said();
    ASSERT_EQ(store->owned().size(), 1u) << "the store's record, not yet consumed at its verification";
    const market::QxPurchase bought = store->owned().front();
    EXPECT_EQ(bought.productId, offer);
    const auto verifiedNow = sent("verifyGooglePayment", mark)[0]["body"];
    EXPECT_EQ(verifiedNow["productId"], bought.productId);
    // The token and the order id are the store's, masked in the sandbox's log.
    EXPECT_FALSE(bought.purchaseToken.empty());
    EXPECT_FALSE(bought.orderId.empty());
    EXPECT_EQ(verifiedNow["token"], "***");
    EXPECT_EQ(verifiedNow["orderId"], "***");
    ASSERT_TRUE(until([&] { return store->owned().empty(); }, 10s))
        << "the purchase was not consumed" << said();
    ASSERT_TRUE(until([&] { return me->getCurrencyAmountById(3) == 210; }, 20s)) << said();
    injector().getInstance<theme::IMarketScreen>()->close();
    ASSERT_TRUE(until([&] { return lobbyFree(); }, 20s)) << said();
    expectBalances("the purchase", 14490, 210);

    // 8. One wheel spin for chips from the lobby's mini-games button, at 1,000.
    ASSERT_TRUE(tap([&] {
        auto* strip = lobbyFree() ? lobbyView()->gameTypeView() : nullptr;
        return strip ? strip->buttonFor(lobby::GameTypeButton::FORTUNE_ICON) : nullptr;
    })) << said();
    const auto miniGame = [&]() -> miniGames::MiniGameView* {
        auto* popup = shown<miniGames::GamePopup>();
        return popup ? popup->currentGame() : nullptr;
    };
    const auto wheel = [&] { return dynamic_cast<miniGames::MiniGameWheelView*>(miniGame()); };
    ASSERT_TRUE(until([&] { return miniGame() != nullptr; }, 10s)) << said();
    if (!wheel()) {
        ASSERT_TRUE(tap([&]() -> scene::Node* {
            auto* popup = shown<miniGames::GamePopup>();
            return popup ? popup->tabPanel().tabBar().tabAt(2) : nullptr;
        })) << said();
    }
    ASSERT_TRUE(until([&] { return wheel() != nullptr; }, 10s)) << said();
    settle(800ms);
    ASSERT_TRUE(tap([&] { return &wheel()->bottomPanel().chipsToggle(); }));
    settle(300ms);
    for (int i = 0; i < 8 && wheel()->betStepper().betAmount().text() != "1,000"; ++i) {
        ASSERT_TRUE(tap([&] { return wheel()->betStepper().decrementButton(); }));
        settle(100ms);
    }
    ASSERT_EQ(wheel()->betStepper().betAmount().text(), "1,000");
    const std::string won = text("popups.bonus.automate.winPrizeCaption");
    // The lobby's labels under the popup: the pushed balance waits for the prize.
    const std::size_t changesBefore = labels.changes.size();
    mark = requests().size();
    ASSERT_TRUE(tap([&] { return &wheel()->bottomPanel().playButton(); }));
    bool movedEarly = false;
    ASSERT_TRUE(until(
        [&] {
            if (wheel()->middlePanel().label().text() == won && wheel()->buttonPlayIsEnabled()) {
                return true;
            }
            movedEarly = movedEarly || labels.changes.size() != changesBefore;
            return false;
        },
        30s))
        << said();
    EXPECT_FALSE(movedEarly) << "the chips moved before the wheel's prize showed";
    const auto spins = sent("getWheelCombination", mark);
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0]["body"], (json{{"bet", 1000}, {"currencyId", 0}}));
    snapshot("wheel_result");
    popups()->closeAll(true);
    ASSERT_TRUE(until([&] { return lobbyFree(); }, 20s)) << said();
    expectBalances("the spin", 18490, 210);

    // 9. The own profile from the lobby's avatar, its friends tab, and the friend's profile.
    const std::size_t ownOpened = requests().size();
    ASSERT_TRUE(tap([&] { return lobbyFree() ? lobbyView()->topLobbyView()->avatar() : nullptr; })) << said();
    ASSERT_TRUE(until([&] { return shown<profile::PopupUserProfile>() != nullptr; }, 10s)) << said();
    settle(800ms);
    snapshot("profile");
    ASSERT_TRUE(tap([&] {
        return finger->find<ui::ToggleButton>("theme_style_name_tabbar_button_partition_friends");
    })) << said();
    profile::FriendViewListItemRenderer* row = nullptr;
    ASSERT_TRUE(until(
        [&] {
            return (row = finger->find<profile::FriendViewListItemRenderer>(
                        [](const profile::FriendViewListItemRenderer&) { return true; }));
        },
        10s))
        << said();
    settle(500ms);
    const std::size_t ownDone = requests().size();
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* r = finger->find<profile::FriendViewListItemRenderer>(
            [](const profile::FriendViewListItemRenderer&) { return true; });
        return r ? static_cast<scene::Node*>(&r->avatar()) : nullptr;
    })) << said();
    ASSERT_TRUE(until([&] { return !sent("getUserRespects", ownDone).empty(); }, 15s)) << said();
    // His status is asked while his profile shows (every 15 s).
    ASSERT_TRUE(until([&] { return !sent("getUsersOnlineList", ownDone).empty(); }, 25s)) << said();
    popups()->closeAll(true);
    const std::size_t closedAt = requests().size();
    ASSERT_TRUE(until([&] { return lobbyFree(); }, 10s)) << said();
    expectBalances("the profiles", 18490, 210);

    // 10. The logout from the settings' account page, back to the sign-in panel.
    ASSERT_TRUE(tap([&] {
        return lobbyFree() ? &lobbyView()->bottomLobbyView()->settingsButton() : nullptr;
    })) << said();
    mark = requests().size();
    ASSERT_TRUE(tap([&]() -> scene::Node* {
        auto* account =
            finger->find<lobby::SettingsAccountView>([](const lobby::SettingsAccountView&) { return true; });
        return account ? &account->logoutButton() : nullptr;
    })) << said();
    ASSERT_TRUE(until([&] { return !sent("logout", mark).empty(); }, 10s)) << said();
    ASSERT_TRUE(until(
        [&] {
            return count(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL) >= 2 &&
                   finger->find<social::SocialAuthPanel>([](const social::SocialAuthPanel&) { return true; });
        },
        20s))
        << said();
    snapshot("sign_in_panel");
    // Three keep-alive periods: none of the old session follows its logout.
    const std::size_t loggedOut = requests().size();
    settle(6500ms);

    // The whole log: the order of the session's requests and their key fields.
    const auto all = requests();
    const auto operations = [&](std::size_t from, std::size_t to) {
        std::vector<std::string> out;
        for (std::size_t i = from; i < std::min(to, all.size()); ++i) {
            out.push_back(all[i].value("kind", "") == "lookup" ? "lookup" : all[i].value("operation", ""));
        }
        return out;
    };
    const auto whole = operations(0, all.size());
    const auto indexOf = [&](const std::string& operation, std::size_t from = 0) {
        const auto it = std::find(whole.begin() + static_cast<long>(from), whole.end(), operation);
        return it == whole.end() ? -1 : static_cast<int>(it - whole.begin());
    };
    std::vector<int> order;
    for (const char* operation :
         {"lookup", "authUser", "register", "getMobileVersion", "keepAlive", "getMyUserInfo",
          "takeActiveTablePlayer", "doPlayerAction", "sendBoardMessage", "sendPresent", "validateFreePlayer",
          "verifyGooglePayment", "getWheelCombination", "getStrangeUserInfo", "getUserRespects", "logout"}) {
        order.push_back(indexOf(operation, order.empty() || order.back() < 0 ? 0 : order.back()));
        EXPECT_GE(order.back(), 0) << operation << " in order: " << ::testing::PrintToString(whole);
    }
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "doPlayerAction"), 2);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "sendBoardMessage"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "sendPresent"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "verifyGooglePayment"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "getWheelCombination"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "logout"), 1);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), "takeActiveTablePlayer"), 1);
    for (const char* catalogue : {"getAllGoods", "getSaleGoodsNew"}) {
        EXPECT_EQ(std::count(whole.begin(), whole.end(), catalogue), 1) << catalogue;
        EXPECT_LT(indexOf(catalogue), indexOf("verifyGooglePayment")) << catalogue;
    }
    const auto board = sent("sendBoardMessage")[0]["body"];
    EXPECT_EQ(board["message"], kChatMessage);
    EXPECT_EQ(board["boardId"], kTable);
    const auto gift = sent("sendPresent")[0]["body"];
    EXPECT_EQ(gift["targetUserId"], kGiftTarget);
    EXPECT_EQ(gift["presentId"], kRose);
    const auto verified = sent("verifyGooglePayment")[0]["body"];
    EXPECT_EQ(verified["token"], "***") << "the store's record, masked in the log";
    // The own profile asks for none of a profile's loads: its models answer at once.
    const auto own = operations(ownOpened, ownDone);
    for (const char* load : {"getStrangeUserInfo", "getUserCurrencies", "isUserOnline", "getUserRespects"}) {
        EXPECT_EQ(std::count(own.begin(), own.end(), load), 0) << "the own profile: " << load;
    }
    const auto friendSeen = operations(ownDone, closedAt);
    EXPECT_LT(indexOf("getStrangeUserInfo", ownDone), indexOf("getUserRespects", ownDone));
    EXPECT_GE(std::count(friendSeen.begin(), friendSeen.end(), "getUsersOnlineList"), 1);
    const auto afterClose = operations(closedAt, all.size());
    EXPECT_EQ(std::count(afterClose.begin(), afterClose.end(), "getUsersOnlineList"), 0)
        << "his status is asked only while his profile shows";
    const auto afterLogout = operations(loggedOut, all.size());
    EXPECT_EQ(std::count(afterLogout.begin(), afterLogout.end(), "keepAlive"), 0)
        << ::testing::PrintToString(afterLogout);
    EXPECT_EQ(std::count(whole.begin() + indexOf("logout"), whole.end(), "keepAlive"), 0)
        << ::testing::PrintToString(operations(static_cast<std::size_t>(indexOf("logout")), all.size()));

    // The client's log: every feature walked is the real one, and no error but the scripted.
    const std::string log = said();
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.find("stand-in:"), std::string::npos) << line;
        const bool known = std::any_of(kKnownErrors.begin(), kKnownErrors.end(), [&](const char* pattern) {
            return line.find(pattern) != std::string::npos;
        });
        if (!known &&
            (line.find(" ERROR [") != std::string::npos || line.find(" FATAL [") != std::string::npos)) {
            ADD_FAILURE() << "an error line: " << line;
        }
    }

    // The normalised log against the checked-in copy.
    const auto now = normalised(sandbox->log());
    const char* update = std::getenv("QX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(goldenLog().parent_path());
        std::ofstream out(goldenLog());
        for (const auto& line : now) {
            out << line << '\n';
        }
    } else {
        std::ifstream in(goldenLog());
        ASSERT_TRUE(in) << "no golden log " << goldenLog() << " (run with QX_UPDATE_GOLDEN=1)";
        std::vector<std::string> golden;
        for (std::string line; std::getline(in, line);) {
            golden.push_back(line);
        }
        std::ofstream out(artefacts() / "whole_session.log");
        for (const auto& line : now) {
            out << line << '\n';
        }
        // The taps in their order; around them, the same kinds of request, wherever and
        // however often a load that follows the clock fell against the taps.
        EXPECT_EQ(tapLines(now), tapLines(golden))
            << "the actual log is in " << (artefacts() / "whole_session.log");
        auto sortedNow = now;
        auto sortedGolden = golden;
        sortedOnce(sortedNow, 0);
        sortedOnce(sortedGolden, 0);
        EXPECT_EQ(sortedNow, sortedGolden)
            << "the actual log is in " << (artefacts() / "whole_session.log") << differences(now, golden);
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    std::printf("whole session: %lld s\n", static_cast<long long>(took.count()));

    // Nothing of the run stays behind once the client and its servers have stopped: no
    // process of theirs, no child of this process, no port they listened on, and the
    // shared media servers run with the processes they had before.
    const RunServers run = runServers();
    ASSERT_GT(run.brokerGroup, 0);
    ASSERT_GT(run.sandbox, 0);
    stopClient();
    sandbox.reset();
    broker.reset();
    EXPECT_FALSE(qx::testing::groupAlive(run.brokerGroup)) << "the broker node's processes";
    EXPECT_FALSE(qx::testing::processAlive(run.sandbox)) << "the sandbox";
    EXPECT_THAT(qx::testing::descendantsOf(::getpid()), ::testing::IsEmpty());
    const auto listening = qx::testing::listeningPorts();
    for (const std::uint16_t port : run.ports) {
        EXPECT_EQ(listening.count(port), 0u) << "port " << port << " still listens";
    }
    EXPECT_EQ(qx::testing::ownListeningSockets(), listeningBefore) << "the client's own listening sockets";
    EXPECT_EQ(mediaProcesses(), mediaBefore) << "the media servers' processes";
}

}  // namespace
}  // namespace qx::app
