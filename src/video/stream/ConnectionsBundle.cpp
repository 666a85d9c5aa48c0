/*
 * Owns the video connections, at most one per url, and treats their streams as one set. Connection
 * events go on to a single listener, while lookups walk the connections in the order they were
 * added and return the first match. Calls that make connections or streams act loop over a copied
 * list of pointers, while plain queries read connections_ directly.
 */
#include "video/stream/ConnectionsBundle.h"

#include <algorithm>

#include "video/stream/StreamEvents.h"

namespace qx::video {

namespace {
// The handler in addConnection() treats whatever is neither success nor closed as a failure, so a
// type added here needs its own branch there.
constexpr std::string_view kConnectionEvents[] = {VideoConnectionEvent::CONNECTION_SUCCESS,
                                                  VideoConnectionEvent::CONNECTION_CLOSED,
                                                  VideoConnectionEvent::CONNECTION_FAILED};
}  // namespace

ConnectionsBundle::~ConnectionsBundle() {
    removeAllConnections();
}

// The connection must not be null. If its url is already taken this throws, and the connection
// passed in is destroyed with the argument.
VideoConnection& ConnectionsBundle::addConnection(std::unique_ptr<VideoConnection> connection) {
    const std::string url = connection->url().value_or("");
    if (getConnectionByURL(url)) {
        throw std::invalid_argument("Video connection already added at url: " + url);
    }
    // The reference is taken before the pointer is moved into the entry. It stays valid when the
    // vector grows, because only the pointers move and not the connection itself.
    VideoConnection& added = *connection;
    Entry entry;
    for (auto type : kConnectionEvents) {
        entry.listeners.add(added, type, [this, &added](events::Event& event) {
            // listener_ is read when the event arrives, so a listener set after the connection was
            // added is served too; with none the event is dropped.
            if (!listener_) {
                return;
            }
            if (event.type() == VideoConnectionEvent::CONNECTION_SUCCESS) {
                listener_->onConnectionSuccessHandler(added);
            } else if (event.type() == VideoConnectionEvent::CONNECTION_CLOSED) {
                listener_->onConnectionClosedHandler(added);
            } else {
                listener_->onConnectionFailedHandler(added);
            }
        });
    }
    entry.connection = std::move(connection);
    connections_.push_back(std::move(entry));
    return added;
}

// Does nothing for a connection that is not in the bundle. After a removal the caller must not use
// the reference again.
void ConnectionsBundle::removeConnection(VideoConnection& connection) {
    auto it = std::find_if(connections_.begin(), connections_.end(),
                           [&](const Entry& e) { return e.connection.get() == &connection; });
    if (it == connections_.end()) {
        return;
    }
    // The entry leaves the list before anything is torn down, so code that calls back into the
    // bundle during dispose() no longer finds it. The listeners are cleared first, so events
    // raised by dispose() do not reach listener_.
    Entry entry = std::move(*it);
    connections_.erase(it);
    entry.listeners.clear();
    entry.connection->dispose();
}

// Each pass erases the last entry, which is what ends the loop.
void ConnectionsBundle::removeAllConnections() {
    while (!connections_.empty()) {
        removeConnection(*connections_.back().connection);
    }
}

// The list is a copy, so a loop over it keeps its iterators when a handler adds or removes a
// connection. The pointers carry no ownership.
std::vector<VideoConnection*> ConnectionsBundle::connections() const {
    std::vector<VideoConnection*> out;
    for (const auto& e : connections_) {
        out.push_back(e.connection.get());
    }
    return out;
}

void ConnectionsBundle::connect() {
    for (VideoConnection* c : connections()) {
        c->connect();
    }
}

void ConnectionsBundle::close() {
    for (VideoConnection* c : connections()) {
        c->close();
    }
}

// Removes at most one stream: the search ends at the first connection that has this index.
void ConnectionsBundle::removeStreamByIndex(int index) {
    for (VideoConnection* c : connections()) {
        if (VideoStream* s = c->getStreamByIndex(index)) {
            c->removeStream(*s);
            return;
        }
    }
}

void ConnectionsBundle::removeStreamByName(const std::string& name) {
    for (VideoConnection* c : connections()) {
        if (VideoStream* s = c->getStreamByName(name)) {
            c->removeStream(*s);
            return;
        }
    }
}

VideoStream* ConnectionsBundle::getStreamByIndex(int index) const {
    for (const auto& e : connections_) {
        if (VideoStream* s = e.connection->getStreamByIndex(index)) {
            return s;
        }
    }
    return nullptr;
}

VideoStream* ConnectionsBundle::getStreamByName(const std::string& name) const {
    for (const auto& e : connections_) {
        if (VideoStream* s = e.connection->getStreamByName(name)) {
            return s;
        }
    }
    return nullptr;
}

VideoStream* ConnectionsBundle::getStreamByGUID(const std::string& guid) const {
    for (const auto& e : connections_) {
        if (VideoStream* s = e.connection->getStreamByGUID(guid)) {
            return s;
        }
    }
    return nullptr;
}

VideoConnection* ConnectionsBundle::getConnectionByURL(const std::string& url) const {
    for (const auto& e : connections_) {
        if (e.connection->url() == url) {
            return e.connection.get();
        }
    }
    return nullptr;
}

VideoConnection* ConnectionsBundle::getConnectionByStreamName(const std::string& name) const {
    for (const auto& e : connections_) {
        if (e.connection->getStreamByName(name)) {
            return e.connection.get();
        }
    }
    return nullptr;
}

// ALL hands the work to each connection without asking streamGuards_ here; any other count of zero
// or less starts nothing. Playing or refused streams do not use up the count. With a count of 2
// and streams A (playing), B (refused), C and D (idle), C and D are started and the count goes 2,
// 1, 0.
void ConnectionsBundle::playStreams(int count) {
    if (count == ALL) {
        for (VideoConnection* c : connections()) {
            c->playStreams();
        }
        return;
    }
    for (VideoConnection* c : connections()) {
        if (count <= 0) {
            return;
        }
        for (VideoStream* s : c->streams()) {
            // The guard is asked only about streams that are not playing yet; without a guard each
            // of those may start.
            if (!s->isPlaying() && (!streamGuards_ || streamGuards_->streamPlayGuard(*s))) {
                --count;
                s->play();  // on a connection that is not connected this starts nothing
            }
            if (count <= 0) {
                return;
            }
        }
    }
}

// A stream being published is passed over unless withPublish is set, and does not use up the
// count. With a count of 1, withPublish false and the own published stream first in the list, the
// next playing stream is the one stopped.
void ConnectionsBundle::stopStreams(bool withPublish, int count) {
    if (count == ALL) {
        for (VideoConnection* c : connections()) {
            c->stopStreams(withPublish);
        }
        return;
    }
    for (VideoConnection* c : connections()) {
        if (count <= 0) {
            return;
        }
        for (VideoStream* s : c->streams()) {
            if (s->isPlaying() && (!s->isPublish() || withPublish)) {
                --count;
                s->stop();
            }
            if (count <= 0) {
                return;
            }
        }
    }
}

// Appends to the list passed in and keeps what it already holds, without looking for duplicates.
std::vector<VideoStream*> ConnectionsBundle::getAllStreams(std::vector<VideoStream*> given) const {
    for (const auto& e : connections_) {
        const auto own = e.connection->streams();
        given.insert(given.end(), own.begin(), own.end());
    }
    return given;
}

// Reaches only the connections present now; addConnection() does not pass stream listeners on to
// one added later.
void ConnectionsBundle::addStreamListener(IStreamListener* listener) {
    for (const auto& e : connections_) {
        e.connection->addStreamListener(listener);
    }
}

void ConnectionsBundle::removeStreamListener(IStreamListener* listener) {
    for (const auto& e : connections_) {
        e.connection->removeStreamListener(listener);
    }
}

int ConnectionsBundle::playingStreamsCount() const {
    int total = 0;
    for (const auto& e : connections_) {
        total += e.connection->playingStreamsCount();
    }
    return total;
}

}  // namespace qx::video
