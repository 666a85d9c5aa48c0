/*
 * Publishes the camera and watches that it really delivers. play() checks the prerequisites, sends
 * the metadata, attaches the camera and publishes; the publish-start status then starts the
 * checker in its start phase, whose first pass switches it to the running phase. The checker holds
 * one phase's test and listener at a time. A camera problem clears isPlaying_ but keeps the
 * runtime stream, so play() can reuse it, while stop() and dispose() drop it.
 */
#include "video/stream/PublishStream.h"

#include "platform/rtmp/NetStatusCode.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

using rtmp::NetStatusCode;

namespace {
// In milliseconds; with one test per interval, a start that never passes is reported after about 3
// seconds.
constexpr int kWatchdogDelay = 1000;
constexpr int kStartMisses = 3;
constexpr int kRunningMisses = 4;
}  // namespace

PublishStream::PublishStream(runtime::IRuntime& runtime, int index, std::string name, std::string guid)
    : VideoStream(runtime, index, std::move(name), std::move(guid)), checker_(runtime) {}

PublishStream::~PublishStream() {
    status_.disconnect();
    checker_.dispose();
}

void PublishStream::setCamera(std::optional<ExtendedCamera> camera) {
    if (!camera) {
        throw std::invalid_argument("Camera must not be null");
    }
    camera_ = std::move(camera);
}

// Runs before play() dereferences the connection; the distinct codes let a caller tell which part
// is missing.
void PublishStream::checkUsable() const {
    if (!camera_) {
        throw MediaException("Camera must be not null", NULL_CAMERA);
    }
    if (!connection_) {
        throw MediaException("StreamConnection must be not null", NULL_STREAM_CONNECTION);
    }
    if (!settings_) {
        throw MediaException("Video stream settings must be not null", NULL_STREAM_SETTINGS);
    }
}

StreamRawData PublishStream::streamRawData() const {
    return {nullptr, camera_ ? camera_->nativeCamera() : nullptr};
}

Amf0Value PublishStream::metaData() const {
    if (!camera_) {
        throw MediaException("Camera must be not null", NULL_CAMERA);
    }
    if (!settings_) {
        throw MediaException("Video stream settings must be not null", NULL_STREAM_SETTINGS);
    }
    Amf0Value record = Amf0Value::object();
    record.set("codec", Amf0Value::string(settings_->codec));
    if (settings_->h264) {
        record.set("profile", Amf0Value::string(settings_->profile));
        record.set("level", Amf0Value::string(settings_->level));
    }
    record.set("fps", Amf0Value::number(camera_->fps()));
    record.set("bandwidth", Amf0Value::number(camera_->bandwidth()));
    record.set("height", Amf0Value::number(camera_->height()));
    record.set("width", Amf0Value::number(camera_->width()));
    record.set("keyFrameInterval", Amf0Value::number(camera_->keyFrameInterval()));
    return record;
}

// Leaves the pointer set: play() reuses the stream, while stop() and dispose() reset it
// themselves. The status listener goes first, so nothing reported during the release reaches
// onStatus().
void PublishStream::releaseRuntimeStream() {
    if (!runtimeStream_) {
        return;
    }
    status_.disconnect();
    runtimeStream_->attachCamera(nullptr);
    try {
        runtimeStream_->dispose();
    } catch (const std::exception&) {
    }
}

void PublishStream::play() {
    checkUsable();
    if (!connection_->connected() || isPlaying_) {
        return;
    }
    // After a camera problem the checker is still ticking; stopped here, it cannot judge the new
    // attempt before a publish-start status arrives.
    checker_.stop();
    checker_.removeAllListeners();
    if (runtimeStream_) {
        releaseRuntimeStream();  // after a camera problem: used again
    } else {
        runtimeStream_ = connection_->runtimeConnection().createStream();
    }
    status_ = runtimeStream_->status().connect([this](const Amf0Value& info) { onStatus(info); });
    runtimeStream_->setBufferTime(0);
    runtimeStream_->send("@setDataFrame", {Amf0Value::string("onMetaData"), metaData()});
    runtimeStream_->attachCamera(camera_->nativeCamera());
    runtimeStream_->publish(*name());
    VideoStream::play();
}

