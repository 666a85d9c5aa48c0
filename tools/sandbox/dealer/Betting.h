#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox::dealer {

using Chips = std::int64_t;

// One player's part in a hand. A hand keeps its stakes in seat order, so "next" is
// clockwise.
struct Stake {
    int seat = -1;
    Chips stack = 0;        // behind, not put in yet
    Chips bet = 0;          // put in during this betting round
    Chips contributed = 0;  // put in during the whole hand, this round included
    bool folded = false;
    bool acted = false;  // has acted since the bet was last raised

    bool allIn() const { return !folded && stack == 0; }
    bool canAct() const { return !folded && stack > 0; }
};

struct RoundBets {
    Chips biggestBet = 0;
    Chips lastRaise = 0;  // the size of the last full raise; the big blind counts as one
    Chips bigBlind = 0;

    // A raise adds at least the last raise, and never less than the big blind.
    Chips minRaise() const { return lastRaise > bigBlind ? lastRaise : bigBlind; }
};

enum class Move { Fold, Check, Call, Bet, Raise, AllIn };
const char* moveName(Move move);

struct Judgement {
    bool legal = false;
    Move move = Move::Fold;
    Chips put = 0;       // the chips this move puts in
    std::string reason;  // why it is refused
};

// What the player's amount means, as the client sends it: -1 folds, 0 checks, more puts
// that many chips in (a call, bet, raise or all-in). Whole chips only; no more than the
// stack; a call at least, unless it is the whole stack; a raise adds at least minRaise().
Judgement judge(const Stake& player, const RoundBets& round, double amount);

// Applies a legal move of stakes[who]. Raising the biggest bet makes everybody else act
// again; only a full raise sets the last raise (an all-in short of one does not).
void apply(std::vector<Stake>& stakes, std::size_t who, const Judgement& move, RoundBets& round);

// A blind: as much of it as the stack holds. It counts as no action; the dealer then sets
// the last raise to the big blind, which opens the round as a raise would.
void post(Stake& player, Chips blind, RoundBets& round);

// Still to act in this round: not folded, not all-in, and either short of the biggest
// bet or not asked since the last raise while somebody else can still answer.
bool needsToAct(const std::vector<Stake>& stakes, std::size_t who, const RoundBets& round);
// Nobody needs to act, or one player is left.
bool roundClosed(const std::vector<Stake>& stakes, const RoundBets& round);
// The next one clockwise after position `after` who needs to act; -1 when nobody does.
int nextToAct(const std::vector<Stake>& stakes, int after, const RoundBets& round);
int playersLeft(const std::vector<Stake>& stakes);  // not folded
int playersAbleToAct(const std::vector<Stake>& stakes);

// At a round's end the part of the one highest bet that nobody matched goes back to its
// owner (out of bet and contributed, back to the stack).
struct Refund {
    int who = -1;  // position in the stakes
    Chips amount = 0;
};
Refund takeBackUncalled(std::vector<Stake>& stakes);

// The main pot and the side pots of the whole hand, lowest all-in first: a pot holds
// what every player put in up to its level, and only the players left who put in that
// much may win it. Folded chips stay in the pots.
struct Pot {
    Chips amount = 0;
    std::vector<std::size_t> eligible;  // positions in the stakes
};
std::vector<Pot> buildPots(const std::vector<Stake>& stakes);

// Equal shares; the chips that do not divide go one each to the first winners.
std::vector<Chips> split(Chips amount, std::size_t winners);

}  // namespace sandbox::dealer
