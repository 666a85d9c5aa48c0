#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dealer/Dealer.h"

namespace sandbox::dealer {

// The "sitNGo" object of a scenario file; every key is optional but "tableId".
struct SitNGoConfig {
    int tableId = 0;                      // the table players register at
    int playTableId = 0;                  // the table the tourney plays at; default tableId
    int places = 9;                       // the count that closes the registration
    int registered = 0;                   // already registered before the client
    std::int64_t countEveryMs = 500;      // one more player per step
    std::int64_t startInMs = 5000;        // the closed registration to the start
    std::int64_t knockoutAfterMs = 2000;  // the start to a player knocked out by the client
    std::int64_t finishAfterMs = 6000;    // the start to the client's own finish
    double smallBlind = 10;
    int position = 3;  // the client's finishing place
    double prize = 1250;
    std::string loser = "sng-loser";  // the guid the client knocks out
    double knockoutBonus = 100;
    // The server time the scenario's clock shows at the sandbox's start (as its
    // "getMyUserInfo" tells the client); 0: the machine's clock.
    std::int64_t serverClockMs = 0;
    // Another sit-and-go announced to the client at the play table with the knockout (game
    // push 6), and that table's update before the finish (game push 2); null: none.
    nlohmann::json announce;
    nlohmann::json announceTable;
};

// Throws std::runtime_error naming what does not fit.
SitNGoConfig parseSitNGoConfig(const nlohmann::json& json);

// A sit-and-go as a game server runs it for one client: the registration fills up, the
// start is announced, the play table is given, players are knocked out and the client
// finishes. Like the dealer it reads no clock: every call is given the sandbox's time and
// the wall-clock time the records carry.
class SitNGo {
public:
    // A push to the registered client's reply queue (empty topic) or on a topic.
    struct Push {
        std::string providerName;
        std::int64_t methodName = 0;
        nlohmann::json body;
        std::string topic;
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

    // The client's prize once its finish has been pushed, handed out once.
    std::optional<double> takePrize() { return std::exchange(prize_, std::nullopt); }

    bool registered() const { return registeredAt_.has_value(); }
    int playersCount() const { return count_; }

private:
    enum class Step { Count, Close, Start, Knockout, Finish };
    struct Pending {
        std::int64_t due = 0;
        Step step = Step::Count;
    };

    void run(Step step, std::int64_t epochMs);
    void push(const char* provider, std::int64_t method, nlohmann::json body, std::string topic = {});
    void note(nlohmann::json line);

    SitNGoConfig config_;
    std::optional<std::int64_t> registeredAt_;
    std::vector<Pending> pending_;  // in due order
    int count_ = 0;
    bool started_ = false;
    bool finished_ = false;
    std::int64_t startEpochMs_ = 0;
    // The closing date the client was pushed, told again to a client that validates.
    std::optional<std::int64_t> closedCreateDate_;
    std::vector<Push> pushes_;
    std::vector<nlohmann::json> notes_;
    std::optional<double> prize_;
};

}  // namespace sandbox::dealer
