/*
 * Keeps unclaimed pushes in one arrival-ordered list, with a per-key index of iterators into it.
 * List iterators survive insertions and removals elsewhere, which is what lets the index point at
 * nodes. Each change must update the list, the index and the byte count together.
 */
#include "server/provider/ListenerMessageStorage.h"

#include <iterator>
#include <utility>

namespace qx::server {

void ListenerMessageStorage::addMessage(Message message) {
    const std::int32_t key = message.methodName;
    // At most one message goes here, as each call adds one: with 50 held the oldest leaves and the
    // count returns to 50. This drop is not counted in dropped_.
    if (countOf(key) >= MAX_PER_KEY) {
        if (logger_) {
            logger_->warn("stored pushes of key {0} are full, the oldest is dropped: {1}", key,
                          byKey_.at(key).front()->body);
        }
        eraseOldestOf(key);
    }
    bodyBytes_ += message.body.size();
    messages_.push_back(std::move(message));
    byKey_[key].push_back(std::prev(messages_.end()));
    // The newest always stays, however large: it is what a listener would want.
    while (messages_.size() > 1 && (messages_.size() > MAX_MESSAGES || bodyBytes_ > MAX_BODY_BYTES)) {
        // Copied, because the erase destroys the message the key is read from.
        const std::int32_t oldestKey = messages_.front().methodName;
        noteDrop(messages_.front());
        // The oldest message of all is the oldest of its key.
        eraseOldestOf(oldestKey);
    }
}

void ListenerMessageStorage::noteDrop(const Message& message) {
    ++dropped_;
    // Logs drops 1, 1000, 2000 and so on.
    if (logger_ && (dropped_ == 1 || dropped_ % DROPS_PER_LOG_LINE == 0)) {
        logger_->warn("stored pushes are full, the oldest go: {0} dropped so far, the last of key {1}",
                      dropped_, message.methodName);
    }
}

void ListenerMessageStorage::eraseOldestOf(std::int32_t key) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        return;
    }
    auto& list = found->second;
    bodyBytes_ -= list.front()->body.size();
    messages_.erase(list.front());
    list.pop_front();
    // An emptied entry must go, since front() above relies on a found key having at least one
    // message.
    if (list.empty()) {
        byKey_.erase(found);
    }
}

std::vector<Message>& ListenerMessageStorage::getMessagesByMethod(std::int32_t key,
                                                                  std::vector<Message>& list) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) {
        return list;
    }
    // Out of the map first: the moves below leave nothing pointing at erased nodes.
    const std::deque<Order::iterator> taken = std::move(found->second);
    byKey_.erase(found);
    for (const Order::iterator it : taken) {
        // The size is read before the move, which leaves the body's length unspecified.
        bodyBytes_ -= it->body.size();
        list.push_back(std::move(*it));
        messages_.erase(it);
    }
    return list;
}

void ListenerMessageStorage::removeAll() {
    if (dropped_ > 0 && logger_) {
        logger_->info("stored pushes emptied, {0} of them had been dropped for room", dropped_);
    }
    messages_.clear();
    byKey_.clear();
    bodyBytes_ = 0;
    // With the count back at zero, the next drop is logged as a first one again.
    dropped_ = 0;
}

std::size_t ListenerMessageStorage::countOf(std::int32_t key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? 0 : found->second.size();
}

}  // namespace qx::server
