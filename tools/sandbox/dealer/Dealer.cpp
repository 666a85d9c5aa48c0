#include "dealer/Dealer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "dealer/HandValue.h"

namespace sandbox::dealer {

const char* roundName(Round round) {
    switch (round) {
        case Round::PreFlop:
            return "PRE_FLOP";
        case Round::Flop:
            return "FLOP";
        case Round::Turn:
            return "TURN";
        case Round::River:
            return "RIVER";
        case Round::Showdown:
            return "SHOWDOWN";
    }
    return "?";
}

namespace {

const std::set<std::string> kTableOperations = {
    "getCurrentGame",     "getTablePlayers", "getGamePots",      "reservePlayer",         "takePlayer",
    "validateFreePlayer", "movePlayerAway",  "makePlayerActive", "increasePlayerBalance", "doPlayerAction"};
const std::set<std::string> kPlayerOperations = {"showCards", "getPlayerCards", "getPlayerByGuid"};

Answer refusal(std::string error) {
    Answer a;
    a.ok = false;
    a.error = std::move(error);
    a.body = nlohmann::json{{"error", a.error}};
    return a;
}

int actionOf(const Judgement& move, const Stake& after) {
    if (move.move != Move::Fold && after.stack == 0) {
        return PokerPlayerAction::ALL_IN;
    }
    switch (move.move) {
        case Move::Fold:
            return PokerPlayerAction::FOLD;
        case Move::Check:
            return PokerPlayerAction::CHECK;
        case Move::Call:
            return PokerPlayerAction::CALL;
        case Move::Bet:
        case Move::Raise:
            return PokerPlayerAction::RAISE;
        case Move::AllIn:
            return PokerPlayerAction::ALL_IN;
    }
    return PokerPlayerAction::WAITING;
}

// A whole number of chips above 0, as the client sends amounts.
std::optional<Chips> chipsIn(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || !body.at(key).is_number()) {
        return std::nullopt;
    }
    const double value = body.at(key).get<double>();
    if (!std::isfinite(value) || value <= 0 || value != std::floor(value) || value > 1e15) {
        return std::nullopt;
    }
    return static_cast<Chips>(value);
}

}  // namespace

Dealer::Dealer(DealerConfig config)
    : config_(std::move(config)),
      topic_("GameTable_" + std::to_string(config_.tableId)),
      seats_(static_cast<std::size_t>(config_.seats)),
      nextHandId_(config_.firstHandId),
      userChips_(config_.userChips),
      random_(config_.seed) {
    for (const ScriptedPlayer& p : config_.players) {
        Seat& seat = seats_.at(static_cast<std::size_t>(p.seat));
        seat.guid = p.guid;
        seat.scripted = true;
        seat.balance = p.stack;
        seat.buyIn = p.stack;
        seat.commonBalance = p.commonBalance;
    }
    lastRecord_ = {{"id", 0},
                   {"gameTableId", config_.tableId},
                   {"gameType", "REGULAR"},
                   {"cards", ""},
                   {"activeIndex", -1},
                   {"dealerIndex", -1},
                   {"pots", nlohmann::json::array()},
                   {"roundStart", false},
                   {"roundEnd", false}};
}

// --- Time -----------------------------------------------------------------------------

void Dealer::schedule(Step step, std::int64_t delayMs) {
    pending_ = Pending{now_ + std::max<std::int64_t>(delayMs, 0), step};
}

std::optional<std::int64_t> Dealer::nextDueMs() const {
    if (!pending_) {
        return std::nullopt;
    }
    return pending_->due;
}

void Dealer::advance(std::int64_t nowMs) {
    const std::int64_t until = std::max(now_, nowMs);
    // Each step runs at its own time, so a late call plays the same as a punctual one.
    while (pending_ && pending_->due <= until) {
        const Pending due = *pending_;
        pending_.reset();
        now_ = std::max(now_, due.due);
        run(due.step);
    }
    now_ = until;
}

void Dealer::run(Step step) {
    switch (step) {
        case Step::StartHand:
            startHand();
            return;
        case Step::BotAct:
            act(static_cast<std::size_t>(hand_->active),
                scriptedMove(static_cast<std::size_t>(hand_->active)), false);
            return;
        case Step::TurnClock: {
            const auto position = static_cast<std::size_t>(hand_->active);
            const Stake& stake = hand_->stakes[position];
            const Judgement move = judge(stake, hand_->bets, stake.bet >= hand_->bets.biggestBet ? 0 : -1);
            if (!absent(position)) {
                Seat& seat = seats_[static_cast<std::size_t>(stake.seat)];
                ++seat.timeouts;
                note({{"event", "timeout"},
                      {"seat", stake.seat},
                      {"guid", seat.guid},
                      {"inARow", seat.timeouts}});
                if (config_.awayAfterTimeouts > 0 && seat.timeouts >= config_.awayAfterTimeouts) {
                    seat.status = PokerPlayerStatus::AWAY;
                    note({{"event", "away"}, {"seat", stake.seat}, {"guid", seat.guid}, {"by", "clock"}});
                }
            }
            act(position, move, true);
            return;
        }
        case Step::NextStreet:
            nextStreet();
            return;
        case Step::Showdown:
            showdown();
            return;
        case Step::ShowdownBot: {
            const auto position = static_cast<std::size_t>(hand_->active);
            // A scripted player shows a hand that is as good as every hand shown so far.
            std::optional<HandValue> best;
            for (std::size_t p = 0; p < hand_->stakes.size(); ++p) {
                if (hand_->shown[p] && !hand_->stakes[p].folded) {
                    best = std::max(best.value_or(HandValue{}), valueOf(p));
                }
            }
            showdownMove(position, !best || valueOf(position) >= *best);
            return;
        }
        case Step::ShowdownClock:
            // Left to the clock the cards are shown, so a winning hand is never thrown away.
            showdownMove(static_cast<std::size_t>(hand_->active), true);
            return;
        case Step::Settle:
            settle();
            return;
        case Step::EndHand:
            endHand();
            return;
    }
}

