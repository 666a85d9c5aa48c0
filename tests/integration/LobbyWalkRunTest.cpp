// A walk over every screen the lobby reaches, by a finger through the stage's touch input,
// on the desktop client over a real broker and a sandbox loaded as scripts/run loads it, at
// a wide and at a 4:3 screen. On each screen it looks for what a player would call broken:
// a list left empty without the text that says so, a label cut by its box, and a request
// the one tap sent twice.
#include <cxxabi.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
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
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/bottom/BottomLobbyView.h"
#include "lobby/view/middle/GameTypeView.h"
#include "lobby/view/quick/PopupQuickGameView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/top/TopLobbyView.h"
#include "market/view/marketScreen/MarketView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/Boundary.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TabBar.h"
#include "platform/ui/controls/ToggleButton.h"
#include "platform/ui/controls/ToggleSwitch.h"
#include "platform/ui/lists/List.h"
#include "platform/ui/lists/ListCollection.h"
#include "platform/ui/lists/Scroller.h"
#include "platform/ui/text/BitmapFontTextRenderer.h"
#include "server/session/ServerAuthModel.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/SceneDriver.h"
#include "table/session/rooms/GetRoomBudgetTablesCommand.h"
#include "theme/popups/IPopup.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "users/top/TopViewListItemRenderer.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::kScenarios;
using qx::testing::runLoopUntil;
using qx::testing::SceneDriver;

// The texts that tell an empty list is empty, by their locale keys.
constexpr const char* kEmptyTextKeys[] = {
    "popups.quickGame.tables.notFound",        "popups.quickGame.tables.noActualTourneys",
    "popups.quickGame.sng.noTourney",          "popups.tourneyInfo.players.noPlayers",
    "view.middleLobby.streams.noStreams",      "popups.market.exchange.noBalance",
    "popups.market.exchange.noBalanceChips",   "popups.onGameInformer.privatechat.noMessages",
    "popups.notification.noMessages",          "popups.userProfilePopup.openedProfiles.empty",
    "popups.userProfilePopup.blackList.empty", "popups.userProfilePopup.friends.empty",
    "popups.userProfilePopup.gifts.empty",
};

struct ScreenSize {
    int width;
    int height;
};

std::string className(const scene::Node& node) {
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(node).name();
    std::free(readable);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Every shown node of class T under the root, the root included.
template <class T>
void collect(scene::Node& node, std::vector<T*>& out) {
    if (!node.visible()) {
        return;
    }
    if (auto* typed = dynamic_cast<T*>(&node)) {
        out.push_back(typed);
    }
    for (std::size_t i = 0; i < node.numChildren(); ++i) {
        if (auto* child = node.childAt(i)) {
            collect(*child, out);
        }
    }
}

// Every node of class T under the root that shows and stands at least partly on the screen
// (a closed panel waits off it).
template <class T>
std::vector<T*> shownUnder(scene::Node& root) {
    std::vector<T*> out;
    collect(root, out);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](T* node) {
                                 if (!SceneDriver::shown(*node)) {
                                     return true;
                                 }
                                 const scene::Node* top = node;
                                 while (top->parent()) {
                                     top = top->parent();
                                 }
                                 // The stage's own units, not the screen's pixels.
                                 const auto* stage = dynamic_cast<const scene::Stage*>(top);
                                 const scene::Rect box = node->bounds(top);
                                 return !stage || box.x + box.width <= 0 || box.y + box.height <= 0 ||
                                        box.x >= stage->stageWidth() || box.y >= stage->stageHeight();
                             }),
              out.end());
    return out;
}

// The desktop client as the player starts it, at the given screen size.
struct WalkClient {
    WalkClient(const std::string& overrides, ScreenSize size)
        : screen{size.width, size.height},
          platform{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                   std::make_shared<sdk::QtNetworkInformation>(runtime),
                   std::make_shared<sdk::RecordingUrlOpener>()},
          context(runtime, stage, &screen, console, options(overrides, platform)) {
        testing::tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
    }

    runtime::QtRuntime runtime;
    scene::Stage stage;
    FixedScreen screen;
    std::ostringstream console;
    const ServerPlatform platform;
    ApplicationContext context;

private:
    static ApplicationContext::Options options(const std::string& overrides, const ServerPlatform& platform) {
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
        options.server = [&platform](inject::Injector& injector) { mapServerWiring(injector, platform); };
        return options;
    }
};

class LobbyWalkRunTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }

    LobbyWalkRunTest()
        : media(qx::testing::sharedMediaServers()),
          broker(runName()),
          sandbox(broker, runName(),
                  {kScenarios + "/desktop-lists.json", kScenarios + "/desktop.json",
                   kScenarios + "/desktop-video.json", kScenarios + "/market.json",
                   kScenarios + "/desktop-wallet.json", kScenarios + "/desktop-sng.json"}) {
        // As scripts/run defines it: the stream records name this run's media server.
        const json define{{"mediaUrl", "rtmp://127.0.0.1:" + std::to_string(media.fakePort)}};
        EXPECT_EQ(qx::testing::postJson("http://127.0.0.1:" + std::to_string(sandbox.httpPort()) + "/define",
                                        define.dump()),
                  204);
        testing::firstLaunchDataHome(runName());
        client = std::make_unique<WalkClient>(
            "localNickName = " + qx::testing::uniqueName("walk") + "\n" +
                testing::serverOverrides(broker, sandbox) + "media.sharedSecret = " +
                qx::testing::readProperty(media.secretFile, "media.sharedSecret") + "\n",
            GetParam());
        finger = std::make_unique<SceneDriver>(client->stage, client->runtime);
    }

    static std::string runName() {
        const ScreenSize size = GetParam();
        return "walk-" + std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    ApplicationContext& context() { return client->context; }
    inject::Injector& injector() { return context().context().injector(); }
    std::string said() { return context().logBuffer().localeCache(); }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }

    lobby::LobbyView* lobby() {
        auto* main = context().sceneRoot().mainViewContainer();
        auto* view = main ? main->lobbyView() : nullptr;
        return view && view->isOnStage() && !main->gameView() ? view : nullptr;
    }

    // The requests this client sent, in order.
    std::vector<json> requests() {
        std::vector<json> out;
        const std::string queue = injector().getInstance<server::ServerAuthModel>()->replyQueue();
        for (const json& line : sandbox.log()) {
            if (line.value("kind", "") == "request" && line.value("replyTo", "") == queue) {
                out.push_back(line);
            }
        }
        return out;
    }

    void fault(const std::string& screen, const std::string& what) {
        if (seen.insert(what).second) {
            ADD_FAILURE() << GetParam().width << "x" << GetParam().height << ", " << screen << ": " << what;
        }
    }

    // What the player looks at: the top popup, else the market screen, else the stage.
    scene::Node& front() {
        const auto& stack = popups()->stack();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (auto* node = (*it)->displayObject(); node && SceneDriver::shown(*node)) {
                return *node;
            }
        }
        if (auto* market = finger->find<market::MarketView>([](const market::MarketView&) { return true; })) {
            return *market;
        }
        return client->stage;
    }

    // Runs the loop until no request has gone out for a while (at most 15 s).
    void settle() {
        std::size_t count = requests().size();
        auto quietSince = client->runtime.millisecondsSinceStart();
        runLoopUntil(
            [&] {
                const std::size_t now = requests().size();
                const auto at = client->runtime.millisecondsSinceStart();
                if (now != count) {
                    count = now;
                    quietSince = at;
                }
                return at - quietSince >= 900;
            },
            15s);
    }

    // Each scroller the node stands in scrolled, as a drag would leave it, so that the node
    // shows within it: a row or a column longer than the screen is scrolled before a tap.
    static void scrollTo(scene::Node& node) {
        for (scene::Node* at = node.parent(); at; at = at->parent()) {
            auto* scroller = dynamic_cast<ui::Scroller*>(at);
            if (!scroller) {
                continue;
            }
            const scene::Rect box = node.bounds(scroller);
            if (box.x < 0 || box.x + box.width > scroller->width()) {
                scroller->setHorizontalScrollPosition(std::clamp(
                    scroller->horizontalScrollPosition() + box.x + (box.width - scroller->width()) / 2,
                    scroller->minHorizontalScrollPosition(), scroller->maxHorizontalScrollPosition()));
            }
            if (box.y < 0 || box.y + box.height > scroller->height()) {
                scroller->setVerticalScrollPosition(std::clamp(
                    scroller->verticalScrollPosition() + box.y + (box.height - scroller->height()) / 2,
                    scroller->minVerticalScrollPosition(), scroller->maxVerticalScrollPosition()));
            }
        }
    }

    // One tap (polled until it lands), the screen's answer let settle, and every request
    // the tap sent looked at: each one once.
    bool tap(const std::string& screen, const std::string& what, const std::function<scene::Node*()>& find) {
        const std::size_t before = requests().size();
        const auto node = [&find]() -> scene::Node* {
            scene::Node* found = find();
            if (found) {
                scrollTo(*found);
            }
            return found;
        };
        if (!finger->tapWhenShown(node, 20s)) {
            fault(screen, "no tap reached " + what + " (" +
                              (node() ? finger->lastMiss() : std::string("it never showed")) +
                              "; in front: " + className(front()) + ")");
            return false;
        }
        settle();
        const auto sent = requests();
        std::map<std::string, int> times;
        for (std::size_t i = before; i < sent.size(); ++i) {
            times[sent[i].value("operation", "") + " " + sent[i].value("body", json()).dump()] += 1;
        }
        failedLoad = false;
        for (const auto& [request, count] : times) {
            // A room asks again after each empty answer, up to its tries; all of them spent,
            // its list stays empty without a word.
            if (request.rfind("getBudgetTables ", 0) == 0 &&
                count == table::GetRoomBudgetTablesCommand::ATTEMPTS) {
                failedLoad = true;
                continue;
            }
            if (count > 1) {
                fault(screen,
                      "the tap on " + what + " sent " + request + " " + std::to_string(count) + " times");
            }
        }
        return true;
    }

    // The back key, as the player closes what is in front; the screen let settle.
    void back() {
        runtime::emitInBoundary(client->runtime, client->runtime.backKey());
        settle();
    }

    std::vector<std::string> emptyTexts() {
        auto texts = injector().getInstance<locale::ILocaleUtil>();
        std::vector<std::string> out;
        for (const char* key : kEmptyTextKeys) {
            out.push_back(texts->getPhrase(key));
        }
        return out;
    }

    bool emptyTextShown(scene::Node& root) {
        const auto texts = emptyTexts();
        for (auto* label : shownUnder<ui::Label>(root)) {
            if (std::find(texts.begin(), texts.end(), label->text()) != texts.end()) {
                return true;
            }
        }
        return false;
    }

    static bool empty(const ui::List& list) {
        return !list.dataProvider() || list.dataProvider()->length() == 0;
    }

    // The screen's lists hold rows or say they are empty; every label on the stage shows
    // its text whole.
    void inspect(const std::string& screen) {
        const auto filled = [&] {
            scene::Node& root = front();
            for (auto* list : shownUnder<ui::List>(root)) {
                if (empty(*list) && !emptyTextShown(root)) {
                    return false;
                }
            }
            return true;
        };
        if (!failedLoad && !runLoopUntil(filled, 10s)) {
            scene::Node& root = front();
            for (auto* list : shownUnder<ui::List>(root)) {
                if (empty(*list)) {
                    fault(screen,
                          "an empty list without the text that says so: " + SceneDriver::describe(*list));
                }
            }
        }
        for (auto* renderer : shownUnder<ui::BitmapFontTextRenderer>(client->stage)) {
            const std::string& text = renderer->text();
            const std::string& drawn = renderer->displayedText();
            const std::string ellipsis = ui::BitmapFontTextRenderer::kEllipsis;
            const bool cut = drawn.size() >= ellipsis.size() &&
                             drawn.compare(drawn.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0 &&
                             (text.size() < ellipsis.size() ||
                              text.compare(text.size() - ellipsis.size(), ellipsis.size(), ellipsis) != 0);
            const scene::Point whole = renderer->measureText();
            const double box = renderer->actualWidth();
            const bool wider =
                !renderer->wordWrap() && box > 0 && whole.x > box + 1 && !renderer->truncateToFit();
            if (cut || wider) {
                fault(screen, "the label \"" + text + "\" is " +
                                  (cut ? "cut to \"" + drawn + "\"" : "drawn wider") + " in its box of " +
                                  std::to_string(static_cast<int>(box)) + " (" +
                                  SceneDriver::describe(*renderer) + ")");
            }
        }
    }

    // Inspects the screen in front, then each tab of each tab bar on it (a tab's own bars
    // one level down).
    void walkTabs(const std::string& screen, int depth = 0) {
        inspect(screen);
        if (depth >= 2) {
            return;
        }
        std::vector<ui::TabBar*> bars;
        for (auto* bar : shownUnder<ui::TabBar>(front())) {
            if (walking.insert(bar).second) {
                bars.push_back(bar);
            }
        }
        for (auto* bar : bars) {
            const int first = bar->selectedIndex();
            for (std::size_t i = 0; i < bar->numTabs(); ++i) {
                if (static_cast<int>(i) == first) {
                    continue;
                }
                auto* tab = bar->tabAt(i);
                const std::string page = screen + " / " + (tab ? tab->label() : std::to_string(i));
                if (tap(page, "the tab", [bar, i]() -> scene::Node* { return bar->tabAt(i); })) {
                    walkTabs(page, depth + 1);
                }
            }
        }
        for (auto* bar : bars) {
            walking.erase(bar);
        }
    }

    // Closes what is in front with the back key, checking it went.
    void closeFront(const std::string& screen) {
        scene::Node* was = &front();
        if (was == &client->stage) {
            fault(screen, "it was no longer open");
            return;
        }
        back();
        if (&front() == was && was != &client->stage) {
            fault(screen, "the back key left it open");
            popups()->closeAll(true);
            settle();
        }
    }

    void startToTheLobby() {
        bool made = false;
        bool failed = false;
        context().dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                                [&made](events::Event&) { made = true; });
        context().dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                                [&failed](events::Event&) { failed = true; });
        ASSERT_TRUE(runLoopUntil([&] { return made || failed; }, 60s)) << client->console.str();
        ASSERT_TRUE(made) << said();
        ASSERT_TRUE(runLoopUntil([&] { return lobby() && lobby()->bottomLobbyView(); }, 20s)) << said();
        settle();
    }

    // The lobby's strip button of that icon.
    std::function<scene::Node*()> stripButton(const char* icon) {
        return [this, icon]() -> scene::Node* {
            auto* view = lobby();
            auto* strip = view ? view->gameTypeView() : nullptr;
            return strip ? strip->buttonFor(icon) : nullptr;
        };
    }

    template <class T>
    T* shownPopup() {
        return dynamic_cast<T*>(popups()->getPopup(theme::PopupClass::of<T>()));
    }

    qx::testing::MediaServers media;
    qx::testing::PrivateBroker broker;
    qx::testing::PrivateSandbox sandbox;
    std::unique_ptr<WalkClient> client;
    std::unique_ptr<SceneDriver> finger;
    std::set<std::string> seen;
    std::set<ui::TabBar*> walking;
    // The last tap's tables could not be had: the room spent its tries.
    bool failedLoad = false;
};

