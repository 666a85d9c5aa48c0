// The table model's recorded hand played on a small test table of pocket views, a
// board, stacks and the award: every scene step at its time, and every card and chip
// back in its pool at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "table/data/RecordedHand.h"
#include "table/model/TableFixture.h"
#include "table/scene/cards/DistributeFromCroupierToBoardBehaviour.h"
#include "table/scene/cards/PocketView.h"
#include "table/scene/chips/ChipBehaviours.h"
#include "table/scene/chips/RewardBehaviour.h"
#include "table/scene/common/RecordingPanel.h"
#include "table/scene/common/SceneFixture.h"
#include "table/scene/controls/ActionPanelViewMediator.h"

namespace qx::table::scene {
namespace {

// Cards are dealt from here, and collected bets fly here.
const qx::scene::Point kCroupier{284, 40};

// One seat of the test table: its pocket view, stack and bet and collect flights.
struct TestSeat final : IPlaceView {
    // The containers own the pocket view and the stack; the seat keeps references, so it must not
    // be used after them. The bet place lies 40 above the seat: bets fly from the seat to it, and
    // collecting flies from it to the croupier. The stack member has to be declared before the two
    // behaviours, which take it in their initialisers.
    TestSeat(testing::SceneWorld& w, qx::scene::Container& table, qx::scene::Container& closed,
             qx::scene::Container& chips, qx::scene::Point at)
        : point(at),
          pocket(table.addChild(std::make_unique<PocketView>(
              closed, PocketView::Services{w.factory, w.tweens, nullptr, w.metrics, w.assets(),
                                           logging::NullLogger::shared()}))),
          stack(chips.addChild(w.chips.createStackOfChips({at.x, at.y - 40}))),
          bet(SeatChipFlights{chips, stack, at, {at.x, at.y - 40}, w.chips, w.tweens, nullptr}),
          collect(SeatChipFlights{chips, stack, {at.x, at.y - 40}, kCroupier, w.chips, w.tweens, nullptr}) {
        pocket.init(kCroupier, at, {at.x, at.y + 10}, 2);
    }
    qx::scene::Point seatPoint() const override { return point; }
    void setLossState(bool) override {}
    void showdown(std::span<const int> hand, std::span<const int> combo) override {
        pocket.showdown(hand, combo);
    }

