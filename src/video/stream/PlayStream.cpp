/*
 * Plays a stream over the runtime and works out from its decoded frame count when pictures start
 * and when they vanish. play() opens a runtime stream and listens to its status; a play-start
 * status begins a poll on the runtime's frame signal, and the poll feeds setDecodedFrames(), which
 * raises the events. Stopping, disposing or a failure status ends the poll first.
 */
#include "video/stream/PlayStream.h"

#include "core/time/DelayedCall.h"
#include "platform/rtmp/NetStatusCode.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

using rtmp::NetStatusCode;

PlayStream::PlayStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid)
    : VideoStream(runtime, index, std::move(name), std::move(guid)),
      delayedCalls_(std::make_shared<DelayedCall>(runtime)) {}

PlayStream::~PlayStream() {
    // The poll hangs on the runtime's frame signal and its lambda captures this, so it must be cut
    // before the object goes.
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
    // Listeners and buffer time go on before play(), so that a status reported during that call is
    // not lost.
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
        // A count left from an earlier run would hide the step from 0 to a positive count that
        // reports the new start.
        lastDecoded_ = 0;
        startPoll();
    } else if (code == NetStatusCode::NS_PLAY_STREAM_NOT_FOUND || code == NetStatusCode::NS_PLAY_FAILED) {
        stopPoll();
        lastDecoded_ = 0;
        failed(code);
    }
}

void PlayStream::failed(std::string_view code) {
    raise(StreamEvent::STREAM_ERROR, Amf0Value::object({{"code", Amf0Value::string(std::string(code))}}));
}

void PlayStream::onMetaData(const Amf0Value& info) {
    log().info("onMetaData, streamIndex{0}, name: {1}, info: {2}", index(), name().value_or(""),
               info.toString());
}

void PlayStream::startPoll() {
    // A repeated play-start must not add a second poll, since poll_ could hold and later cut only
    // the newest.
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
    // Stored before an event is raised, so a listener sees the new count. With counts 0, 5, 9, 0,
    // the 5 raises stream_play, the 9 nothing and the last 0 stream_error.
    lastDecoded_ = count;
    if (previous > 0 && count == 0) {
        failed(NetStatusCode::NS_PLAY_STREAM_NOT_FOUND);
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
        runtimeStream_->close();
        try {
            runtimeStream_->dispose();
        } catch (const std::exception&) {
        }
        // A runtime that keeps the stream after we let it go may still report on it: a
        // listener that does nothing takes those reports, and each report has it taken
        // off a little later. It holds nothing of this stream, so it may outlive it.
        status_.disconnect();
        // Made before the connect call so the lambda can share it, then filled with the connection
        // that the lambda later cuts; disconnecting again after further reports does nothing.
        auto late = std::make_shared<sigc::connection>();
        *late = runtimeStream_->status().connect([late, delayed = delayedCalls_](const Amf0Value&) {
            delayed->delayedCall(kLateReportListenerSeconds, [late] { late->disconnect(); });
        });
        runtimeStream_.reset();
    }
    VideoStream::dispose();
}

}  // namespace qx::video
