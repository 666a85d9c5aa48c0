// The sandbox's sit-and-go, driven through its requests and a clock the test moves: the
// pushes a client sees from its registration to the start, in order and on time, and
// the tourney played out at its table from the stacks to its one winner.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dealer/Dealer.h"
#include "dealer/SitNGo.h"

namespace sandbox::dealer {
namespace {

using nlohmann::json;

// In milliseconds this is 2027-01-15T08:00:00Z, so a start at sandbox time 1200 must read
// 08:00:01.200Z. Sandbox time drives the order of events, and the wall clock only dates them; each
// call takes both, and the tests keep them this far apart.
constexpr std::int64_t kEpoch = 1'800'000'000'000;  // the wall clock at sandbox time 0

// With two registered, the client makes three at time 0, the fourth follows at 100 and the fifth
// at 200. The table is then full and starts 1000 ms later, at 1200, the time that the other tests
// take as the start. A stack of only three small blinds keeps a played tourney short.
SitNGoConfig config() {
    SitNGoConfig c;
    c.tableId = 11;
    c.playTableId = 17;
    c.places = 5;
    c.registered = 2;  // the client is the third, two more follow
    c.countEveryMs = 100;
    c.startInMs = 1000;
    c.smallBlind = 50;
    c.stack = 150;
    c.prizes = {50, 30, 20};
    c.minDeposit = 4000;
    c.buyIn = 4400;
    c.knockoutBonus = 100;
    return c;
}

json table(int id) {
    return {{"gameTableId", id}};
}

// One push with the sandbox time at which it was collected, so tests can check order and timing
// together.
struct Seen {
    std::int64_t atMs;
    std::string provider;
    std::int64_t method;
    std::string topic;
    json body;
};

// Moves the clock in 10 ms steps and gathers every push with its time.
std::vector<Seen> runUntil(SitNGo& sng, std::int64_t fromMs, std::int64_t toMs) {
    // Both ends are included. Taking the pushes after each step empties the queue, so each push is
    // recorded once, with the time of the step that brought it out. Events at multiples of 10 ms
    // are therefore seen exactly on time when the run starts on such a multiple.
    std::vector<Seen> seen;
    for (std::int64_t t = fromMs; t <= toMs; t += 10) {
        sng.advance(t, kEpoch + t);
        for (auto& p : sng.takePushes()) {
            seen.push_back({t, p.providerName, p.methodName, p.topic, p.body});
        }
    }
    return seen;
}

TEST(SitNGoTest, ARegistrationFillsUpAndStartsAtThePlayTable) {
    SitNGo sng(config());
    // answers() says whether the tourney takes a request at all, before request() is called. Table
    // 12 is not its own, blinds are told only once it has started, and there is no registration to
    // validate yet.
    EXPECT_FALSE(sng.answers("game_provider", "registerSitNGo", table(12)));
    EXPECT_FALSE(sng.answers("game_provider", "getTourneyBlindes", table(17))) << "not before the start";
    EXPECT_FALSE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()));
    ASSERT_TRUE(sng.answers("game_provider", "registerSitNGo", table(11)));
    EXPECT_EQ(sng.request(0, kEpoch, "registerSitNGo", table(11)).body, json({{"status", "OK"}}));
    // The registration itself pushes the new count at once: two registered plus the client makes
    // three. Taking it here keeps it out of the pushes gathered below.
    auto first = sng.takePushes();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].methodName, 35);
    EXPECT_EQ(first[0].body, json({{"tableId", 11}, {"playersCount", 3}}));
    EXPECT_TRUE(first[0].topic.empty()) << "to the client's own queue";
    EXPECT_EQ(sng.request(50, kEpoch + 50, "registerSitNGo", table(11)).body,
              json({{"status", "ALREADY_REGISTER"}}));

    const auto seen = runUntil(sng, 50, 3000);
    struct Expected {
        std::int64_t atMs;
        std::string provider;
        std::int64_t method;
        std::string topic;
    };
    // The count is pushed at 100 and 200, and the fifth player at 200 also brings the notice with
    // the closing date. The start follows at 200 + 1000 = 1200 with three pushes in this order: to
    // the client, to the "tourneys" topic and to the play table's topic. The refused second
    // registration at 50 adds none.
    const std::vector<Expected> expected = {
        {100, "PokerUserProvider", 35, ""},     {200, "PokerUserProvider", 35, ""},
        {200, "PokerUserProvider", 34, ""},     {1200, "PokerUserProvider", 34, ""},
        {1200, "GameProvider", 16, "tourneys"}, {1200, "GameProvider", 5, "GameTable_17"}};
    // Ends the test on a different count, so that the loop does not index past the end of the
    // shorter list.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].atMs, expected[i].atMs);
        EXPECT_EQ(seen[i].provider, expected[i].provider);
        EXPECT_EQ(seen[i].method, expected[i].method);
        EXPECT_EQ(seen[i].topic, expected[i].topic);
    }
    EXPECT_EQ(seen[1].body.at("playersCount"), 5);
    // The closing date lies a waiting period of two minutes before the start.
    EXPECT_EQ(seen[2].body, json({{"tableId", -1}, {"createDate", kEpoch + 200 + 1000 - 120000}}));
    // Method 34 is sent twice with different meaning: table -1 with a date while the start is
    // awaited, then the real play table's id when it begins.
    EXPECT_EQ(seen[3].body, json({{"tableId", 17}}));
    EXPECT_TRUE(sng.wantsTable()) << "the start deals the play table";
    EXPECT_FALSE(sng.takePrize().has_value()) << "nothing is paid before a place is known";

    ASSERT_TRUE(sng.answers("game_provider", "getTimeStartTourney", table(17)));
    // The answer is the moment of the start, 1200 ms after the epoch, and not the time of asking,
    // which is 3000.
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "getTimeStartTourney", table(17)).body,
              json({{"startDate", "2027-01-15T08:00:01.200Z"}}));
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "getTourneyBlindes", table(17)).body,
              json({{"smallBlinde", 50}}));
    // The same request has three outcomes over time: OK at first, ALREADY_REGISTER while waiting,
    // and TOURNEY_STARTED from the start on.
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "registerSitNGo", table(11)).body,
              json({{"status", "TOURNEY_STARTED"}}));
    EXPECT_TRUE(sng.answers("game_provider", "takePlaceSitNGo", table(17))) << "the seat at the play table";
}

