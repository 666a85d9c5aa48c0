#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "server/records/Record.h"
#include "users/records/UserContracts.h"

// The chat messages' records of the wire.
namespace qx::chat {

// One chat message. The id is kept as the server sent it (text or number).
struct ChatMessageContract {
    nlohmann::json id;
    std::uint32_t kind = 0;
    std::string message;
    std::string timestamp;
    std::optional<UserBasicContract> sender;
    std::optional<UserBasicContract> receiver;
    static constexpr auto fields() {
        using R = ChatMessageContract;
        return std::tuple{server::records::field("id", &R::id).mayBeAbsent(),
                          server::records::field("kind", &R::kind).mayBeAbsent(),
                          server::records::field("message", &R::message).mayBeAbsent(),
                          server::records::field("timestamp", &R::timestamp).mayBeAbsent(),
                          server::records::field("sender", &R::sender),
                          server::records::field("receiver", &R::receiver)};
    }
};

struct ChatMessagesContract {
    std::optional<std::vector<ChatMessageContract>> messages;
    static constexpr auto fields() {
        using R = ChatMessagesContract;
        return std::tuple{server::records::field("messages", &R::messages)};
    }
};

// The ids of the messages a moderator deleted (push 9); texts or numbers.
struct ChatDeleteMessagesContractWrapper {
    std::optional<std::vector<nlohmann::json>> messages;
    static constexpr auto fields() {
        using R = ChatDeleteMessagesContractWrapper;
        return std::tuple{server::records::field("messages", &R::messages)};
    }
};

// A message id as text: a number gives its decimal text, anything else nothing.
std::string messageIdText(const nlohmann::json& id);

}  // namespace qx::chat
