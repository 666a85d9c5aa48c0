#include "Scenario.h"

#include <fstream>
#include <stdexcept>

namespace sandbox {

const std::vector<std::string> kDestinations = {"game_provider",  "poker_user_provider", "chat_provider",
                                                "media_provider", "billing_provider",    "auth_provider",
                                                "user_provider"};

std::string providerNameOf(const std::string& destination) {
    static const std::map<std::string, std::string> names = {
        {"game_provider", "GameProvider"},       {"poker_user_provider", "PokerUserProvider"},
        {"chat_provider", "ChatProvider"},       {"media_provider", "MediaProvider"},
        {"billing_provider", "BillingProvider"}, {"auth_provider", "AuthProvider"},
        {"user_provider", "UserProvider"}};
    const auto it = names.find(destination);
    return it == names.end() ? destination : it->second;
}

namespace {

std::string bodyOf(const nlohmann::json& entry) {
    if (entry.contains("bodyText")) {
        return entry.at("bodyText").get<std::string>();
    }
    return entry.value("body", nlohmann::json::object()).dump();
}

nlohmann::json headersOf(const nlohmann::json& entry) {
    nlohmann::json headers = entry.value("headers", nlohmann::json::object());
    if (!headers.is_object()) {
        throw std::runtime_error("\"headers\" must be an object");
    }
    for (const auto& [name, value] : headers.items()) {
        if (!value.is_string() && !value.is_number_integer() && !value.is_null()) {
            throw std::runtime_error("header \"" + name + "\" must be a text, an integer or null");
        }
    }
    return headers;
}

nlohmann::json matchOf(const nlohmann::json& entry) {
    nlohmann::json match = entry.value("match", nlohmann::json::object());
    if (!match.is_object()) {
        throw std::runtime_error("\"match\" must be an object");
    }
    return match;
}

}  // namespace

bool matches(const nlohmann::json& match, const nlohmann::json& body) {
    for (const auto& [key, value] : match.items()) {
        if (!body.is_object() || !body.contains(key) || body.at(key) != value) {
            return false;
        }
    }
    return true;
}

Push parsePush(const nlohmann::json& entry) {
    Push push;
    push.providerName = entry.at("providerName").get<std::string>();
    push.methodName = entry.at("methodName").get<std::int64_t>();
    push.body = bodyOf(entry);
    if (entry.contains("topic"))
        push.topic = entry.at("topic").get<std::string>();
    if (entry.contains("replyQueue"))
        push.replyQueue = entry.at("replyQueue").get<std::string>();
    push.headers = headersOf(entry);
    if (entry.contains("after")) {
        const auto& after = entry.at("after");
        push.afterProvider = after.at("provider").get<std::string>();
        push.afterOperation = after.at("operation").get<std::string>();
        push.afterMatch = matchOf(after);
    }
    push.delayMs = entry.value("delayMs", std::int64_t{0});
    push.everyMs = entry.value("everyMs", std::int64_t{0});
    push.count = entry.value("count", std::int64_t{0});
    if (push.everyMs < 0 || push.delayMs < 0 || push.count < 0) {
        throw std::runtime_error("push times and counts must not be negative");
    }
    return push;
}

Scenario parseScenario(const nlohmann::json& json) {
    Scenario scenario;
    for (const auto& entry : json.value("replies", nlohmann::json::array())) {
        Reply reply;
        reply.provider = entry.at("provider").get<std::string>();
        reply.operation = entry.at("operation").get<std::string>();
        if (entry.contains("status")) {
            const auto& status = entry.at("status");
            reply.status =
                status.is_null() ? std::nullopt : std::optional<std::string>(status.get<std::string>());
        }
        reply.body = bodyOf(entry);
        reply.delayMs = entry.value("delayMs", std::int64_t{0});
        reply.noReply = entry.value("noReply", false);
        if (entry.contains("providerName"))
            reply.providerName = entry.at("providerName").get<std::string>();
        reply.headers = headersOf(entry);
        reply.match = matchOf(entry);
        reply.times = entry.value("times", std::int64_t{0});
        if (reply.times < 0 || reply.delayMs < 0) {
            throw std::runtime_error("reply times and delays must not be negative");
        }
        scenario.replies.push_back(std::move(reply));
    }
    // One answer or a list of them, used in order.
    nlohmann::json lookups = json.value("lookup", nlohmann::json::array());
    if (lookups.is_object()) {
        lookups = nlohmann::json::array({lookups});
    }
    for (const auto& entry : lookups) {
        LookupAnswer answer;
        answer.status = entry.value("status", 200);
        if (entry.contains("body")) {
            answer.body = entry.at("body").get<std::string>();
        }
        answer.delayMs = entry.value("delayMs", std::int64_t{0});
        answer.times = entry.value("times", std::int64_t{0});
        if (answer.times < 0 || answer.delayMs < 0 || answer.status < 100 || answer.status > 599) {
            throw std::runtime_error("a lookup answer needs a status of 100 to 599 and no negative times");
        }
        scenario.lookups.push_back(std::move(answer));
    }
    if (json.contains("missingPictures")) {
        for (const auto& name : json.at("missingPictures")) {
            scenario.missingPictures.insert(name.get<std::string>());
        }
    }
    if (json.contains("countryCode")) {
        scenario.countryCode = json.at("countryCode").get<std::string>();
    }
    for (const auto& entry : json.value("pushes", nlohmann::json::array())) {
        scenario.pushes.push_back(parsePush(entry));
    }
    if (json.contains("dealer")) {
        if (!json.at("dealer").is_object()) {
            throw std::runtime_error("\"dealer\" must be an object");
        }
        scenario.dealer = json.at("dealer");
    }
    for (const char* list : {"tables", "users"}) {
        if (json.contains(list)) {
            if (!json.at(list).is_array()) {
                throw std::runtime_error(std::string("\"") + list + "\" must be a list");
            }
            (std::string(list) == "tables" ? scenario.tables : scenario.users) = json.at(list);
        }
    }
    if (json.contains("wallet")) {
        if (!json.at("wallet").is_object()) {
            throw std::runtime_error("\"wallet\" must be an object");
        }
        scenario.wallet = json.at("wallet");
    }
    if (json.contains("sitNGo")) {
        if (!json.at("sitNGo").is_object()) {
            throw std::runtime_error("\"sitNGo\" must be an object");
        }
        scenario.sitNGo = json.at("sitNGo");
    }
    return scenario;
}

Scenario loadScenario(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read the scenario " + path);
    }
    try {
        return parseScenario(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error("scenario " + path + ": " + e.what());
    }
}

const Reply* Scenario::takeReply(const std::string& provider, const std::string& operation,
                                 const nlohmann::json& body) {
    for (Reply& reply : replies) {
        if (reply.provider == provider && reply.operation == operation && matches(reply.match, body) &&
            (reply.times == 0 || reply.used < reply.times)) {
            ++reply.used;
            return &reply;
        }
    }
    return nullptr;
}

const LookupAnswer* Scenario::takeLookup() {
    for (LookupAnswer& answer : lookups) {
        if (answer.times == 0 || answer.used < answer.times) {
            ++answer.used;
            return &answer;
        }
    }
    return nullptr;
}

}  // namespace sandbox
