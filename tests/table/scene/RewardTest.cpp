// The award and refund timelines on 10 ms frames.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/logging/NullLogger.h"
#include "table/model/players/PokerPlayerModel.h"
#include "table/scene/chips/RewardBehaviour.h"
#include "table/scene/chips/StackOfChips.h"
#include "table/scene/common/SceneFixture.h"

namespace qx::table::scene {
namespace {

using testing::SceneFixture;

// The plate's stack stands here, and award and refund chips start from this x.
const qx::scene::Point kCroupier{500, 100};

// Name and id are the same string, so a test names a player once.
struct User final : IUserBaseModel {
    explicit User(std::string id) : id_(std::move(id)) {}
    const std::string& globalUserId() const override { return id_; }
    const std::string& nickName() const override { return id_; }
    void addGift(const std::shared_ptr<UserGiftItemModel>&) override {}
    std::string id_;
};

// Each lookup makes a new User, so objects for the same id are equal in id but not the same
// instance. "me" is the application's own user; other ids are opponents or strangers.
struct Users final : IPokerUserService {
    std::shared_ptr<IUserBaseModel> getOrCreateUserModel(const std::string& id) override {
        return std::make_shared<User>(id);
    }
    bool isApplicationGlobalUserId(std::string_view id) const override { return id == "me"; }
    std::string applicationGlobalUserId() const override { return "me"; }
};

// A seat, the board and the plate that write down what they are asked.
struct Journal {
    std::vector<std::string> lines;
    std::function<std::int64_t()> now;
    // Puts the runtime's milliseconds in front of the line, so a single comparison checks both
    // what happened and when.
    void add(const std::string& line) { lines.push_back(std::to_string(now()) + " " + line); }
};

struct Seat final : IPlaceView {
    Seat(Journal& j, std::string seatName, qx::scene::Point point)
        : journal(j), name(std::move(seatName)), at(point) {}
    qx::scene::Point seatPoint() const override { return at; }
    // Writes a line only when the state changes, so repeated calls with the same value leave no
    // trace in the journal.
    void setLossState(bool loss) override {
        if (loss != dimmed) {
            journal.add(name + (loss ? " dim" : " undim"));
        }
        dimmed = loss;
    }
    // Records just the number of cards in the hand; which cards they are is not checked.
    void showdown(std::span<const int> hand, std::span<const int>) override {
        journal.add(name + " showdown " + std::to_string(hand.size()));
    }
    Journal& journal;
    std::string name;
    qx::scene::Point at;
    bool dimmed = false;
};

struct Board final : IBoardShowdownView {
    explicit Board(Journal& j) : journal(j) {}
    void showdown(std::span<const int>, std::span<const int>) override { journal.add("board showdown"); }
    Journal& journal;
};

struct Plate final : IBankView {
    Plate(Journal& j, StackOfChips& s) : journal(j), stack(s) {}
    void takeChips(int number) override { journal.add("plate takes " + std::to_string(number)); }
    // Hands out a real stack, because the refund takes its starting point from it.
    StackOfChips* getChips() override { return &stack; }
    Journal& journal;
    StackOfChips& stack;
};

// Members are built from top to bottom: the journal before the seats that write to it, and the
// board, the plate and the services before the behaviour that uses them. plateStack is the layer's
// first child and is not part of the chip factory's outCount().
struct RewardTest : SceneFixture {
    qx::scene::Container layer;
    Journal journal{{}, [this] { return runtime().millisecondsSinceStart(); }};
    Users users;
    Seat winner{journal, "winner", {100, 400}};
    Seat other{journal, "other", {700, 400}};
    Seat loser{journal, "loser", {300, 450}};
    Board board{journal};
    StackOfChips& plateStack = layer.addChild(world.chips.createStackOfChips(kCroupier));
    Plate plate{journal, plateStack};
    RewardBehaviour::Services services{world.chips, world.tweens, &world.sounds};
    RewardBehaviour reward{layer, &board, &plate, kCroupier, services};
    int completions = 0;
    std::vector<std::string> combos;
    events::ScopedListener listener{reward, RewardBehaviour::WIN_COMBO, [this](events::Event& e) {
                                        combos.push_back(static_cast<WinComboEvent&>(e).data().comboNameTag);
                                    }};

