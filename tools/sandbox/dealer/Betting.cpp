#include "dealer/Betting.h"

#include <algorithm>
#include <cmath>

namespace sandbox::dealer {

const char* moveName(Move move) {
    switch (move) {
        case Move::Fold:
            return "fold";
        case Move::Check:
            return "check";
        case Move::Call:
            return "call";
        case Move::Bet:
            return "bet";
        case Move::Raise:
            return "raise";
        case Move::AllIn:
            return "all-in";
    }
    return "?";
}

namespace {

Judgement refused(std::string reason) {
    Judgement j;
    j.reason = std::move(reason);
    return j;
}

Judgement legal(Move move, Chips put) {
    Judgement j;
    j.legal = true;
    j.move = move;
    j.put = put;
    return j;
}

}  // namespace

Judgement judge(const Stake& player, const RoundBets& round, double amount) {
    if (player.folded) {
        return refused("the player has folded");
    }
    if (!player.canAct()) {
        return refused("the player is all-in");
    }
    if (!std::isfinite(amount) || amount != std::floor(amount)) {
        return refused("the amount is not a whole number of chips");
    }
    const Chips toCall = round.biggestBet - player.bet;
    if (amount == -1) {
        return legal(Move::Fold, 0);
    }
    if (amount < 0) {
        return refused("a negative amount other than -1");
    }
    if (amount == 0) {
        return toCall <= 0 ? legal(Move::Check, 0)
                           : refused("nothing to check: " + std::to_string(toCall) + " to call");
    }
    if (amount > static_cast<double>(player.stack)) {
        return refused("more than the stack of " + std::to_string(player.stack));
    }
    const auto put = static_cast<Chips>(amount);
    if (put == player.stack) {
        return legal(Move::AllIn, put);
    }
    if (put < toCall) {
        return refused("less than the call of " + std::to_string(toCall));
    }
    if (put == toCall) {
        return legal(Move::Call, put);
    }
    const Chips raiseBy = player.bet + put - round.biggestBet;
    if (raiseBy < round.minRaise()) {
        return refused("a raise adds at least " + std::to_string(round.minRaise()) + ", this one " +
                       std::to_string(raiseBy));
    }
    return legal(round.biggestBet == 0 ? Move::Bet : Move::Raise, put);
}

namespace {

void putIn(Stake& player, Chips put, RoundBets& round, std::vector<Stake>* others) {
    player.stack -= put;
    player.bet += put;
    player.contributed += put;
    if (player.bet > round.biggestBet) {
        const Chips raiseBy = player.bet - round.biggestBet;
        if (raiseBy >= round.minRaise()) {
            round.lastRaise = raiseBy;
        }
        round.biggestBet = player.bet;
        if (others != nullptr) {
            for (Stake& other : *others) {
                if (&other != &player) {
                    other.acted = false;
                }
            }
        }
    }
}

}  // namespace

void apply(std::vector<Stake>& stakes, std::size_t who, const Judgement& move, RoundBets& round) {
    Stake& player = stakes.at(who);
    player.acted = true;
    if (move.move == Move::Fold) {
        player.folded = true;
        return;
    }
    putIn(player, move.put, round, &stakes);
}

void post(Stake& player, Chips blind, RoundBets& round) {
    putIn(player, std::min(blind, player.stack), round, nullptr);
}

int playersLeft(const std::vector<Stake>& stakes) {
    return static_cast<int>(
        std::count_if(stakes.begin(), stakes.end(), [](const Stake& s) { return !s.folded; }));
}

int playersAbleToAct(const std::vector<Stake>& stakes) {
    return static_cast<int>(
        std::count_if(stakes.begin(), stakes.end(), [](const Stake& s) { return s.canAct(); }));
}

bool needsToAct(const std::vector<Stake>& stakes, std::size_t who, const RoundBets& round) {
    const Stake& player = stakes.at(who);
    if (!player.canAct()) {
        return false;
    }
    if (player.bet < round.biggestBet) {
        return true;
    }
    // Alone against all-ins that are matched, there is nobody left to bet against.
    return !player.acted && playersAbleToAct(stakes) >= 2;
}

bool roundClosed(const std::vector<Stake>& stakes, const RoundBets& round) {
    if (playersLeft(stakes) <= 1) {
        return true;
    }
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        if (needsToAct(stakes, i, round)) {
            return false;
        }
    }
    return true;
}

int nextToAct(const std::vector<Stake>& stakes, int after, const RoundBets& round) {
    const int n = static_cast<int>(stakes.size());
    if (n == 0 || roundClosed(stakes, round)) {
        return -1;
    }
    for (int step = 1; step <= n; ++step) {
        const int i = (((after + step) % n) + n) % n;
        if (needsToAct(stakes, static_cast<std::size_t>(i), round)) {
            return i;
        }
    }
    return -1;
}

Refund takeBackUncalled(std::vector<Stake>& stakes) {
    Refund refund;
    Chips highest = 0, second = 0;
    for (std::size_t i = 0; i < stakes.size(); ++i) {
        const Chips bet = stakes[i].bet;
        if (bet > highest) {
            second = highest;
            highest = bet;
            refund.who = static_cast<int>(i);
        } else if (bet > second) {
            second = bet;
        }
    }
    if (refund.who < 0 || highest == second) {
        return {};
    }
    Stake& owner = stakes[static_cast<std::size_t>(refund.who)];
    refund.amount = highest - second;
    owner.bet -= refund.amount;
    owner.contributed -= refund.amount;
    owner.stack += refund.amount;
    return refund;
}

std::vector<Pot> buildPots(const std::vector<Stake>& stakes) {
    std::vector<Chips> levels;
    for (const Stake& s : stakes) {
        if (!s.folded && s.contributed > 0) {
            levels.push_back(s.contributed);
        }
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    std::vector<Pot> pots;
    Chips previous = 0, gathered = 0, total = 0;
    for (const Stake& s : stakes) {
        total += s.contributed;
    }
    for (const Chips level : levels) {
        Pot pot;
        for (std::size_t i = 0; i < stakes.size(); ++i) {
            const Chips c = stakes[i].contributed;
            pot.amount += std::min(c, level) - std::min(c, previous);
            if (!stakes[i].folded && c >= level) {
                pot.eligible.push_back(i);
            }
        }
        gathered += pot.amount;
        previous = level;
        pots.push_back(std::move(pot));
    }
    // Folded chips above every level left (a bet folded to a smaller all-in that was taken
    // back only in part) belong to the last pot.
    if (total > gathered) {
        if (pots.empty()) {
            pots.emplace_back();
        }
        pots.back().amount += total - gathered;
    }
    return pots;
}

std::vector<Chips> split(Chips amount, std::size_t winners) {
    std::vector<Chips> shares;
    if (winners == 0) {
        return shares;
    }
    const auto n = static_cast<Chips>(winners);
    for (Chips k = 0; k < n; ++k) {
        shares.push_back(amount / n + (k < amount % n ? 1 : 0));
    }
    return shares;
}

}  // namespace sandbox::dealer
