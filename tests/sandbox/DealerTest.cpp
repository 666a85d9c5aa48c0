// The sandbox's table that plays on: driven through its requests and its clock, which
// the test moves, so that hours of play take no time and every run deals the same cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dealer/Dealer.h"
#include "dealer/HandValue.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

// The number also appears in the topic that collect() checks, so the two must change together.
constexpr int kTable = 7001;
const std::string kUser = "me";

// Whatever is not set here keeps the default of DealerConfig, which is why the tests read the
// times from dealer.config(). The user's 15,000 chips are an account away from the table, and a
// buy-in is taken from it.
DealerConfig config(std::vector<ScriptedPlayer> players) {
    DealerConfig c;
    c.tableId = kTable;
    c.seats = 5;
    c.smallBlind = 5;
    c.bigBlind = 10;
    c.seed = 7;
    c.user = kUser;
    c.userChips = 15000;
    c.players = std::move(players);
    return c;
}

// Four scripted players around a free seat 2.
DealerConfig fullTable() {
    // The second and third values are the seat and the stack. Seat 2 is left out, so the order of
    // play runs 0, 1, 3, 4 and has to step over a gap.
    return config({{"ana", 0, 2000, 20000},
                   {"ben", 1, 2000, 20000},
                   {"cleo", 3, 2000, 20000},
                   {"dan", 4, 2000, 20000}});
}

// Two scripted players at seats 1 and 3: the user at seat 0 has the first button and
// is the first to act, facing the big blind.
DealerConfig threeHanded() {
    return config({{"ben", 1, 2000, 20000}, {"cleo", 3, 2000, 20000}});
}

// Drives one dealer and keeps all it has sent. Requests made through ask() and clock steps made
// through wait() both end in collect(), so pushes and notes stay in the order they arose. A test
// that calls the dealer directly must call wait(0) before it reads them.
class Table {
public:
    explicit Table(DealerConfig c) : dealer(std::move(c)) {}

    Dealer dealer;
    // Only wait() moves this clock. Two requests in a row therefore happen at the same instant,
    // and no turn can run out between them.
    std::int64_t now = 0;
    std::vector<Push> pushes;
    std::vector<json> notes;

    // The body is taken by value, so adding the table's id does not touch the caller's object. The
    // three operations named below are sent without it.
    Answer ask(const std::string& operation, json body = json::object()) {
        if (operation != "showCards" && operation != "getPlayerCards" && operation != "getPlayerByGuid") {
            body["gameTableId"] = kTable;
        }
        Answer answer = dealer.request(now, operation, body);
        collect();
        return answer;
    }
    // The whole span is handed over in one advance, however long it is, so the dealer has to work
    // through everything that falls due within it.
    void wait(std::int64_t ms) {
        now += ms;
        dealer.advance(now);
        collect();
    }
    // Moves the clock in small steps until done() holds; false when maxMs passed first.
    bool until(const std::function<bool()>& done, std::int64_t maxMs = 30 * 60 * 1000) {
        // The condition is tested before the first step, so a state that already holds costs no
        // time. It is tested again after each 50 ms, which makes 50 ms the precision of any moment
        // found this way. The condition may itself send requests, as playToTheShowdown does.
        for (std::int64_t waited = 0; !done(); waited += 50) {
            if (waited > maxMs) {
                return false;
            }
            wait(50);
        }
        return true;
    }
    void open() { ask("getCurrentGame"); }
    // A failed ASSERT leaves only this helper, not the test that called it. The order matters,
    // because a buy-in without a reservation is refused.
    void sit(int seat, Chips amount) {
        ASSERT_TRUE(ask("reservePlayer", {{"index", seat}}).ok);
        ASSERT_TRUE(ask("takePlayer", {{"amount", amount}}).ok);
    }
    // The hand numbers its players by position in stakes, which differs from the seat as soon as a
    // seat is empty. Pockets, winners and mucked use the same positions, so a seat must be
    // translated here first. Without a hand the loop does not start and the result is empty.
    std::optional<std::size_t> position(int seat) const {
        const HandState* hand = dealer.hand();
        for (std::size_t p = 0; hand && p < hand->stakes.size(); ++p) {
            if (hand->stakes[p].seat == seat) {
                return p;
            }
        }
        return std::nullopt;
    }
    // The checks run from left to right: active is turned into an index only once it is known not
    // to be negative, which it is while nobody is to act.
    bool turnOf(int seat) const {
        const HandState* hand = dealer.hand();
        return hand && !hand->settled && hand->active >= 0 &&
               hand->stakes[static_cast<std::size_t>(hand->active)].seat == seat;
    }
    // The showdown also gives players turns, but those are for showing or mucking. The hand can be
    // read without a check because turnOf has already found one.
    bool bettingTurnOf(int seat) const { return turnOf(seat) && dealer.hand()->round != Round::Showdown; }
    // What the user must put in to stay: a check or a call.
    Chips toCall(int seat) const {
        // The seat must be in a running hand, since neither the hand nor the position is checked.
        // The stack caps the result: with a biggest bet of 70, a bet of 10 and 40 chips left, it
        // is 40 and not 60.
        const HandState* hand = dealer.hand();
        const Stake& me = hand->stakes[*position(seat)];
        return std::min(hand->bets.biggestBet - me.bet, me.stack);
    }
    // Takes everything since the table was made. A game push holds its record under "game", and a
    // player push holds it under "player".
    std::vector<json> records(std::int64_t method) const {
        std::vector<json> out;
        for (const Push& p : pushes) {
            if (p.methodName == method) {
                out.push_back(p.methodName == kGamePush ? p.body.at("game") : p.body.at("player"));
            }
        }
        return out;
    }
    std::vector<json> notesOf(const std::string& event) const {
        std::vector<json> out;
        std::copy_if(notes.begin(), notes.end(), std::back_inserter(out),
                     [&](const json& n) { return n.value("event", "") == event; });
        return out;
    }
    // Pushes are only ever appended, so this count stays valid as the index of the next one to
    // come.
    std::size_t mark() const { return pushes.size(); }
    // Searches from the newest back and gives a JSON null when there is none. A seat that was
    // freed is announced with an empty guid, so it is not found under the name of the player who
    // left.
    json lastOf(const std::string& guid) const {
        for (auto it = pushes.rbegin(); it != pushes.rend(); ++it) {
            if (it->methodName == kPlayerPush && it->body.at("player").at("guid") == guid) {
                return it->body.at("player");
            }
        }
        return nullptr;
    }
    std::vector<json> since(std::size_t mark, std::int64_t method) const {
        std::vector<json> out;
        for (std::size_t i = mark; i < pushes.size(); ++i) {
            if (pushes[i].methodName == method) {
                out.push_back(method == kGamePush ? pushes[i].body.at("game") : pushes[i].body.at("player"));
            }
        }
        return out;
    }

private:
    // Runs after every request and every clock step, so the topic of each push is checked in all
    // tests without their asking.
    void collect() {
        for (Push& p : dealer.takePushes()) {
            EXPECT_EQ(p.topic, "GameTable_7001");
            pushes.push_back(std::move(p));
        }
        for (json& n : dealer.takeNotes()) {
            notes.push_back(std::move(n));
        }
    }
};

