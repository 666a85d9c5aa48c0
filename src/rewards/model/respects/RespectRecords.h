/*
 * Describes the server's respect messages as plain structs. In each one, fields() pairs the text
 * key of a value with a pointer to the member that holds it, so the record code can fill the
 * struct without hand-written parsing. A renamed member is harmless, while a changed key text
 * breaks the match with the server.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::rewards {

// One star of the respect ladder: held from respectsAmount received respects on.
struct RespectModel {
    std::int32_t respectsAmount = 0;
    std::string starName;
    std::string iconUrl;
    std::string commonWallPostUrl;
    std::string vkWallPostUrl;
    static constexpr auto fields() {
        using R = RespectModel;
        // Three of the five fields are marked mayBeAbsent; respectsAmount and iconUrl are not, so
        // a star is expected to carry both.
        return std::tuple{server::records::field("respectsAmount", &R::respectsAmount),
                          server::records::field("starName", &R::starName).mayBeAbsent(),
                          server::records::field("iconUrl", &R::iconUrl),
                          server::records::field("commonWallPostUrl", &R::commonWallPostUrl).mayBeAbsent(),
                          server::records::field("vkWallPostUrl", &R::vkWallPostUrl).mayBeAbsent()};
    }
};

// The reply of "getRespectStarConfig".
struct RespectsConfigContract {
    // Optional, so a reply without the list stays distinct from one with an empty list.
    std::optional<std::vector<RespectModel>> respectStars;
    static constexpr auto fields() {
        using R = RespectsConfigContract;
        return std::tuple{server::records::field("respectStars", &R::respectStars)};
    }
};

// The reply of "getAvailableRespects" and push 21.
struct UserAvailableRespectsContract {
    // NaN means no amount has been read, which 0 could not express. It compares unequal even to
    // itself, so test it with std::isnan.
    double amount = std::numeric_limits<double>::quiet_NaN();
    static constexpr auto fields() {
        using R = UserAvailableRespectsContract;
        return std::tuple{server::records::field("amount", &R::amount)};
    }
};

// Push 22: a respect given.
struct GameRespectsContract {
    std::string senderId;
    std::string receiverId;
    std::int32_t receiverRespectsAmount = 0;
    static constexpr auto fields() {
        using R = GameRespectsContract;
        return std::tuple{server::records::field("senderId", &R::senderId),
                          server::records::field("receiverId", &R::receiverId),
                          server::records::field("receiverRespectsAmount", &R::receiverRespectsAmount)};
    }
};

}  // namespace qx::rewards