TEST(SitNGoTest, TheBlindsDoubleAtEachLevelOfPlayInTheAnswerAndAtTheTable) {
    SitNGoConfig c = config();
    c.blindsEveryMs = 1000;
    SitNGo sng(c);
    sng.request(0, kEpoch, "registerSitNGo", table(11));
    runUntil(sng, 0, 1200);  // started at 1200
    // Levels count from the start at 1200, not from sandbox time 0. At 2199 only 999 ms have
    // passed and the blind stays 50; at 4700 it is 3500 / 1000 = 3 whole levels, so 50 * 8 = 400.
    // The last row is tens of thousands of levels in: the doubling stops at 20, giving 50 << 20 =
    // 52428800, which still fits an int.
    const std::vector<std::pair<std::int64_t, int>> levels = {
        {1200, 50}, {2199, 50}, {2200, 100}, {3200, 200}, {4700, 400}, {60'000'000, 50 << 20}};
    for (const auto& [atMs, small] : levels) {
        SCOPED_TRACE(atMs);
        EXPECT_EQ(sng.request(atMs, kEpoch + atMs, "getTourneyBlindes", table(17)).body,
                  json({{"smallBlinde", small}}));
    }
    // Each hand is dealt at the level of its deal, and posts it.
    DealerConfig base;
    base.user = "me";
    base.turnSeconds = 1;
    base.thinkMinMs = base.thinkMaxMs = 10;
    // Short pauses let several hands, and more than one blind level, fit between 1200 and 6000.
    base.firstHandMs = base.streetMs = base.awardMs = base.shownAwardMs = base.nextHandMs = 100;
    Dealer dealer(sng.playTable(base, {{"ana", "Ana"}, {"ben", "Ben"}}, nullptr));
    std::map<int, Chips> bigBlinds;
    for (std::int64_t now = 1200; now <= 6000; now += 10) {
        dealer.advance(now);
        // The dealer moves first and the tourney then reads the table's new state. This order is
        // kept at each step, so the level is known to the table as time passes.
        sng.follow(dealer, now);
        dealer.takePushes();
        // Each hand is checked once, when its id is first seen; later steps of the same hand are
        // skipped.
        if (const HandState* hand = dealer.hand(); hand && !bigBlinds.count(hand->id)) {
            const std::int64_t dealtAt = std::stoll(hand->startDate);
            // The expected blind is worked out from the time of the deal and not from the loop's
            // clock, since a level may rise while a hand is in play. By the doubling above, a hand
            // dealt at 2300 is one level in and posts a big blind of 200.
            EXPECT_EQ(hand->bigBlind, blindAt(100, 1200, 1000, dealtAt)) << "hand " << hand->id;
            EXPECT_EQ(hand->smallBlind * 2, hand->bigBlind);
            EXPECT_EQ(hand->bets.bigBlind, hand->bigBlind);
            bigBlinds[hand->id] = hand->bigBlind;
        }
    }
    // The map is ordered by hand id, so its first and last entries are the earliest and latest
    // hands. With fewer than two hands the comparison would say nothing.
    ASSERT_GE(bigBlinds.size(), 2u);
    EXPECT_GT(bigBlinds.rbegin()->second, bigBlinds.begin()->second) << "a later level was dealt";
}