TEST(Dealer, DealsFromTheFirstVisitorOnWithTheBlindsAndTheBiggestBetInTheRecord) {
    Table t(fullTable());
    // A minute passes before anybody asks for the game. The first getCurrentGame is what starts
    // the wait for the first hand.
    t.wait(60'000);
    EXPECT_TRUE(t.pushes.empty()) << "nobody has come to the table";
    const json before = t.ask("getCurrentGame").body.at("game");
    EXPECT_EQ(before.at("activeIndex"), -1);
    EXPECT_FALSE(before.contains("startDate"));
    const json players = t.ask("getTablePlayers").body.at("players");
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(players[0].at("guid"), "ana");
    EXPECT_EQ(players[0].at("balance"), 2000);

    // Stopping one millisecond short and then adding it pins the deal to the exact moment.
    t.wait(t.dealer.config().firstHandMs - 1);
    EXPECT_TRUE(t.pushes.empty());
    t.wait(1);
    // The players' cards are counted before the hand record starts the hand, so the deal
    // finds them; the blinds are in: the button at seat 0, the small blind 1, the big blind 3.
    ASSERT_EQ(t.pushes.size(), 5u);
    const auto dealt = t.records(kPlayerPush);
    ASSERT_EQ(dealt.size(), 4u);
    // Keyed by seat, so the checks on the blinds do not depend on the order in which the players'
    // records are sent.
    std::map<int, json> bySeat;
    for (const json& p : dealt) {
        bySeat[p.at("index").get<int>()] = p;
        EXPECT_EQ(p.at("status"), PokerPlayerStatus::ACTIVE);
        EXPECT_EQ(p.at("playerCards").at("count"), 2);
        EXPECT_EQ(p.at("playerCards").at("values"), "") << "nobody sees another's cards";
    }
    EXPECT_EQ(bySeat[1].at("bet"), 5);
    // The blind has already left the stack: 2000 - 5 = 1995, and for the big blind 2000 - 10 =
    // 1990.
    EXPECT_EQ(bySeat[1].at("balance"), 1995);
    EXPECT_EQ(bySeat[3].at("bet"), 10);
    EXPECT_EQ(bySeat[3].at("balance"), 1990);
    EXPECT_EQ(bySeat[0].at("bet"), 0);
    const json game = t.pushes.back().body.at("game");
    EXPECT_EQ(t.pushes.back().methodName, kGamePush);
    EXPECT_EQ(game.at("currentRound"), "PRE_FLOP");
    EXPECT_EQ(game.at("roundStart"), true);
    EXPECT_EQ(game.at("dealerIndex"), 0);
    EXPECT_EQ(game.at("activeIndex"), 4) << "the first seat after the big blind";
    EXPECT_EQ(game.at("biggestBet"), 10);
    // The big blind counts as the first raise, so the smallest raise goes to 10 + 10 = 20.
    EXPECT_EQ(game.at("lastRaise"), 10);
    EXPECT_EQ(game.at("id"), 700);
    EXPECT_TRUE(game.contains("startDate"));
    EXPECT_FALSE(game.contains("endDate"));
    // A visitor now gets the hand as it stands.
    EXPECT_EQ(t.ask("getCurrentGame").body.at("game").at("activeIndex"), 4);
}

// The amount sent, then what the first player record and the first game record after it must say.
// It is a double because that is how a request may carry it, as the refused 10.5 in a later test
// shows.
struct MoveCase {
    double amount;
    int action;
    Chips bet, balance, biggestBet, lastRaise;
};

class UserMove : public ::testing::TestWithParam<MoveCase> {};

// The first turn of the user, who faces the big blind of 10: the action panel offers
// "Call 10" and "Raise 20", the slider more, and all-in; every one of them is taken and
// answered with the player's record.
TEST_P(UserMove, AnyLegalAmountIsTakenAndAnsweredWithThePlayersRecord) {
    const MoveCase& c = GetParam();
    Table t(threeHanded());
    t.open();
    // As the button at a table of three the user has put in nothing yet, so the amount sent equals
    // the bet that results.
    t.sit(0, 1200);
    ASSERT_TRUE(t.until([&] { return t.bettingTurnOf(0); }));
    const json facing = t.records(kGamePush).back();
    ASSERT_EQ(facing.at("biggestBet"), 10);
    ASSERT_EQ(facing.at("lastRaise"), 10);
    // Taken just before the move, so the first record after it must be the answer to this move and
    // not an earlier one.
    const auto mark = t.mark();
    const Answer answer = t.ask("doPlayerAction", {{"amount", c.amount}});
    ASSERT_TRUE(answer.ok) << answer.error;
    const auto players = t.since(mark, kPlayerPush);
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players.front().at("guid"), kUser);
    EXPECT_EQ(players.front().at("action"), c.action);
    EXPECT_EQ(players.front().at("bet"), c.bet);
    EXPECT_EQ(players.front().at("balance"), c.balance);
    const auto games = t.since(mark, kGamePush);
    ASSERT_FALSE(games.empty());
    EXPECT_EQ(games.front().at("biggestBet"), c.biggestBet);
    EXPECT_EQ(games.front().at("lastRaise"), c.lastRaise);
    EXPECT_EQ(games.front().at("activeIndex"), 1) << "the small blind is next";
}

