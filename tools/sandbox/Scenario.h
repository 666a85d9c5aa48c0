#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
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
};

struct Push {
    std::string providerName;
    std::int64_t methodName = 0;
    std::string body = "{}";
    std::optional<std::string> topic;  // routing key on "qxv"; none: straight to the reply queue
    std::optional<std::string> replyQueue;
    nlohmann::json headers = nlohmann::json::object();
    // Triggers: after an operation, or on a timer.
    std::optional<std::string> afterProvider;
    std::optional<std::string> afterOperation;
    nlohmann::json afterMatch = nlohmann::json::object();  // as Reply::match, for the trigger
    std::int64_t delayMs = 0;
    std::int64_t everyMs = 0;
    std::int64_t count = 0;  // timer pushes: 0 is no end
};

struct Scenario {
    std::vector<Reply> replies;
    std::vector<Push> pushes;

    // The first reply of that operation whose match fits the body.
    const Reply* replyFor(const std::string& provider, const std::string& operation,
                          const nlohmann::json& body = nlohmann::json::object()) const;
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