// A started tourney of five at its dealt table, the client calling every bet; the
// dealer's and the tourney's pushes in the order the client gets them.
class PlayedTourney : public ::testing::Test {
protected:
    // Brings the tourney to its start at 1200 before the dealer is made, because the play table
    // exists only from then on. The ASSERT stops here if the start did not come.
    void SetUp() override {
        sng.request(0, kEpoch, "registerSitNGo", table(11));
        runUntil(sng, 0, 1200);
        ASSERT_TRUE(sng.wantsTable());
        DealerConfig base;
        base.user = "me";
        base.seed = 3;
        base.turnSeconds = 2;
        base.thinkMinMs = 10;
        base.thinkMaxMs = 30;
        base.firstHandMs = 100;
        base.streetMs = 100;
        base.awardMs = 100;
        base.shownAwardMs = 100;
        base.nextHandMs = 100;
        // This scripted player belongs to the base configuration and must not appear at the
        // tourney's table; the first test's map of stacks would show it.
        base.players = {{"cash-player", 0, 9000, 0}};
        // The list names "me" as well, but the client must sit only once. Ana and Ben fill two of
        // the other four seats, and invented players take the remaining two.
        dealer.emplace(sng.playTable(base, {{"ana", "Ana"}, {"me", "Me"}, {"ben", "Ben"}}, &record));
    }

