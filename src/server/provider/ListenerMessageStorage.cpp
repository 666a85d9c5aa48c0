#include "server/provider/ListenerMessageStorage.h"

#include <algorithm>

namespace qx::server {

void ListenerMessageStorage::addMessage(Message message) {
    const std::int32_t key = message.methodName;
    if (countOf(key) >= MAX_PER_KEY) {
        const auto oldest = std::find_if(messages_.begin(), messages_.end(),
                                         [key](const Message& m) { return m.methodName == key; });
        if (logger_) {
            logger_->warn("stored pushes of key {0} are full, the oldest is dropped: {1}", key, oldest->body);
        }
        messages_.erase(oldest);
    }
    messages_.push_back(std::move(message));
}

std::vector<Message>& ListenerMessageStorage::getMessagesByMethod(std::int32_t key,
                                                                  std::vector<Message>& list) {
    for (auto it = messages_.begin(); it != messages_.end();) {
        if (it->methodName == key) {
            list.push_back(std::move(*it));
            it = messages_.erase(it);
        } else {
            ++it;
        }
    }
    return list;
}

std::size_t ListenerMessageStorage::countOf(std::int32_t key) const {
    return static_cast<std::size_t>(std::count_if(messages_.begin(), messages_.end(),
                                                  [key](const Message& m) { return m.methodName == key; }));
}

}  // namespace qx::server
