#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

#include "core/logging/ILogger.h"
#include "server/provider/Message.h"

namespace qx::server {

// The pushes nobody listened to, in order of arrival, for listeners that ask
// for them later (fromCache). Pushes that no listener ever claims must not
// grow without end, nor make each new one dearer: every operation costs the
// messages it moves, never the whole store. Only the newest MAX_PER_KEY of a
// key are kept, and beyond MAX_MESSAGES or MAX_BODY_BYTES in all the oldest
// go first, whatever their key.
class ListenerMessageStorage {
public:
    static constexpr std::size_t MAX_PER_KEY = 50;
    // The four replayed keys fill at most 200 between a sign-in and their listeners.
    static constexpr std::size_t MAX_MESSAGES = 500;
    static constexpr std::size_t MAX_BODY_BYTES = 4u * 1024u * 1024u;
    // A flood drops thousands: the log gets the first and then one line per this many.
    static constexpr std::uint64_t DROPS_PER_LOG_LINE = 1000;

    void setLogger(logging::LoggerPtr logger) { logger_ = std::move(logger); }

    void addMessage(Message message);
    // Takes out every message of the key, in order, and appends it to list.
    std::vector<Message>& getMessagesByMethod(std::int32_t key, std::vector<Message>& list);
    std::vector<Message> getMessagesByMethod(std::int32_t key) {
        std::vector<Message> list;
        getMessagesByMethod(key, list);
        return list;
    }
    void removeAll();

    std::size_t size() const { return messages_.size(); }
    std::size_t countOf(std::int32_t key) const;
    std::size_t bodyBytes() const { return bodyBytes_; }
    // Pushes dropped for room since the store was last emptied.
    std::uint64_t dropped() const { return dropped_; }

private:
    using Order = std::list<Message>;

    void eraseOldestOf(std::int32_t key);
    void noteDrop(const Message& message);

    Order messages_;  // in order of arrival
    // Each key's messages, oldest first; a key without messages has no entry.
    std::unordered_map<std::int32_t, std::deque<Order::iterator>> byKey_;
    std::size_t bodyBytes_ = 0;
    std::uint64_t dropped_ = 0;
    logging::LoggerPtr logger_;
};

}  // namespace qx::server