    // Plays until one holds all chips (or the time is up); the client calls what it faces.
    void play(std::int64_t untilMs = 600000) {
        // The clock is a member, so a second call goes on where the last one stopped, and a test
        // can play a stretch, change something and play on.
        for (; now <= untilMs && !sng.over(); now += 10) {
            dealer->advance(now);
            sng.follow(*dealer, now);
            // Collected after both have moved, so the pushes of one step carry the same time.
            collect();
            const HandState* hand = dealer->hand();
            // It is the client's turn only if a seat is active, the hand is not at its showdown
            // and that seat holds "me". With acting false, the turn is left to pass without a
            // move.
            if (acting && hand && hand->active >= 0 && hand->round != Round::Showdown &&
                hand->guids[static_cast<std::size_t>(hand->active)] == "me") {
                const Stake& mine = hand->stakes[static_cast<std::size_t>(hand->active)];
                // A call is what is missing to the biggest bet, but no more than the stack: facing
                // 100 with 50 already bet and 20 left, the client puts in 20 and is all in. With
                // nothing to match, the amount is 0.
                const Chips toCall = std::min(hand->bets.biggestBet - mine.bet, mine.stack);
                ++ownMoves;
                dealer->request(now, "doPlayerAction",
                                {{"gameTableId", 17}, {"amount", static_cast<double>(toCall)}});
                // Takes the pushes of the client's own move now, so they are dated with this step
                // and not with the next.
                collect();
            }
        }
    }
    // The dealer's queue is read before the tourney's, which puts a player's last balance ahead of
    // the notice that he is out. Only the tourney's notes are taken; the dealer's stay with it for
    // a test to read at the end.
    void collect() {
        for (auto& p : dealer->takePushes()) {
            seen.push_back({now, "GameProvider", p.methodName, p.topic, p.body});
        }
        for (auto& p : sng.takePushes()) {
            seen.push_back({now, p.providerName, p.methodName, p.topic, p.body});
        }
        for (auto& n : sng.takeNotes()) {
            notes.push_back(n);
        }
    }
    // The result keeps the order of arrival, so back() is the latest push of its kind.
    std::vector<Seen> of(const std::string& provider, std::int64_t method) const {
        std::vector<Seen> out;
        std::copy_if(seen.begin(), seen.end(), std::back_inserter(out),
                     [&](const Seen& s) { return s.provider == provider && s.method == method; });
        return out;
    }

    SitNGo sng{config()};
    json record = {{"id", 17}, {"name", "Sit 11"}, {"gameType", "SIT_N_GO"}, {"usersCount", 5}};
    // Optional because its configuration can only be made once the tourney has started, in SetUp.
    std::optional<Dealer> dealer;
    // Matches the start that SetUp runs up to; the dealer's time goes on from there.
    std::int64_t now = 1200;
    int ownMoves = 0;
    bool acting = true;  // the client at the table, not sitting out
    std::vector<Seen> seen;
    std::vector<json> notes;
};

TEST_F(PlayedTourney, SeatsThePlayersWithTheStartingStackAndKnocksOutWhoHasNoChipsLeft) {
    // One pass without moving the clock lets the tourney take note of the seated table before the
    // seats are read.
    sng.follow(*dealer, now);
    collect();
    // Four others (two from the list, two made up) and the client, each with 150 chips.
    std::map<std::string, Chips> stacks;
    for (const Seat& seat : dealer->seats()) {
        if (!seat.guid.empty()) {
            stacks[seat.guid] = seat.balance;
        }
    }
    EXPECT_EQ(stacks,
              (std::map<std::string, Chips>{
                  {"ana", 150}, {"ben", 150}, {"me", 150}, {"sng-player-3", 150}, {"sng-player-4", 150}}));
    // Only the client's own id is looked up here; for another player at the same table the tourney
    // gives no answer.
    EXPECT_TRUE(sng.answers("game_provider", "getTableByGUID", {{"guid", "me"}}));
    EXPECT_FALSE(sng.answers("game_provider", "getTableByGUID", {{"guid", "ana"}}));
    EXPECT_EQ(sng.request(now, kEpoch + now, "getTableByGUID", {{"guid", "me"}}).body.at("table").at("id"),
              17);

    play();
    ASSERT_TRUE(sng.over()) << "one holds all chips in the end";
    EXPECT_GT(ownMoves, 0) << "the client played its own turns";
    EXPECT_GT(dealer->handsDealt(), 1);

    // Each player out was pushed with no chips left first, and out in turn from fifth to first.
    std::map<std::string, Chips> last;
    std::vector<int> places;
    std::vector<std::string> finished;
    for (const Seen& s : seen) {
        // A push about a seat that became free has an empty guid and is skipped, so it does not
        // touch any player's last known balance.
        if (s.provider == "GameProvider" && s.method == kPlayerPush &&
            !s.body.at("player").at("guid").get<std::string>().empty()) {
            last[s.body.at("player").at("guid")] = s.body.at("player").at("balance").get<Chips>();
        }
        // The pushes are walked in order of arrival, so at this point last[guid] is the balance
        // that the client had been shown before it learned the place.
        if (s.provider == "GameProvider" && s.method == 7) {
            SCOPED_TRACE(s.body.dump());
            const std::string guid = s.body.at("guid");
            const int place = s.body.at("tourneyPosition");
            places.push_back(place);
            finished.push_back(guid);
            EXPECT_EQ(s.body.at("tourneyPrize"), sng.prizeOf(place));
            if (place > 1) {
                EXPECT_EQ(last[guid], 0) << "out only with no chips left";
            } else {
                // Chips neither enter nor leave the tourney, so the winner ends with 5 * 150 =
                // 750.
                EXPECT_EQ(last[guid], 5 * 150) << "the winner holds every chip";
            }
        }
    }
    // Every place is given exactly once and from the bottom up, even if one hand should knock out
    // more than one player.
    EXPECT_EQ(places, (std::vector<int>{5, 4, 3, 2, 1})) << ::testing::PrintToString(finished);
    std::vector<int> counts;
    for (const Seen& s : of("GameProvider", 5)) {
        counts.push_back(s.body.at("playersCount"));
    }
    EXPECT_EQ(counts.back(), 1);
    // Read backwards the counts must be sorted, which means that the number of players may stay
    // the same from push to push but does not rise.
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend()));
    const auto knockouts = of("GameProvider", 8);
    EXPECT_EQ(knockouts.size(), 4u) << "one per player out, the winner not";
    for (const Seen& s : knockouts) {
        EXPECT_FALSE(s.body.at("nickNameWinner").get<std::string>().empty()) << s.body.dump();
    }
    // Only the winner is left at the table.
    int seated = 0;
    for (const Seat& seat : dealer->seats()) {
        seated += !seat.guid.empty();
    }
    EXPECT_EQ(seated, 1);
}