std::uint64_t Dealer::nextRandom() {
    // splitmix64: the same numbers from the same seed on every platform.
    std::uint64_t z = (random_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::int64_t Dealer::between(std::int64_t least, std::int64_t most) {
    if (most <= least) {
        return least;
    }
    return least + static_cast<std::int64_t>(nextRandom() % static_cast<std::uint64_t>(most - least + 1));
}

HandValue Dealer::valueOf(std::size_t position) const {
    std::vector<int> cards(hand_->board.begin(), hand_->board.end());
    cards.insert(cards.end(), hand_->pockets[position].begin(), hand_->pockets[position].end());
    return evaluate(cards);
}

std::int64_t Dealer::think() {
    return between(config_.thinkMinMs, config_.thinkMaxMs);
}

// --- Seats ----------------------------------------------------------------------------

int Dealer::userSeat() const {
    if (config_.user.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        if (seats_[i].guid == config_.user) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<std::size_t> Dealer::positionOfSeat(int seat) const {
    if (!hand_) {
        return std::nullopt;
    }
    for (std::size_t p = 0; p < hand_->stakes.size(); ++p) {
        if (hand_->stakes[p].seat == seat && !hand_->left[p]) {
            return p;
        }
    }
    return std::nullopt;
}

bool Dealer::inHand(int seat) const {
    return positionOfSeat(seat).has_value();
}

bool Dealer::absent(std::size_t position) const {
    return hand_->left[position] ||
           seats_[static_cast<std::size_t>(hand_->stakes[position].seat)].status == PokerPlayerStatus::AWAY;
}

Chips Dealer::stackOf(int seat) const {
    // Winnings reach the stack when the hand ends, after the client has paid them out.
    if (const auto p = positionOfSeat(seat)) {
        return hand_->stakes[*p].stack;
    }
    return seats_[static_cast<std::size_t>(seat)].balance;
}

// --- Records --------------------------------------------------------------------------

nlohmann::json Dealer::playerRecord(int seatIndex, bool ownCards) const {
    const Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
    const auto position = positionOfSeat(seatIndex);
    std::string values;
    int count = 0;
    Chips bet = 0;
    if (position) {
        count = 2;
        bet = hand_->stakes[*position].bet;
        if (ownCards || hand_->shown[*position]) {
            values = std::to_string(hand_->pockets[*position][0]) + "," +
                     std::to_string(hand_->pockets[*position][1]);
        }
    }
    return {{"guid", seat.guid},
            {"gameTableId", config_.tableId},
            {"index", seatIndex},
            {"status", seat.status},
            {"action", seat.action},
            {"balance", stackOf(seatIndex)},
            {"bet", bet},
            {"commonBalance", seat.commonBalance},
            {"playerCards", {{"values", values}, {"count", count}}}};
}

nlohmann::json Dealer::potRecords(bool withWinners) const {
    nlohmann::json pots = nlohmann::json::array();
    if (!hand_) {
        return pots;
    }
    for (std::size_t k = 0; k < hand_->pots.size(); ++k) {
        std::string seats;
        if (withWinners && k < hand_->winners.size()) {
            for (const std::size_t p : hand_->winners[k]) {
                seats += (seats.empty() ? "" : ",") + std::to_string(hand_->stakes[p].seat);
            }
        }
        pots.push_back({{"id", k + 1},
                        {"gameId", hand_->id},
                        {"amount", hand_->pots[k].amount},
                        {"playerIndexes", seats},
                        {"isActive", false},
                        {"currentPlace", k}});
    }
    return pots;
}

nlohmann::json Dealer::handRecord(bool roundStart, bool roundEnd, bool ended) const {
    if (!hand_) {
        return lastRecord_;
    }
    std::string cards;
    for (int k = 0; k < hand_->boardShown; ++k) {
        cards += (k == 0 ? "" : ",") + std::to_string(hand_->board[static_cast<std::size_t>(k)]);
    }
    const int activeSeat =
        hand_->active >= 0 ? hand_->stakes[static_cast<std::size_t>(hand_->active)].seat : -1;
    nlohmann::json game{{"id", hand_->id},
                        {"gameTableId", config_.tableId},
                        {"gameType", "REGULAR"},
                        {"cards", cards},
                        {"activeIndex", activeSeat},
                        {"currentRound", roundName(hand_->round)},
                        {"biggestBet", hand_->bets.biggestBet},
                        {"lastRaise", hand_->bets.lastRaise},
                        {"startDate", hand_->startDate},
                        {"dealerIndex", hand_->dealerSeat},
                        {"pots", potRecords(hand_->settled)},
                        {"roundStart", roundStart},
                        {"roundEnd", roundEnd}};
    if (ended) {
        game["endDate"] = std::to_string(now_);
    }
    if (roundEnd && hand_->refund.amount > 0) {
        game["refund"] = {{"id", 0},
                          {"gameId", hand_->id},
                          {"amount", hand_->refund.amount},
                          {"playerIndexes",
                           std::to_string(hand_->stakes[static_cast<std::size_t>(hand_->refund.who)].seat)},
                          {"isActive", false},
                          {"currentPlace", 0}};
    }
    return game;
}

nlohmann::json Dealer::gameRecord() const {
    // A visitor sees the hand as it stands: not at a round's start, but at the end of the
    // showdown while the pots are paid, so that its client pays them too.
    return handRecord(false, hand_ && hand_->settled, false);
}

void Dealer::pushPlayer(int seat) {
    pushes_.push_back({kPlayerPush, {{"player", playerRecord(seat, false)}}, topic_});
}

void Dealer::pushFreeSeat(int seat) {
    pushes_.push_back({kPlayerPush,
                       {{"player",
                         {{"guid", ""},
                          {"gameTableId", config_.tableId},
                          {"index", seat},
                          {"status", PokerPlayerStatus::FREE},
                          {"action", PokerPlayerAction::WAITING},
                          {"balance", 0},
                          {"bet", 0},
                          {"commonBalance", 0},
                          {"playerCards", {{"values", ""}, {"count", 0}}}}}},
                       topic_});
}

void Dealer::pushHand(bool roundStart, bool roundEnd, bool ended) {
    pushes_.push_back({kGamePush, {{"game", handRecord(roundStart, roundEnd, ended)}}, topic_});
}

void Dealer::note(nlohmann::json line) {
    line["kind"] = "dealer";
    if (hand_) {
        line["hand"] = hand_->id;
    }
    notes_.push_back(std::move(line));
}

std::vector<Push> Dealer::takePushes() {
    return std::exchange(pushes_, {});
}

std::vector<nlohmann::json> Dealer::takeNotes() {
    return std::exchange(notes_, {});
}

// --- A hand ---------------------------------------------------------------------------

void Dealer::startHand() {
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        Seat& seat = seats_[i];
        if (seat.scripted && seat.balance == 0 && !config_.tourney) {
            seat.balance = seat.buyIn;
            note({{"event", "rebuy"}, {"seat", i}, {"guid", seat.guid}, {"amount", seat.buyIn}});
            pushPlayer(static_cast<int>(i));
        }
    }
    std::vector<int> playing;
    for (std::size_t i = 0; i < seats_.size(); ++i) {
        const Seat& seat = seats_[i];
        // A tourney deals its absent players in too, and the blinds take their chips.
        if (!seat.guid.empty() && seat.status != PokerPlayerStatus::RESERVED &&
            (seat.status != PokerPlayerStatus::AWAY || config_.tourney) && seat.balance > 0) {
            playing.push_back(static_cast<int>(i));
        }
    }
    if (playing.size() < 2) {
        schedule(Step::StartHand, config_.nextHandMs);
        return;
    }
    // The button moves to the next seat that plays.
    int dealerSeat = playing.front();
    for (const int seat : playing) {
        if (seat > lastDealerSeat_) {
            dealerSeat = seat;
            break;
        }
    }
    lastDealerSeat_ = dealerSeat;

    HandState hand;
    hand.id = nextHandId_++;
    hand.dealerSeat = dealerSeat;
    hand.startDate = std::to_string(now_);
    hand.smallBlind = blindAt(config_.smallBlind, config_.blindsFromMs, config_.blindsEveryMs, now_);
    hand.bigBlind = blindAt(config_.bigBlind, config_.blindsFromMs, config_.blindsEveryMs, now_);
    hand.bets.bigBlind = hand.bigBlind;
    std::array<int, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    for (std::size_t i = deck.size() - 1; i > 0; --i) {
        std::swap(deck[i], deck[static_cast<std::size_t>(nextRandom() % (i + 1))]);
    }
    std::size_t next = 0;
    for (const int seatIndex : playing) {
        Seat& seat = seats_[static_cast<std::size_t>(seatIndex)];
        Stake stake;
        stake.seat = seatIndex;
        stake.stack = seat.balance;
        hand.stakes.push_back(stake);
        hand.guids.push_back(seat.guid);
        hand.pockets.push_back({deck[next], deck[next + 1]});
        next += 2;
        if (seat.status != PokerPlayerStatus::AWAY) {
            seat.status = PokerPlayerStatus::ACTIVE;
        }
        seat.action = PokerPlayerAction::WAITING;
    }
    for (int& card : hand.board) {
        card = deck[next++];
    }
    const std::size_t n = hand.stakes.size();
    hand.left.assign(n, false);
    hand.shown.assign(n, false);
    hand.mucked.assign(n, false);
    hand_ = std::move(hand);
    ++handsDealt_;

    std::size_t dealerPos = 0;
    while (hand_->stakes[dealerPos].seat != dealerSeat) {
        ++dealerPos;
    }
    // Heads-up the button posts the small blind.
    const std::size_t sb = n == 2 ? dealerPos : (dealerPos + 1) % n;
    const std::size_t bb = (sb + 1) % n;
    post(hand_->stakes[sb], hand_->smallBlind, hand_->bets);
    post(hand_->stakes[bb], hand_->bigBlind, hand_->bets);
    hand_->bets.lastRaise = hand_->bigBlind;
    for (const std::size_t blind : {sb, bb}) {
        if (hand_->stakes[blind].stack == 0) {
            seats_[static_cast<std::size_t>(hand_->stakes[blind].seat)].action = PokerPlayerAction::ALL_IN;
        }
    }
    nlohmann::json dealt = nlohmann::json::array();
    for (std::size_t p = 0; p < n; ++p) {
        dealt.push_back({{"seat", hand_->stakes[p].seat},
                         {"guid", hand_->guids[p]},
                         {"cards", cardText(hand_->pockets[p][0]) + cardText(hand_->pockets[p][1])}});
    }
    note({{"event", "hand"}, {"dealerSeat", dealerSeat}, {"players", dealt}});
    for (const Stake& stake : hand_->stakes) {
        pushPlayer(stake.seat);
    }
    hand_->active = nextToAct(hand_->stakes, static_cast<int>(bb), hand_->bets);
    pushHand(true, false);
    if (hand_->active < 0) {
        closeRound();
    } else {
        armTurn();
    }
}

void Dealer::armTurn() {
    const auto position = static_cast<std::size_t>(hand_->active);
    if (absent(position)) {
        schedule(Step::TurnClock, 0);
    } else if (seats_[static_cast<std::size_t>(hand_->stakes[position].seat)].scripted) {
        schedule(Step::BotAct, think());
    } else {
        schedule(Step::TurnClock, std::int64_t{config_.turnSeconds} * 1000);
    }
}

Judgement Dealer::scriptedMove(std::size_t position) {
    // A loose, passive player: facing a bet it folds three times in ten and raises the
    // least, or twice that, now and then; with nothing to call it bets one time in five.
    const Stake& me = hand_->stakes[position];
    const RoundBets& bets = hand_->bets;
    const Chips toCall = bets.biggestBet - me.bet;
    const std::int64_t roll = between(0, 99);
    double amount = 0;
    if (toCall > 0) {
        if (roll < 30) {
            amount = -1;
        } else if (roll >= 92 && me.stack > toCall + bets.minRaise()) {
            amount = static_cast<double>(toCall + bets.minRaise() * between(1, 2));
        } else {
            amount = static_cast<double>(std::min(toCall, me.stack));
        }
    } else if (roll < 20) {
        amount = static_cast<double>(bets.minRaise() * between(1, 2));
    }
    amount = std::min(amount, static_cast<double>(me.stack));
    Judgement move = judge(me, bets, amount);
    if (!move.legal) {
        move = judge(me, bets, toCall > 0 ? -1 : 0);
    }
    return move;
}

void Dealer::act(std::size_t position, const Judgement& move, bool timedOut) {
    HandState& hand = *hand_;
    const bool raised = move.put > 0 && hand.stakes[position].bet + move.put > hand.bets.biggestBet;
    apply(hand.stakes, position, move, hand.bets);
    const Stake& stake = hand.stakes[position];
    if (!hand.left[position]) {
        seats_[static_cast<std::size_t>(stake.seat)].action = actionOf(move, stake);
    }
    if (raised) {
        hand.lastAggressor = static_cast<int>(position);
    }
    note({{"event", "move"},
          {"seat", stake.seat},
          {"guid", hand.guids[position]},
          {"round", roundName(hand.round)},
          {"move", moveName(move.move)},
          {"put", move.put},
          {"timedOut", timedOut},
          {"biggestBet", hand.bets.biggestBet},
          {"lastRaise", hand.bets.lastRaise}});
    if (!hand.left[position]) {
        pushPlayer(stake.seat);
    }
    advanceTurn(position);
}

void Dealer::advanceTurn(std::size_t from) {
    if (roundClosed(hand_->stakes, hand_->bets)) {
        closeRound();
        return;
    }
    hand_->active = nextToAct(hand_->stakes, static_cast<int>(from), hand_->bets);
    pushHand(false, false);
    armTurn();
}

void Dealer::closeRound() {
    HandState& hand = *hand_;
    hand.active = -1;
    hand.refund = takeBackUncalled(hand.stakes);
    hand.pots = buildPots(hand.stakes);
    pushHand(false, true);
    const bool gathered =
        std::any_of(hand.stakes.begin(), hand.stakes.end(), [](const Stake& stake) { return stake.bet > 0; });
    const std::int64_t pause = gathered ? std::max(config_.streetMs, kCollectMs) : config_.streetMs;
    for (std::size_t p = 0; p < hand.stakes.size(); ++p) {
        const bool moved = hand.stakes[p].bet > 0 || hand.refund.who == static_cast<int>(p);
        hand.stakes[p].bet = 0;
        hand.stakes[p].acted = false;
        if (moved && !hand.left[p]) {
            pushPlayer(hand.stakes[p].seat);
        }
    }
    hand.refund = {};
    if (playersLeft(hand.stakes) <= 1) {
        schedule(Step::Settle, pause);
    } else if (hand.round == Round::River) {
        schedule(Step::Showdown, pause);
    } else {
        if (playersAbleToAct(hand.stakes) <= 1 && !hand.runOut) {
            // Nobody is left to bet: the hands are turned over and the board runs out.
            hand.runOut = true;
            for (std::size_t p = 0; p < hand.stakes.size(); ++p) {
                if (!hand.stakes[p].folded) {
                    hand.shown[p] = true;
                    if (!hand.left[p]) {
                        pushPlayer(hand.stakes[p].seat);
                    }
                }
            }
        }
        schedule(Step::NextStreet, pause);
    }
}

void Dealer::nextStreet() {
    HandState& hand = *hand_;
    if (playersLeft(hand.stakes) <= 1) {
        settle();
        return;
    }
    hand.round = static_cast<Round>(static_cast<int>(hand.round) + 1);
    hand.boardShown = hand.round == Round::Flop ? 3 : hand.round == Round::Turn ? 4 : 5;
    hand.bets = RoundBets{0, 0, hand.bigBlind};
    hand.lastAggressor = -1;
    for (Stake& stake : hand.stakes) {
        stake.bet = 0;
        stake.acted = false;
    }
    if (playersAbleToAct(hand.stakes) >= 2) {
        std::size_t dealerPos = 0;
        while (hand.stakes[dealerPos].seat != hand.dealerSeat) {
            ++dealerPos;
        }
        hand.active = nextToAct(hand.stakes, static_cast<int>(dealerPos), hand.bets);
        pushHand(true, false);
        armTurn();
        return;
    }
    pushHand(true, true);
    schedule(hand.round == Round::River ? Step::Showdown : Step::NextStreet, config_.streetMs);
}

void Dealer::showdown() {
    HandState& hand = *hand_;
    hand.round = Round::Showdown;
    if (hand.runOut || playersLeft(hand.stakes) <= 1) {
        settle();
        return;
    }
    std::size_t dealerPos = 0;
    while (hand.stakes[dealerPos].seat != hand.dealerSeat) {
        ++dealerPos;
    }
    // The river's last aggressor shows first, else the first player left of the button.
    const std::size_t n = hand.stakes.size();
    std::size_t first =
        hand.lastAggressor >= 0 ? static_cast<std::size_t>(hand.lastAggressor) : dealerPos + 1;
    hand.showdownOrder.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t p = (first + k) % n;
        if (!hand.stakes[p].folded) {
            hand.showdownOrder.push_back(p);
        }
    }
    hand.showdownNext = 0;
    hand.active = static_cast<int>(hand.showdownOrder.front());
    pushHand(true, false);
    armShowdown();
}

void Dealer::armShowdown() {
    const auto position = static_cast<std::size_t>(hand_->active);
    if (absent(position)) {
        schedule(Step::ShowdownClock, 0);
    } else if (seats_[static_cast<std::size_t>(hand_->stakes[position].seat)].scripted) {
        schedule(Step::ShowdownBot, think());
    } else {
        schedule(Step::ShowdownClock, std::int64_t{config_.showdownSeconds} * 1000);
    }
}

void Dealer::showdownMove(std::size_t position, bool show) {
    HandState& hand = *hand_;
    // The last claimant cannot give the pot away: a muck then only keeps the cards hidden.
    bool others = false;
    for (const std::size_t p : hand.showdownOrder) {
        others = others || (p != position && !hand.mucked[p]);
    }
    if (show) {
        hand.shown[position] = true;
    } else if (others) {
        hand.mucked[position] = true;
    }
    note({{"event", show ? "show" : "muck"},
          {"seat", hand.stakes[position].seat},
          {"guid", hand.guids[position]}});
    if (!hand.left[position]) {
        seats_[static_cast<std::size_t>(hand.stakes[position].seat)].action =
            show ? PokerPlayerAction::SHOW : PokerPlayerAction::MUCK;
        pushPlayer(hand.stakes[position].seat);
    }
    // Who stood up meanwhile has given up the claim and gets no turn.
    do {
        ++hand.showdownNext;
    } while (hand.showdownNext < hand.showdownOrder.size() &&
             hand.left[hand.showdownOrder[hand.showdownNext]]);
    if (hand.showdownNext >= hand.showdownOrder.size()) {
        settle();
        return;
    }
    hand.active = static_cast<int>(hand.showdownOrder[hand.showdownNext]);
    pushHand(false, false);
    armShowdown();
}

void Dealer::settle() {
    HandState& hand = *hand_;
    hand.round = Round::Showdown;
    hand.active = -1;
    hand.pots = buildPots(hand.stakes);
    hand.winners.clear();
    hand.won.assign(hand.stakes.size(), 0);
    std::size_t dealerPos = 0;
    while (hand.stakes[dealerPos].seat != hand.dealerSeat) {
        ++dealerPos;
    }
    const std::size_t n = hand.stakes.size();
    int claimants = 0;
    for (std::size_t p = 0; p < n; ++p) {
        claimants += !hand.stakes[p].folded && !hand.mucked[p];
    }
    const bool contested = claimants >= 2;
    nlohmann::json paid = nlohmann::json::array();
    for (const Pot& pot : hand.pots) {
        std::vector<std::size_t> claim;
        for (const std::size_t p : pot.eligible) {
            if (!hand.mucked[p]) {
                claim.push_back(p);
            }
        }
        if (claim.empty()) {
            claim = pot.eligible;
        }
        std::vector<std::size_t> winners;
        if (claim.size() == 1) {
            winners = claim;
        } else {
            HandValue best{};
            for (const std::size_t p : claim) {
                best = std::max(best, valueOf(p));
            }
            // From the button's left, so that the odd chips go as a dealer gives them.
            for (std::size_t k = 1; k <= n; ++k) {
                const std::size_t p = (dealerPos + k) % n;
                if (std::find(claim.begin(), claim.end(), p) != claim.end() && valueOf(p) == best) {
                    winners.push_back(p);
                }
            }
        }
        const auto shares = split(pot.amount, winners.size());
        nlohmann::json who = nlohmann::json::array();
        for (std::size_t w = 0; w < winners.size(); ++w) {
            hand.won[winners[w]] += shares[w];
            nlohmann::json line{{"seat", hand.stakes[winners[w]].seat}, {"share", shares[w]}};
            if (contested) {
                line["hand"] = categoryName(valueOf(winners[w]).category());
            }
            who.push_back(std::move(line));
        }
        paid.push_back({{"amount", pot.amount}, {"winners", who}});
        hand.winners.push_back(std::move(winners));
    }
    if (contested) {
        // A contested pot is won with the cards up.
        for (const auto& winners : hand.winners) {
            for (const std::size_t p : winners) {
                if (!hand.shown[p]) {
                    hand.shown[p] = true;
                    if (!hand.left[p]) {
                        pushPlayer(hand.stakes[p].seat);
                    }
                }
            }
        }
    }
    note({{"event", "showdown"}, {"contested", contested}, {"pots", paid}});
    hand.settled = true;
    pushHand(false, true);
    const auto groups = static_cast<std::int64_t>(std::max<std::size_t>(hand.pots.size(), 1));
    schedule(Step::EndHand, groups * (contested ? config_.shownAwardMs : config_.awardMs));
}

void Dealer::endHand() {
    HandState& hand = *hand_;
    pushHand(false, false, true);
    // A visitor between hands finds no board and no pots on the table.
    lastRecord_ = {{"id", hand.id},
                   {"gameTableId", config_.tableId},
                   {"gameType", "REGULAR"},
                   {"cards", ""},
                   {"activeIndex", -1},
                   {"dealerIndex", -1},
                   {"endDate", std::to_string(now_)},
                   {"pots", nlohmann::json::array()},
                   {"roundStart", false},
                   {"roundEnd", false}};
    std::vector<int> played;
    for (std::size_t p = 0; p < hand.stakes.size(); ++p) {
        if (hand.left[p]) {
            continue;
        }
        Seat& seat = seats_[static_cast<std::size_t>(hand.stakes[p].seat)];
        seat.balance = hand.stakes[p].stack + hand.won[p] + seat.pendingAdd;
        seat.pendingAdd = 0;
        seat.action = PokerPlayerAction::WAITING;
        if (seat.status != PokerPlayerStatus::AWAY) {
            seat.status = seat.balance > 0 ? PokerPlayerStatus::ACTIVE : PokerPlayerStatus::NEW;
        }
        if (seat.balance == 0) {
            note({{"event", "bust"}, {"seat", hand.stakes[p].seat}, {"guid", seat.guid}});
        }
        played.push_back(hand.stakes[p].seat);
    }
    note({{"event", "end"}});
    hand_.reset();
    for (const int seat : played) {
        pushPlayer(seat);
    }
    schedule(Step::StartHand, config_.nextHandMs);
}

void Dealer::leaveHand(std::size_t position) {
    HandState& hand = *hand_;
    if (hand.settled) {
        hand.left[position] = true;
        return;
    }
    if (hand.round == Round::Showdown && !hand.showdownOrder.empty()) {
        if (hand.active == static_cast<int>(position)) {
            hand.left[position] = true;
            showdownMove(position, false);
        } else {
            hand.mucked[position] = true;
            hand.left[position] = true;
        }
        return;
    }
    if (hand.active == static_cast<int>(position)) {
        hand.left[position] = true;
        pending_.reset();
        act(position, judge(hand.stakes[position], hand.bets, -1), false);
        return;
    }
    hand.left[position] = true;
    hand.stakes[position].folded = true;
    note({{"event", "move"},
          {"seat", hand.stakes[position].seat},
          {"guid", hand.guids[position]},
          {"round", roundName(hand.round)},
          {"move", "fold"},
          {"put", 0},
          {"timedOut", false}});
    if (hand.active >= 0 && playersLeft(hand.stakes) <= 1) {
        pending_.reset();
        closeRound();
    }
}

// --- Requests -------------------------------------------------------------------------

bool Dealer::isTableOperation(const std::string& operation) {
    return kTableOperations.count(operation) != 0;
}

bool Dealer::answers(const std::string& provider, const std::string& operation,
                     const nlohmann::json& body) const {
    if (provider != "game_provider") {
        return false;
    }
    if (kPlayerOperations.count(operation) != 0) {
        return true;
    }
    return kTableOperations.count(operation) != 0 && body.is_object() && body.contains("gameTableId") &&
           body.at("gameTableId").is_number() && body.at("gameTableId").get<double>() == config_.tableId;
}

Answer Dealer::request(std::int64_t nowMs, const std::string& operation, const nlohmann::json& body) {
    advance(nowMs);
    if (!opened_ && kTableOperations.count(operation) != 0) {
        // The table deals from its first visitor on.
        opened_ = true;
        if (!pending_) {
            schedule(Step::StartHand, config_.firstHandMs);
        }
    }
    Answer answer;
    if (operation == "getCurrentGame") {
        answer.body = {{"game", gameRecord()}};
    } else if (operation == "getTablePlayers") {
        nlohmann::json players = nlohmann::json::array();
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            if (!seats_[i].guid.empty()) {
                players.push_back(playerRecord(static_cast<int>(i), seats_[i].guid == config_.user));
            }
        }
        answer.body = {{"players", players}};
    } else if (operation == "getGamePots") {
        answer.body = {{"tablePots", potRecords(hand_ && hand_->settled)}};
    } else if (operation == "getPlayerByGuid") {
        const std::string guid = body.is_object() ? body.value("guid", "") : "";
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            if (!guid.empty() && seats_[i].guid == guid) {
                answer.body = {{"player", playerRecord(static_cast<int>(i), guid == config_.user)}};
            }
        }
    } else if (operation == "getPlayerCards") {
        const std::string guid = body.is_object() ? body.value("targetUserId", "") : "";
        answer.body = {{"values", ""}, {"count", 0}};
        for (std::size_t i = 0; i < seats_.size(); ++i) {
            if (!guid.empty() && seats_[i].guid == guid && inHand(static_cast<int>(i))) {
                answer.body = playerRecord(static_cast<int>(i), guid == config_.user).at("playerCards");
            }
        }
    } else if (operation == "reservePlayer") {
        answer = reserve(body);
    } else if (operation == "takePlayer") {
        answer = take(body);
    } else if (operation == "validateFreePlayer") {
        answer = leaveSeat();
    } else if (operation == "movePlayerAway") {
        answer = away();
    } else if (operation == "makePlayerActive") {
        answer = back();
    } else if (operation == "increasePlayerBalance") {
        answer = addChips(body);
    } else if (operation == "doPlayerAction") {
        answer = playerAction(body);
    } else if (operation == "showCards") {
        answer = showCards(body);
    } else {
        answer = refusal("the dealer does not answer " + operation);
    }
    if (!answer.ok) {
        note({{"event", "refused"}, {"operation", operation}, {"body", body}, {"reason", answer.error}});
    }
    // What the request started at once (an away player's turn) runs now.
    advance(now_);
    return answer;
}

