#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "video/stream/MediaRuntime.h"
#include "video/stream/StreamInterfaces.h"
#include "video/stream/VideoStream.h"

namespace qx::video {

// One RTMP connection to one media-server address. It passes the server's
// secure-token step before it reports "connection_success", holds the streams of
// that server, relays their events to the registered listeners and plays or stops
// them in batches. The layer never reconnects by itself.
//
// The token step's secret is a setting given by the owner (never a literal in
// code): production's comes from the deployment, development and tests use the
// fake media server's. Without it the step fails with "Shared data is invalid".
class VideoConnection : public events::EventDispatcher, public IStreamConnection {
public:
    // makeRuntimeConnection makes a plain runtime connection.
    VideoConnection(std::string url, RuntimeConnectionFactory makeRuntimeConnection);
    ~VideoConnection() override;

    void connect();
    void close();
    void dispose();

    void secureTokenResponseResult(const Amf0Value& data);
    void secureTokenResponseStatus(const Amf0Value& data);
    // The answer text of the token step. Throws "Shared data is invalid" without a
    // secret and "Invalid secure token" for a token that is not hexadecimal.
    virtual std::string createTokenData(const std::string& secureToken);

    // Throws "Stream already added: <index>" when the name is taken.
    VideoStream& addStream(std::unique_ptr<VideoStream> stream);
    // Throws "Stream for remove not found, index <index>".
    void removeStream(VideoStream& stream);
    void removeStreams();
    void playStreams();
    void stopStreams(bool withPublish = true);

    VideoStream* getStreamByIndex(int index) const;
    VideoStream* getStreamByName(const std::string& name) const;
    VideoStream* getStreamByGUID(const std::string& guid) const;
    bool hasPublishStream() const;
    int playingStreamsCount() const;
    std::vector<VideoStream*> streams() const;

    void addStreamListener(IStreamListener* listener);
    void removeStreamListener(IStreamListener* listener);
    void addPublishStreamListener(IPublishStreamListener* listener);
    void removePublishStreamListener(IPublishStreamListener* listener);
    void setStreamGuards(IStreamGuards* guards) { streamGuards_ = guards; }

    // The token step failed: the link stays open, but counts as not connected, so
    // nothing starts on a refused link.
    bool connected() const override;
    IRuntimeConnection& runtimeConnection() const override;

    const std::optional<std::string>& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    void setCustomRuntimeConnectionFactory(RuntimeConnectionFactory factory) {
        customRuntimeConnectionFactory_ = std::move(factory);
    }
    void setSharedSecret(std::optional<std::string> secret) { sharedSecret_ = std::move(secret); }
    void setLogger(logging::LoggerPtr logger);

private:
    struct Entry {
        std::unique_ptr<VideoStream> stream;
        events::ListenerGroup listeners;  // on the stream
    };

    void onStatus(const Amf0Value& info);
    void onError(const rtmp::ErrorReport& report);
    void startTokenStep(const Amf0Value& info);
    void fail(const std::string& message, int errorId = 0);
    void raise(std::string_view type, EventData data = {});
    void relay(VideoStream& stream, const events::Event& event);
    void dropRuntimeConnection();

    std::optional<std::string> url_;
    RuntimeConnectionFactory makeRuntimeConnection_;
    RuntimeConnectionFactory customRuntimeConnectionFactory_;
    std::unique_ptr<IRuntimeConnection> runtimeConnection_;
    // The last dropped runtime connection: its own report may be what dropped it.
    std::unique_ptr<IRuntimeConnection> retired_;
    std::vector<sigc::connection> runtimeSlots_;
    std::vector<Entry> streams_;
    std::vector<IStreamListener*> streamListeners_;
    std::vector<IPublishStreamListener*> publishListeners_;
    IStreamGuards* streamGuards_ = nullptr;
    std::optional<std::string> sharedSecret_;
    bool tokenFailed_ = false;
    logging::LoggerPtr logger_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::video
