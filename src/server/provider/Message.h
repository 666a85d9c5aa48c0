#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/headers/Headers.h"

namespace qx::server {

// The properties of a delivered message that the providers read, headers with
// their long strings already turned into text.
struct MessageProperties {
    Headers headers;
    std::optional<std::string> correlationId;
    std::optional<std::string> contentType;
    std::optional<std::string> replyTo;

    nlohmann::json toJson() const {
        nlohmann::json out{{"headers", headers.toJson()}};
        if (correlationId) {
            out["correlationId"] = *correlationId;
        }
        if (contentType) {
            out["contentType"] = *contentType;
        }
        if (replyTo) {
            out["replyTo"] = *replyTo;
        }
        return out;
    }
};

// One push kept for a listener that may come later.
struct Message {
    MessageProperties properties;
    std::string body;
    std::optional<std::string> routing;  // the topic it came through
    std::int32_t methodName = 0;         // its push key
};

}  // namespace qx::server
