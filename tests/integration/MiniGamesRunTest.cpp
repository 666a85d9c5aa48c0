// The mini-games of a whole desktop client over a real broker and a sandbox of its own
// (scenarios mini-games.json and desktop.json): the player's taps on the popup's pages, the
// request log and what a lobby balance hears are the evidence.
#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "Scenarios.h"
#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "miniGames/view/cards/MiniGameCardsView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "miniGames/view/slot/MiniGameSlotView.h"
#include "miniGames/view/wheel/MiniGameWheelView.h"
#include "platform/inject/ScopedConnection.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/RunTestHelpers.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using miniGames::GamePopup;
using miniGames::GamePopupData;
using miniGames::MiniGameCardsView;
using miniGames::MiniGameSlotView;
using miniGames::MiniGameWheelView;

// A desktop client signed in and standing in the lobby, with the mini-games popup at hand.
class MiniGamesRun {
public:
    explicit MiniGamesRun(const std::string& name)
        : broker_(name),
          sandbox_(broker_, name,
                   {qx::testing::kMiniGamesScenario, qx::testing::kScenarios + "/desktop.json"}),
          platform_{std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
                    std::make_shared<sdk::QtNetworkInformation>(runtime),
                    std::make_shared<sdk::RecordingUrlOpener>()} {
        const std::string overrides = "localNickName = " + qx::testing::uniqueName(name) + "\n" +
                                      testing::serverOverrides(broker_, sandbox_);
        testing::firstLaunchDataHome(name);
        ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
        options.server = [this](inject::Injector& injector) { mapServerWiring(injector, platform_); };
        context = std::make_unique<ApplicationContext>(runtime, stage, &screen_, console, std::move(options));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        context->dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                               [this](events::Event&) { lobby_ = true; });
        context->dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                               [this](events::Event&) { failed_ = true; });
    }

    // True once the lobby stands; the balances it hears are recorded from then on.
    bool reachLobby() {
        if (!qx::testing::runLoopUntil([&] { return lobby_ || failed_; }, 60s) || !lobby_) {
            return false;
        }
        auto& injector = context->context().injector();
        me = injector.getInstance<UserApplicationModel>();
        popups = injector.getInstance<theme::PopupManager>();
        texts = injector.getInstance<locale::ILocaleUtil>();
        heard_ = me->addUpdateCurrencyListener([this](const std::shared_ptr<Currency>& c) {
            lobbyHeard.push_back(std::to_string(c->id) + "=" +
                                 std::to_string(static_cast<long long>(c->amount)));
        });
        // The start-up's own popups, closed as the player would, and its balances settled.
        qx::testing::runLoopUntil([] { return false; }, 1s);
        popups->closeAll(true);
        qx::testing::runLoopUntil([] { return false; }, 500ms);
        return true;
    }

    GamePopup* popup() const {
        return dynamic_cast<GamePopup*>(popups->getPopup(theme::PopupClass::of<GamePopup>()));
    }
    miniGames::MiniGameView* page() const { return popup() ? popup()->currentGame() : nullptr; }
    std::string message() const { return page() ? page()->middlePanel().label().text() : ""; }
    bool playEnabled() const { return page() && page()->buttonPlayIsEnabled(); }
    std::string phrase(const char* key) const { return texts->getPhrase(key); }

    // The popup on a page, its opening played out.
    bool open(GamePopupData data) {
        popups->showPopup(theme::PopupClass::of<GamePopup>(), data);
        const bool shown = qx::testing::runLoopUntil([&] { return page() != nullptr; }, 5s);
        settle(800ms);
        return shown;
    }
    // A tab of the open popup, its page made and shown.
    bool showTab(std::size_t index) {
        auto* before = page();
        tap(*popup()->tabPanel().tabBar().tabAt(index));
        const bool shown = qx::testing::runLoopUntil([&] { return page() && page() != before; }, 5s);
        settle(500ms);
        return shown;
    }

    // A finger's tap on the middle of the node.
    void tap(const scene::Node& node) { qx::testing::tapOn(stage, node, runtime.millisecondsSinceStart()); }
    static void settle(std::chrono::milliseconds time) {
        qx::testing::runLoopUntil([] { return false; }, time);
    }

    // The requests of one operation, in order.
    std::vector<json> requests(const std::string& operation) const {
        return qx::testing::requestsIn(sandbox_.log(), operation);
    }
    // The balance pushes (poker-user key 2) the sandbox has sent.
    std::size_t balancePushes() const {
        std::size_t count = 0;
        for (const json& line : sandbox_.log()) {
            const json method = line.value("methodName", json());
            if (line.value("kind", "") == "push" && (method == json(2) || method == json("2"))) {
                ++count;
            }
        }
        return count;
    }

    // Until the page shows its outcome: the lobby must hear nothing before it. False when
    // it never showed; heardEarly tells whether a balance was announced too soon.
    bool waitOutcome(const std::string& text, std::chrono::milliseconds deadline, bool& heardEarly) {
        heardEarly = false;
        return qx::testing::runLoopUntil(
            [&] {
                if (message() == text && playEnabled()) {
                    return true;
                }
                heardEarly = heardEarly || !lobbyHeard.empty();
                return false;
            },
            deadline);
    }

    std::string logText() const { return context->logBuffer().localeCache(); }

