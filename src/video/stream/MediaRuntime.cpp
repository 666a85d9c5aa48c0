/*
 * Adapts the RTMP client and the live play and publish streams to the interfaces the streaming
 * layer drives. A connection wraps one RTMP connection and hands out streams that keep a reference
 * to it, so it must outlive them. A stream builds its playing or publishing half on first use, and
 * both halves report through one status signal, which callers can therefore connect to before
 * either exists. A buffer time set early is remembered and applied when a half is created.
 */
#include "video/stream/MediaRuntime.h"

#include <sigc++/trackable.h>

#include "platform/media/LivePlayStream.h"
#include "platform/media/LivePublishStream.h"

namespace qx::video {

namespace {

// Holds a half only once a call needs it: play() makes the playing one; publish(), send() or a
// non-null camera makes the publishing one.
class MediaRuntimeStream final : public IRuntimeStream, public sigc::trackable {
public:
    MediaRuntimeStream(runtime::IRuntime& runtime, rtmp::RtmpConnection& connection)
        : runtime_(runtime), connection_(connection) {}

    void setBufferTime(double seconds) override {
        bufferTime_ = seconds;
        if (play_) {
            play_->setBufferTime(seconds);
        }
        if (publish_) {
            publish_->setBufferTime(seconds);
        }
    }
    void play(const std::string& name) override {
        // Built once and kept, so playing again after close() reuses the object and does not
        // connect the forwarding handlers twice, which would emit each status twice.
        if (!play_) {
            play_ = std::make_unique<media::LivePlayStream>(runtime_, connection_);
            play_->setBufferTime(bufferTime_);
            play_->status().connect([this](const Amf0Value& info) { status_.emit(info); });
            play_->data().connect([this](const std::string& handler, const Arguments& args) {
                // metaData_ is read when the message arrives, so a handler set or replaced after
                // play() still gets it; a message without arguments is passed on as a default
                // value, not dropped.
                if (handler == "onMetaData" && metaData_) {
                    metaData_(args.empty() ? Amf0Value() : args[0]);
                }
            });
        }
        play_->play(name);
    }
    void publish(const std::string& name) override {
        ensurePublish();
        publish_->publish(name);
    }
    void send(const std::string& handler, Arguments arguments) override {
        // PublishStream sends its metadata before it publishes, so this call too has to be able to
        // create the publishing half.
        ensurePublish();
        publish_->send(handler, std::move(arguments));
    }
    void attachCamera(media::ICamera* camera) override {
        // Detaching when there is no publishing half does nothing, rather than building one only
        // to clear its camera.
        if (camera || publish_) {
            ensurePublish();
            publish_->attachCamera(camera);
        }
    }
    void close() override {
        if (play_) {
            play_->close();
        }
        if (publish_) {
            publish_->close();
        }
    }
    // Both halves stay allocated, so a disposed stream can publish again, as PublishStream::play()
    // does after a camera problem.
    void dispose() override {
        close();
        if (publish_) {
            publish_->attachCamera(nullptr);
        }
    }
    double decodedFrames() const override {
        // The playing half wins if both exist; with neither, the count is 0.
        return static_cast<double>(play_ ? play_->decodedFrames() : publish_ ? publish_->decodedFrames() : 0);
    }
    double bytesLoaded() const override { return static_cast<double>(play_ ? play_->bytesReceived() : 0); }
    media::PicturePtr lastPicture() const override { return play_ ? play_->lastPicture() : nullptr; }
    sigc::signal<void(const Amf0Value&)>& status() override { return status_; }
    void setMetaDataHandler(std::function<void(const Amf0Value&)> handler) override {
        metaData_ = std::move(handler);
    }

private:
    void ensurePublish() {
        if (!publish_) {
            publish_ = std::make_unique<media::LivePublishStream>(runtime_, connection_);
            publish_->setBufferTime(bufferTime_);
            publish_->status().connect([this](const Amf0Value& info) { status_.emit(info); });
        }
    }

    runtime::IRuntime& runtime_;
    rtmp::RtmpConnection& connection_;
    double bufferTime_ = 0;
    std::unique_ptr<media::LivePlayStream> play_;
    std::unique_ptr<media::LivePublishStream> publish_;
    std::function<void(const Amf0Value&)> metaData_;
    sigc::signal<void(const Amf0Value&)> status_;
};

class MediaRuntimeConnection final : public IRuntimeConnection {
public:
    MediaRuntimeConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets)
        : runtime_(runtime), connection_(runtime, sockets) {}

    void connect(const std::string& url) override { connection_.connect(url); }
    void close() override { connection_.close(); }
    bool connected() const override { return connection_.connected(); }
    void call(const std::string& command, std::function<void(const Amf0Value&)> result,
              std::function<void(const Amf0Value&)> status, Arguments arguments) override {
        connection_.call(command, {std::move(result), std::move(status)}, std::move(arguments));
    }
    void setClientHandler(const std::string& name, std::function<void(const Arguments&)> handler) override {
        connection_.setClientHandler(name, std::move(handler));
    }
    sigc::signal<void(const Amf0Value&)>& status() override { return connection_.status(); }
    sigc::signal<void(const rtmp::ErrorReport&)>& error() override { return connection_.error(); }
    std::unique_ptr<IRuntimeStream> createStream() override {
        return std::make_unique<MediaRuntimeStream>(runtime_, connection_);
    }

private:
    runtime::IRuntime& runtime_;
    rtmp::RtmpConnection connection_;
};

}  // namespace

std::unique_ptr<IRuntimeConnection> createMediaRuntimeConnection(runtime::IRuntime& runtime,
                                                                 net::ITcpSocketFactory& sockets) {
    return std::make_unique<MediaRuntimeConnection>(runtime, sockets);
}

}  // namespace qx::video
