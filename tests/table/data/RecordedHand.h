#pragma once

// A recorded hand: the table's pushes in order, with the client's own acts between
// them and the time that passes after each. The model's hand flow test, the replay on
// the drawn table and the push fuzzer's seed corpus all read the same file.

#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "table/model/TableFixture.h"

namespace qx::table::test {

struct HandStep {
    // "game", "player", "players", "cards" (records), "enter" or "map" (the client's acts).
    std::string kind;
    nlohmann::json body;
    std::int64_t afterMs = 0;
};

struct RecordedHand {
    std::vector<HandStep> steps;

    // The body of the first players list.
    const nlohmann::json& players() const {
        for (const auto& step : steps) {
            if (step.kind == "players") {
                return step.body;
            }
        }
        throw std::runtime_error("the recorded hand has no players list");
    }
};

// path is relative to the source tree.
inline RecordedHand readRecordedHand(const std::string& path = "tests/table/data/golden_hand.json") {
    std::ifstream file(std::string(QX_SOURCE_DIR) + "/" + path);
    if (!file) {
        throw std::runtime_error("no recorded hand at " + path);
    }
    std::stringstream text;
    text << file.rdbuf();
    const auto recorded = nlohmann::json::parse(text.str());
    RecordedHand hand;
    for (const auto& step : recorded.at("steps")) {
        hand.steps.push_back({step.at("kind").get<std::string>(), step.value("body", nlohmann::json()),
                              step.value("after", std::int64_t{0})});
    }
    return hand;
}

// The letter of a record kind as the fixture delivers it (the push fuzzer's too); 0 for
// the client's acts.
inline char recordLetter(const std::string& kind) {
    constexpr std::pair<const char*, char> letters[] = {
        {"game", 'g'}, {"player", 'p'}, {"players", 'l'}, {"cards", 'c'}};
    for (const auto& [name, letter] : letters) {
        if (kind == name) {
            return letter;
        }
    }
    return 0;
}

// Plays every step on the table: the record or act, then `then` (when given), then the
// step's time. A failed table entry stops the hand.
inline void play(TableFixture& t, const RecordedHand& hand,
                 const std::function<void(const HandStep&)>& then = {}) {
    for (const auto& step : hand.steps) {
        if (step.kind == "enter") {
            if (!t.enter()) {
                throw std::runtime_error("the recorded hand's table entry failed");
            }
        } else if (step.kind == "map") {
            t.mapHand();
        } else if (const char letter = recordLetter(step.kind)) {
            t.deliver(letter, step.body);
        } else {
            throw std::runtime_error("unknown step kind " + step.kind);
        }
        if (then) {
            then(step);
        }
        t.runtime.advance(step.afterMs);
    }
}

}  // namespace qx::table::test