    qx::scene::Point point;
    PocketView& pocket;
    StackOfChips& stack;
    BetBehaviour bet;
    CollectBehaviour collect;
};

// The award needs a board to show the winning cards on; this one ignores the call, so the log
// depends on the seats and chips alone.
struct BoardStandIn final : IBoardShowdownView {
    void showdown(std::span<const int>, std::span<const int>) override {}
};
struct PlateStandIn final : IBankView {
    void takeChips(int) override {}
    // Null means that the plate has no stack to offer the award.
    StackOfChips* getChips() override { return nullptr; }
};

TEST(HandOnTable, TheRecordedHandDrivesTheSceneAndEverythingComesBack) {
    table::test::TableFixture t(false);
    // The listeners below answer the model in place of the fixture: one reports that the board
    // cards have landed, another calls the award's completion callback.
    t.sceneAnswers = false;
    // The scene runs on the fixture's runtime, so one advance moves the model and the animations
    // together and the log has a single clock.
    testing::SceneWorld world(1, nullptr, &t.runtime);
    qx::scene::Container table;
    auto& closed = table.addChild(std::make_unique<qx::scene::Container>());
    auto& boardLayer = table.addChild(std::make_unique<qx::scene::Container>());
    auto& chips = table.addChild(std::make_unique<qx::scene::Container>());
    // Declared after the containers and so destroyed before them, while the views the seats refer
    // to are still alive.
    std::map<int, std::unique_ptr<TestSeat>> seats;
    // Three seats at x 80, 280 and 480; their indexes match those of the players in the pushes
    // below.
    for (int i : {0, 2, 4}) {
        seats[i] =
            std::make_unique<TestSeat>(world, table, closed, chips, qx::scene::Point{80.0 + 100 * i, 250});
    }
    DistributeFromCroupierToBoardBehaviour board(boardLayer, kCroupier, {180, 120}, 1.1, nullptr,
                                                 world.tweens, world.factory);
    BoardStandIn boardView;
    PlateStandIn plate;
    RewardBehaviour reward(chips, &boardView, &plate, kCroupier, {world.chips, world.tweens, nullptr});
    // An index without a test seat gives null instead of adding an empty entry to the map, as
    // operator[] would.
    reward.setPlaces([&seats](std::size_t index) -> IPlaceView* {
        auto it = seats.find(static_cast<int>(index));
        return it == seats.end() ? nullptr : it->second.get();
    });
    std::vector<std::string> scene;
    auto note = [&](const std::string& s) {
        scene.push_back(std::to_string(t.runtime.millisecondsSinceStart()) + " " + s);
    };

    // A finished game comes first, so that the players are known and the listeners are in place
    // before game 10 starts. Its clear_before_game is the first line of the expected log.
    t.push(R"({"game": {"id": 9, "activeIndex": -1, "dealerIndex": -1, "endDate": "x"}})");
    t.deliver('l', table::test::readRecordedHand().players());
    t.direct.map<InitGameCommand>().withPayload<PokerGameModel>(t.model).execute();
    t.mapHand();

    std::vector<events::ScopedListener> listeners;
    for (auto& [index, seat] : seats) {
        // The player is dereferenced at once below, so the players must have been delivered before
        // this loop.
        auto player = t.model->getPlayerByIndex(index);
        TestSeat* s = seat.get();
        const int i = index;
        listeners.emplace_back(*player, "distribute_pocket_cards", [s](events::Event& e) {
            const auto* d = dataOf<DistributePocketCardsData>(e);
            s->pocket.take(d->card, d->delay, d->animate);
        });
        listeners.emplace_back(s->pocket, PocketView::ON_CARDS_DISTRIBUTION_COMPLETE,
                               [&, i](events::Event&) { note("seat" + std::to_string(i) + " dealt"); });
        listeners.emplace_back(*player, "update_bet", [s, player, &note, i](events::Event&) {
            // A bet that goes back to 0 starts no flight; those chips leave the stack through
            // collect_bets.
            if (player->bet() > 0) {
                s->bet.bet(player->bet(), true);
                note("seat" + std::to_string(i) + " bets " + std::to_string(static_cast<int>(player->bet())));
            }
        });
        listeners.emplace_back(*player, "update_action", [s, player, &note, i](events::Event&) {
            // Other actions pass through here unlogged, such as the action 4 that comes with both
            // bets.
            if (player->action() == PokerPlayerAction::FOLD) {
                s->pocket.fold();
                note("seat" + std::to_string(i) + " folds");
            }
        });
    }
    listeners.emplace_back(*t.model, "collect_bets", [&](events::Event&) {
        for (auto& [i, seat] : seats) {
            // Seat 0 has bet nothing, so it is passed over, and the log shows chips arriving from
            // seats 2 and 4.
            if (seat->stack.hasChips()) {
                seat->collect.collect(
                    [&, i = i] { note("seat" + std::to_string(i) + " chips at the croupier"); });
            }
        }
    });
    listeners.emplace_back(*t.model, "put_board_cards", [&](events::Event& e) {
        board.setCards(t.model->boardCards(), dataOf<PutBoardCardsData>(e)->animate);
    });
    listeners.emplace_back(board, DistributeFromCroupierToBoardBehaviour::ALL_CARDS_DISTRIBUTE_COMPLETE,
                           [&](events::Event&) {
                               note("board " + std::to_string(board.cardsCount()) + " cards");
                               // The model hears that the cards are on the board only when the
                               // last one has landed. For the flop that is 0.2 s of delay plus 0.4
                               // s of flight after the put.
                               GameEvent answer{std::string(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE)};
                               t.model->dispatchEvent(answer);
                           });
    listeners.emplace_back(*t.model, "reward", [&](events::Event& e) {
        const auto* data = dataOf<RewardData>(e);
        for (const auto& r : data->rewardModels) {
            for (const auto& w : r->winners()) {
                const auto index = w->pokerPlayerModel()->index();
                if (seats.count(static_cast<int>(index)) != 0) {
                    // The award finds a seat through the place index and the lookup given to
                    // setPlaces, so the index has to be set before reward.reward runs. Winners
                    // without a test seat keep the index they had.
                    w->setPlaceIndex(index);
                }
            }
        }
        note("reward");
        // Copied because the award calls it 3.5 s later, when the event that carries the data is
        // gone.
        auto done = data->completeCallback;
        reward.reward(data->rewardModels, [&note, done] {
            note("reward complete");
            done();
        });
    });
    // Runs both before and after a game. It empties the pockets, stacks, board and award, which is
    // what brings the cards and chips back to their pools for the counts at the end.
    auto clearAll = [&](events::Event& e) {
        note(e.type());
        for (auto& [i, seat] : seats) {
            seat->pocket.clear();
            seat->stack.clear();
        }
        board.clear();
        reward.clear();
    };
    listeners.emplace_back(*t.model, "clear_before_game", clearAll);
    listeners.emplace_back(*t.model, "clear_after_game", clearAll);

    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundStart": true, "activeIndex": 2,
               "dealerIndex": 0, "startDate": "s"}})");
    // The advances put the pushes at fixed times: bets at 1000, the end of the round at 1500, the
    // flop at 3000, the fold at 4000, the showdown at 5500 and the end of the game at 10500. The
    // gaps are longer than the animations they cover: 1.5 s for the 1 s collection and 5 s for the
    // 3.5 s award.
    t.runtime.advance(1000);
    t.pushPlayer(
        R"({"player": {"guid": "a", "index": 2, "status": 4, "balance": 4900, "bet": 100, "action": 4}})");
    t.pushPlayer(
        R"({"player": {"guid": "b", "index": 4, "status": 4, "balance": 4900, "bet": 100, "action": 4}})");
    t.runtime.advance(500);
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "roundEnd": true, "activeIndex": -1,
               "dealerIndex": 0, "startDate": "s",
               "pots": [{"id": 1, "gameId": 10, "amount": 200, "currentPlace": 0}]}})");
    t.runtime.advance(1500);
    t.push(R"({"game": {"id": 10, "currentRound": "FLOP", "roundStart": true, "activeIndex": 4,
               "dealerIndex": 0, "startDate": "s", "cards": "0,13,26",
               "pots": [{"id": 1, "gameId": 10, "amount": 200, "currentPlace": 0}]}})");
    t.runtime.advance(1000);
    // Action 2 is the fold. Seat 4 is therefore missing from the pot's player indexes in the
    // showdown push, which names 0 and 2.
    t.pushPlayer(R"({"player": {"guid": "b", "index": 4, "status": 4, "balance": 4900, "action": 2}})");
    t.runtime.advance(1500);
    t.push(R"({"game": {"id": 10, "currentRound": "SHOWDOWN", "roundEnd": true, "activeIndex": -1,
               "dealerIndex": 0, "startDate": "s", "cards": "0,13,26,39,5",
               "pots": [{"id": 1, "gameId": 10, "amount": 201, "playerIndexes": "0,2", "currentPlace": 0}]}})");
    t.runtime.advance(5000);
    t.push(R"({"game": {"id": 10, "currentRound": "SHOWDOWN", "activeIndex": -1, "dealerIndex": 0,
               "startDate": "s", "endDate": "e", "cards": "0,13,26,39,5"}})");
    t.runtime.advance(3000);

    std::string log;
    for (const auto& line : scene) {
        log += line + "\n";
    }
    // The table's runtime has 16 ms frames: a step lands on its frame, and one started
    // between two frames moves by the whole next one (2496 for a flight begun at 1500).
    EXPECT_EQ(log,
              "0 clear_before_game\n"
              "800 seat0 dealt\n"  // cards 0 and 0.4 s after the deal, 0.4 s each
              "912 seat2 dealt\n"  // 0.1 s later: the second player
              "1000 seat2 bets 100\n"
              "1000 seat4 bets 100\n"
              "1008 seat4 dealt\n"
              "2496 seat2 chips at the croupier\n"  // collected at 1500, 1 s
              "2496 seat4 chips at the croupier\n"
              "3600 board 3 cards\n"  // the flop at 3000: 0, 0.1, 0.2 s apart, 0.4 s each
              "4000 seat4 folds\n"
              "5500 reward\n"
              "8992 reward complete\n"  // 3.5 s
              "10500 clear_after_game\n");
    EXPECT_EQ(world.factory.outCount(), 0u) << "a card was not given back";
    EXPECT_EQ(world.chips.outCount(), 0u) << "a chip was not given back";
    // The pool counts alone would not show a card view left behind on a layer, so the layers are
    // checked too.
    EXPECT_EQ(closed.numChildren(), 0u);
    EXPECT_EQ(boardLayer.numChildren(), 0u);
    listeners.clear();
}

}  // namespace
}  // namespace qx::table::scene