// The last column is how far the move lifts the biggest bet: 70 over 10 is a raise of 60, and
// all-in with 1200 is one of 1190. A call and a fold leave both figures at 10. A fold is sent as
// -1.
INSTANTIATE_TEST_SUITE_P(Rows, UserMove,
                         ::testing::Values(MoveCase{10, PokerPlayerAction::CALL, 10, 1190, 10, 10},
                                           MoveCase{20, PokerPlayerAction::RAISE, 20, 1180, 20, 10},
                                           MoveCase{70, PokerPlayerAction::RAISE, 70, 1130, 70, 60},
                                           MoveCase{1200, PokerPlayerAction::ALL_IN, 1200, 0, 1200, 1190},
                                           MoveCase{-1, PokerPlayerAction::FOLD, 0, 1200, 10, 10}));

TEST(Dealer, RefusesAnIllegalAmountAndLeavesTheTurnOpen) {
    Table t(threeHanded());
    t.open();
    t.sit(0, 1200);
    ASSERT_TRUE(t.until([&] { return t.bettingTurnOf(0); }));
    // With 10 to call and 1200 chips: 0 would be a check against a bet, 5 is less than the call,
    // 15 lies between the call and the smallest raise of 20, 10.5 is no whole chip, 1201 is one
    // more than the stack, and -3 is negative without being the fold's -1.
    for (const double amount : {0.0, 5.0, 15.0, 10.5, 1201.0, -3.0}) {
        const auto mark = t.mark();
        const Answer answer = t.ask("doPlayerAction", {{"amount", amount}});
        EXPECT_FALSE(answer.ok) << amount;
        EXPECT_EQ(answer.body.value("error", ""), answer.error);
        // No push at all may follow, so other clients learn nothing of a refused move.
        EXPECT_EQ(t.mark(), mark) << amount << " changed nothing";
        EXPECT_TRUE(t.bettingTurnOf(0));
    }
    // One note for each of the six amounts above, taken before the later move out of turn can add
    // to them.
    EXPECT_EQ(t.notesOf("refused").size(), 6u);
    // Out of turn nothing is taken either.
    ASSERT_TRUE(t.ask("doPlayerAction", {{"amount", 10}}).ok);
    // The clock has not moved since the call, so it is surely the small blind's turn now.
    EXPECT_FALSE(t.ask("doPlayerAction", {{"amount", 10}}).ok);
}

TEST(Dealer, AUserWhoDoesNotActIsTimedOutAndAfterTwoTurnsInARowIsAway) {
    Table t(threeHanded());
    t.open();
    t.sit(0, 1200);
    ASSERT_TRUE(t.until([&] { return t.bettingTurnOf(0); }));
    // Widened before multiplying, so the product is computed in 64 bits like the clock.
    const std::int64_t turn = std::int64_t{t.dealer.config().turnSeconds} * 1000;
    t.wait(turn - 1);
    EXPECT_TRUE(t.bettingTurnOf(0)) << "the clock runs for the whole turn";
    const auto mark = t.mark();
    t.wait(1);
    auto mine = t.since(mark, kPlayerPush);
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine.front().at("action"), PokerPlayerAction::FOLD) << "facing a bet the clock folds";
    // One missed turn alone does not change the status. The count needs two in a row.
    EXPECT_EQ(mine.front().at("status"), PokerPlayerStatus::ACTIVE);
    ASSERT_EQ(t.notesOf("timeout").size(), 1u);

    // The next turn left to the clock makes the user away; with nothing to call it checks.
    ASSERT_TRUE(t.until([&] { return t.bettingTurnOf(0); }));
    // Read before the clock runs, because afterwards the turn has passed on and the bets may
    // differ. It decides whether the clock must check or fold.
    const bool free = t.toCall(0) == 0;
    const auto second = t.mark();
    t.wait(turn);
    mine = t.since(second, kPlayerPush);
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(mine.front().at("guid"), kUser);
    EXPECT_EQ(mine.front().at("action"), free ? PokerPlayerAction::CHECK : PokerPlayerAction::FOLD);
    EXPECT_EQ(mine.front().at("status"), PokerPlayerStatus::AWAY);
    EXPECT_EQ(t.notesOf("timeout").size(), 2u);

    // Away, the user is not dealt in; back, the user is dealt in at the next hand.
    const int hands = t.dealer.handsDealt();
    ASSERT_TRUE(t.until([&] { return t.dealer.handsDealt() >= hands + 2; }));
    for (const json& hand : t.notesOf("hand")) {
        if (hand.at("hand").get<int>() >= 700 + hands) {
            // A plain text search for "me" is enough as long as no scripted player's name contains
            // those letters.
            EXPECT_EQ(hand.at("players").dump().find(kUser), std::string::npos) << hand.dump();
        }
    }
    // The answer alone would not show that the status changed, so the record announced with it is
    // checked too.
    ASSERT_TRUE(t.ask("makePlayerActive").ok);
    EXPECT_NE(t.records(kPlayerPush).back().at("status"), PokerPlayerStatus::AWAY);
    const int now = t.dealer.handsDealt();
    ASSERT_TRUE(t.until([&] { return t.dealer.handsDealt() > now; }));
    EXPECT_NE(t.notesOf("hand").back().at("players").dump().find(kUser), std::string::npos);
}