TEST_P(LobbyWalkRunTest, EveryScreenTheLobbyReachesShowsItsDataWholeAndAsksOncePerTap) {
    startToTheLobby();

    // The lobby's own popups at the start, each looked at and closed as the player would.
    for (int i = 0; i < 6 && &front() != &client->stage; ++i) {
        const std::string screen = "the start's " + className(front());
        walkTabs(screen);
        closeFront(screen);
    }
    inspect("the lobby");

    // The table finder: each poker type at each stake, in the two cash rooms.
    for (const auto& [icon, room] : {std::pair{lobby::GameTypeButton::SELECT_TABLE_ICON, "hold'em room"},
                                     std::pair{lobby::GameTypeButton::VIDEO_TABLE_ICON, "video room"}}) {
        const std::string finder = std::string("the table finder of the ") + room;
        if (!tap(finder, "its strip button", stripButton(icon))) {
            continue;
        }
        auto* quick = shownPopup<lobby::PopupQuickGameView>();
        if (!quick) {
            fault(finder, "it did not open");
            continue;
        }
        inspect(finder);
        auto* types =
            shownUnder<ui::TabBar>(*quick).empty() ? nullptr : shownUnder<ui::TabBar>(*quick).front();
        ASSERT_NE(types, nullptr) << finder;
        for (std::size_t type = 0; type < types->numTabs(); ++type) {
            if (static_cast<int>(type) != types->selectedIndex()) {
                tap(finder, "a poker type's tab",
                    [types, type]() -> scene::Node* { return types->tabAt(type); });
            }
            for (int stake = 1; stake <= 4; ++stake) {
                // The slider is set as a drag would leave it.
                quick->slider().setValue(stake);
                settle();
                const std::string list =
                    finder + " / " + types->tabAt(type)->label() + " / " + quick->roomTypeText();
                inspect(list + " (the form)");
                if (tap(list, "the select-table button",
                        [quick]() -> scene::Node* { return &quick->selectTableButton(); })) {
                    walkTabs(list);
                    closeFront(list);
                }
            }
        }
        closeFront(finder);
    }

    // The tourney lists, from the strip's tourney button: both lists of each poker type,
    // without video and with it.
    if (tap("the tourneys", "the strip's tourney button", stripButton(lobby::GameTypeButton::TOURNEY_ICON))) {
        inspect("the tourneys");
        auto* tourneys = shownPopup<tourney::PopupQuickTourneyView>();
        auto bars = tourneys ? shownUnder<ui::TabBar>(*tourneys) : std::vector<ui::TabBar*>{};
        if (bars.empty()) {
            fault("the tourneys", "no finder with its poker types opened");
        }
        for (std::size_t type = 0; !bars.empty() && type < bars.front()->numTabs(); ++type) {
            auto* types = bars.front();
            if (static_cast<int>(type) != types->selectedIndex()) {
                tap("the tourneys", "a poker type's tab",
                    [types, type]() -> scene::Node* { return types->tabAt(type); });
            }
            for (const bool video : {false, true}) {
                if (tourneys->videoToggle().isSelected() != video) {
                    tap("the tourneys", "the video switch",
                        [tourneys]() -> scene::Node* { return &tourneys->videoToggle(); });
                }
                const std::string form = "the tourneys / " + types->tabAt(type)->label() +
                                         (video ? " with video" : " without video");
                inspect(form);
                for (const auto& [what, button] :
                     {std::pair{" / picked", &tourney::PopupQuickTourneyView::pickUpButton},
                      std::pair{" / relevant", &tourney::PopupQuickTourneyView::relevantButton}}) {
                    if (tap(form + what, "its button",
                            [tourneys, b = button]() -> scene::Node* { return &(tourneys->*b)(); })) {
                        walkTabs(form + what);
                        closeFront(form + what);
                    }
                }
            }
        }
        closeFront("the tourneys");
    }

    // Tops, each tab, and a stranger's profile from a row.
    if (tap("the tops", "the bottom bar's top button", [this]() -> scene::Node* {
            return lobby() ? &lobby()->bottomLobbyView()->topButton() : nullptr;
        })) {
        walkTabs("the tops");
        auto* tops = &front();
        // The first row's picture: the top's own rows hold strangers.
        const auto avatar = [this]() -> scene::Node* {
            for (auto* list : shownUnder<ui::List>(front())) {
                auto* first = list->rendererForIndex(0);
                if (auto* row = first ? dynamic_cast<TopViewListItemRenderer*>(&first->control()) : nullptr) {
                    return &row->avatar();
                }
            }
            return nullptr;
        };
        if (tap("a stranger's profile", "a top's first avatar", avatar) && &front() != tops) {
            walkTabs("a stranger's profile");
            closeFront("a stranger's profile");
        } else {
            fault("the tops", "a row's tap opened no profile");
        }
        closeFront("the tops");
    }

    // The own profile, from the avatar.
    if (tap("the own profile", "the avatar",
            [this]() -> scene::Node* { return lobby() ? lobby()->topLobbyView()->avatar() : nullptr; })) {
        walkTabs("the own profile");
        closeFront("the own profile");
    }

    // The market, each tab.
    if (tap("the market", "the bottom bar's market button", [this]() -> scene::Node* {
            return lobby() ? &lobby()->bottomLobbyView()->marketButton() : nullptr;
        })) {
        walkTabs("the market");
        closeFront("the market");
    }

    // The mini-games, each game.
    if (tap("the mini-games", "the strip's mini-games button",
            stripButton(lobby::GameTypeButton::FORTUNE_ICON))) {
        walkTabs("the mini-games");
        closeFront("the mini-games");
    }

    // The notifications page, from the message button.
    if (tap("the notifications", "the message button", [this]() -> scene::Node* {
            auto& slot = lobby() ? lobby()->topLobbyView()->buttonSlot() : client->stage;
            return lobby() && slot.numChildren() > 0 ? slot.childAt(0) : nullptr;
        })) {
        walkTabs("the notifications");
        closeFront("the notifications");
    }

    // The settings pages, and help from their header.
    if (tap("the settings", "the bottom bar's settings button", [this]() -> scene::Node* {
            return lobby() ? &lobby()->bottomLobbyView()->settingsButton() : nullptr;
        })) {
        walkTabs("the settings");
        if (auto* settings = shownPopup<lobby::PopupSettingsView>();
            settings && tap("help", "the settings' help button",
                            [settings]() -> scene::Node* { return &settings->helpButton(); })) {
            walkTabs("help");
            closeFront("help");
        }
        closeFront("the settings");
    }

    // Free chips, from the top bar's offer-wall banner: the offer wall is the ad kit's own
    // screen, outside the stage, so only a popup the tap brings is walked.
    if (tap("free chips", "the offer-wall banner",
            [this]() -> scene::Node* {
                return lobby() ? lobby()->topLobbyView()->offerWallBanner() : nullptr;
            }) &&
        &front() != &client->stage) {
        const std::string screen = "free chips' " + className(front());
        walkTabs(screen);
        closeFront(screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyWalkRunTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace qx::app