TEST_F(PlayedTourney, TheClientsOwnPlaceIsPushedAndPaidOnceAndEndsItsRegistration) {
    play();
    ASSERT_TRUE(sng.over());
    // The client gets its place twice, once in its own queue here and once at the table with
    // method 7; both must agree.
    const auto own = of("PokerUserProvider", 28);
    ASSERT_EQ(own.size(), 1u);
    const int place = own[0].body.at("tourneyPosition");
    EXPECT_EQ(own[0].body.at("tourneyPrize"), sng.prizeOf(place));
    EXPECT_TRUE(own[0].topic.empty()) << "to the client's own queue";
    // The same place told at the table.
    int atTable = 0;
    for (const Seen& s : of("GameProvider", 7)) {
        if (s.body.at("guid") == "me") {
            atTable = s.body.at("tourneyPosition");
        }
    }
    EXPECT_EQ(atTable, place);
    const double prize = sng.prizeOf(place);
    // Places one to three pay 2000, 1200 and 800 of the 4000 deposit. For the fourth and fifth
    // place there is no prize at all, rather than a prize of 0. Taking it clears it, which the
    // next line checks.
    EXPECT_EQ(sng.takePrize(), prize > 0 ? std::optional<double>(prize) : std::nullopt);
    EXPECT_FALSE(sng.takePrize().has_value()) << "paid once";
    // Each knockout the client made is told to it as well.
    std::size_t byClient = 0;
    for (const json& n : notes) {
        // The defaults let notes without these keys count as no match instead of throwing. The sum
        // may be 0, and then no push of method 33 may have come.
        byClient += n.value("event", "") == "knockout" && n.value("by", "") == "me";
    }
    EXPECT_EQ(of("PokerUserProvider", 33).size(), byClient);
    EXPECT_FALSE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()))
        << "a finished tourney holds no registration";
    EXPECT_FALSE(sng.answers("game_provider", "getTableByGUID", {{"guid", "me"}})) << "nor a seat";
}