TEST(Dealer, TheSameSeedDealsTheSameEveningAndAnotherSeedAnother) {
    // Each call builds its own table and returns every push as text, so the comparison covers the
    // order of the pushes and each field in them.
    const auto evening = [](std::uint64_t seed) {
        DealerConfig c = fullTable();
        c.seed = seed;
        Table t(c);
        t.open();
        t.wait(20 * 60 * 1000);
        std::vector<std::string> out;
        for (const Push& p : t.pushes) {
            out.push_back(p.body.dump());
        }
        return out;
    };
    const auto first = evening(7);
    // Guards the comparison below, which would also hold between two evenings in which nothing
    // happened.
    EXPECT_GT(first.size(), 500u);
    // The records carry dates too, so these must follow the clock handed to the dealer. Anything
    // read from the real time would differ between the two runs.
    EXPECT_EQ(first, evening(7));
    EXPECT_NE(first, evening(8));
}

TEST(Dealer, PlaysOnWithoutLosingAChipAndAPlayerWhoBustsBuysInAgain) {
    // Seat 4 holds one big blind and a half, so it is all-in soon and busts.
    Table t(config(
        {{"ana", 0, 2000, 20000}, {"ben", 1, 2000, 20000}, {"cleo", 3, 2000, 20000}, {"dan", 4, 15, 20000}}));
    t.open();
    // Chips that entered through buy-ins. They are the only allowed growth of the total.
    Chips bought = 0;
    std::size_t seen = 0;
    // Reads the balances as they are now, not as they were when a note was written. The check
    // below therefore relies on a hand's end and the next buy-in falling in different clock steps.
    const auto onTable = [&] {
        Chips sum = 0;
        for (const Seat& s : t.dealer.seats()) {
            sum += s.balance;
        }
        return sum;
    };
    int ends = 0;
    while (ends < 60) {
        ASSERT_TRUE(t.until([&] { return t.notes.size() > seen; }));
        // The notes are walked in order, so a buy-in is added before the end of the hand that
        // follows it. After two buy-ins the table must hold 6015 + 30 = 6045.
        for (; seen < t.notes.size(); ++seen) {
            const json& n = t.notes[seen];
            if (n.at("event") == "rebuy") {
                bought += n.at("amount").get<Chips>();
            }
            if (n.at("event") == "end") {
                ++ends;
                ASSERT_EQ(onTable(), 2000 * 3 + 15 + bought) << "after hand " << n.at("hand");
            }
        }
    }
    const auto busts = t.notesOf("bust");
    ASSERT_FALSE(busts.empty());
    EXPECT_EQ(busts.front().at("guid"), "dan");
    // Each bust is followed by a buy-in of the same stack before the next deal, in a record.
    const auto rebuys = t.notesOf("rebuy");
    // The loop stops right at the end of a hand, so the latest bust may still be waiting for its
    // buy-in. Hence one fewer is allowed.
    EXPECT_GE(rebuys.size() + 1, busts.size());
    for (const json& r : rebuys) {
        EXPECT_EQ(r.at("guid"), "dan");
        EXPECT_EQ(r.at("amount"), 15);
    }
    const auto players = t.records(kPlayerPush);
    // A balance of 15 could also turn up during a hand. Having no cards is what marks the record
    // as one from between hands.
    EXPECT_TRUE(std::any_of(players.begin(), players.end(), [](const json& p) {
        return p.at("guid") == "dan" && p.at("balance") == 15 && p.at("playerCards").at("count") == 0;
    })) << "the buy-in is announced between hands";
}

