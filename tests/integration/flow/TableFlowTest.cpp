// Ten hands in a row at the desktop table, through the whole client as the desktop build
// wires it, over a broker and a sandbox of its own (whose dealer plays the table on) and
// the run's fake media server: a hand watched, then the seat taken with the buy-in popup
// and the hands played through the views with taps as a player taps them: a call, a
// raise with the bet slider, a fold, a turn left to the clock, two pre-actions, the
// showdown's Show. Nothing may reach the uncaught-error handler and nothing may crash.
// On the way the window takes another shape mid-hand: every seat's video plays on, the
// own cards stay face up and at once name their hand, the dealer chip stays; every bet
// and the dealer chip lie by their own seat, no bet outlives its betting round, and the
// own cards, once turned, read whole and opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "app/root/ScreenSetup.h"
#include "app/root/UncaughtErrors.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "integration/DesktopClientRun.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "platform/ui/controls/Slider.h"
#include "social/model/SocialAuthType.h"
#include "support/GuiApplication.h"
#include "support/ResizableScreen.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/game/PokerGameModel.h"
#include "table/scene/cards/ComboBehaviours.h"
#include "table/scene/cards/PocketView.h"
#include "table/scene/controls/ActionPanelView.h"
#include "table/scene/controls/BetSlider.h"
#include "table/scene/screen/GameScreenDrawers.h"
#include "table/scene/seat/PlaceView.h"
#include "table/session/popups/PopupBuyInView.h"
#include "theme/controls/LoadingBar.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "video/avatar/VideoAvatar.h"
#include "video/avatar/VideoFrame.h"

namespace qx::app {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const std::string kScenarios = QX_SANDBOX_SCENARIO_DIR;
const std::string kUser = "desktop-user-1";  // the desktop scenario's signed-in user
constexpr int kSeat = 2;                     // its free seat
constexpr int kHands = 10;

// Whether a touch at the point reaches the node (or a part of it) first.
bool under(scene::Stage& stage, scene::Point point, const scene::Node& node) {
    for (scene::Node* hit = stage.hitTestStage(point); hit != nullptr; hit = hit->parent()) {
        if (hit == &node) {
            return true;
        }
    }
    return false;
}

// A tap as a finger gives it: where the node is on the stage, and only when the node
// (not something over it) is what a touch there finds.
bool tap(scene::Stage& stage, runtime::IRuntime& runtime, scene::Node& node) {
    const scene::Rect box = node.bounds(&stage);
    const scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    if (!under(stage, centre, node)) {
        return false;
    }
    stage.processTouch(1, scene::TouchPhase::Began, centre, runtime.millisecondsSinceStart());
    stage.processTouch(1, scene::TouchPhase::Ended, centre, runtime.millisecondsSinceStart());
    return true;
}

template <typename T>
T* findChild(scene::Node& node) {
    if (auto* found = dynamic_cast<T*>(&node)) {
        return found;
    }
    if (auto* container = dynamic_cast<scene::Container*>(&node)) {
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            if (T* found = findChild<T>(*container->childAt(i))) {
                return found;
            }
        }
    }
    return nullptr;
}

// A drag of the bet slider's thumb upwards by a part of its height, in a few moves; only
// when the thumb is what a finger there touches.
bool dragThumbUp(scene::Stage& stage, runtime::IRuntime& runtime, table::scene::BetSlider& bet, double part) {
    ui::Slider* slider = findChild<ui::Slider>(bet);
    if (slider == nullptr || slider->thumb() == nullptr) {
        return false;
    }
    const scene::Rect box = slider->thumb()->bounds(&stage);
    const scene::Point from{box.x + box.width / 2, box.y + box.height / 2};
    if (!under(stage, from, *slider->thumb())) {
        return false;
    }
    const double travel = bet.bounds(&stage).height * part;
    std::int64_t t = runtime.millisecondsSinceStart();
    stage.processTouch(2, scene::TouchPhase::Began, from, t);
    for (int k = 1; k <= 4; ++k) {
        stage.processTouch(2, scene::TouchPhase::Moved, {from.x, from.y - travel * k / 4}, t + 16 * k);
    }
    stage.processTouch(2, scene::TouchPhase::Ended, {from.x, from.y - travel}, t + 80);
    return true;
}

