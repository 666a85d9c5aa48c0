#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/events/EventData.h"
#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/media/ICamera.h"
#include "video/stream/MediaRuntime.h"
#include "video/stream/StreamInterfaces.h"

namespace qx::video {

// Misuse of a stream, with the error id of the published stream's checks.
class MediaException : public std::logic_error {
public:
    MediaException(const std::string& message, int errorId) : std::logic_error(message), errorId_(errorId) {}
    int errorId() const { return errorId_; }

private:
    int errorId_;
};

// What a video display attaches to: a played stream's runtime stream, or the
// published stream's camera (the local preview).
struct StreamRawData {
    IRuntimeStream* stream = nullptr;
    media::ICamera* camera = nullptr;
};

// One live stream on a media server, played or published; an event source of
// StreamEvent. Index, name and guid come from the server's record and never change
// until dispose.
class VideoStream : public events::EventDispatcher {
public:
    VideoStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid);
    ~VideoStream() override;

    virtual void play();
    virtual void stop();
    virtual void dispose();
    // Throws "Method must be override" on the base type.
    virtual StreamRawData streamRawData() const;
    virtual bool isPublish() const { return false; }

    int index() const { return index_; }
    // None after dispose.
    const std::optional<std::string>& name() const { return name_; }
    const std::optional<std::string>& guid() const { return guid_; }
    bool isPlaying() const { return isPlaying_; }
    IStreamConnection* connection() const { return connection_; }
    void setConnection(IStreamConnection* connection) { connection_ = connection; }
    void setCustomRuntimeStreamFactory(RuntimeStreamFactory factory) {
        customRuntimeStreamFactory_ = std::move(factory);
    }
    const EventData& additionalData() const { return additionalData_; }
    void setAdditionalData(EventData data) { additionalData_ = std::move(data); }
    void setLogger(logging::LoggerPtr logger);

protected:
    void raise(std::string_view type, EventData data = {});
    logging::ILogger& log() const { return *logger_; }

    runtime::IRuntime& runtime_;
    bool isPlaying_ = false;
    IStreamConnection* connection_ = nullptr;
    RuntimeStreamFactory customRuntimeStreamFactory_;

private:
    int index_;
    std::optional<std::string> name_;
    std::optional<std::string> guid_;
    EventData additionalData_;
    logging::LoggerPtr logger_;
};

// The data of the bus's stream events: the stream, valid during the dispatch.
struct VideoStreamRef {
    VideoStream* stream = nullptr;
    std::string toString() const {
        return stream ? "stream " + std::to_string(stream->index()) : "stream none";
    }
};

}  // namespace qx::video