// The pre-flop always ends with bets to gather: whatever the scenario's pause, the next
// record of the hand (the flop, or the pot paid) waits until a client has gathered them.
TEST(Dealer, ARoundThatEndsWithBetsIsFollowedNoSoonerThanTheBetsAreGathered) {
    // Two pauses below the gathering time, or one equal to it and one above: the longer of the two
    // times must win in each case.
    for (const std::int64_t streetMs : {std::int64_t{0}, std::int64_t{600}, kCollectMs, std::int64_t{3000}}) {
        SCOPED_TRACE(streetMs);
        DealerConfig c = fullTable();
        c.streetMs = streetMs;
        const std::int64_t pause = std::max(streetMs, kCollectMs);
        Table t(c);
        t.open();
        int closes = 0;
        // Set while a closed pre-flop waits for its follower. The next game record, whatever it
        // is, is measured against it.
        std::optional<std::int64_t> closedAt;
        std::size_t seen = 0;
        ASSERT_TRUE(t.until([&] {
            // Player records are skipped, since only the hand's own record starts the next street
            // on the client.
            for (; seen < t.pushes.size(); ++seen) {
                if (t.pushes[seen].methodName != kGamePush) {
                    continue;
                }
                const json& game = t.pushes[seen].body.at("game");
                // Tested before the search for a new close, so the follower is measured and
                // cleared and never taken for a close itself.
                if (closedAt) {
                    EXPECT_GE(t.now - *closedAt, pause) << game.dump();
                    // The condition runs after each 50 ms step, so a record can be noticed up to
                    // one step after it was due.
                    EXPECT_LE(t.now - *closedAt, pause + 50) << game.dump();
                    closedAt.reset();
                    ++closes;
                } else if (game.at("roundEnd") == true && game.at("currentRound") == "PRE_FLOP") {
                    EXPECT_FALSE(game.at("pots").empty());
                    closedAt = t.now;
                }
            }
            return closes >= 10;
        }));
    }
}

TEST(Dealer, EachPotGoesToTheBestHandThatClaimsIt) {
    Table t(fullTable());
    t.open();
    int contested = 0, uncontested = 0;
    // Both kinds must occur often enough, as a pot won without a showdown takes another path than
    // one where hands are compared.
    while (contested < 25 || uncontested < 5) {
        const auto mark = t.mark();
        ASSERT_TRUE(t.until([&] { return t.dealer.hand() && t.dealer.hand()->settled; }));
        // The reference is good only while this hand is on the table, so everything is read from
        // it before the wait for its end.
        const HandState& hand = *t.dealer.hand();
        // Works the value out anew from the board and the player's own cards, so the dealer's
        // choice of winners is checked against the cards. It is used only where more than one
        // player claims a pot.
        const auto valueOf = [&](std::size_t p) {
            std::vector<int> cards(hand.board.begin(), hand.board.end());
            cards.insert(cards.end(), hand.pockets[p].begin(), hand.pockets[p].end());
            return evaluate(cards);
        };
        int claimants = 0;
        for (std::size_t p = 0; p < hand.stakes.size(); ++p) {
            // Adds 1 for each player who has neither folded nor mucked. Two or more make the
            // showdown a contested one.
            claimants += !hand.stakes[p].folded && !hand.mucked[p];
        }
        (claimants >= 2 ? contested : uncontested)++;
        ASSERT_EQ(hand.winners.size(), hand.pots.size());
        Chips won = 0;
        for (std::size_t k = 0; k < hand.pots.size(); ++k) {
            // Being eligible comes from the chips put in, and mucking gives up the claim. The same
            // player can be in the claim of several pots, so each pot is judged by itself.
            std::vector<std::size_t> claim;
            for (const std::size_t p : hand.pots[k].eligible) {
                if (!hand.mucked[p]) {
                    claim.push_back(p);
                }
            }
            // When everyone eligible has mucked, the pot still has to go to someone, so all of
            // them are compared as if they had not.
            if (claim.empty()) {
                claim = hand.pots[k].eligible;
            }
            // Alone, a claimant wins without a showdown; else the best hands split.
            std::vector<std::size_t> expected = claim;
            if (claim.size() > 1) {
                HandValue best{};
                for (const std::size_t p : claim) {
                    best = std::max(best, valueOf(p));
                }
                // Removing the weaker hands leaves several players when the best hands are equal,
                // and these split the pot.
                std::erase_if(expected, [&](std::size_t p) { return valueOf(p) != best; });
            }
            // A copy is sorted, because the record checked below names the seats in the hand's own
            // order. The expected list is not sorted, so it relies on the eligible players being
            // listed by rising position.
            auto winners = hand.winners[k];
            std::sort(winners.begin(), winners.end());
            EXPECT_EQ(winners, expected) << "hand " << hand.id << ", pot " << k;
            won += hand.pots[k].amount;
        }
        Chips shares = 0;
        for (const Chips w : hand.won) {
            shares += w;
        }
        // Guards the odd chip of a split: two winners of a pot of 25 must get 25 between them, not
        // 24.
        EXPECT_EQ(shares, won);
        // The record that finishes the hand names the winners' seats in each pot, and at a
        // contested showdown every winner's cards were shown before it.
        const auto games = t.since(mark, kGamePush);
        ASSERT_FALSE(games.empty());
        // The wait stopped as soon as the hand was settled, so the last game record so far is the
        // one that finishes it.
        const json& finish = games.back();
        EXPECT_EQ(finish.at("currentRound"), "SHOWDOWN");
        EXPECT_EQ(finish.at("roundEnd"), true);
        EXPECT_FALSE(finish.contains("endDate"));
        ASSERT_EQ(finish.at("pots").size(), hand.pots.size());
        for (std::size_t k = 0; k < hand.pots.size(); ++k) {
            std::string seats;
            for (const std::size_t p : hand.winners[k]) {
                // The record speaks of seats and the hand of positions, so each winner is
                // translated before joining.
                seats += (seats.empty() ? "" : ",") + std::to_string(hand.stakes[p].seat);
                if (claimants >= 2) {
                    EXPECT_TRUE(hand.shown[p]);
                }
            }
            EXPECT_EQ(finish.at("pots")[k].at("playerIndexes"), seats);
            EXPECT_EQ(finish.at("pots")[k].at("gameId"), hand.id);
            EXPECT_EQ(finish.at("pots")[k].at("id"), k + 1);
        }
        // Without waiting for the hand to go, the next pass would find the same settled hand and
        // count it again.
        ASSERT_TRUE(t.until([&] { return t.dealer.hand() == nullptr; }));
        // The hand ends with its end date, then every player's record with the winnings.
        const auto ended = t.since(mark, kGamePush);
        EXPECT_TRUE(ended.back().contains("endDate"));
    }
}

