#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dealer/Betting.h"

namespace sandbox::dealer {

// A scripted player, seated from the start.
struct ScriptedPlayer {
    std::string guid;
    int seat = 0;
    Chips stack = 0;  // its buy-in, again after each bust
    Chips commonBalance = 0;
};

// A client takes a second to gather the bets of a round that ended with some before it
// shows the pots; a round that ended so is followed no sooner than this, with room for a
// busy client, or the hand's end would name pots the client has not shown yet.
inline constexpr std::int64_t kCollectMs = 1500;

// The "dealer" object of a scenario file; every key is optional but "tableId".
struct DealerConfig {
    int tableId = 0;
    int seats = 5;  // 2, 5 or 9
    Chips smallBlind = 5;
    Chips bigBlind = 10;  // default twice the small blind
    std::uint64_t seed = 1;
    std::string user;         // the client's global user id: every seat request is the client's
    Chips userChips = 15000;  // the client's chips off the table, before its buy-in
    int turnSeconds = 20;     // as the client's turn ring at a table that is not fast
    int showdownSeconds = 5;
    int awayAfterTimeouts = 2;  // turns in a row left to the clock make the player away
    bool seatOnFastSit = true;  // false: after a fast sit-down here the player watches
    std::int64_t thinkMinMs = 800, thinkMaxMs = 2000;
    std::int64_t firstHandMs = 2000;   // after the table's first visitor
    std::int64_t streetMs = 1200;      // a round's end to the next round (see kCollectMs)
    std::int64_t awardMs = 4000;       // per pot paid without shown cards
    std::int64_t shownAwardMs = 6000;  // per pot paid with shown cards
    std::int64_t nextHandMs = 3000;    // a hand's end to the next deal
    int firstHandId = 700;
    std::vector<ScriptedPlayer> players;
    // A sit-and-go's table: its stacks are tourney chips, so nobody rebuys, buys in or
    // takes chips away, and the tourney seats its players itself.
    bool tourney = false;
    // A sit-and-go's blind levels: from blindsFromMs (the sandbox's time) the blinds double
    // every blindsEveryMs; 0 keeps them.
    std::int64_t blindsEveryMs = 0;
    std::int64_t blindsFromMs = 0;
};

// A blind of the first level at nowMs, doubled once per level gone by (at most 20 times).
Chips blindAt(Chips blind, std::int64_t fromMs, std::int64_t everyMs, std::int64_t nowMs);

// Throws std::runtime_error naming what does not fit.
DealerConfig parseDealerConfig(const nlohmann::json& json);

}  // namespace sandbox::dealer