TEST_F(PlayedTourney, TheTablesChipsAreTheTourneysAndLeavingItSitsTheClientOut) {
    // These are the chips of the client's account, kept apart from its stack of 150 at the table.
    // The figure must be the same after leaving and after the end.
    dealer->setUserChips(4000);
    sng.follow(*dealer, now);
    // Plays only a short stretch, so that the client leaves in the middle of the tourney.
    play(now + 300);
    // The client leaves the table during the tourney: no chips go to its account, it sits
    // out and keeps its seat; no chips come onto the table and no other seat is taken.
    EXPECT_TRUE(dealer->request(now, "validateFreePlayer", {{"gameTableId", 17}}).ok);
    EXPECT_EQ(dealer->userChips(), 4000);
    const auto mine = std::find_if(dealer->seats().begin(), dealer->seats().end(),
                                   [](const Seat& seat) { return seat.guid == "me"; });
    // The iterator is read on the next line and used again to work out the seat's index, so the
    // test ends here if the client has lost its seat.
    ASSERT_NE(mine, dealer->seats().end());
    EXPECT_EQ(mine->status, PokerPlayerStatus::AWAY);
    // Leaving again while away tells the client the seat it still holds, which it had
    // already shown as free.
    dealer->takePushes();
    EXPECT_TRUE(dealer->request(now, "validateFreePlayer", {{"gameTableId", 17}}).ok);
    const auto told = dealer->takePushes();
    EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                            [&](const Push& push) {
                                // Not every push has a player, and the default object lets those
                                // fail the match without an exception.
                                const json& player = push.body.value("player", json::object());
                                return push.methodName == 1 && player.value("guid", "") == "me" &&
                                       player.value("index", -1) == mine - dealer->seats().begin();
                            }))
        << told.size() << " pushes";
    acting = false;
    EXPECT_FALSE(dealer->request(now, "increasePlayerBalance", {{"gameTableId", 17}, {"amount", 100}}).ok);
    EXPECT_FALSE(dealer->request(now, "reservePlayer", {{"gameTableId", 17}, {"index", 8}}).ok);
    play();
    ASSERT_TRUE(sng.over()) << "the blinds take an absent player's chips";
    EXPECT_EQ(dealer->userChips(), 4000);
    // Nobody bought in again after losing the stack.
    for (const json& n : dealer->takeNotes()) {
        EXPECT_NE(n.value("event", ""), "rebuy") << n.dump();
    }
}

TEST(SitNGoTest, AValidationTellsTheHeldRegistrationAndADeregistrationBeforeTheStartCancelsIt) {
    SitNGo sng(config());
    sng.request(0, kEpoch, "registerSitNGo", table(11));
    // 250 lies between the filling at 200 and the start at 1200, so the registration is complete
    // but can still be given back.
    runUntil(sng, 0, 250);
    ASSERT_TRUE(sng.answers("game_provider", "validateRegistrationSitNGo", json::object()));
    EXPECT_EQ(sng.request(250, kEpoch + 250, "validateRegistrationSitNGo", json::object()).body,
              json({{"guid", "sng"},
                    {"gameTableId", 11},
                    {"status", "REGISTRATION_FINISH"},
                    {"createDate", kEpoch + 200 + 1000 - 120000}}))
        << "the closing date it was pushed";

    // A negative change is taken from the client's account and a positive one is paid to it. Each
    // call hands over what has gathered since the last one and clears it, so the refund below
    // shows as 4400 and not as 0.
    EXPECT_EQ(sng.takeBuyInChange(), -4400) << "the registration took the deposit with its fee";
    sng.request(300, kEpoch + 300, "deregisterSitNGo", table(11));
    EXPECT_EQ(sng.takeBuyInChange(), 4400) << "and the deregistration gave it back";
    EXPECT_FALSE(sng.registered());
    EXPECT_FALSE(sng.nextDueMs().has_value());
    // The run goes past 1200, when the cancelled tourney would have started.
    EXPECT_TRUE(runUntil(sng, 300, 3000).empty()) << "nothing more after the place went back";
    // A new registration starts over.
    EXPECT_EQ(sng.request(3000, kEpoch + 3000, "registerSitNGo", table(11)).body, json({{"status", "OK"}}));
    // Again two plus the client: the players who came after the first registration are not carried
    // over.
    EXPECT_EQ(sng.playersCount(), 3);
    // A refused registration, and a deregistration once it plays, move no chips.
    sng.request(3001, kEpoch + 3001, "registerSitNGo", table(11));
    // The new registration at 3000 is full at 3200 and starts at 4200, so by 6000 the tourney is
    // being played.
    runUntil(sng, 3001, 6000);
    sng.request(6000, kEpoch + 6000, "deregisterSitNGo", table(11));
    // Everything since the new registration adds up to one buy-in. A charge for the refused
    // request would make it -8800, and a refund after the start would make it 0.
    EXPECT_EQ(sng.takeBuyInChange(), -4400);
}

