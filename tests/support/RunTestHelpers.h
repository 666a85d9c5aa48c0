#pragma once

// What the whole-client run tests read of a sandbox's log, and a finger's plain tap.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Stage.h"

namespace qx::testing {

// The lines of a sandbox's log that name the operation, whatever their kind, in order.
inline std::vector<nlohmann::json> linesOf(const std::vector<nlohmann::json>& log,
                                           const std::string& operation) {
    std::vector<nlohmann::json> out;
    for (const auto& line : log) {
        if (line.value("operation", "") == operation) {
            out.push_back(line);
        }
    }
    return out;
}

// The requests of a sandbox's log (kind "request"), in order.
inline std::vector<nlohmann::json> requestsIn(const std::vector<nlohmann::json>& log) {
    std::vector<nlohmann::json> out;
    for (const auto& line : log) {
        if (line.value("kind", "") == "request") {
            out.push_back(line);
        }
    }
    return out;
}

// The requests of one operation, in order.
inline std::vector<nlohmann::json> requestsIn(const std::vector<nlohmann::json>& log,
                                              const std::string& operation) {
    std::vector<nlohmann::json> out;
    for (const auto& line : requestsIn(log)) {
        if (line.value("operation", "") == operation) {
            out.push_back(line);
        }
    }
    return out;
}

// The operation each line names, in order.
inline std::vector<std::string> operationNames(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        out.push_back(line.value("operation", ""));
    }
    return out;
}

// Where the entry first stands, -1 when it does not.
inline int indexIn(const std::vector<std::string>& all, const std::string& entry) {
    const auto it = std::find(all.begin(), all.end(), entry);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

// A finger's tap at the middle of the node's bounds, down at nowMs and up holdMs later,
// whatever covers it there.
inline void tapOn(scene::Stage& stage, const scene::Node& node, std::int64_t nowMs, std::int64_t holdMs = 0) {
    const auto box = node.bounds(nullptr);
    const scene::Point at{box.x + box.width / 2, box.y + box.height / 2};
    stage.processTouch(1, scene::TouchPhase::Began, at, nowMs);
    stage.processTouch(1, scene::TouchPhase::Ended, at, nowMs + holdMs);
}

}  // namespace qx::testing
