/*
 * Reads the network's JSON event payloads, either into an exception pointer for rejecting a
 * promise or into a log line. Malformed JSON is caught in both cases, so event handlers need not
 * guard against it.
 */
#include "device/ads/IronSourceUtil.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/errors/Error.h"

namespace qx::device {
namespace {

// Text such as "510" is not converted and gives 0. Numbers outside 32 bits wrap, so 4294967297
// becomes 1.
std::int32_t toInt32(const nlohmann::json& value) {
    if (!value.is_number()) {
        return 0;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        return 0;
    }
    // Cut the way a 32-bit integer conversion wraps, not saturated.
    const auto wide = static_cast<std::int64_t>(std::fmod(std::trunc(d), 4294967296.0));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

}  // namespace

std::exception_ptr IronSourceUtil::getErrorFromString(const std::string& text) {
    try {
        const nlohmann::json json = nlohmann::json::parse(text);
        if (json.is_null()) {
            return nullptr;
        }
        std::string message;
        std::int32_t id = 0;
        // Other valid JSON, such as an array or a bare number, still yields an error, with an
        // empty message and id 0.
        if (json.is_object()) {
            if (auto it = json.find("error_description"); it != json.end() && it->is_string()) {
                message = it->get<std::string>();
            }
            if (auto it = json.find("error_code"); it != json.end()) {
                id = toInt32(*it);
            }
        }
        return std::make_exception_ptr(Error(message, id));
    } catch (const nlohmann::json::exception& e) {
        return std::make_exception_ptr(Error(e.what()));
    }
}

void IronSourceUtil::logEvent(logging::ILogger& logger, const std::string& eventType,
                              const std::string& eventData) {
    // An empty text is not valid JSON and would be logged as an error, so events without a payload
    // are handled first.
    if (eventData.empty()) {
        logger.debug("{0}", eventType);
        return;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(eventData);
    } catch (const nlohmann::json::exception& e) {
        logger.error("{0}: {1}", eventType, std::string(e.what()));
        return;
    }
    // The key's presence alone decides the level, whatever its value.
    if (json.is_object() && json.contains("error_description")) {
        logger.error("{0}: {1}", eventType, eventData);
    } else {
        logger.debug("{0}: {1}", eventType, eventData);
    }
}

}  // namespace qx::device