namespace qx::table::scene {
namespace {

TEST(HandOnTable, ThePanelReadsTheTurnFromTheGame) {
    table::test::TableFixture t(false);
    t.push(R"({"game": {"id": 9, "activeIndex": -1, "dealerIndex": -1, "endDate": "x"}})");
    t.deliver('l', table::test::readRecordedHand().players());
    t.direct.map<InitGameCommand>().withPayload<PokerGameModel>(t.model).execute();
    // Another player's bet of 100 is in the model before the turn is read, yet it does not become
    // the game's biggest bet.
    t.pushPlayer(
        R"({"player": {"guid": "a", "index": 2, "status": 4, "balance": 4900, "bet": 100, "action": 4}})");
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "activeIndex": 0, "dealerIndex": 4,
               "startDate": "s"}})");
    const auto turn = turnStateOf(*t.model);
    EXPECT_TRUE(turn.active);
    EXPECT_EQ(turn.round, "PRE_FLOP");
    EXPECT_EQ(turn.betting.S, 1500);
    EXPECT_EQ(turn.betting.b, 0);
    EXPECT_EQ(turn.betting.B, 0);  // the record gave none
    // The model keeps NaN because neither game push above carries a biggestBet; the turn state
    // must turn that into 0 before the panel calculates with it.
    EXPECT_TRUE(std::isnan(t.model->biggestBet()));
    EXPECT_EQ(turn.betting.BB, 2 * t.model->minBlind());
    EXPECT_EQ(turn.tableId, t.model->tableId());
    EXPECT_FALSE(turn.tourneyWaiting);
}

}  // namespace
}  // namespace qx::table::scene

