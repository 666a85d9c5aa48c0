/*
 * Builds a working side drawer on a stage and lets tests drive it by touch, back key and clock.
 * The constructor prepares controls, mappings and bus listeners; build() then assembles the drawer
 * control and mediates the panel, so the drawers and panel pointers are null until it has run.
 * createGame() hands over a game through the bus, while open() and tap() advance the runtime
 * themselves. What the panel did is read from sent, from the recorded action calls and from
 * seatButtons().
 */
#pragma once

// The game screen's drawer control with the side drawer as its left drawer, wired as
// the main view container wires it, on the theme's world with a context whose bus
// records what the drawer sends; the drawer's neighbours are recording fakes.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gallery.h"
#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/input/PriorityKeyDownEventDispatcher.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediatorMap.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Drawers.h"
#include "table/model/TableFixture.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/panel/GameSidePanelView.h"
#include "table/scene/panel/GameSidePanelViewMediator.h"

namespace qx::table::scene::testing {

// Each call is stored as one string in a single list, so a test compares content and order at
// once. Going away from table 77 gives "away 77".
struct RecordingSidePanelActions final : IGameSidePanelActions {
    std::vector<std::string> calls;
    void movePlayerAway(const PokerGameModelPtr& game) override {
        calls.push_back("away " + std::to_string(game->tableId()));
    }
    void logEvent(const std::string& name) override { calls.push_back("analytics " + name); }
    void showMarket(const std::string& page) override { calls.push_back("market " + page); }
    void showPopup(const std::string& popupClass) override { calls.push_back("popup " + popupClass); }
};

struct PanelWorld {
    // Without mediators the test maps them (as the shell does) itself.
    explicit PanelWorld(int scale = 1, bool mediators = true)
        : theme((ensureGuiApplication(), scale), false) {
        theme.initializeControls();
        auto& injector = context.injector();
        injector.map<IPokerUserService>().toValue(users);
        // When this is skipped, neither the actions nor the mediator are mapped, and the test has
        // to map both before build(), which mediates the panel at its end.
        if (mediators) {
            injector.map<IGameSidePanelActions>().toValue(actions);
            context.mediatorMap().map<GameSidePanelView>().toMediator<GameSidePanelViewMediator>();
        }
        for (const char* type : {ApplicationEvent::LEAVE_GAME, "on_leave_place"}) {
            bus->addEventListener(type, [this](events::Event& e) {
                // The suffix tells whether the event carried a game, so "leave_game" and
                // "on_leave_place with the game" can be told apart in sent.
                const auto* game = dataOf<PokerGameModelPtr>(e);
                sent.push_back(e.type() + (game ? " with the game" : ""));
            });
        }
    }
    // Mediators are released while their views are still on the stage. The body runs before any
    // member is destroyed, so the bus and the key dispatcher still exist for them.
    ~PanelWorld() {
        context.mediatorMap().unmediateAll();
        theme.stage.removeChildren();
    }

    // The drawer control over a plain content, with the container's overlay and notices.
    void build(double indent = 0) {
        GameSidePanelEnvironment environment;
        environment.assets = &theme.sets.main();
        environment.keys = &keys;
        // Looks the key up on each call, so a later change to texts is seen at the next lookup. A
        // missing key comes back as itself, which makes an untranslated label easy to recognise.
        environment.text = [this](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? key : it->second;
        };
        environment.longIPhoneIndent = indent;
        build(std::make_unique<GameSidePanelView>(environment));
    }
    void build(std::unique_ptr<GameSidePanelView> view) {
        auto control = std::make_unique<ui::Drawers>();
        auto content = std::make_unique<ui::LayoutGroup>();
        content->setSize(568, 320);
        content->addChild(std::make_unique<qx::scene::Quad>(568, 320, qx::scene::Color::rgb(0x1F5C3A)));
        control->setContent(std::move(content));
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and
        // the drawer control owns the view.
        panel = view.get();
        control->setLeftDrawer(std::move(view));
        auto overlay = std::make_unique<qx::scene::Quad>(1, 1, qx::scene::Color::black());
        overlay->setAlpha(0.5);
        control->setOverlaySkin(std::move(overlay));
        drawers = &theme.stage.addChild(std::move(control));
        // These handlers are how the panel learns that the drawer has opened or closed. They also
        // raise the drag threshold to 1000 while it is open and put 0.04 back on closing.
        drawers->opened().connect([this] {
            drawers->setMinimumDragDistance(1000);
            panel->onOpenDrawer();
        });
        drawers->closed().connect([this] {
            drawers->setMinimumDragDistance(0.04);
            panel->onCloseDrawer();
        });
        context.mediatorMap().mediate(*panel);
        frame();
    }

    // The remembered "create_game" of a table.
    void createGame(const PokerGameModelPtr& game) {
        // The type is registered as remembered before the dispatch, so that the event sent next is
        // kept for listeners that come later.
        context.relaxedEventMap().rememberEvent(ApplicationEvent::CREATE_GAME);
        ApplicationEvent event{ApplicationEvent::CREATE_GAME, game};
        bus->dispatchEvent(event);
    }

    // Layout is validated before the clock moves, so tweens start from settled positions, and
    // again after it, so bounds read by the test include what the tweens changed.
    void frame(std::int64_t ms = 16) {
        theme.toolkit->validateNow();
        theme.runtime.advance(ms);
        theme.toolkit->validateNow();
    }
    void open() {
        drawers->openLeftDrawer();
        frame(500);
    }
    // Both touch phases share one point and one time, so this is a tap and not a drag. Bounds are
    // taken in stage coordinates: a box at (10, 10) of 60 x 50 is touched at (40, 35).
    void tap(const qx::scene::Node& node) {
        const auto box = node.bounds(nullptr);
        const qx::scene::Point centre{box.x + box.width / 2, box.y + box.height / 2};
        const auto now = theme.runtime.millisecondsSinceStart();
        theme.stage.processTouch(1, qx::scene::TouchPhase::Began, centre, now);
        theme.stage.processTouch(1, qx::scene::TouchPhase::Ended, centre, now);
        frame();
    }
    void tap(GameSidePanelView::Item item) { tap(panel->button(item)); }
    bool pressBack() { return keys.onKeyDown(KeyboardEvent::BACK); }

    // Enabled states of Leave, Away and Rebuy, as "LAR" with '-' for a disabled one.
    std::string seatButtons() const {
        // An own player who is away gives "L-R": he can leave or rebuy but not go away again.
        std::string s;
        s += panel->button(GameSidePanelView::Leave).isEnabled() ? 'L' : '-';
        s += panel->button(GameSidePanelView::Away).isEnabled() ? 'A' : '-';
        s += panel->button(GameSidePanelView::Rebuy).isEnabled() ? 'R' : '-';
        return s;
    }

    themegallery::ThemeWorld theme;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    // Members are initialised in declaration order, so theme and bus must stay above the context
    // that refers to them.
    inject::Context context{theme.runtime, *bus};
    PriorityKeyDownEventDispatcher keys{nullptr};
    std::map<std::string, std::string> texts;
    std::shared_ptr<RecordingSidePanelActions> actions = std::make_shared<RecordingSidePanelActions>();
    std::shared_ptr<table::test::FakeUsers> users = std::make_shared<table::test::FakeUsers>();
    std::vector<std::string> sent;
    ui::Drawers* drawers = nullptr;
    GameSidePanelView* panel = nullptr;
};

}  // namespace qx::table::scene::testing