TEST(SitNGoTest, AConfigThatCannotRunIsRefusedByName) {
    // Apart from the first two, each case has a valid tableId or breaks only that, so the message
    // can be traced to one key. Nine registered of nine places is refused because the client needs
    // a place as well.
    const std::vector<std::pair<json, std::string>> cases = {
        {json::array(), "an object"},
        {{{"places", 9}}, "tableId"},
        {{{"tableId", 0}}, "above 0"},
        {{{"tableId", 11}, {"places", 1}}, "2 to 9 places"},
        {{{"tableId", 11}, {"places", 10}}, "2 to 9 places"},
        {{{"tableId", 11}, {"places", 9}, {"registered", 9}}, "fewer registered"},
        {{{"tableId", 11}, {"serverClockMs", -1}}, "must not be negative"},
        {{{"tableId", 11}, {"stack", 0}}, "a stack above 0"},
        {{{"tableId", 11}, {"prizes", "50,x"}}, "percentages"},
        {{{"tableId", 11}, {"buyIn", -1}}, "must not be negative"},
    };
    for (const auto& [bad, reason] : cases) {
        SCOPED_TRACE(bad.dump());
        try {
            parseSitNGoConfig(bad);
            // Reached only if the parser did not throw, which would otherwise let a bad
            // configuration pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // The message must name the cause, not merely be an error; a part of the text is
            // enough to match.
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    const SitNGoConfig c = parseSitNGoConfig({{"tableId", 11}});
    EXPECT_EQ(c.playTableId, 11) << "plays where it registers unless told";
}

TEST(SitNGoTest, TheTableRecordGivesTheStackAndThePrizesTheObjectLeavesOut) {
    const json record = {{"id", 11}, {"minDeposit", 4000}, {"averageStack", 1500}, {"prizes", "50,30,20"}};
    const SitNGo listed(parseSitNGoConfig({{"tableId", 11}}, &record));
    EXPECT_EQ(listed.config().stack, 1500);
    // The prize of a place is its share of one entry, whole chips; none past the paid places.
    EXPECT_EQ(listed.prizeOf(1), 2000);
    EXPECT_EQ(listed.prizeOf(3), 800);
    EXPECT_EQ(listed.prizeOf(4), 0);
    EXPECT_EQ(listed.prizeOf(0), 0);
    // The buy-in is the deposit with the fee the client adds to it; a knockout's is higher.
    EXPECT_EQ(listed.config().buyIn, 4400);
    json knockout = record;
    knockout["sngType"] = "KNOCKOUT";
    EXPECT_EQ(parseSitNGoConfig({{"tableId", 11}}, &knockout).buyIn, 5200);
    EXPECT_EQ(parseSitNGoConfig({{"tableId", 11}, {"buyIn", 100}}, &knockout).buyIn, 100);
    // Values in the object win over the table's record. The prizes are replaced as a whole and not
    // place by place, so the record's third prize of 20 does not come back.
    const SitNGo own(parseSitNGoConfig(
        {{"tableId", 11}, {"stack", 300}, {"prizes", "65,35"}, {"minDeposit", 15}}, &record));
    EXPECT_EQ(own.config().stack, 300);
    // 65 percent of 15 is 9.75, and the fraction is dropped rather than rounded.
    EXPECT_EQ(own.prizeOf(1), 9) << "9.75 chips pay 9";
    EXPECT_EQ(own.prizeOf(3), 0);
}

}  // namespace
}  // namespace sandbox::dealer