TEST(Dealer, UnequalStacksAllInMakeSidePotsForThoseWhoCoverThem) {
    // Two short stacks that are soon all-in against a deep one.
    Table t(config(
        {{"ana", 0, 30, 20000}, {"ben", 1, 120, 20000}, {"cleo", 3, 2000, 20000}, {"dan", 4, 2000, 20000}}));
    t.open();
    // One pot is not enough here. The wait goes on over as many hands as it takes until a settled
    // one has a side pot.
    ASSERT_TRUE(t.until([&] {
        const HandState* hand = t.dealer.hand();
        return hand && hand->settled && hand->pots.size() >= 2;
    }));
    const HandState& hand = *t.dealer.hand();
    Chips contributed = 0, inPots = 0;
    for (const Stake& s : hand.stakes) {
        contributed += s.contributed;
    }
    for (std::size_t k = 0; k < hand.pots.size(); ++k) {
        inPots += hand.pots[k].amount;
        if (k > 0) {
            EXPECT_LT(hand.pots[k].eligible.size(), hand.pots[k - 1].eligible.size())
                << "a side pot is for fewer players than the pot below it";
        }
    }
    // Folded players' chips count as well. If stacks of 30 and 120 and two deep ones are all in
    // for up to 120, the main pot is 4 x 30 = 120 and the side pot 3 x 90 = 270, together the 390
    // put in.
    EXPECT_EQ(inPots, contributed);
}

TEST(Dealer, TheUserSitsAtAnyFreeSeatAtAnyTimeAndPlaysFromTheNextHand) {
    Table t(fullTable());
    t.open();
    // The flop is a moment when a hand is surely running, so the seat is taken in the middle of
    // it.
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() && t.dealer.hand()->round == Round::Flop; }));
    const int hand = t.dealer.hand()->id;
    EXPECT_FALSE(t.ask("reservePlayer", {{"index", 3}}).ok) << "seat 3 is taken";
    EXPECT_FALSE(t.ask("reservePlayer", {{"index", 5}}).ok) << "there is no seat 5";
    EXPECT_FALSE(t.ask("takePlayer", {{"amount", 800}}).ok) << "nothing is reserved";
    ASSERT_TRUE(t.ask("reservePlayer", {{"index", 2}}).ok);
    EXPECT_EQ(t.records(kPlayerPush).back().at("status"), PokerPlayerStatus::RESERVED);
    EXPECT_EQ(t.records(kPlayerPush).back().at("guid"), kUser);
    EXPECT_TRUE(t.ask("reservePlayer", {{"index", 2}}).ok) << "reserving again keeps the seat";
    EXPECT_FALSE(t.ask("takePlayer", {{"amount", 15001}}).ok) << "more than the user's chips";
    // The maximum is 400 small blinds, here 400 x 5 = 2000. The account could pay 2001, so only
    // this limit refuses it.
    EXPECT_FALSE(t.ask("takePlayer", {{"amount", 2001}}).ok) << "more than the table's maximum of 2,000";
    EXPECT_EQ(t.dealer.userChips(), 15000) << "a refused buy-in costs nothing";
    ASSERT_TRUE(t.ask("takePlayer", {{"amount", 800}}).ok);
    const json seated = t.records(kPlayerPush).back();
    EXPECT_EQ(seated.at("status"), PokerPlayerStatus::NEW);
    EXPECT_EQ(seated.at("balance"), 800);
    // The account pays at the buy-in, not at the next deal: 15000 - 800 = 14200.
    EXPECT_EQ(seated.at("commonBalance"), 14200);
    EXPECT_EQ(seated.at("playerCards").at("count"), 0) << "not in the running hand";
    EXPECT_EQ(t.ask("getPlayerCards", {{"targetUserId", kUser}}).body.at("count"), 0);
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() && t.dealer.hand()->id > hand; }));
    ASSERT_TRUE(t.position(2));
    // The user's own cards, to the user; the others' stay hidden.
    const json mine = t.ask("getPlayerCards", {{"targetUserId", kUser}}).body;
    EXPECT_EQ(mine.at("count"), 2);
    const auto& pocket = t.dealer.hand()->pockets[*t.position(2)];
    EXPECT_EQ(mine.at("values"), std::to_string(pocket[0]) + "," + std::to_string(pocket[1]));
    const json players = t.ask("getTablePlayers").body.at("players");
    for (const json& p : players) {
        // Comparing the two conditions covers both sides at once: the user's cards must be there,
        // and everyone else's must be empty.
        EXPECT_EQ(p.at("playerCards").at("values") != "", p.at("guid") == kUser) << p.dump();
    }
}

