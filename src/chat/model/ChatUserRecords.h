#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

// The chat users' records of the wire. A kind that extends another carries the other's
// fields first.
namespace qx::chat {

// One chat user: the own one, a table chat user, a black-listed one.
struct ChatUserContract : UserBasicContract {
    std::string banDate;       // ISO 8601; empty: no ban
    std::string banReasonTag;  // empty: the reason is banReason's free text
    std::string banReason;
    std::uint32_t role = 0;
    static constexpr auto fields() {
        using R = ChatUserContract;
        return std::tuple_cat(
            UserBasicContract::fields(),
            std::tuple{server::records::field("banDate", &R::banDate).mayBeAbsent(),
                       server::records::field("banReasonTag", &R::banReasonTag).mayBeAbsent(),
                       server::records::field("banReason", &R::banReason).mayBeAbsent(),
                       server::records::field("role", &R::role).mayBeAbsent()});
    }
};

// A ban or a warning of the own user (chat push 3).
struct UserBannedContract {
    std::string banDate;
    std::string banReasonTag;
    std::string banReason;
    static constexpr auto fields() {
        using R = UserBannedContract;
        return std::tuple{server::records::field("banDate", &R::banDate).mayBeAbsent(),
                          server::records::field("banReasonTag", &R::banReasonTag).mayBeAbsent(),
                          server::records::field("banReason", &R::banReason).mayBeAbsent()};
    }
};

// A user's activity in a table chat (push 6) or among the private partners (push 16).
struct ChatUserUpdate {
    static constexpr std::int32_t ACTIVITY_JOIN = 1;
    static constexpr std::int32_t ACTIVITY_LEAVE = 2;
    static constexpr std::int32_t ACTIVITY_BANNED = 3;
    static constexpr std::int32_t ACTIVITY_UNBANNED = 4;

    std::int32_t activity = 0;
    std::optional<ChatUserContract> user;
    static constexpr auto fields() {
        using R = ChatUserUpdate;
        return std::tuple{server::records::field("activity", &R::activity).mayBeAbsent(),
                          server::records::field("user", &R::user)};
    }
};

struct ChatUsersVectorContract {
    std::optional<std::vector<ChatUserContract>> users;
    static constexpr auto fields() {
        using R = ChatUsersVectorContract;
        return std::tuple{server::records::field("users", &R::users)};
    }
};

// The complaint reasons: the tags are the map's values (a list is taken as well).
struct ReasonsViolationChatContract {
    nlohmann::json banReasons;
    static constexpr auto fields() {
        using R = ReasonsViolationChatContract;
        return std::tuple{server::records::field("banReasons", &R::banReasons)};
    }
};

}  // namespace qx::chat
