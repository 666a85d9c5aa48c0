// The mediator map gives a room's table view, board, plate and action panel their logic
// when they reach the stage, over the remembered "create_game": the table's only once
// it has its layout, and every one of them ends when its view leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenKit.h"
#include "platform/inject/Context.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/scene/common/RecordingPanel.h"
#include "table/scene/screen/ScreenMediators.h"

namespace qx::table::scene {
namespace {

// The kit's screen() is not used here: tests put single views on the stage by hand, so the logic
// they get comes from the mediator map alone.
struct MappedViews : ::testing::Test {
    testing::ScreenKit k;
    // Shares the kit's runtime and bus but has its own relaxed event map, which is why
    // "create_game" is remembered again in the constructor.
    inject::Context context{k.world.runtime, *k.t.bus};
    testing::RecordingShowCards showCards;
    // "player_do_action" and the panel's notices on the bus, and the board's landings on the game.
    std::vector<std::string> bus;
    std::vector<std::string> game;

    MappedViews() {
        auto& injector = context.injector();
        injector.map<IQXEventDispatcher>().toValue(k.t.bus);
        auto services = std::make_shared<ScreenMediatorServices>();
        services->users = k.t.users.get();
        services->panel.showCards = &showCards;
        // The services are mapped before the stage is observed, so they are in place when the
        // first view arrives.
        injector.map<ScreenMediatorServices>().toValue(services);
        mapScreenMediators(context.mediatorMap());
        context.mediatorMap().observe(k.world.theme.stage);
        context.relaxedEventMap().rememberEvent(ApplicationEvent::CREATE_GAME);

        k.t.bus->addEventListener(std::string(PlayerEvent::PLAYER_DO_ACTION), [this](events::Event& e) {
            const auto* move = dataOf<PlayerActionData>(e);
            // An amount of 20 at table 77 reads "move 20 at 77". An event without the expected
            // data still leaves a line, so it shows up in a comparison instead of passing unseen.
            bus.push_back(move ? "move " + std::to_string(static_cast<int>(move->amount)) + " at " +
                                     std::to_string(move->tableId)
                               : std::string("move without data"));
        });
        for (const char* type :
             {ActionPanelViewMediator::SHOW_ACTION_PANEL, ActionPanelViewMediator::HIDE_ACTION_PANEL}) {
            k.t.bus->addEventListener(type, [this](events::Event& e) { bus.push_back(e.type()); });
        }
        // Listens on the kit's first game, the one createGame() sends; games from newGame() would
        // not be heard.
        k.t.model->addEventListener(std::string(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE),
                                    [this](events::Event& e) { game.push_back(e.type()); });
    }
    ~MappedViews() override {
        // The logic is ended here, in the body, because showCards and the two logs are declared
        // after context and so are destroyed before it. Observing stops first, so clearing the
        // stage afterwards no longer involves the map.
        context.mediatorMap().stopObserving();
        context.mediatorMap().unmediateAll();
        k.world.theme.stage.removeChildren();
    }

