#pragma once

#include <sigc++/connection.h>

#include <memory>

#include "core/time/IDelayedCall.h"
#include "video/stream/VideoStream.h"

namespace qx::video {

// A played stream: another player's camera. It reports "stream_play" when its first
// pictures arrive and "stream_error" {code: "NetStream.Play.StreamNotFound"} when the
// server lacks the stream or its pictures fall back to none, {code:
// "NetStream.Play.Failed"} when the runtime refuses its pictures (larger than a seat
// shows); it stays playing after an error until it is stopped.
class PlayStream : public VideoStream {
public:
    // After dispose, late reports of the dropped runtime stream reach a do-nothing
    // listener, taken off the runtime stream this long after each report.
    static constexpr double kLateReportListenerSeconds = 2;

    PlayStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid);
    ~PlayStream() override;

    void play() override;
    void stop() override;
    void dispose() override;
    StreamRawData streamRawData() const override { return {runtimeStream_.get(), nullptr}; }

    // Fed by the per-frame poll.
    void setDecodedFrames(double count);
    double decodedFrames() const { return lastDecoded_; }
    // Bytes the runtime stream has received; 0 without one.
    double byteCount() const;
    void onMetaData(const Amf0Value& info);
    bool polling() const { return poll_.connected(); }

private:
    void onStatus(const Amf0Value& info);
    void closeRuntimeStream();
    void startPoll();
    void stopPoll();
    void failed(std::string_view code);

    std::unique_ptr<IRuntimeStream> runtimeStream_;
    sigc::connection status_;
    sigc::connection poll_;
    double lastDecoded_ = 0;
    // Shared with the do-nothing listener, which may outlive the stream.
    std::shared_ptr<IDelayedCall> delayedCalls_;
};

}  // namespace qx::video