    PokerPlayerModelPtr player(const std::string& id, double balance) {
        auto p =
            std::make_shared<PokerPlayerModel>(std::make_shared<User>(id), logging::NullLogger::shared());
        p->setBalance(balance);
        return p;
    }
    // seats is the comma-separated list of winning places, such as "0,1". The third seat is always
    // entered as the loser, so a dimmed loser can be expected wherever cards are shown.
    RewardModelPtr award(double amount, int number, const char* seats, bool shown) {
        auto pot = std::make_shared<PotModel>(number, amount, true, std::string(seats), 0);
        pot->setNumber(number);
        auto r = std::make_shared<RewardModel>(pot);
        r->setIsShowCards(shown);
        r->loserPlaceIndexes().push_back(seatIndex(&loser));
        return r;
    }
    // The hand has five cards, which is the 5 in the journal's showdown lines. With a null seat
    // the place index stays unset.
    RewardPlayerModelPtr win(const PokerPlayerModelPtr& p, IPlaceView* seat,
                             std::vector<int> combo = {1, 2}) {
        auto w = std::make_shared<RewardPlayerModel>(p, std::vector<int>{1, 2, 3, 4, 5}, std::move(combo),
                                                     "common.cardCombinations.pair");
        if (seat) {
            w->setPlaceIndex(seatIndex(seat));
        }
        return w;
    }
    // The behaviour finds a seat view by its index, as the table view hands them out.
    std::vector<IPlaceView*> placeViews{&winner, &other, &loser};
    // A seat that is not in the list gives the list's size, and the lookup in play() turns that
    // index into null.
    std::size_t seatIndex(const IPlaceView* seat) const {
        return static_cast<std::size_t>(std::find(placeViews.begin(), placeViews.end(), seat) -
                                        placeViews.begin());
    }
    std::size_t onLayer() const { return layer.numChildren() - 1; }  // the plate's stack excepted
    int sounds(const char* name) const {
        return static_cast<int>(std::count_if(world.sounds.plays.begin(), world.sounds.plays.end(),
                                              [&](const auto& p) { return p.name == name; }));
    }
    // The user service and the seat lookup are set before reward() starts the timeline. An index
    // past the list gives null instead of reading out of range.
    void play(std::vector<RewardModelPtr> group) {
        reward.setUserService(&users);
        reward.setPlaces(
            [this](std::size_t index) { return index < placeViews.size() ? placeViews[index] : nullptr; });
        reward.reward(group, [this] { ++completions; });
    }
    // Runs after each test, so a path that ends early must give its chips back too.
    void TearDown() override {
        reward.destroy();
        EXPECT_EQ(world.chips.outCount(), 0u) << "a chip was not given back";
    }
};

// At 0 ms the loser dims and the hands show; at 2000 the plate pays out, the balance rises from
// 1000 to 1600 and the chip takes off. It lands at 3000, and the group completes at 3500.
TEST_F(RewardTest, ShownCardsDimTheLosersForTwoSecondsThenTheChipsFly) {
    auto me = player("me", 1000);
    auto r = award(600, 0, "0", true);
    r->addWinner(win(me, &winner));
    play({r});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"0 loser dim", "0 winner showdown 5", "0 board showdown"}));
    EXPECT_EQ(combos, (std::vector<std::string>{"common.cardCombinations.pair"}));
    EXPECT_EQ(sounds("Sound_Win"), 1);
    EXPECT_EQ(onLayer(), 0u);  // the chip waits unseen
    advance(1990);
    EXPECT_EQ(me->balance(), 1000);
    advance(10);
    EXPECT_EQ(me->balance(), 1600);
    EXPECT_EQ(journal.lines.back(), "2000 plate takes 0");
    EXPECT_NE(std::find(journal.lines.begin(), journal.lines.end(), "2000 loser undim"), journal.lines.end());
    EXPECT_EQ(onLayer(), 1u);
    EXPECT_EQ(sounds("Sound_ChipsMoving"), 1);
    advance(1000);
    EXPECT_EQ(onLayer(), 0u);  // arrived and back in the factory
    EXPECT_EQ(world.chips.outCount(), 0u);
    advance(490);
    EXPECT_EQ(completions, 0);
    advance(10);
    EXPECT_EQ(completions, 1);
}

// Skipping the wait does not make the credit synchronous: the balance is still 100 after the call
// and 400 one frame later. Completion stays at 10 + 3490 = 3500 ms, as with shown cards.
TEST_F(RewardTest, WithoutShownCardsTheChipsFlyAtOnceAndTheCreditComesOnTheNextFrame) {
    auto p = player("someone", 100);
    auto r = award(300, 1, "0", false);
    r->addWinner(win(p, &winner, {}));
    play({r});
    EXPECT_TRUE(combos.empty());
    EXPECT_EQ(sounds("Sound_Win"), 0);
    EXPECT_EQ(p->balance(), 100);
    advance(10);
    EXPECT_EQ(p->balance(), 400);
    EXPECT_EQ(onLayer(), 1u);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"10 plate takes 1"}));
    advance(3490);
    EXPECT_EQ(completions, 1);
}

// Shown cards alone do not cause the two-second wait; with no winner the plate pays out on the
// first frame. The chip stays at the croupier's x, is gone within the next second, and the
// completion time does not move.
TEST_F(RewardTest, APotWithoutWinnersFadesAtTheCroupierAndStillCompletesAt3500) {
    auto r = award(50, 2, "", true);
    play({r});
    advance(10);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"10 plate takes 2"}));
    ASSERT_EQ(onLayer(), 1u);
    EXPECT_EQ(layer.childAt(1)->x(), kCroupier.x);
    advance(1000);
    EXPECT_EQ(onLayer(), 0u);
    advance(2490);
    EXPECT_EQ(completions, 1);
}