    std::unique_ptr<NewTableView> tableView() { return k.parts.makeTableView(); }
    // Builds the layout from the kit's game, so the game has to be set up as the test wants it
    // beforehand.
    void initialise(NewTableView& view) { view.init(*k.layouts.createMetaTable(*k.t.model), "Table 77"); }
    template <class B>
    B* binding(const qx::scene::Node& view) {
        return context.mediatorMap().mediatorOf<B>(view);
    }
    std::vector<std::string> croupierMenu(const NewTableView& view) {
        std::vector<std::string> names;
        for (const auto& item : view.croupierMenu()->items()) {
            names.push_back(item.name);
        }
        return names;
    }
    // Sends the board's own completion event without dealing a card. If the board has its logic,
    // that passes the news to the game, where the fixture's listener logs it.
    void landBoard(NewTableView& view) {
        events::Event landed{BoardCardsComponent::ON_PUT_CARDS_COMPLETE};
        view.board()->dispatchEvent(landed);
    }
    void afterGame() {
        PokerGameEvent after{std::string(PokerGameEvent::AFTER_GAME)};
        k.t.model->dispatchEvent(after);
    }
    // An active turn at table 77. With these bets a "FLOP" turn offers fold, call and raise, and
    // the call is worth 20.
    static TurnState turn(std::string round) {
        TurnState t;
        t.active = true;
        t.round = std::move(round);
        t.status = 4;
        t.betting = {20, 0, 1000, 20, 20};
        t.tableId = 77;
        return t;
    }
};

TEST_F(MappedViews, TheTableLogicStartsOnceTheTableHasItsLayoutWhicheverComesFirst) {
    // The game is announced before any view exists, so in both cases the logic can learn of it
    // only from the remembered event.
    k.createGame();
    k.sit("me", 0);
    struct Case {
        const char* name;
        bool stageFirst;
    };
    for (const Case c :
         {Case{"on the stage, then the layout", true}, Case{"the layout, then the stage", false}}) {
        SCOPED_TRACE(c.name);
        auto made = tableView();
        NewTableView* view = made.get();
        if (c.stageFirst) {
            k.world.theme.stage.addChild(std::move(made));
            // The binding is there as soon as the view is on the stage, even though the table has
            // no layout yet for its logic to work on.
            ASSERT_NE(binding<NewTableViewMediatorBinding>(*view), nullptr);
            initialise(*view);
        } else {
            initialise(*view);
            k.world.theme.stage.addChild(std::move(made));
        }
        // The menu of a table where only the own player sits: the tip, none of the gifts.
        EXPECT_EQ(croupierMenu(*view), std::vector<std::string>{NewTableViewMediator::SEND_CHIPS});
        ASSERT_NE(binding<BoardCardsComponentMediatorBinding>(*view->board()), nullptr);
        ASSERT_NE(binding<CroupierBanksViewMediatorBinding>(*view->croupierBanks()), nullptr);

        game.clear();
        landBoard(*view);
        EXPECT_EQ(game, std::vector<std::string>{std::string(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE)});
        // One bank is put on the plate by hand; the end of the game clears it only if the plate's
        // logic is listening. The same steps are repeated below off the stage, where the bank has
        // to remain.
        view->croupierBanks()->updateBank(0, 300);
        afterGame();
        EXPECT_TRUE(view->croupierBanks()->banks().empty()) << "the plate follows the game";

        // Off the stage the logic is gone at once, not on the next turn.
        auto taken = k.world.theme.stage.removeChild(*view);
        game.clear();
        landBoard(*view);
        view->croupierBanks()->updateBank(0, 300);
        afterGame();
        EXPECT_TRUE(game.empty());
        EXPECT_EQ(view->croupierBanks()->banks().size(), 1u);
        // Lets the runtime move on while the view still exists, before it is disposed of and the
        // next case starts on an empty stage.
        k.world.runtime.advance(10);
        view->dispose();
    }
}

// A table made again mid-hand (the window took another shape) shows at once what the game
// holds: the streets dealt with the own hand marked on them, and the banner of a player
// who waits alone.
TEST_F(MappedViews, ATableMadeAgainMidHandShowsTheBoardWithTheOwnHandMarkedAndTheBanner) {
    k.createGame();
    k.sit("me", 0);
    // Cards are numbered by suit in runs of 13, starting from the two: 12 is 0 x 13 + 12, the ace
    // of the first suit, 25 is 13 + 12, the ace of the second, and 30 is 26 + 4, a six. Hand and
    // board are set before the view is made, so no later change can bring them to the screen.
    k.t.model->getPlayerByGUID("me")->setCardsValue(std::vector<int>{12, 25});  // Ac Ad
    k.t.model->updateBoardCards(std::string("0,13,30"));                        // 2c 2d 6h
    auto made = tableView();
    NewTableView* view = made.get();
    initialise(*view);
    k.world.theme.stage.addChild(std::move(made));
    const auto& cards = view->board()->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NE(cards[0]->view().comboPicture(), nullptr) << "two pairs: the twos";
    EXPECT_NE(cards[1]->view().comboPicture(), nullptr);
    EXPECT_EQ(cards[2]->view().comboPicture(), nullptr) << "the six is no part of it";
    ASSERT_NE(view->info().banner(), nullptr);
    // The fake phrase callback joins the key and its first parameter, hence the trailing 1.
    EXPECT_EQ(view->info().banner()->text(), "view.waitForOpponent.simplePromo 1");
    auto taken = k.world.theme.stage.removeChild(*view);
    view->dispose();
}

TEST_F(MappedViews, APanelTapGoesOutOnTheBusAndShowAndMuckThroughTheShowdownService) {
    // Here the view reaches the stage before the game is announced, the reverse of the table
    // tests. The stage owns the panel and the test keeps a reference.
    auto& panel = k.world.theme.stage.addChild(std::make_unique<ActionPanelView>(k.world.assets(), nullptr));
    panel.createActionLayout(38, 300);
    k.createGame();
    auto* logic = binding<ActionPanelViewMediatorBinding>(panel)->logic();
    ASSERT_NE(logic, nullptr);

    logic->update(turn("FLOP"));
    ASSERT_EQ(panel.buttons().size(), 3u) << "fold, call, raise";
    // Drops what the update itself put on the bus, so the comparison covers the tap alone.
    bus.clear();
    panel.buttons().front()->triggered().emit();
    // Order matters: the panel announces that it hides before the move goes out. A fold is sent as
    // the amount -1.
    EXPECT_EQ(bus, (std::vector<std::string>{"hide_action_panel", "move -1 at 77"}));
    EXPECT_TRUE(panel.buttons().empty()) << "the panel hides after a move";

    // The tap removed the buttons, so the turn has to be given again before another can be
    // pressed.
    logic->update(turn("FLOP"));
    bus.clear();
    panel.buttons()[1]->triggered().emit();
    EXPECT_EQ(bus, (std::vector<std::string>{"hide_action_panel", "move 20 at 77"}));

    logic->update(turn("SHOWDOWN"));
    ASSERT_EQ(panel.buttons().size(), 2u) << "show, muck";
    panel.buttons()[0]->triggered().emit();
    logic->update(turn("SHOWDOWN"));
    panel.buttons()[1]->triggered().emit();
    // Show is recorded as true and muck as false, in the order of the taps.
    EXPECT_EQ(showCards.calls, (std::vector<bool>{true, false}));

    k.world.theme.stage.removeChild(panel);
    EXPECT_EQ(context.mediatorMap().mediatorCount(panel), 0u);
}

}  // namespace
}  // namespace qx::table::scene