private:
    // Declared first: the client goes before the servers and the platform it uses.
    qx::testing::PrivateBroker broker_;
    qx::testing::PrivateSandbox sandbox_;

public:
    runtime::QtRuntime runtime;
    scene::Stage stage;

private:
    FixedScreen screen_{1280, 720};
    ServerPlatform platform_;
    bool lobby_ = false;
    bool failed_ = false;

public:
    std::ostringstream console;
    std::unique_ptr<ApplicationContext> context;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<locale::ILocaleUtil> texts;
    std::vector<std::string> lobbyHeard;

private:
    inject::ScopedConnection heard_;
};

class MiniGamesRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("integration_tests"); }
};

// Each game's play goes out as the server reads it; the balance pushed before the reply
// stays unheard until the outcome shows, then each currency is announced once.
TEST_F(MiniGamesRunTest, EachGamesPlayGoesOutOnceAndTheBalancesWaitForItsOutcome) {
    MiniGamesRun run("mini-games");
    ASSERT_TRUE(run.reachLobby()) << run.console.str() << run.logText();
    const std::string won = run.phrase("popups.bonus.automate.winPrizeCaption");
    bool heardEarly = false;

    // Guess the colour, black, at the 5,000 a blind of 150 starts at; a double tap.
    ASSERT_TRUE(run.open(GamePopupData{"cards", 150}));
    auto* cards = dynamic_cast<MiniGameCardsView*>(run.page());
    ASSERT_NE(cards, nullptr);
    cards->setCurrentSuite(miniGames::CardsMiddlePanel::BLACK_SUITE);
    MiniGamesRun::settle(200ms);
    ASSERT_TRUE(run.playEnabled()) << run.message();
    run.lobbyHeard.clear();
    const auto pushes = run.balancePushes();
    run.tap(cards->bottomPanel().playButton());
    run.tap(cards->bottomPanel().playButton());
    ASSERT_TRUE(run.waitOutcome(won, 10s, heardEarly)) << run.message() << run.logText();
    EXPECT_FALSE(heardEarly);
    EXPECT_EQ(run.balancePushes(), pushes + 1);
    auto plays = run.requests("getColorOfCard");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["body"], (json{{"bet", 5000}, {"currencyId", 0}, {"color", 1}}));
    EXPECT_EQ(cards->middlePanel().amount().text(), "10,000");
    EXPECT_THAT(run.lobbyHeard, UnorderedElementsAre("0=105000", "3=60"));

    // The slot machine in coins at the lowest bet.
    ASSERT_TRUE(run.showTab(1));
    auto* slot = dynamic_cast<MiniGameSlotView*>(run.page());
    ASSERT_NE(slot, nullptr);
    run.tap(slot->bottomPanel().coinsToggle());
    MiniGamesRun::settle(300ms);
    ASSERT_FALSE(slot->isChipsSelected());
    run.lobbyHeard.clear();
    run.tap(slot->bottomPanel().playButton());
    run.tap(slot->bottomPanel().playButton());
    ASSERT_TRUE(run.waitOutcome(won, 10s, heardEarly)) << run.message() << run.logText();
    EXPECT_FALSE(heardEarly);
    plays = run.requests("getCombination");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["body"], (json{{"bet", 1}, {"currencyId", 3}, {"vip", false}}));
    for (miniGames::Reel* reel : slot->reels().reels()) {
        EXPECT_EQ(reel->shownValue(), 3) << reel->index();
    }
    EXPECT_THAT(run.lobbyHeard, UnorderedElementsAre("0=105000", "3=59"));

    // The mini wheel in chips, lowered to 1,000: x5 and the server's 1,234.
    ASSERT_TRUE(run.showTab(2));
    auto* wheel = dynamic_cast<MiniGameWheelView*>(run.page());
    ASSERT_NE(wheel, nullptr);
    run.tap(wheel->bottomPanel().chipsToggle());
    MiniGamesRun::settle(300ms);
    ASSERT_TRUE(wheel->isChipsSelected());
    for (int i = 0; i < 8 && wheel->betStepper().betAmount().text() != "1,000"; ++i) {
        run.tap(*wheel->betStepper().decrementButton());
        MiniGamesRun::settle(100ms);
    }
    ASSERT_EQ(wheel->betStepper().betAmount().text(), "1,000");
    run.lobbyHeard.clear();
    run.tap(wheel->bottomPanel().playButton());
    run.tap(wheel->bottomPanel().playButton());
    ASSERT_TRUE(run.waitOutcome(won, 20s, heardEarly)) << run.message() << run.logText();
    EXPECT_FALSE(heardEarly);
    plays = run.requests("getWheelCombination");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0]["body"], (json{{"bet", 1000}, {"currencyId", 0}}));
    EXPECT_EQ(wheel->middlePanel().amount().text(), "1,234");
    EXPECT_THAT(run.lobbyHeard, UnorderedElementsAre("0=100234", "3=59"));
}

