#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::server {

// A ban from the game: when it ends (ISO 8601), the key of the reason and its free text.
struct UserBannedContract {
    std::string banDate;
    std::string banReasonTag;
    std::string banReason;

    static constexpr auto fields() {
        using R = UserBannedContract;
        return std::tuple{records::field("banDate", &R::banDate),
                          records::field("banReasonTag", &R::banReasonTag),
                          records::field("banReason", &R::banReason)};
    }
};

// The reply of "authUser".
struct AuthContract {
    std::string globalUserId;
    std::string sessionId;
    std::optional<std::string> status;
    std::optional<UserBannedContract> banAttributes;

    static constexpr auto fields() {
        using R = AuthContract;
        return std::tuple{records::field("globalUserID", &R::globalUserId).mayBeAbsent(),
                          records::field("sessionID", &R::sessionId).mayBeAbsent(),
                          records::field("status", &R::status),
                          records::field("banAttributes", &R::banAttributes)};
    }
};

// The body of the invalid-session push.
struct ErrorMessageContract {
    std::string message;

    static constexpr auto fields() {
        return std::tuple{records::field("message", &ErrorMessageContract::message)};
    }
};

// The body of the ban push.
struct UserGameBannedContract {
    std::string banDate;
    std::string banReason;
    std::string banReasonTag;

    static constexpr auto fields() {
        using R = UserGameBannedContract;
        return std::tuple{records::field("banDate", &R::banDate), records::field("banReason", &R::banReason),
                          records::field("banReasonTag", &R::banReasonTag)};
    }
    std::string toString() const { return records::toJson(*this).dump(); }
};

}  // namespace qx::server
