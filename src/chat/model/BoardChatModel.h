#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "chat/model/TopicMessages.h"

namespace qx {
class IQXEventDispatcher;
}

namespace qx::chat {

// The table chat's state: the table and its messages, whose announcements become
// chat events on the application-wide dispatcher. It owns the list, so its
// connections end with it. A flood of lines keeps only the newest.
class BoardChatModel {
public:
    static constexpr std::size_t MESSAGE_LIMIT = 500;

    explicit BoardChatModel(std::shared_ptr<IQXEventDispatcher> bus);

    std::int32_t gameTableId() const { return gameTableId_; }
    void setGameTableId(std::int32_t id) { gameTableId_ = id; }
    TopicMessages& topic() { return messages_; }
    const TopicMessages& topic() const { return messages_; }
    const TopicMessages::MessageList& messages() const { return messages_.messages(); }

private:
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::int32_t gameTableId_ = 0;
    TopicMessages messages_;
};

}  // namespace qx::chat