using qx::testing::ResizableScreen;

scene::Point centreOf(const scene::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

double distance(const scene::Point& p, const scene::Rect& r) {
    return std::hypot(std::max({r.x - p.x, 0.0, p.x - r.x - r.width}),
                      std::max({r.y - p.y, 0.0, p.y - r.y - r.height}));
}

// The seat whose seated player lies nearest the point, or -1 when nobody sits.
int nearestSeat(scene::Stage& stage, const std::vector<table::scene::PlaceView*>& places, scene::Point p) {
    int best = -1;
    double bestDistance = 0;
    for (auto* place : places) {
        if (!place->playerShown() || place->playerView() == nullptr) {
            continue;
        }
        const double d = distance(p, place->playerView()->bounds(&stage));
        if (best < 0 || d < bestDistance) {
            best = place->index();
            bestDistance = d;
        }
    }
    return best;
}

// The seated players' boxes on the stage, in words.
std::string boxesOf(scene::Stage& stage, const std::vector<table::scene::PlaceView*>& places) {
    std::ostringstream out;
    for (auto* place : places) {
        if (place->playerShown() && place->playerView() != nullptr) {
            const auto b = place->playerView()->bounds(&stage);
            out << "seat " << place->index() << " " << b.x << "," << b.y << " " << b.width << "x" << b.height
                << "; ";
        }
    }
    return out.str();
}

// A player reads a bet or the dealer chip as the nearest seated player's: that must be its
// own seat's player. A bet's label goes with its betting round.
struct FeltWatch {
    int betsSeen = 0, dealersSeen = 0;
    // Since when each seat's bet label has shown with no bet of its player in the round.
    std::map<int, std::int64_t> staleSince;

    void look(scene::Stage& stage, const std::vector<table::scene::PlaceView*>& places,
              const table::PokerGameModel& model, std::int64_t now) {
        for (auto* place : places) {
            const int i = place->index();
            const auto* stack = place->stack();
            const bool labelShown = stack && stack->amountLabel() != nullptr && stack->isOnStage();
            if (labelShown) {
                const auto at = centreOf(stack->bounds(&stage));
                const int nearest = nearestSeat(stage, places, at);
                EXPECT_EQ(nearest, i) << "seat " << i << "'s bet at " << at.x << "," << at.y
                                      << " lies beside seat " << nearest << ": " << boxesOf(stage, places);
                ++betsSeen;
            }
            const auto player = model.getPlaceByIndex(i).pokerPlayerModel();
            const bool betGone = !player || player->bet() == 0;
            if (labelShown && betGone) {
                staleSince.try_emplace(i, now);
                // The collection flies for a second and the label counts down after it.
                ASSERT_LT(now - staleSince[i], 2500)
                    << "seat " << i << "'s bet label \"" << stack->amountLabel()->text()
                    << "\" outlived its round";
            } else {
                staleSince.erase(i);
            }
            const auto* dealer = place->dealerChip();
            if (dealer && dealer->parent() && dealer->isOnStage() && place->playerShown()) {
                const auto at = centreOf(dealer->bounds(&stage));
                const int nearest = nearestSeat(stage, places, at);
                EXPECT_EQ(nearest, i) << "seat " << i << "'s dealer chip at " << at.x << "," << at.y
                                      << " lies beside seat " << nearest << ": " << boxesOf(stage, places);
                ++dealersSeen;
            }
        }
    }
};

// What the player of this test does at its own turns, in order; then it calls or checks.
enum class Plan { Call, RaiseWithSlider, Fold, LeaveToTheClock, CallAny, CheckOrFold, Done };

class TableFlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("table_flow_tests"); }
};

