#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

// The private chat partners' records of the wire. A kind that extends another carries the
// other's fields first.
namespace qx::chat {

struct PrivateChatUserContract : UserBasicContract {
    bool online = false;
    std::uint32_t role = 0;
    static constexpr auto fields() {
        using R = PrivateChatUserContract;
        return std::tuple_cat(UserBasicContract::fields(),
                              std::tuple{server::records::field("online", &R::online).mayBeAbsent(),
                                         server::records::field("role", &R::role).mayBeAbsent()});
    }
};

struct PrivateChatUsersVectorContract {
    std::optional<std::vector<PrivateChatUserContract>> users;
    static constexpr auto fields() {
        using R = PrivateChatUsersVectorContract;
        return std::tuple{server::records::field("users", &R::users)};
    }
};

}  // namespace qx::chat
