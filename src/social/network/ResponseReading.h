#pragma once

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace qx::social::reading {

// The reply as JSON, or the parser's error text for a reply that is not JSON.
inline std::optional<nlohmann::json> parseReply(const std::string& data, const char* prefix,
                                                std::string& failure) {
    try {
        return nlohmann::json::parse(data);
    } catch (const std::exception& error) {
        failure = std::string(prefix) + " " + error.what() + " | data: " + data;
        return std::nullopt;
    }
}

// A member as text: a text as it is, another value as its JSON; none when missing or null.
inline std::optional<std::string> textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// A text member; none when missing or of another type.
inline std::optional<std::string> stringOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

// A number member as an integer, 0 when missing or not a finite number.
inline std::int64_t integerOf(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) {
        return 0;
    }
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return 0;
    }
    const double value = it->get<double>();
    return std::isfinite(value) && std::fabs(value) < 9.2e18 ? static_cast<std::int64_t>(value) : 0;
}

}  // namespace qx::social::reading