TEST_F(TableFlowTest, TenHandsInARowWatchedAndPlayedWithoutAnUncaughtErrorOrACrash) {
    const auto media = qx::testing::sharedMediaServers();
    qx::testing::PrivateBroker broker("table-flow");
    qx::testing::PrivateSandbox sandbox(
        broker, "table-flow",
        {kScenarios + "/desktop.json", kScenarios + "/desktop-video.json", kScenarios + "/table-flow.json",
         "--define=mediaUrl=rtmp://127.0.0.1:" + std::to_string(media.fakePort)});
    const std::string secret = qx::testing::readProperty(
        std::string(QX_SOURCE_DIR) + "/tests/fixtures/media.properties", "media.sharedSecret");
    ASSERT_FALSE(secret.empty());
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("flow") + "\n" +
                                  testing::serverOverrides(broker, sandbox) +
                                  "media.sharedSecret = " + secret + "\n";
    testing::firstLaunchDataHome("table-flow");

    runtime::QtRuntime runtime;
    // As the entry point routes them, and recorded: any of them fails the test.
    std::vector<std::string> uncaught;
    UncaughtErrorRouter router(
        [&](const std::string& text, const std::string& data) { uncaught.push_back(text + ": " + data); });
    runtime.setUncaughtErrorHandler([&router](std::exception_ptr error) { router(error); });
    scene::Stage stage;
    ResizableScreen screen(1280, 720);
    std::ostringstream console;
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};
    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    options.server = [&](inject::Injector& injector) { mapServerWiring(injector, platform); };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    context.dispatcher().addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [&](events::Event&) {
        runtime.post([&] {
            context.dispatcher().dispatchEventClassWith<ApplicationEvent>(
                ApplicationEvent::ON_USER_SOCIAL_CHANGE, social::SocialChangeData{"LOCAL_MOBILE"});
        });
    });
    int clientEnds = 0;
    context.dispatcher().addEventListener("end_game", [&](events::Event&) { ++clientEnds; });
    auto& injector = context.context().injector();
    const auto texts = injector.getInstance<locale::ILocaleUtil>();
    const auto text = [&](const char* key) { return texts->getPhraseWith(key, {}); };
    const auto diagnose = [&] {
        return console.str().substr(console.str().size() > 20000 ? console.str().size() - 20000 : 0);
    };

    // The dealer's notes in the sandbox's log, read again at most twice a second.
    std::map<std::string, std::vector<json>> notesByEvent;
    std::int64_t logReadAt = -1'000'000;
    const auto notes = [&](const std::string& event, bool now = false) {
        if (now || runtime.millisecondsSinceStart() - logReadAt >= 500) {
            notesByEvent.clear();
            for (json& line : sandbox.log()) {
                if (line.value("kind", "") == "dealer") {
                    notesByEvent[line.value("event", "")].push_back(std::move(line));
                }
            }
            logReadAt = runtime.millisecondsSinceStart();
        }
        return notesByEvent[event];
    };
    const auto userMoves = [&](bool now = false) {
        std::vector<json> out;
        for (const json& n : notes("move", now)) {
            if (n.value("guid", "") == kUser) {
                out.push_back(n);
            }
        }
        return out;
    };

    const auto game = [&] { return injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel(); };
    const auto room = [&]() -> table::scene::GameRoom* {
        auto* view = context.sceneRoot().mainViewContainer()->gameView();
        return view ? view->screen().currentRoom() : nullptr;
    };
    const auto panel = [&]() -> table::scene::ActionPanelView* {
        auto* r = room();
        return r ? dynamic_cast<table::scene::ActionPanelView*>(r->actionPanel()) : nullptr;
    };
    const auto labels = [&] {
        std::vector<std::string> out;
        if (auto* p = panel()) {
            for (const auto* button : p->buttons()) {
                out.push_back(button->label());
            }
        }
        return out;
    };

    // The lobby's play now takes the player to the table, where a hand is watched to its end.
    ASSERT_TRUE(testing::tapPlayNow(context, stage, runtime, 90s)) << diagnose();
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            const auto model = game();
            return model && model->tableNotNull() && model->tableId() == 7001 && room() &&
                   room()->tableView().isOnStage();
        },
        90s))
        << diagnose();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return !notes("end").empty(); }, 90s)) << diagnose();
    EXPECT_TRUE(labels().empty()) << "a watcher has no action panel";
    // The server's end reaches the client a moment after the sandbox notes it.
    EXPECT_TRUE(qx::testing::runLoopUntil([&] { return clientEnds >= 1; }, 30s)) << diagnose();

    // The seat: its sit button, then the buy-in popup's play button with the amount it offers.
    auto* seat = room()->tableView().places().at(kSeat);
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return seat->sitButtonShown(); }, 10s));
    ASSERT_TRUE(tap(stage, runtime, *seat->sitButton())) << "the sit button is under a finger";
    const auto popups = injector.getInstance<theme::PopupManager>();
    table::PopupBuyInView* buyIn = nullptr;
    ASSERT_TRUE(qx::testing::runLoopUntil(
        [&] {
            buyIn = dynamic_cast<table::PopupBuyInView*>(
                popups->getPopup(theme::PopupClass::of<table::PopupBuyInView>()));
            return buyIn != nullptr && buyIn->isOnStage() && tap(stage, runtime, buyIn->actionButton());
        },
        15s))
        << diagnose();
    ASSERT_TRUE(qx::testing::runLoopUntil([&] { return game()->mePokerPlayerIsSitting(); }, 15s))
        << diagnose();
    EXPECT_FALSE(notes("sit", true).empty());

    // The hands, played.
    Plan plan = Plan::Call;
    int sent = 0;  // moves this player tapped
    int callTenRaiseTwenty = 0;
    double sliderAmount = -1;
    double sliderMinimum = -1;
    bool sliderShown = false;
    std::int64_t sliderShownAt = 0;
    std::size_t movesAtPreAction = 0;
    int preActionsDone = 0;
    std::string lastTurn;
    bool sliderFacingABet = false;
    // The window's new shape: when it came, and what was checked after it.
    std::int64_t resizedAt = -1;
    std::int64_t resizedGame = -1;
    bool videosChecked = false, ownCardsChecked = false, rebuiltChecked = false;
    std::set<int> videoSeatsAtResize;
    // The last own hand the model named, and what the rebuilt seats showed of it and of the dealer.
    std::string lastNamed;
    int namedSinceResize = 0;
    bool rebuiltCombinationSeen = false, rebuiltDealerSeen = false;
    std::shared_ptr<table::PokerGameModel> heardGame;
    std::optional<events::ScopedListener> heardCombination;
    FeltWatch felt;
    // Since when the own open cards (by the cards shown) have lain face up; how often they
    // were seen settled, and the first time they were not.
    std::vector<const void*> ownOpen;
    std::int64_t ownOpenSince = 0;
    int ownCardsSettled = 0;
    std::string ownCardsFaint;
    const auto watchTheFelt = [&](const table::PokerGameModel& model) {
        auto* r = room();
        if (!r || !r->tableView().isOnStage()) {
            return;
        }
        const auto& places = r->tableView().places();
        const std::int64_t now = runtime.millisecondsSinceStart();
        felt.look(stage, places, model, now);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const auto& me = *model.mePokerPlayer();
        auto* own = places.at(kSeat);
        if (auto current = game(); current && current != heardGame) {
            heardGame = current;
            heardCombination.emplace(*current, table::PokerGameEvent::NEW_COMBINATION, [&](events::Event& e) {
                if (const auto* named = dataOf<table::NewCombinationData>(e)) {
                    lastNamed = named->nameTag;
                    namedSinceResize += resizedAt >= 0;
                }
            });
        }
        // A second after the own cards turned face up they read at a glance until the hand
        // ends or they fold: whole and opaque, with no closed card shown over them.
        std::vector<const void*> open;
        for (auto* card : own->pocket().openCards()) {
            open.push_back(card);
        }
        if (open != ownOpen) {
            ownOpen = open;
            ownOpenSince = now;
        } else if (!open.empty() && me.action() != 2 && now - ownOpenSince > 1500 && ownCardsFaint.empty()) {
            std::ostringstream faint;
            for (auto* card : own->pocket().openCards()) {
                auto& v = card->view();
                if (v.alpha() < 0.99 || v.scaleX() < 0.99 || v.facePicture() == nullptr || !v.isOnStage()) {
                    faint << " open card " << card->value() << " alpha " << v.alpha() << " scaleX "
                          << v.scaleX() << (v.facePicture() ? "" : " no face")
                          << (v.isOnStage() ? "" : " off stage") << ";";
                }
            }
            for (auto* card : own->pocket().closedCards()) {
                auto& v = card->view();
                if (v.isOnStage() && v.visible() && v.alpha() > 0.01) {
                    faint << " closed card over them, alpha " << v.alpha() << ";";
                }
            }
            if (faint.str().empty()) {
                ++ownCardsSettled;
            } else {
                ownCardsFaint = "hand " + std::to_string(model.game().id()) + ", round " +
                                model.game().currentRound().value_or("") + ":" + faint.str();
            }
        }
        // Another shape once the own cards of a hand are out, during another's turn.
        if (resizedAt < 0 && me.cards().size() == 2 && me.action() != 2 &&
            own->pocket().openCards().size() == 2 && model.game().activeIndex() != kSeat &&
            model.game().currentRound().value_or("") != "SHOWDOWN") {
            for (auto* place : places) {
                auto* video = dynamic_cast<table::scene::VideoPlaceView*>(place);
                if (video && place->playerShown() && video->videoAvatar().videoFrame().showing()) {
                    videoSeatsAtResize.insert(place->index());
                }
            }
            resizedAt = now;
            resizedGame = model.game().id();
            screen.resize(1024, 768);
            return;
        }
        // Within a second of the new shape the screen built again shows what the model knows,
        // before any street can name the hand anew: the own hand's name beside the own cards
        // and the dealer chip at the dealer's seat.
        if (resizedAt >= 0 && !rebuiltChecked && now - resizedAt >= 300) {
            rebuiltChecked = true;
            const auto current = game();
            if (current && model.game().id() == resizedGame &&
                model.game().currentRound().value_or("") != "SHOWDOWN") {
                if (const auto combination = current->ownCombination()) {
                    auto* highlight = own->pocket().highlight();
                    const bool shown = highlight && highlight->label().isOnStage() &&
                                       highlight->label().visible() && highlight->label().alpha() > 0;
                    const std::string label = shown ? highlight->label().text() : "(no label)";
                    const std::string expected = texts->getPhraseWith(combination->nameTag, {});
                    EXPECT_TRUE(label == expected ||
                                (namedSinceResize > 0 && label == texts->getPhraseWith(lastNamed, {})))
                        << "the own hand reads \"" << label << "\" after the resize, the model knows \""
                        << expected << "\"";
                    rebuiltCombinationSeen = true;
                }
                const int dealer = model.dealerIndex();
                if (dealer >= 0 && static_cast<std::size_t>(dealer) < places.size()) {
                    const auto* chip = places.at(dealer)->dealerChip();
                    EXPECT_TRUE(chip && chip->parent() && chip->isOnStage() && chip->visible())
                        << "the dealer chip at seat " << dealer << " after the resize";
                    rebuiltDealerSeen = true;
                }
            }
        }
        if (resizedAt >= 0 && !ownCardsChecked && now - resizedAt > 500) {
            ownCardsChecked = true;
            if (model.game().id() == resizedGame && me.action() != 2 && me.cards().size() == 2) {
                EXPECT_EQ(own->pocket().openCards().size(), 2u)
                    << "the own cards stay face up after the resize";
                EXPECT_TRUE(own->pocket().closedCards().empty() ||
                            own->pocket().closedCards().front()->view().alpha() < 0.5);
            }
        }
        if (resizedAt >= 0 && !videosChecked && now - resizedAt > 4000) {
            videosChecked = true;
            for (int i : videoSeatsAtResize) {
                auto* video = dynamic_cast<table::scene::VideoPlaceView*>(places.at(i));
                ASSERT_NE(video, nullptr);
                if (!places.at(i)->playerShown()) {
                    continue;  // the player left meanwhile
                }
                const auto& frame = video->videoAvatar().videoFrame();
                EXPECT_TRUE(frame.showing()) << "seat " << i << " plays its video after the resize";
                EXPECT_NE(frame.texture(), nullptr) << "seat " << i << "'s frames arrive after the resize";
                EXPECT_FALSE(video->videoAvatar().spinner().isShowing()) << "seat " << i << " spins";
            }
        }
    };
    const auto step = [&]() -> bool {
        const auto model = game();
        auto* p = panel();
        if (!model || !p || !model->mePokerPlayerNotNull()) {
            return false;
        }
        watchTheFelt(*model);
        const auto shown = labels();
        const auto& me = *model->mePokerPlayer();
        const std::string turn = std::to_string(model->game().id()) +
                                 model->game().currentRound().value_or("") +
                                 std::to_string(model->game().activeIndex()) + std::to_string(me.bet());
        if (shown.size() == 3 && shown[0] == text("view.actionPanel.fold")) {
            // The own turn: facing a bet of 10 the panel offers a call of 10 and a raise to 20.
            if (turn != lastTurn && model->game().biggestBet() == 10 && me.bet() == 0 &&
                model->game().lastRaise() == 10 && me.balance() > 20) {
                EXPECT_EQ(shown[1], text("view.actionPanel.call") + " 10");
                EXPECT_EQ(shown[2], text("view.actionPanel.raise") + " 20");
                ++callTenRaiseTwenty;
            }
            lastTurn = turn;
            switch (plan) {
                case Plan::RaiseWithSlider:
                    if (!sliderShown && model->game().lastRaise() <= 0) {
                        if (tap(stage, runtime, *p->buttons()[1])) {
                            ++sent;  // the slider waits for a turn facing a bet
                        }
                        return false;
                    }
                    if (!sliderShown) {
                        if (p->buttons()[2]->isEnabled() && tap(stage, runtime, *p->buttons()[2])) {
                            sliderShown = p->slider() != nullptr;
                            sliderShownAt = runtime.millisecondsSinceStart();
                            if (!sliderShown) {
                                ++sent;  // the minimum was the whole stack: all-in at once
                                plan = Plan::Fold;
                            }
                        } else if (tap(stage, runtime, *p->buttons()[1])) {
                            ++sent;  // no raise possible this turn: a call, and the raise next time
                        }
                        return false;
                    }
                    // Once it is laid out and on the screen, the thumb goes up by a fifth.
                    if (p->slider() == nullptr || runtime.millisecondsSinceStart() - sliderShownAt < 300) {
                        return false;
                    }
                    sliderMinimum = p->slider()->value();
                    if (!dragThumbUp(stage, runtime, *p->slider(), 0.2)) {
                        return false;
                    }
                    sliderAmount = p->slider()->value();
                    {
                        // Facing a bet the slider's amount is a raise to the total bet; the
                        // whole balance is the all-in.
                        const auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
                        const std::string expected =
                            sliderAmount >= me.balance()
                                ? text("view.actionPanel.allIn") + " " + whole(me.balance())
                            : model->game().lastRaise() > 0
                                ? text("view.actionPanel.raise") + " " + whole(sliderAmount + me.bet())
                                : text("view.actionPanel.bet") + " " + whole(sliderAmount);
                        EXPECT_EQ(labels().at(2), expected) << "the slider names its move on the button";
                        sliderFacingABet = sliderFacingABet || model->game().lastRaise() > 0;
                    }
                    if (tap(stage, runtime, *p->buttons()[2])) {
                        ++sent;
                        sliderShown = false;
                        plan = Plan::Fold;
                    }
                    return false;
                case Plan::Fold:
                    if (tap(stage, runtime, *p->buttons()[0])) {
                        ++sent;
                        plan = Plan::LeaveToTheClock;
                    }
                    return false;
                case Plan::LeaveToTheClock:
                    // The dealer's clock plays the turn; nothing is tapped.
                    if (!notes("timeout").empty()) {
                        plan = Plan::CallAny;
                    }
                    return false;
                default:
                    if (tap(stage, runtime, *p->buttons()[1])) {
                        ++sent;
                        if (plan == Plan::Call) {
                            plan = Plan::RaiseWithSlider;
                        }
                    }
                    return false;
            }
        }
        if (plan == Plan::LeaveToTheClock && !notes("timeout").empty()) {
            plan = Plan::CallAny;
        }
        if (shown.size() == 3 && shown[0] == text("view.actionPanel.checkOrFold") &&
            (plan == Plan::CallAny || plan == Plan::CheckOrFold) && p->autoActionSelectedIndex() < 0) {
            // Another's turn: a pre-action chosen now is carried out at the own turn.
            const std::size_t index = plan == Plan::CallAny ? 2 : 0;
            if (tap(stage, runtime, *p->buttons()[index])) {
                EXPECT_EQ(p->autoActionSelectedIndex(), static_cast<int>(index));
                movesAtPreAction = userMoves().size();
                plan = plan == Plan::CallAny ? Plan::CheckOrFold : Plan::Done;
                ++preActionsDone;
            }
            return false;
        }
        if (shown.size() == 2 && shown[0] == text("view.actionPanel.show")) {
            tap(stage, runtime, *p->buttons()[0]);
            return false;
        }
        return plan == Plan::Done && static_cast<int>(notes("end").size()) >= kHands &&
               userMoves().size() > movesAtPreAction && videosChecked;
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(step, 360s))
        << "plan " << static_cast<int>(plan) << ", hands " << notes("end").size() << "\n"
        << diagnose();

    // Everything the player did reached the dealer as a legal move.
    const auto moves = userMoves(true);
    std::set<std::string> kinds;
    int timedOut = 0;
    bool raisedBySlider = false;
    for (const json& m : moves) {
        kinds.insert(m.value("move", ""));
        timedOut += m.value("timedOut", false);
        raisedBySlider = raisedBySlider || (m.value("put", 0.0) == sliderAmount &&
                                            (m.value("move", "") == "raise" || m.value("move", "") == "bet"));
    }
    EXPECT_TRUE(kinds.count("fold")) << ::testing::PrintToString(kinds);
    EXPECT_TRUE(kinds.count("call") || kinds.count("check")) << ::testing::PrintToString(kinds);
    EXPECT_TRUE(raisedBySlider) << "the slider's amount " << sliderAmount << " was the raise";
    EXPECT_GT(sliderAmount, sliderMinimum) << "the drag moved the amount up from the least";
    EXPECT_EQ(timedOut, 1) << "one turn was left to the clock";
    EXPECT_EQ(preActionsDone, 2);
    // The pre-actions moved without a tap: more moves than taps and the one time-out.
    EXPECT_GT(static_cast<int>(moves.size()), sent + timedOut) << "the pre-actions were carried out";
    EXPECT_GE(callTenRaiseTwenty, 1) << "facing a bet of 10 the panel offers Call 10 and Raise 20";
    EXPECT_TRUE(sliderFacingABet) << "the slider was dragged facing a bet";
    EXPECT_TRUE(ownCardsChecked && videosChecked) << "the window took another shape mid-hand";
    EXPECT_TRUE(rebuiltCombinationSeen && rebuiltDealerSeen) << "the rebuilt screen was looked at mid-hand";
    EXPECT_FALSE(videoSeatsAtResize.empty()) << "seats played video before the resize";
    EXPECT_GT(felt.betsSeen, 0);
    EXPECT_GT(felt.dealersSeen, 0);
    EXPECT_TRUE(ownCardsFaint.empty()) << "the own cards read faint: " << ownCardsFaint;
    EXPECT_GT(ownCardsSettled, 0) << "the own cards were seen face up";
    for (const json& refused : notes("refused")) {
        ADD_FAILURE() << "the dealer refused " << refused.dump();
    }
    EXPECT_GE(static_cast<int>(notes("end").size()), kHands);
    EXPECT_GE(clientEnds, kHands - 1) << "the client followed every hand to its end";
    EXPECT_TRUE(uncaught.empty()) << ::testing::PrintToString(uncaught);
    // The table is still there, and draws.
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->mePokerPlayerIsSitting());
    scene::Renderer renderer;
    const auto picture = renderer.renderStage(stage);
    std::filesystem::create_directories(std::filesystem::path(QX_BINARY_DIR) / "artefacts");
    EXPECT_TRUE(
        picture.savePng((std::filesystem::path(QX_BINARY_DIR) / "artefacts" / "table_flow.png").string()));
}

