#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dealer/Betting.h"
#include "dealer/DealerConfig.h"
#include "dealer/HandValue.h"

namespace sandbox::dealer {

// The codes of the player records, as the client reads them.
namespace PokerPlayerStatus {
inline constexpr int NEW = 0, AWAY = 1, RESERVED = 2, FREE = 3, ACTIVE = 4;
}
namespace PokerPlayerAction {
inline constexpr int ALL_IN = 0, CHECK = 1, FOLD = 2, RAISE = 3, CALL = 4, SHOW = 5, MUCK = 6, WAITING = 7;
}
// The push keys of the game provider on the table's topic.
inline constexpr std::int64_t kPlayerPush = 1;
inline constexpr std::int64_t kGamePush = 3;

enum class Round { PreFlop, Flop, Turn, River, Showdown };
const char* roundName(Round round);

// A push on the table's topic.
struct Push {
    std::int64_t methodName = 0;
    nlohmann::json body;
    std::string topic;
};

// The answer to one request: a reply body, or an error text for a reply whose status is
// "error".
struct Answer {
    bool ok = true;
    nlohmann::json body = nlohmann::json::object();
    std::string error;
};

struct Seat {
    std::string guid;  // empty: free
    bool scripted = false;
    int status = PokerPlayerStatus::NEW;
    int action = PokerPlayerAction::WAITING;
    Chips balance = 0;  // between hands; while a hand runs its stake holds the stack
    Chips commonBalance = 0;
    Chips buyIn = 0;       // a scripted player's, again after each bust
    Chips pendingAdd = 0;  // chips added during a hand, put on the table at its end
    int timeouts = 0;      // turns in a row left to the clock
};

struct HandState {
    int id = 0;
    int dealerSeat = -1;
    Round round = Round::PreFlop;
    std::vector<Stake> stakes;  // in seat order
    std::vector<std::string> guids;
    std::vector<std::array<int, 2>> pockets;
    std::vector<bool> left;    // the player stood up during the hand (and folded)
    std::vector<bool> shown;   // cards shown to the table
    std::vector<bool> mucked;  // gave up its claim at the showdown
    std::array<int, 5> board{};
    int boardShown = 0;
    RoundBets bets;
    Chips smallBlind = 0, bigBlind = 0;  // the level the hand was dealt at
    int active = -1;                     // position in the stakes
    int lastAggressor = -1;
    std::vector<Pot> pots;
    std::vector<std::vector<std::size_t>> winners;  // per pot, once settled
    std::vector<Chips> won;  // per stake, once settled; on the stacks when the hand ends
    Refund refund;           // of the round just completed
    std::vector<std::size_t> showdownOrder;
    std::size_t showdownNext = 0;
    bool runOut = false;  // the cards were turned over with nobody left to bet
    bool settled = false;
    std::string startDate;
};

// A table of the sandbox that plays on by itself: it seats scripted players and the
// client's user, deals hand after hand, answers the table's operations and sends the
// player and hand pushes a game server sends. It does no I/O and reads no clock: every
// call is given the time, and advance() runs what has come due, in order, at the times
// it was due, so that a test drives a whole evening of play without waiting.
class Dealer {
public:
    explicit Dealer(DealerConfig config);

    const DealerConfig& config() const { return config_; }
    // Whether an operation is one of a table's own (it names the table).
    static bool isTableOperation(const std::string& operation);
    // The operations of its table, and the player operations without a table id.
    bool answers(const std::string& provider, const std::string& operation, const nlohmann::json& body) const;
    // Runs what was due first, then the request.
    Answer request(std::int64_t nowMs, const std::string& operation, const nlohmann::json& body);
    void advance(std::int64_t nowMs);
    // A fast sit-down that the scenario answered with this table: the server picks the
    // seat, the first free one, and buys in the asked amount (at most the user's chips
    // and the table's maximum).
    Answer fastSit(std::int64_t nowMs, const nlohmann::json& body);
    // A tourney seats the user at the first free seat with its starting stack.
    Answer seatUser(std::int64_t nowMs, Chips stack);
    // A player out of the tourney leaves the table between hands.
    void standUp(int seat);
    std::optional<std::int64_t> nextDueMs() const;
    std::vector<Push> takePushes();
    // Log lines ({"kind": "dealer", "event": ...}) of what it decided.
    std::vector<nlohmann::json> takeNotes();

    const std::vector<Seat>& seats() const { return seats_; }
    const HandState* hand() const { return hand_ ? &*hand_ : nullptr; }
    int handsDealt() const { return handsDealt_; }
    Chips userChips() const { return userChips_; }
    // The user's chips off the table are the server's one balance: the wallet sets them
    // before each request and reads them back after.
    void setUserChips(Chips chips);
    // The most chips the user may have at the table: 400 small blinds, as every client
    // works out a cash table's maximum deposit from its small blind.
    Chips maxBuyIn() const { return config_.smallBlind * 400; }
    // The hand record as "getCurrentGame" answers it now.
    nlohmann::json gameRecord() const;

private:
    enum class Step {
        StartHand,
        BotAct,
        TurnClock,
        NextStreet,
        Showdown,
        ShowdownBot,
        ShowdownClock,
        Settle,
        EndHand
    };
    struct Pending {
        std::int64_t due = 0;
        Step step = Step::StartHand;
    };

    void schedule(Step step, std::int64_t delayMs);
    void run(Step step);
    void startHand();
    void armTurn();
    void act(std::size_t position, const Judgement& move, bool timedOut);
    void advanceTurn(std::size_t from);
    void closeRound();
    void nextStreet();
    void showdown();
    void armShowdown();
    void showdownMove(std::size_t position, bool show);
    void settle();
    void endHand();
    void leaveHand(std::size_t position);
    Judgement scriptedMove(std::size_t position);
    HandValue valueOf(std::size_t position) const;  // of the pocket and the whole board
    std::int64_t think();

    int userSeat() const;
    std::optional<std::size_t> positionOfSeat(int seat) const;
    bool inHand(int seat) const;
    bool absent(std::size_t position) const;
    Chips stackOf(int seat) const;
    nlohmann::json playerRecord(int seat, bool ownCards) const;
    nlohmann::json potRecords(bool withWinners) const;
    nlohmann::json handRecord(bool roundStart, bool roundEnd, bool ended) const;
    void pushPlayer(int seat);
    void pushFreeSeat(int seat);
    void pushHand(bool roundStart, bool roundEnd, bool ended = false);
    void note(nlohmann::json line);

    Answer reserve(const nlohmann::json& body);
    Answer take(const nlohmann::json& body);
    Answer leaveSeat();
    Answer away();
    Answer back();
    Answer addChips(const nlohmann::json& body);
    Answer playerAction(const nlohmann::json& body);
    Answer showCards(const nlohmann::json& body);

    std::uint64_t nextRandom();
    std::int64_t between(std::int64_t least, std::int64_t most);

    DealerConfig config_;
    std::string topic_;
    std::vector<Seat> seats_;
    std::optional<HandState> hand_;
    nlohmann::json lastRecord_;  // between hands
    std::optional<Pending> pending_;
    std::int64_t now_ = 0;
    bool opened_ = false;
    int nextHandId_ = 0;
    int handsDealt_ = 0;
    int lastDealerSeat_ = -1;
    Chips userChips_ = 0;
    std::uint64_t random_ = 0;
    std::vector<Push> pushes_;
    std::vector<nlohmann::json> notes_;
};

}  // namespace sandbox::dealer