Answer Dealer::fastSit(std::int64_t nowMs, const nlohmann::json& body) {
    advance(nowMs);
    if (config_.user.empty()) {
        return refusal("the dealer knows no user");
    }
    if (userSeat() >= 0) {
        return {};
    }
    const auto amount = chipsIn(body, "amount");
    const Chips buyIn = amount ? std::min({*amount, userChips_, maxBuyIn()}) : 0;
    if (buyIn <= 0) {
        return refusal("a fast sit-down needs whole chips above 0, and the user has " +
                       std::to_string(userChips_));
    }
    const auto free =
        std::find_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.guid.empty(); });
    if (free == seats_.end()) {
        return refusal("no free seat");
    }
    const int index = static_cast<int>(free - seats_.begin());
    *free = Seat{};
    free->guid = config_.user;
    userChips_ -= buyIn;
    free->balance = buyIn;
    free->commonBalance = userChips_;
    free->status = PokerPlayerStatus::NEW;
    free->action = PokerPlayerAction::WAITING;
    note({{"event", "sit"}, {"seat", index}, {"guid", free->guid}, {"amount", buyIn}, {"fast", true}});
    pushPlayer(index);
    if (!opened_) {
        opened_ = true;
        if (!pending_) {
            schedule(Step::StartHand, config_.firstHandMs);
        }
    }
    advance(now_);
    return {};
}

