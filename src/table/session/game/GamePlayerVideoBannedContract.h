#pragma once

#include <string>
#include <tuple>

#include "server/records/Record.h"

namespace qx::table {

// The push telling that a player of the table was banned from its video.
struct GamePlayerVideoBannedContract {
    std::string globalUserId;

    static constexpr auto fields() {
        return std::tuple{
            server::records::field("globalUserId", &GamePlayerVideoBannedContract::globalUserId)};
    }
};

}  // namespace qx::table