void PublishStream::onStatus(const Amf0Value& info) {
    const std::string code = info.getString("code");
    if (code == NetStatusCode::NS_PUBLISH_START) {
        startPhase();
    } else if (code == NetStatusCode::NS_PUBLISH_BADNAME) {
        raise(StreamEvent::STREAM_BAD_NAME_ERROR, info);
    }
}

void PublishStream::startPhase() {
    checker_.removeAllListeners();
    checker_.setCheckCallback([this] { return startTest(); });
    checker_.addChangeListener([this](bool active) { onStartChange(active); });
    checker_.setDelay(kWatchdogDelay);
    checker_.setRepeatCount(kStartMisses);
    checker_.start();
}

// Called from inside the checker's own report. start() resets the state to inactive, so the first
// pass of this phase counts as a change and raises stream_play, about two seconds after
// publish-start if both phases pass at their first test.
void PublishStream::runningPhase() {
    checker_.removeAllListeners();
    checker_.setCheckCallback([this] { return runningTest(); });
    checker_.addChangeListener([this](bool active) { onRunningChange(active); });
    checker_.setDelay(kWatchdogDelay);
    checker_.setRepeatCount(kRunningMisses);
    checker_.start();
}

bool PublishStream::startTest() {
    if (!runtimeStream_ || !camera_) {
        throw std::logic_error("Runtime stream must be not null");
    }
    const double frames = runtimeStream_->decodedFrames();
    const double activity = camera_->activityLevel();
    log().debug("cameraCheckOnActive, decodedFrames {0}, activityLevel: {1}", frames, activity);
    // Both are required: an activity level of 0 with no frames yet is a miss, and so are 10 frames
    // at level -1.
    return frames > 0 && activity > -1;
}

bool PublishStream::runningTest() {
    if (!runtimeStream_ || !camera_) {
        throw std::logic_error("Runtime stream must be not null");
    }
    const double frames = runtimeStream_->decodedFrames();
    const double activity = camera_->activityLevel();
    // Either sign of life is enough. With lastPassCount_ at 40, a count of 40 at level -1 misses,
    // while 41 at -1 or 40 at 0 passes.
    if (frames > lastPassCount_ || activity > -1) {
        lastPassCount_ = frames;
        return true;
    }
    log().warn("cameraCheck, decodedFrames {0}, activityLevel: {1}", frames, activity);
    return false;
}

void PublishStream::onStartChange(bool active) {
    if (active) {
        // Sets the baseline, so frames counted during the start phase do not pass as fresh ones.
        lastPassCount_ = runtimeStream_ ? runtimeStream_->decodedFrames() : 0;
        runningPhase();
        return;
    }
    // Cleared before the event, since play() returns early while it is set and a listener may want
    // to retry at once.
    isPlaying_ = false;
    raise(StreamEvent::CAMERA_ACTIVITY_PROBLEM);
}

void PublishStream::onRunningChange(bool active) {
    if (active) {
        raise(StreamEvent::STREAM_PLAY);
        return;
    }
    isPlaying_ = false;
    raise(StreamEvent::CAMERA_ACTIVITY_PROBLEM);
}

void PublishStream::stop() {
    // Also in the camera-problem state (not playing, still publishing): the publish
    // ends there too, without an event.
    if (!isPlaying_ && !runtimeStream_) {
        return;
    }
    // Halted before the stream is dropped, since a test without a stream throws.
    checker_.stop();
    checker_.removeAllListeners();
    releaseRuntimeStream();
    runtimeStream_.reset();
    VideoStream::stop();
}

void PublishStream::dispose() {
    checker_.dispose();
    releaseRuntimeStream();
    runtimeStream_.reset();
    VideoStream::dispose();
}

}  // namespace qx::video
