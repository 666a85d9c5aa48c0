#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::server {

// The lowest version code the server still accepts on one platform.
struct AppVersionModel {
    std::string mobileNet;  // "android" or "ios", in any letter case
    double version = std::numeric_limits<double>::quiet_NaN();

    static constexpr auto fields() {
        using R = AppVersionModel;
        return std::tuple{records::field("mobileNet", &R::mobileNet), records::field("version", &R::version)};
    }
};

// The reply of "getMobileVersion". models stays empty (nullopt) when the reply
// carries no list, which the version check tells apart from an empty list.
struct AppVersionContract {
    std::optional<std::vector<AppVersionModel>> models;

    static constexpr auto fields() {
        using R = AppVersionContract;
        return std::tuple{records::field("mobileVersionDTO", &R::models)};
    }
};

}  // namespace qx::server
