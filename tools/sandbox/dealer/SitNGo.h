#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dealer/Dealer.h"
#include "dealer/DealerConfig.h"

namespace sandbox::dealer {

// The "sitNGo" object of a scenario file; every key is optional but "tableId".
struct SitNGoConfig {
    int tableId = 0;                  // the table players register at
    int playTableId = 0;              // the table the tourney plays at; default tableId
    int places = 9;                   // the count that closes the registration
    int registered = 0;               // already registered before the client
    std::int64_t countEveryMs = 500;  // one more player per step
    std::int64_t startInMs = 5000;    // the closed registration to the start
    Chips smallBlind = 10;            // at the start; doubled every blindsEveryMs of play (0: never)
    std::int64_t blindsEveryMs = 5 * 60 * 1000;  // default the record's: half as long when fast
    // Every player's chips at the start; default the table record's average stack.
    Chips stack = 1500;
    // The prize split, one percentage of the minimum deposit per paid place from the
    // first ("50,30,20"), and that deposit; default the table record's.
    std::vector<double> prizes;
    double minDeposit = 0;
    // What a registration takes from the client's chips: the deposit with its fees
    // (a tenth, a knockout another fifth); default the table record's.
    double buyIn = 0;
    double knockoutBonus = 0;  // told with each knockout the client makes
    // The server time the scenario's clock shows at the sandbox's start (as its
    // "getMyUserInfo" tells the client); 0: the machine's clock.
    std::int64_t serverClockMs = 0;
};

// Throws std::runtime_error naming what does not fit. The registration table's record,
// when the lists hold it, gives what the object leaves out.
SitNGoConfig parseSitNGoConfig(const nlohmann::json& json, const nlohmann::json* tableRecord = nullptr);

// A sit-and-go as a game server runs it for one client: the registration fills up, the
// start is announced, the registered players are seated at the play table with the
// starting stack, who has no chips left after a hand is out (the last out places worst)
// and the tourney ends when one player holds all chips. The places pay the prize split.
// Like the dealer it reads no clock: every call is given the sandbox's time and the
// wall-clock time the records carry.
class SitNGo {
public:
    // A push to the registered client's reply queue (empty topic) or on a topic.
    struct Push {
        std::string providerName;
        std::int64_t methodName = 0;
        nlohmann::json body;
        std::string topic;
    };
    // A player the tourney seats besides the client.
    struct Entrant {
        std::string guid;
        std::string nickName;
    };

    explicit SitNGo(SitNGoConfig config);

    const SitNGoConfig& config() const { return config_; }
    bool answers(const std::string& provider, const std::string& operation, const nlohmann::json& body) const;
    Answer request(std::int64_t nowMs, std::int64_t epochMs, const std::string& operation,
                   const nlohmann::json& body);
    void advance(std::int64_t nowMs, std::int64_t epochMs);
    std::optional<std::int64_t> nextDueMs() const;
    std::vector<Push> takePushes();
    std::vector<nlohmann::json> takeNotes();

    // Once the tourney has started its play table is to be dealt, once.
    bool wantsTable() const { return started_ && !dealt_; }
    // The play table's dealer: the base's user, pauses and seed; the other players, in
    // turn from `others` (then made up), each with the starting stack. The record, when
    // known, answers the look-up of the client's table while it plays.
    DealerConfig playTable(DealerConfig base, const std::vector<Entrant>& others,
                           const nlohmann::json* record = nullptr);
    // After each step of the play table: seats the client first, then knocks out who
    // has no chips left and finishes the tourney.
    void follow(Dealer& table, std::int64_t nowMs);

    // The client's prize once its finish has been pushed, handed out once.
    std::optional<double> takePrize() { return std::exchange(prize_, std::nullopt); }
    // What registrations took from the client's chips, or gave back, since the last call.
    double takeBuyInChange() { return std::exchange(buyInChange_, 0.0); }
    // The prize of a place (from 1), nothing below the paid places.
    double prizeOf(int place) const;

    bool registered() const { return registeredAt_.has_value(); }
    int playersCount() const { return count_; }
    bool over() const { return over_; }

private:
    enum class Step { Count, Close, Start };
    struct Pending {
        std::int64_t due = 0;
        Step step = Step::Count;
    };
    struct Player {
        std::string guid;
        std::string nickName;
        int seat = -1;
        Chips stack = 0;  // between hands
        int place = 0;    // 0 while in the tourney
    };

    void run(Step step, std::int64_t epochMs);
    void finish(Player& player, int place);
    int playersIn() const;
    void push(const char* provider, std::int64_t method, nlohmann::json body, std::string topic = {});
    void note(nlohmann::json line);

    SitNGoConfig config_;
    std::optional<std::int64_t> registeredAt_;
    std::vector<Pending> pending_;  // in due order
    int count_ = 0;
    bool started_ = false;
    bool dealt_ = false;
    bool userSeated_ = false;
    bool userOut_ = false;
    bool over_ = false;
    std::int64_t startEpochMs_ = 0;
    std::int64_t startedAtMs_ = 0;  // the sandbox's time of the start
    // The closing date the client was pushed, told again to a client that validates.
    std::optional<std::int64_t> closedCreateDate_;
    std::string user_;
    std::vector<Player> players_;
    nlohmann::json playRecord_;
    std::vector<Push> pushes_;
    std::vector<nlohmann::json> notes_;
    std::optional<double> prize_;
    double buyInChange_ = 0;
};

}  // namespace sandbox::dealer