Answer Dealer::seatUser(std::int64_t nowMs, Chips stack) {
    advance(nowMs);
    if (config_.user.empty()) {
        return refusal("the dealer knows no user");
    }
    if (userSeat() >= 0) {
        return {};
    }
    const auto free =
        std::find_if(seats_.begin(), seats_.end(), [](const Seat& s) { return s.guid.empty(); });
    if (free == seats_.end() || stack <= 0) {
        return refusal("no free seat, or no stack");
    }
    const int index = static_cast<int>(free - seats_.begin());
    *free = Seat{};
    free->guid = config_.user;
    free->balance = stack;
    free->commonBalance = userChips_;
    note({{"event", "sit"}, {"seat", index}, {"guid", free->guid}, {"amount", stack}, {"tourney", true}});
    pushPlayer(index);
    if (!opened_) {
        opened_ = true;
        if (!pending_) {
            schedule(Step::StartHand, config_.firstHandMs);
        }
    }
    advance(now_);
    return {};
}

void Dealer::standUp(int seat) {
    if (seat < 0 || seat >= config_.seats || seats_[static_cast<std::size_t>(seat)].guid.empty() ||
        inHand(seat)) {
        return;
    }
    note({{"event", "out"}, {"seat", seat}, {"guid", seats_[static_cast<std::size_t>(seat)].guid}});
    seats_[static_cast<std::size_t>(seat)] = Seat{};
    pushFreeSeat(seat);
}

