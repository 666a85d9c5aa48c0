#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

// What the sandbox says to one operation.
struct Reply {
    std::string provider;                      // destination, as "auth_provider"
    std::string operation;                     // the request's "method_name"
    std::optional<std::string> status = "ok";  // none: no "status" header at all
    std::string body = "{}";                   // sent as is
    std::int64_t delayMs = 0;
    bool noReply = false;
    std::optional<std::string> providerName;  // default: from the destination
    nlohmann::json headers = nlohmann::json::object();
    // Body fields that must be equal for this reply to answer; empty matches any body.
    nlohmann::json match = nlohmann::json::object();
    // How many requests this entry answers before the next entry for the same
    // operation takes over; 0 is no end.
    std::int64_t times = 0;
    std::int64_t used = 0;
};

// An answer of the reply-queue lookup; without a body the sandbox declares the
// queue and answers its name, as the real endpoint does.
struct LookupAnswer {
    int status = 200;
    std::optional<std::string> body;
    std::int64_t delayMs = 0;
    std::int64_t times = 0;  // 0 is no end
    std::int64_t used = 0;
};

struct Push {
    std::string providerName;
    std::int64_t methodName = 0;
    std::string body = "{}";
    std::optional<std::string> topic;  // routing key on "qxv"; none: straight to the reply queue
    std::optional<std::string> replyQueue;
    nlohmann::json headers = nlohmann::json::object();
    // Triggers: after an operation, or on a timer. A timer with a trigger starts at the
    // first request that fits it (its first push delayMs later), and only then.
    std::optional<std::string> afterProvider;
    std::optional<std::string> afterOperation;
    nlohmann::json afterMatch = nlohmann::json::object();  // as Reply::match, for the trigger
    std::int64_t delayMs = 0;
    std::int64_t everyMs = 0;
    std::int64_t count = 0;  // timer pushes: 0 is no end
    bool timerStarted = false;
};

struct Scenario {
    std::vector<Reply> replies;
    std::vector<Push> pushes;
    std::vector<LookupAnswer> lookups;
    // The geo-IP service's "countryCode".
    std::string countryCode = "DE";
    // Pictures answered 404 although drawn, as "gifts/rose" (folder and name).
    std::set<std::string> missingPictures;
    // A table that plays on by itself (dealer/DealerConfig.h); null: none.
    nlohmann::json dealer;
    // A sit-and-go run for the client (dealer/SitNGo.h); null: none.
    nlohmann::json sitNGo;
    // The client's balances kept by the server (dealer/Wallet.h); null: the scripted
    // answers and pushes alone.
    nlohmann::json wallet;
    // The server's table and user lists (dealer/Lists.h), searched for what no reply answers.
    nlohmann::json tables = nlohmann::json::array();
    nlohmann::json users = nlohmann::json::array();

    // The first entry for the operation with answers left whose match fits the
    // body, counted as used; none when there is no such entry.
    const Reply* takeReply(const std::string& provider, const std::string& operation,
                           const nlohmann::json& body = nlohmann::json::object());
    const LookupAnswer* takeLookup();
};

// Whether every field of match is in the body with an equal value.
bool matches(const nlohmann::json& match, const nlohmann::json& body);

// Throws std::runtime_error with the reason when the JSON does not fit.
Scenario parseScenario(const nlohmann::json& json);
Push parsePush(const nlohmann::json& json);
Scenario loadScenario(const std::string& path);

// "auth_provider" -> "AuthProvider".
std::string providerNameOf(const std::string& destination);
extern const std::vector<std::string> kDestinations;

}  // namespace sandbox
