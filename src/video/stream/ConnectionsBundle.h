#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "platform/events/ListenerGroup.h"
#include "video/stream/VideoConnection.h"

namespace qx::video {

// The media connections of one video service, keyed by address, with lookups of
// streams across all of them and batch play and stop with an optional count.
class ConnectionsBundle {
public:
    static constexpr int ALL = INT_MAX;

    ConnectionsBundle() = default;
    ~ConnectionsBundle();
    ConnectionsBundle(const ConnectionsBundle&) = delete;
    ConnectionsBundle& operator=(const ConnectionsBundle&) = delete;

    // Throws "Video connection already added at url: <url>".
    VideoConnection& addConnection(std::unique_ptr<VideoConnection> connection);
    // Disposes it; a connection not in the bundle changes nothing.
    void removeConnection(VideoConnection& connection);
    void removeAllConnections();
    void connect();
    void close();

    void removeStreamByIndex(int index);
    void removeStreamByName(const std::string& name);
    VideoStream* getStreamByIndex(int index) const;
    VideoStream* getStreamByName(const std::string& name) const;
    VideoStream* getStreamByGUID(const std::string& guid) const;
    VideoConnection* getConnectionByURL(const std::string& url) const;
    VideoConnection* getConnectionByStreamName(const std::string& name) const;

    void playStreams(int count = ALL);
    void stopStreams(bool withPublish = true, int count = ALL);
    // The given streams followed by every connection's, in order.
    std::vector<VideoStream*> getAllStreams(std::vector<VideoStream*> given = {}) const;

    // On every connection in the bundle now; later ones don't get it.
    void addStreamListener(IStreamListener* listener);
    void removeStreamListener(IStreamListener* listener);
    void setListener(IVideoConnectionListener* listener) { listener_ = listener; }
    void setStreamGuards(IStreamGuards* guards) { streamGuards_ = guards; }
    int playingStreamsCount() const;
    std::vector<VideoConnection*> connections() const;

private:
    struct Entry {
        std::unique_ptr<VideoConnection> connection;
        events::ListenerGroup listeners;  // on the connection
    };

    std::vector<Entry> connections_;
    IVideoConnectionListener* listener_ = nullptr;
    IStreamGuards* streamGuards_ = nullptr;
};

}  // namespace qx::video
