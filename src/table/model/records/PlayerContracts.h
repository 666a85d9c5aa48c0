#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"

namespace qx::table {

// A player's cards: exactly `count` cards, the k-th from the k-th entry of
// `values`, hidden (-1) where there is none.
struct CardContract {
    std::optional<std::string> values;
    std::uint32_t count = 0;

    static CardContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

// One seated player.
struct PokerPlayerContract {
    std::optional<std::string> guid;  // empty in a player push: the seat is free
    std::uint32_t gameTableId = 0;    // not read by the client
    double balance = 0;
    double commonBalance = 0;
    std::uint32_t action = 0;
    std::uint32_t status = 0;
    double bet = 0;
    std::uint32_t index = 0;
    std::optional<CardContract> playerCards;  // absent leaves the cards as they are

    static PokerPlayerContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

// The player push and the answer of "getPlayerByGuid".
struct UpdatePokerPlayerContract {
    std::optional<PokerPlayerContract> player;

    static UpdatePokerPlayerContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
};

// The answer of "getTablePlayers".
struct PokerPlayersContract {
    std::optional<std::vector<PokerPlayerContract>> players;

    static PokerPlayersContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
};

struct PokerPlayerCardContract {
    std::uint32_t index = 0;
    std::optional<CardContract> playerCards;

    static PokerPlayerCardContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

// The player-cards push.
struct UpdatePokerPlayerCardContract {
    std::optional<PokerPlayerCardContract> player;

    static UpdatePokerPlayerCardContract fromJson(const nlohmann::json& json,
                                                  logging::ILogger* log = nullptr);
};

// The tip push.
struct TipsChipsDealerContract {
    std::optional<std::string> tagNotification;
    std::optional<std::string> senderGuid;

    static TipsChipsDealerContract fromJson(const nlohmann::json& json, logging::ILogger* log = nullptr);
    std::string toString() const;
};

}  // namespace qx::table
