#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::server {

// What the server's sign-in needs; each network's adapter fills it. The whole
// record is the body of "authUser". Odnoklassniki adds its session key.
struct AuthData {
    std::string realm;
    std::string socialId;
    std::string authKey;
    bool isMobile = false;
    std::optional<std::string> sessionKey;

    static constexpr auto fields() {
        using R = AuthData;
        return std::tuple{records::field("realm", &R::realm), records::field("socialId", &R::socialId),
                          records::field("authKey", &R::authKey), records::field("isMobile", &R::isMobile),
                          records::field("sessionKey", &R::sessionKey)};
    }
};

}  // namespace qx::server
