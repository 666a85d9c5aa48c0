#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sandbox::dealer {

// The table chat's server side: a line the client sends goes out on the table's topic to
// everyone there, the sender included, as the client shows nothing of its own until then.
// Who the sender is the sandbox knows from what it answered: the chat user, else the
// profile; the table's users name an addressee.
class BoardChat {
public:
    struct Push {
        std::string topic;  // "chat_board_" and the table id
        nlohmann::json body;
    };

    // Takes note of an answer the client got.
    void answered(const std::string& provider, const std::string& operation, const nlohmann::json& reply);
    // The push that an answered "sendBoardMessage" sends; none for a body that is no line.
    std::optional<Push> sent(const nlohmann::json& request, std::int64_t epochMs);

private:
    struct User {
        std::string globalUserId;
        std::string nickName;
    };

    std::optional<User> chatUser_;
    std::optional<User> profile_;
    std::map<std::string, std::string> nickNames_;  // the table's users, by global id
    std::uint64_t lines_ = 0;
};

}  // namespace sandbox::dealer
