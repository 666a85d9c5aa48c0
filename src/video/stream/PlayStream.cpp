#include "video/stream/PlayStream.h"

#include "platform/rtmp/NetStatusCode.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

using rtmp::NetStatusCode;

PlayStream::PlayStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid)
    : VideoStream(runtime, index, std::move(name), std::move(guid)) {}

PlayStream::~PlayStream() {
    stopPoll();
    status_.disconnect();
}

void PlayStream::play() {
    if (!connection_ || !connection_->connected() || isPlaying_) {
        return;
    }
    closeRuntimeStream();
    IRuntimeConnection& runtimeConnection = connection_->runtimeConnection();
    runtimeStream_ = customRuntimeStreamFactory_ ? customRuntimeStreamFactory_(runtimeConnection)
                                                 : runtimeConnection.createStream();
    status_ = runtimeStream_->status().connect([this](const Amf0Value& info) { onStatus(info); });
    runtimeStream_->setMetaDataHandler([this](const Amf0Value& info) { onMetaData(info); });
    // The runtime has no policy-file check; buffer time 0 shows pictures as they come.
    runtimeStream_->setBufferTime(0);
    runtimeStream_->play(*name());
    VideoStream::play();
}

void PlayStream::onStatus(const Amf0Value& info) {
    const std::string code = info.getString("code");
    log().debug("netStatusHandler, streamIndex{0}, name: {1}, code: {2}", index(), name().value_or(""), code);
    if (code == NetStatusCode::NS_PLAY_START) {
        lastDecoded_ = 0;
        startPoll();
    } else if (code == NetStatusCode::NS_PLAY_STREAM_NOT_FOUND) {
        stopPoll();
        lastDecoded_ = 0;
        notFound();
    }
}

void PlayStream::notFound() {
    raise(StreamEvent::STREAM_ERROR,
          Amf0Value::object(
              {{"code", Amf0Value::string(std::string(NetStatusCode::NS_PLAY_STREAM_NOT_FOUND))}}));
}

void PlayStream::onMetaData(const Amf0Value& info) {
    log().info("onMetaData, streamIndex{0}, name: {1}, info: {2}", index(), name().value_or(""),
               info.toString());
}

void PlayStream::startPoll() {
    if (poll_.connected()) {
        return;
    }
    poll_ = runtime_.frame().connect([this](std::int64_t) {
        if (runtimeStream_) {
            setDecodedFrames(runtimeStream_->decodedFrames());
        }
    });
}

void PlayStream::stopPoll() {
    poll_.disconnect();
}

void PlayStream::setDecodedFrames(double count) {
    if (count == lastDecoded_) {
        return;
    }
    const double previous = lastDecoded_;
    lastDecoded_ = count;
    if (previous > 0 && count == 0) {
        notFound();
    } else if (previous == 0 && count > 0) {
        raise(StreamEvent::STREAM_PLAY);
    }
}

double PlayStream::byteCount() const {
    return runtimeStream_ ? runtimeStream_->bytesLoaded() : 0;
}

void PlayStream::closeRuntimeStream() {
    stopPoll();
    if (runtimeStream_) {
        runtimeStream_->close();
    }
}

void PlayStream::stop() {
    closeRuntimeStream();  // it stays held until the next play
    VideoStream::stop();
}

void PlayStream::dispose() {
    stopPoll();
    if (runtimeStream_) {
        // A destroyed runtime stream reports nothing more, so no late report needs a
        // receiver.
        status_.disconnect();
        runtimeStream_->close();
        try {
            runtimeStream_->dispose();
        } catch (const std::exception&) {
        }
        runtimeStream_.reset();
    }
    VideoStream::dispose();
}

}  // namespace qx::video
