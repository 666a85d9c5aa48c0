#pragma once

#include <functional>
#include <string>

namespace qx::media {

// A video file played while it downloads (no media server): one connection, one
// stream at a time. Events come on the loop thread, between frames.
class IProgressiveVideoPlayer {
public:
    struct Metadata {
        int width = 0;
        int height = 0;
        double duration = 0;  // seconds
    };
    enum class Status { Started, Paused, Resumed };
    struct Listener {
        // success false: closed, failed or rejected, with the status code.
        std::function<void(bool success, const std::string& code)> connection;
        std::function<void(const Metadata&)> metadata;
        std::function<void(Status)> status;
        // The stream cannot play: not found, network, no metadata in time.
        std::function<void(const std::string& code)> failed;
        std::function<void()> complete;
    };

    virtual ~IProgressiveVideoPlayer() = default;

    virtual void setListener(Listener listener) = 0;
    // Opens the connection; answers through Listener::connection.
    virtual void connect() = 0;
    // Drops any current stream and makes a new one.
    virtual void newStream() = 0;
    virtual void play(const std::string& url) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Ends the current stream.
    virtual void closeStream() = 0;
    // Ends the stream and the connection.
    virtual void close() = 0;
    virtual double position() const = 0;  // seconds played
    virtual void setVolume(double volume) = 0;
};

}  // namespace qx::media
