/*
 * Keeps the playing state and identity of one stream and announces changes as StreamEvents, while
 * opening real media is left to derived types.
 */
#include "video/stream/VideoStream.h"

#include "core/logging/NullLogger.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

VideoStream::VideoStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid)
    : runtime_(runtime),
      index_(index),
      name_(std::move(name)),
      guid_(std::move(guid)),
      logger_(logging::NullLogger::shared()) {}

VideoStream::~VideoStream() = default;

void VideoStream::setLogger(logging::LoggerPtr logger) {
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void VideoStream::raise(std::string_view type, EventData data) {
    StreamEvent event{std::string(type), std::move(data)};
    dispatchEvent(event);
}

void VideoStream::play() {
    isPlaying_ = true;
    raise(StreamEvent::STREAM_PLAY_STARTING);
}

// Stopping an idle stream raises nothing, so repeated calls give one STREAM_STOP per play().
void VideoStream::stop() {
    if (isPlaying_) {
        isPlaying_ = false;
        raise(StreamEvent::STREAM_STOP);
    }
}

// Clears the flag directly, without STREAM_STOP; a caller that needs that event calls stop()
// first.
void VideoStream::dispose() {
    isPlaying_ = false;
    connection_ = nullptr;
    customRuntimeStreamFactory_ = nullptr;
    additionalData_.reset();
    index_ = -1;
    name_.reset();
    guid_.reset();
}

StreamRawData VideoStream::streamRawData() const {
    throw std::logic_error("Method must be override");
}

}  // namespace qx::video