TEST(Dealer, AFastSitDownTakesTheFirstFreeSeatWithAtMostTheUsersChipsAndTheTablesMaximumOnce) {
    Table t(threeHanded());
    EXPECT_FALSE(t.dealer.fastSit(t.now, {{"amount", 0}}).ok) << "no buy-in";
    // The least of the amount asked, the account and the maximum is taken: 20000, 15000 and 2000
    // give 2000.
    ASSERT_TRUE(t.dealer.fastSit(t.now, {{"amount", 20000}, {"fastSit", true}}).ok);
    // The request went straight to the dealer, past ask(), so its pushes are still there to
    // collect. Waiting for no time fetches them without moving the clock.
    t.wait(0);
    const json seated = t.records(kPlayerPush).back();
    EXPECT_EQ(seated.at("guid"), kUser);
    EXPECT_EQ(seated.at("index"), 0) << "the first free seat";
    EXPECT_EQ(seated.at("balance"), 2000) << "400 small blinds of 5 at most, not the whole 15,000";
    EXPECT_EQ(seated.at("commonBalance"), 13000);
    EXPECT_TRUE(t.dealer.fastSit(t.now, {{"amount", 100}}).ok) << "seated already: nothing changes";
    EXPECT_EQ(t.dealer.userChips(), 13000);
    // Chips the account gained away from the table show in the seat's next record.
    t.dealer.setUserChips(16000);
    EXPECT_EQ(t.ask("getPlayerByGuid", {{"guid", kUser}}).body.at("player").at("commonBalance"), 16000);

    // With fewer chips than the maximum, all of them.
    DealerConfig poor = threeHanded();
    poor.userChips = 1200;
    Table few(poor);
    // Here the account is the least of the three: 4000 asked, 1200 owned, 2000 allowed.
    ASSERT_TRUE(few.dealer.fastSit(few.now, {{"amount", 4000}, {"fastSit", true}}).ok);
    few.wait(0);
    EXPECT_EQ(few.records(kPlayerPush).back().at("balance"), 1200);
    EXPECT_EQ(few.dealer.userChips(), 0);
    // The sit-down opens the table: the user is dealt into the first hand.
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() != nullptr; }));
    EXPECT_TRUE(t.position(0));

    Table full(fullTable());
    ASSERT_TRUE(full.dealer.fastSit(full.now, {{"amount", 800}}).ok);
    full.wait(0);
    EXPECT_EQ(full.records(kPlayerPush).back().at("index"), 2) << "the one free seat";
}

TEST(Dealer, AUserWhoLeavesDuringAHandFoldsAndTheSeatIsFree) {
    Table t(fullTable());
    t.open();
    t.sit(2, 1000);
    // The user must be in the hand while someone else is to act, so that leaving is tested out of
    // turn.
    ASSERT_TRUE(t.until([&] { return t.position(2) && !t.turnOf(2) && t.dealer.hand()->active >= 0; }));
    const int hand = t.dealer.hand()->id;
    // Read before leaving. Only what is still in the stack goes back to the account, and chips
    // already bet stay in the pot.
    const Chips stack = t.dealer.hand()->stakes[*t.position(2)].stack;
    ASSERT_TRUE(t.ask("validateFreePlayer").ok);
    const json freed = t.records(kPlayerPush).back();
    EXPECT_EQ(freed.at("guid"), "");
    EXPECT_EQ(freed.at("index"), 2);
    EXPECT_EQ(t.dealer.userChips(), 14000 + stack);
    // The seat is free, yet the player's stake stays in the hand, so the position can still be
    // found and the bets still count.
    EXPECT_TRUE(t.dealer.hand()->stakes[*t.position(2)].folded);
    // The hand goes on without the user and the next one is dealt.
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() && t.dealer.hand()->id > hand; }));
    EXPECT_FALSE(t.position(2));
    EXPECT_TRUE(t.ask("validateFreePlayer").ok) << "leaving a seat not held is nothing";
}

TEST(Dealer, ChipsAddedDuringAHandComeToTheTableAtItsEnd) {
    Table t(fullTable());
    t.open();
    t.sit(2, 1000);
    ASSERT_TRUE(t.until([&] { return t.position(2).has_value(); }));
    // The stack in the running hand, which may be less than the 1000 bought if a blind or a bet
    // has gone in.
    const Chips before = t.dealer.hand()->stakes[*t.position(2)].stack;
    ASSERT_TRUE(t.ask("increasePlayerBalance", {{"amount", 500}}).ok);
    EXPECT_EQ(t.records(kPlayerPush).back().at("balance"), before);
    // The account pays at once, 15000 - 1000 - 500 = 13500, though the chips are not yet in play.
    EXPECT_EQ(t.records(kPlayerPush).back().at("commonBalance"), 13500);
    EXPECT_FALSE(t.ask("increasePlayerBalance", {{"amount", 0}}).ok);
    EXPECT_FALSE(t.ask("increasePlayerBalance", {{"amount", 13501}}).ok);
    // One chip more than there is room for. With 1000 in the stack and 500 on the way, 500 more
    // would fit and 501 is refused.
    EXPECT_FALSE(t.ask("increasePlayerBalance", {{"amount", 2000 - before - 500 + 1}}).ok)
        << "above the table's maximum with what is there and what is to come";
    EXPECT_EQ(t.dealer.userChips(), 13500);
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() == nullptr; }));
    const Chips after = t.dealer.seats()[2].balance;
    EXPECT_EQ(t.lastOf(kUser).at("balance"), after);
    // The chips on the way were never at stake, so even a lost stack leaves at least these 500.
    EXPECT_GE(after, 500);
    // Between hands the chips come at once.
    ASSERT_TRUE(t.ask("increasePlayerBalance", {{"amount", 100}}).ok);
    EXPECT_EQ(t.records(kPlayerPush).back().at("balance"), after + 100);
}