namespace qx::table::scene {
namespace {

TEST(HandOnTable, ThePanelFollowsTheOwnTurnAndFold) {
    table::test::TableFixture t(false);
    t.push(R"({"game": {"id": 9, "activeIndex": -1, "dealerIndex": -1, "endDate": "x"}})");
    t.deliver('l', table::test::readRecordedHand().players());
    t.direct.map<InitGameCommand>().withPayload<PokerGameModel>(t.model).execute();
    testing::RecordingPanel panel;
    std::vector<double> sent;
    // The third callback receives what the panel sends, and the amounts are kept for the check
    // after the fold.
    ActionPanelViewMediator mediator(panel, {{}, {}, [&](double amount, int) { sent.push_back(amount); }});
    // Binding to a game already under way must set the panel at once, without waiting for the next
    // push.
    mediator.bindGame(t.model, t.users.get());
    EXPECT_EQ(panel.set, "pre-action");  // seated and in the hand, not the own turn
    // Changes what the panel recorded, so that the next check proves the push set "pre-action"
    // again and does not read the value left from binding.
    panel.hideActionPanel();
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "activeIndex": 2, "dealerIndex": 4,
               "startDate": "s", "biggestBet": 20}})");
    EXPECT_EQ(panel.set, "pre-action");  // another player's turn: the own one is waiting
    t.push(R"({"game": {"id": 10, "currentRound": "PRE_FLOP", "activeIndex": 0, "dealerIndex": 4,
               "startDate": "s", "biggestBet": 20}})");
    EXPECT_EQ(panel.set, "action");
    mediator.onFold();
    // A fold goes out as the amount -1, which cannot be mistaken for a check or a bet.
    EXPECT_EQ(sent, (std::vector<double>{-1}));
    // The fold comes back as a push for the own player, at index 0, and after it the panel must be
    // hidden although the game still has activeIndex 0.
    t.pushPlayer(R"({"player": {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 2}})");
    EXPECT_EQ(panel.set, "hidden");
}

}  // namespace
}  // namespace qx::table::scene