// The chip is already on loan during the wait although it is not on the layer, so clear() has to
// return it. The 4000 ms go past both the payout at 2000 and the completion at 3500, so a leftover
// callback would show.
TEST_F(RewardTest, ClearDuringTheWaitShowsNoChipCreditsNothingAndNeverCompletes) {
    auto me = player("me", 10);
    auto r = award(600, 0, "0", true);
    r->addWinner(win(me, &winner));
    play({r});
    advance(1000);
    reward.clear();
    EXPECT_EQ(world.chips.outCount(), 0u);
    advance(4000);
    EXPECT_EQ(onLayer(), 0u);
    EXPECT_EQ(me->balance(), 10);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(loser.dimmed);  // until the seat clears it before the next hand
}

// Each winner is credited half, 1000 / 2 = 500, but each chip carries the picture for the full
// 1000. The second award names place 1, which the first already covers: its winner gets 200, yet
// adds neither a chip nor a combination event. The plate is asked once per award, so 2 times for
// three winners.
TEST_F(RewardTest, ASplitPotShowsBothHandsAndFliesTheWholeAmountToEach) {
    auto a = player("a", 0);
    auto b = player("b", 0);
    auto r = award(1000, 0, "0,1", true);
    r->addWinner(win(a, &winner));
    r->addWinner(win(b, &other));
    auto sharing = award(200, 1, "1", true);  // same place: credited, no chips of its own
    auto c = player("c", 0);
    sharing->addWinner(win(c, &loser));
    play({r, sharing});
    EXPECT_EQ(combos.size(), 2u);
    EXPECT_EQ(reward.lentChips(), 2u);
    EXPECT_EQ(world.chips.outCount(), 2u);
    advance(2000);
    EXPECT_EQ(a->balance(), 500);
    EXPECT_EQ(b->balance(), 500);
    EXPECT_EQ(c->balance(), 200);
    ASSERT_EQ(onLayer(), 2u);
    // Starts at 1 because child 0 is the plate's stack.
    for (std::size_t i = 1; i <= 2; ++i) {
        const auto* chip = layer.childAt(i);
        ASSERT_EQ(chip->numChildren(), 1u);
        EXPECT_EQ(static_cast<const qx::scene::Image*>(chip->childAt(0))->texture(),
                  world.assets().getTexture("chips_1000"));
    }
    const auto takes = std::count_if(journal.lines.begin(), journal.lines.end(), [](const std::string& l) {
        return l.find("plate takes") != std::string::npos;
    });
    EXPECT_EQ(takes, 2);
    advance(1500);
    EXPECT_EQ(completions, 1);
}

// The fold flag outweighs the shown cards: nothing is dimmed or revealed, and the chip is on the
// layer after 10 ms instead of 2000.
TEST_F(RewardTest, AllOpponentsFoldedMeansNoCardsAndAFlightAtOnce) {
    auto p = player("me", 0);
    auto r = award(80, 0, "0", true);
    r->setAllOpponentsFoldAtShowDown(true);
    r->addWinner(win(p, &winner));
    play({r});
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(combos.empty());
    advance(10);
    EXPECT_EQ(onLayer(), 1u);
}

// Each refund runs on its own clock: 200 ms standing and 1200 ms in all. The first, started at 0,
// is gone at 1200; the second, started at 700, lasts until 1900. The chip pointer may be used only
// before its own 1200 ms are over.
TEST_F(RewardTest, ARefundStandsAFifthOfASecondThenFliesToTheSeatAndEachChipGoesBack) {
    RefundChipsBehaviour refund(&plate, layer, services);
    PotContract record;
    record.amount = 250;
    refund.refund(record, {100, 400});
    ASSERT_EQ(onLayer(), 1u);
    const auto* chip = layer.childAt(1);
    EXPECT_EQ(chip->x(), kCroupier.x);
    EXPECT_EQ(chip->y(), kCroupier.y + 10);  // the plate stack's chip point
    EXPECT_EQ(sounds("Sound_ChipsMoving"), 1);
    advance(200);
    EXPECT_EQ(chip->x(), kCroupier.x);
    advance(500);
    refund.refund(record, {700, 400});
    EXPECT_EQ(refund.flyingChips(), 2u);
    advance(500);
    EXPECT_EQ(refund.flyingChips(), 1u);
    advance(700);
    EXPECT_EQ(refund.flyingChips(), 0u);
    EXPECT_EQ(onLayer(), 0u);
    refund.refund(record, {700, 400});
    // Called with a chip still on its way, so clear() must give it back without waiting for the
    // flight.
    refund.clear();
    EXPECT_EQ(world.chips.outCount(), 0u);
}

}  // namespace
}  // namespace qx::table::scene