// The user calls or checks every turn until a showdown turn comes.
bool playToTheShowdown(Table& t) {
    // The condition plays as well as looks: at each 50 ms step it answers a betting turn and then
    // checks for the showdown. If the others fold first, it simply goes on into the next hand.
    // Failures use EXPECT, since ASSERT cannot stand in a function that returns a value.
    return t.until([&] {
        if (t.bettingTurnOf(2)) {
            // Zero when there is nothing to call, which is how a check is sent.
            const Chips call = t.toCall(2);
            EXPECT_TRUE(t.ask("doPlayerAction", {{"amount", call}}).ok);
        }
        return t.turnOf(2) && t.dealer.hand()->round == Round::Showdown;
    });
}

TEST(Dealer, AtTheShowdownTheUserShowsOrMucksAndTheClockShows) {
    Table t(fullTable());
    t.open();
    t.sit(2, 2000);
    ASSERT_TRUE(playToTheShowdown(t));
    const auto mark = t.mark();
    // The full time passes with no request from the user, so the show that follows is the clock's
    // doing.
    t.wait(std::int64_t{t.dealer.config().showdownSeconds} * 1000);
    const auto shown = t.since(mark, kPlayerPush);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().at("guid"), kUser);
    EXPECT_EQ(shown.front().at("action"), PokerPlayerAction::SHOW);
    EXPECT_NE(shown.front().at("playerCards").at("values"), "");

    // Next time the user mucks: the cards stay hidden unless they win.
    ASSERT_TRUE(t.until([&] { return t.dealer.hand() == nullptr; }));
    // The first hand has to be off the table by now, so that the showdown found here belongs to a
    // new one.
    ASSERT_TRUE(playToTheShowdown(t));
    const auto before = t.mark();
    // In a betting round 0 could be a check, so the refusal comes from the round and not from the
    // amount.
    EXPECT_FALSE(t.ask("doPlayerAction", {{"amount", 0}}).ok) << "the showdown is no betting round";
    ASSERT_TRUE(t.ask("showCards", {{"show", false}}).ok);
    const auto mucked = t.since(before, kPlayerPush);
    ASSERT_FALSE(mucked.empty());
    EXPECT_EQ(mucked.front().at("action"), PokerPlayerAction::MUCK);
    EXPECT_FALSE(t.ask("showCards", {{"show", true}}).ok) << "the turn has passed";
}

// The first text only names the row in a failure message. The second is the scenario to be parsed.
struct BadConfig {
    const char* what;
    const char* json;
};

class DealerConfigRefused : public ::testing::TestWithParam<BadConfig> {};

TEST_P(DealerConfigRefused, NamesWhatDoesNotFit) {
    EXPECT_THROW(parseDealerConfig(json::parse(GetParam().json)), std::runtime_error) << GetParam().what;
}

// Each row has one thing wrong, so a row that does not throw points to the check concerned. The
// rows that place a player at seat 5 or 0 give no "seats", so they also rely on the default number
// of seats.
INSTANTIATE_TEST_SUITE_P(
    Rows, DealerConfigRefused,
    ::testing::Values(BadConfig{"no table", R"({"seats": 5})"},
                      BadConfig{"six seats", R"({"tableId": 1, "seats": 6})"},
                      BadConfig{"no blind", R"({"tableId": 1, "smallBlind": 0})"},
                      BadConfig{"think times upside down", R"({"tableId": 1, "thinkMs": [900, 100]})"},
                      BadConfig{"a seat twice",
                                R"({"tableId": 1, "players": [{"guid": "a", "seat": 0, "stack": 10},
                                                              {"guid": "b", "seat": 0, "stack": 10}]})"},
                      BadConfig{"a seat off the table",
                                R"({"tableId": 1, "players": [{"guid": "a", "seat": 5, "stack": 10}]})"},
                      BadConfig{"a scripted user", R"({"tableId": 1, "user": "a",
                                                     "players": [{"guid": "a", "seat": 0, "stack": 10}]})"},
                      BadConfig{"no stack",
                                R"({"tableId": 1, "players": [{"guid": "a", "seat": 0, "stack": 0}]})"},
                      BadConfig{"a text for a number", R"({"tableId": "x"})"}));

// The user's name differs from the scripted player's, since a scripted user is refused. Seats
// count from 0, so 8 is the last of nine.
TEST(DealerConfig, TakesTheScenarioKeys) {
    const DealerConfig c = parseDealerConfig(json::parse(R"({"tableId": 9, "seats": 9, "smallBlind": 50,
        "seed": 3, "user": "u", "turnSeconds": 10, "thinkMs": [100, 200],
        "players": [{"guid": "a", "seat": 8, "stack": 500}]})"));
    EXPECT_EQ(c.tableId, 9);
    EXPECT_EQ(c.seats, 9);
    EXPECT_EQ(c.bigBlind, 100) << "twice the small blind unless given";
    EXPECT_EQ(c.turnSeconds, 10);
    // The pair is read as shortest and longest, in that order. The reverse order is one of the
    // refused rows above.
    EXPECT_EQ(c.thinkMinMs, 100);
    EXPECT_EQ(c.thinkMaxMs, 200);
    ASSERT_EQ(c.players.size(), 1u);
    EXPECT_EQ(c.players[0].seat, 8);
}

}  // namespace
}  // namespace sandbox::dealer