// The bets and the dealer chip at the other table sizes, whose layouts place them
// differently: a two-seat table where the player sits down against one player, and a
// nine-seat one where he takes the last free seat; he checks or calls at his turns.
class TableSizesFlowTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("table_flow_tests"); }
};

TEST_P(TableSizesFlowTest, EveryBetAndTheDealerChipLieByTheirOwnSeat) {
    const int seats = GetParam();
    const std::string name = "table-flow-" + std::to_string(seats);
    // First for its table description (the first reply wins), last for its dealer (later
    // dealers patch earlier ones).
    const std::string table = std::string(QX_SOURCE_DIR) + "/tests/integration/flow/scenarios/" +
                              std::to_string(seats) + "-seats.json";
    const auto media = qx::testing::sharedMediaServers();
    qx::testing::PrivateBroker broker(name);
    qx::testing::PrivateSandbox sandbox(
        broker, name,
        {table, kScenarios + "/desktop.json", table,
         "--define=mediaUrl=rtmp://127.0.0.1:" + std::to_string(media.fakePort)});
    const std::string overrides = "localNickName = " + qx::testing::uniqueName("flow") + "\n" +
                                  testing::serverOverrides(broker, sandbox);
    testing::firstLaunchDataHome(name);

    runtime::QtRuntime runtime;
    std::vector<std::string> uncaught;
    UncaughtErrorRouter router(
        [&](const std::string& text, const std::string& data) { uncaught.push_back(text + ": " + data); });
    runtime.setUncaughtErrorHandler([&router](std::exception_ptr error) { router(error); });
    scene::Stage stage;
    ResizableScreen screen(1280, 720);
    std::ostringstream console;
    const ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::RecordingUrlOpener>()};
    ApplicationContext::Options options{PropertiesSource{std::string(Config::devConfig()), overrides}};
    options.server = [&](inject::Injector& injector) { mapServerWiring(injector, platform); };
    ApplicationContext context(runtime, stage, &screen, console, std::move(options));
    context.dispatcher().addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [&](events::Event&) {
        runtime.post([&] {
            context.dispatcher().dispatchEventClassWith<ApplicationEvent>(
                ApplicationEvent::ON_USER_SOCIAL_CHANGE, social::SocialChangeData{"LOCAL_MOBILE"});
        });
    });
    int clientEnds = 0;
    context.dispatcher().addEventListener("end_game", [&](events::Event&) { ++clientEnds; });
    auto& injector = context.context().injector();
    const auto texts = injector.getInstance<locale::ILocaleUtil>();
    const auto diagnose = [&] {
        return console.str().substr(console.str().size() > 20000 ? console.str().size() - 20000 : 0);
    };
    const auto game = [&] { return injector.getInstance<table::PokerGameModelWrapper>()->pokerGameModel(); };
    const auto room = [&]() -> table::scene::GameRoom* {
        auto* view = context.sceneRoot().mainViewContainer()->gameView();
        return view ? view->screen().currentRoom() : nullptr;
    };

    ASSERT_TRUE(testing::tapPlayNow(context, stage, runtime, 90s)) << diagnose();
    FeltWatch felt;
    const std::string fold = texts->getPhraseWith("view.actionPanel.fold", {});
    const auto step = [&] {
        const auto model = game();
        auto* r = room();
        if (!model || !model->tableNotNull() || !r || !r->tableView().isOnStage() ||
            !model->mePokerPlayerNotNull()) {
            return false;
        }
        EXPECT_EQ(static_cast<int>(r->tableView().places().size()), seats);
        felt.look(stage, r->tableView().places(), *model, runtime.millisecondsSinceStart());
        // The own turn: a check or a call, as a finger taps it.
        if (auto* panel = dynamic_cast<table::scene::ActionPanelView*>(r->actionPanel());
            panel && panel->buttons().size() == 3 && panel->buttons()[0]->label() == fold) {
            tap(stage, runtime, *panel->buttons()[1]);
        }
        return ::testing::Test::HasFatalFailure() || (clientEnds >= 3 && felt.dealersSeen > 0);
    };
    ASSERT_TRUE(qx::testing::runLoopUntil(step, 150s)) << "hands " << clientEnds << ", bets " << felt.betsSeen
                                                       << ", dealer chips " << felt.dealersSeen << "\n"
                                                       << diagnose();
    EXPECT_TRUE(game()->mePokerPlayerIsSitting());
    EXPECT_GT(felt.betsSeen, 0);
    EXPECT_GT(felt.dealersSeen, 0);
    EXPECT_TRUE(uncaught.empty()) << ::testing::PrintToString(uncaught);
}

INSTANTIATE_TEST_SUITE_P(TwoAndNineSeats, TableSizesFlowTest, ::testing::Values(2, 9));

}  // namespace
}  // namespace qx::app