Answer Dealer::reserve(const nlohmann::json& body) {
    if (config_.user.empty()) {
        return refusal("the dealer knows no user");
    }
    if (config_.tourney) {
        return refusal("a tourney seats its own players");
    }
    if (!body.is_object() || !body.contains("index") || !body.at("index").is_number_integer()) {
        return refusal("reservePlayer needs an index");
    }
    const int index = body.at("index").get<int>();
    if (index < 0 || index >= config_.seats) {
        return refusal("no seat " + std::to_string(index));
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    const int mine = userSeat();
    if (mine == index && seat.status == PokerPlayerStatus::RESERVED) {
        pushPlayer(index);
        return {};
    }
    if (mine >= 0) {
        return refusal("the user sits at seat " + std::to_string(mine) + " already");
    }
    if (!seat.guid.empty()) {
        return refusal("seat " + std::to_string(index) + " is taken");
    }
    seat = Seat{};
    seat.guid = config_.user;
    seat.status = PokerPlayerStatus::RESERVED;
    seat.commonBalance = userChips_;
    note({{"event", "reserve"}, {"seat", index}, {"guid", seat.guid}});
    pushPlayer(index);
    return {};
}

Answer Dealer::take(const nlohmann::json& body) {
    const int index = userSeat();
    if (index < 0 || seats_[static_cast<std::size_t>(index)].status != PokerPlayerStatus::RESERVED) {
        return refusal("the user has no reserved seat");
    }
    const auto amount = chipsIn(body, "amount");
    if (!amount || *amount > userChips_) {
        return refusal("a buy-in of whole chips above 0 and within the user's chips is needed");
    }
    if (*amount > maxBuyIn()) {
        return refusal("a buy-in of " + std::to_string(*amount) + " is above the table's maximum of " +
                       std::to_string(maxBuyIn()));
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    userChips_ -= *amount;
    seat.balance = *amount;
    seat.commonBalance = userChips_;
    seat.status = PokerPlayerStatus::NEW;
    seat.action = PokerPlayerAction::WAITING;
    seat.timeouts = 0;
    note({{"event", "sit"}, {"seat", index}, {"guid", seat.guid}, {"amount", *amount}});
    pushPlayer(index);
    return {};
}

void Dealer::setUserChips(Chips chips) {
    userChips_ = chips;
    // The seat's record carries them too, for the next push of it.
    if (const int index = userSeat(); index >= 0) {
        seats_[static_cast<std::size_t>(index)].commonBalance = chips;
    }
}

Answer Dealer::leaveSeat() {
    const int index = userSeat();
    if (index < 0) {
        return {};
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    if (config_.tourney) {
        // The chips stay in the tourney: who leaves its table sits out until blinded out,
        // and is told the seat it still holds.
        if (seat.status != PokerPlayerStatus::AWAY) {
            return away();
        }
        pushPlayer(index);
        return {};
    }
    if (const auto position = positionOfSeat(index)) {
        userChips_ += hand_->stakes[*position].stack + (hand_->settled ? hand_->won[*position] : 0);
        leaveHand(*position);
    } else {
        userChips_ += seat.balance;
    }
    userChips_ += seat.pendingAdd;
    note({{"event", "leave"}, {"seat", index}, {"guid", seat.guid}});
    seat = Seat{};
    pushFreeSeat(index);
    return {};
}

Answer Dealer::away() {
    const int index = userSeat();
    if (index < 0 || seats_[static_cast<std::size_t>(index)].status == PokerPlayerStatus::RESERVED) {
        return refusal("the user has no seat");
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    seat.status = PokerPlayerStatus::AWAY;
    note({{"event", "away"}, {"seat", index}, {"guid", seat.guid}, {"by", "player"}});
    pushPlayer(index);
    // An away player's turn is played at once.
    if (const auto position = positionOfSeat(index);
        position && hand_->active == static_cast<int>(*position)) {
        const bool atShowdown = hand_->round == Round::Showdown;
        schedule(atShowdown ? Step::ShowdownClock : Step::TurnClock, 0);
    }
    return {};
}

Answer Dealer::back() {
    const int index = userSeat();
    if (index < 0) {
        return refusal("the user has no seat");
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    if (seat.status == PokerPlayerStatus::AWAY) {
        const auto position = positionOfSeat(index);
        seat.status =
            position && !hand_->stakes[*position].folded ? PokerPlayerStatus::ACTIVE : PokerPlayerStatus::NEW;
        seat.timeouts = 0;
        note({{"event", "back"}, {"seat", index}, {"guid", seat.guid}});
        pushPlayer(index);
    }
    return {};
}

Answer Dealer::addChips(const nlohmann::json& body) {
    if (config_.tourney) {
        return refusal("a tourney's stacks take no chips");
    }
    const int index = userSeat();
    if (index < 0 || seats_[static_cast<std::size_t>(index)].status == PokerPlayerStatus::RESERVED) {
        return refusal("the user has no seat");
    }
    const auto amount = chipsIn(body, "amount");
    if (!amount || *amount > userChips_) {
        return refusal("chips above 0 and within the user's chips are needed");
    }
    Seat& seat = seats_[static_cast<std::size_t>(index)];
    const Chips atTable =
        (inHand(index) ? hand_->stakes[*positionOfSeat(index)].stack : seat.balance) + seat.pendingAdd;
    if (atTable + *amount > maxBuyIn()) {
        return refusal("the table holds at most " + std::to_string(maxBuyIn()) +
                       " chips of a player, who has " + std::to_string(atTable));
    }
    userChips_ -= *amount;
    seat.commonBalance = userChips_;
    // Chips bought during a hand come to the table when it ends.
    if (inHand(index)) {
        seat.pendingAdd += *amount;
    } else {
        seat.balance += *amount;
    }
    note({{"event", "rebuy"},
          {"seat", index},
          {"guid", seat.guid},
          {"amount", *amount},
          {"later", inHand(index)}});
    pushPlayer(index);
    return {};
}

Answer Dealer::playerAction(const nlohmann::json& body) {
    const int index = userSeat();
    const auto position = index >= 0 ? positionOfSeat(index) : std::nullopt;
    if (!position || hand_->round == Round::Showdown || hand_->active != static_cast<int>(*position)) {
        return refusal("it is not the user's turn");
    }
    if (!body.is_object() || !body.contains("amount") || !body.at("amount").is_number()) {
        return refusal("doPlayerAction needs an amount");
    }
    const Judgement move = judge(hand_->stakes[*position], hand_->bets, body.at("amount").get<double>());
    if (!move.legal) {
        return refusal(move.reason);
    }
    pending_.reset();
    seats_[static_cast<std::size_t>(index)].timeouts = 0;
    act(*position, move, false);
    return {};
}

Answer Dealer::showCards(const nlohmann::json& body) {
    const int index = userSeat();
    const auto position = index >= 0 ? positionOfSeat(index) : std::nullopt;
    if (!position || hand_->round != Round::Showdown || hand_->showdownOrder.empty() || hand_->settled ||
        hand_->active != static_cast<int>(*position)) {
        return refusal("it is not the user's turn to show");
    }
    if (!body.is_object() || !body.contains("show") || !body.at("show").is_boolean()) {
        return refusal("showCards needs show");
    }
    pending_.reset();
    showdownMove(*position, body.at("show").get<bool>());
    return {};
}

}  // namespace sandbox::dealer
