#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "core/logging/ILogger.h"
#include "server/provider/Message.h"

namespace qx::server {

// The pushes nobody listened to, in order of arrival, for listeners that ask
// for them later (fromCache). Only the newest MAX_PER_KEY of each key are kept:
// a key that no listener ever claims must not grow without end.
class ListenerMessageStorage {
public:
    static constexpr std::size_t MAX_PER_KEY = 50;

    void setLogger(logging::LoggerPtr logger) { logger_ = std::move(logger); }

    void addMessage(Message message);
    // Takes out every message of the key, in order, and appends it to list.
    std::vector<Message>& getMessagesByMethod(std::int32_t key, std::vector<Message>& list);
    std::vector<Message> getMessagesByMethod(std::int32_t key) {
        std::vector<Message> list;
        getMessagesByMethod(key, list);
        return list;
    }
    void removeAll() { messages_.clear(); }

    std::size_t size() const { return messages_.size(); }
    std::size_t countOf(std::int32_t key) const;

private:
    std::deque<Message> messages_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::server
