#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::table {

namespace records = server::records;

// A player's cards: exactly `count` cards, the k-th from the k-th entry of
// `values`, hidden (-1) where there is none.
struct CardContract {
    std::optional<std::string> values;
    std::uint32_t count = 0;

    static constexpr auto fields() {
        using R = CardContract;
        return std::tuple{records::field("values", &R::values), records::field("count", &R::count)};
    }
};

// One seated player. The codes are unsigned: a negative one refuses the record.
// The seat may be -1, no seat, which matches no player. A guid or seat that is
// not a text or a number refuses the record.
struct PokerPlayerContract {
    std::optional<std::string> guid;  // empty in a player push: the seat is free
    std::uint32_t gameTableId = 0;    // not read by the client
    double balance = 0;
    double commonBalance = 0;
    std::uint32_t action = 0;
    std::uint32_t status = 0;
    double bet = 0;
    std::int32_t index = 0;
    std::optional<CardContract> playerCards;  // absent leaves the cards as they are

    static constexpr auto fields() {
        using R = PokerPlayerContract;
        // Who and which seat: a value of another kind must not pass for a free seat or seat 0.
        return std::tuple{records::field("guid", &R::guid).refusesOtherKinds(),
                          records::field("gameTableId", &R::gameTableId).mayBeAbsent(),
                          records::field("balance", &R::balance).mayBeAbsent(),
                          records::field("commonBalance", &R::commonBalance).mayBeAbsent(),
                          records::field("action", &R::action),
                          records::field("status", &R::status),
                          records::field("bet", &R::bet).mayBeAbsent(),
                          records::field("index", &R::index).refusesOtherKinds(),
                          records::field("playerCards", &R::playerCards)};
    }
};

// The player push and the answer of "getPlayerByGuid".
struct UpdatePokerPlayerContract {
    std::optional<PokerPlayerContract> player;

    static constexpr auto fields() {
        return std::tuple{records::field("player", &UpdatePokerPlayerContract::player)};
    }
};

// The answer of "getTablePlayers".
struct PokerPlayersContract {
    std::optional<std::vector<PokerPlayerContract>> players;

    static constexpr auto fields() {
        return std::tuple{records::field("players", &PokerPlayersContract::players)};
    }
};

// The seat (-1: none) and its cards.
struct PokerPlayerCardContract {
    std::int32_t index = 0;
    std::optional<CardContract> playerCards;

    static constexpr auto fields() {
        using R = PokerPlayerCardContract;
        return std::tuple{records::field("index", &R::index), records::field("playerCards", &R::playerCards)};
    }
};

// The player-cards push.
struct UpdatePokerPlayerCardContract {
    std::optional<PokerPlayerCardContract> player;

    static constexpr auto fields() {
        return std::tuple{records::field("player", &UpdatePokerPlayerCardContract::player)};
    }
};

// The tip push.
struct TipsChipsDealerContract {
    std::optional<std::string> tagNotification;
    std::optional<std::string> senderGuid;

    static constexpr auto fields() {
        using R = TipsChipsDealerContract;
        return std::tuple{records::field("tagNotification", &R::tagNotification),
                          records::field("senderGuid", &R::senderGuid)};
    }
};

}  // namespace qx::table
