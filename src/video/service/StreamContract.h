#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"

namespace qx::video {

// The server's record of one live stream. Every field may be absent and then keeps
// its empty value; the fields the client does not read travel back unchanged in the
// announce of the own stream.
struct StreamContract {
    std::string url;
    std::string name;
    std::string token;
    std::string guid;
    std::int64_t tableId = 0;
    std::int32_t index = 0;
    std::string tableName;
    std::string nickname;
    std::string pokerType;
    std::string gameType;
    double tableMinBlind = 0;
    bool isMobile = false;

    static constexpr auto fields() {
        using R = StreamContract;
        namespace r = server::records;
        return std::tuple{r::field("url", &R::url).mayBeAbsent(),
                          r::field("name", &R::name).mayBeAbsent(),
                          r::field("token", &R::token).mayBeAbsent(),
                          r::field("guid", &R::guid).mayBeAbsent(),
                          r::field("tableId", &R::tableId).mayBeAbsent(),
                          r::field("index", &R::index).mayBeAbsent(),
                          r::field("tableName", &R::tableName).mayBeAbsent(),
                          r::field("nickname", &R::nickname).mayBeAbsent(),
                          r::field("pokerType", &R::pokerType).mayBeAbsent(),
                          r::field("gameType", &R::gameType).mayBeAbsent(),
                          r::field("tableMinBlind", &R::tableMinBlind).mayBeAbsent(),
                          r::field("isMobile", &R::isMobile).mayBeAbsent()};
    }
};

// The reply and push body that carries streams, in the server's order.
struct StreamContractWrapper {
    std::vector<StreamContract> streams;

    static constexpr auto fields() {
        using R = StreamContractWrapper;
        return std::tuple{server::records::field("streams", &R::streams).mayBeAbsent()};
    }
};

}  // namespace qx::video