// A refused play and an unanswered one both give the page back Ready, with the failure
// told, within the plays' 5 s; the balances held for them are announced again.
TEST_F(MiniGamesRunTest, AnErrorOrSilenceEndsTheWaitWithinTheTimeOut) {
    MiniGamesRun run("mini-games-failing");
    ASSERT_TRUE(run.reachLobby()) << run.console.str() << run.logText();
    const std::string failed = run.phrase("popups.bonus.automate.playError");
    ASSERT_TRUE(run.open(GamePopupData{"cards", 0}));
    auto* cards = dynamic_cast<MiniGameCardsView*>(run.page());
    ASSERT_NE(cards, nullptr);
    cards->setCurrentSuite(miniGames::CardsMiddlePanel::RED_SUITE);
    MiniGamesRun::settle(200ms);

    struct Case {
        const char* name;
        std::chrono::milliseconds within;
        // What the lobby hears by shortly after the release.
        std::vector<std::string> heard;
    };
    // The scenario refuses the first red guess at once and leaves the second unanswered;
    // its balance push comes 50 ms after each guess, so the refusal is told before it.
    const Case cases[] = {{"error", 2s, {"0=100000", "3=60", "0=105000"}},
                          {"silence", 6s, {"0=105000", "3=60"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run.playEnabled()) << run.message();
        const auto sent = run.requests("getColorOfCard").size();
        run.lobbyHeard.clear();
        const auto start = std::chrono::steady_clock::now();
        run.tap(cards->bottomPanel().playButton());
        ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !run.playEnabled(); }, 1s));
        EXPECT_FALSE(run.me->isCurrencyUpdateEnabled());
        bool heardEarly = false;
        ASSERT_TRUE(run.waitOutcome(failed, 10s, heardEarly)) << run.message();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, c.within);
        EXPECT_FALSE(heardEarly);
        EXPECT_EQ(run.requests("getColorOfCard").size(), sent + 1);
        EXPECT_TRUE(run.me->isCurrencyUpdateEnabled());
        MiniGamesRun::settle(300ms);
        EXPECT_THAT(run.lobbyHeard, ::testing::UnorderedElementsAreArray(c.heard));
    }
}

}  // namespace
}  // namespace qx::app
