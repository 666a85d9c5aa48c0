/*
 * Shares out the drawing among the listed frames, one per tick of the runtime. The tick signal is
 * connected when a frame joins and dropped when the list becomes empty.
 */
#include "video/avatar/VideoFrameRenderController.h"

#include <algorithm>

#include "video/avatar/VideoFrame.h"

namespace qx::video {

VideoFrameRenderController::VideoFrameRenderController(runtime::IRuntime& runtime) : runtime_(runtime) {}

VideoFrameRenderController::~VideoFrameRenderController() {
    ticks_.disconnect();
}

void VideoFrameRenderController::addFrame(VideoFrame& frame) {
    frames_.push_back(&frame);
    if (!ticks_.connected()) {
        ticks_ = runtime_.frame().connect([this](std::int64_t) { onFrame(); });
    }
}

void VideoFrameRenderController::removeFrame(VideoFrame& frame) {
    std::erase(frames_, &frame);
    if (frames_.empty()) {
        ticks_.disconnect();
    }
}

void VideoFrameRenderController::removeAllFrames() {
    frames_.clear();
    ticks_.disconnect();
}

void VideoFrameRenderController::onFrame() {
    // With A, B, C listed and B and C due, B is served and the list becomes A, C, B; on the next
    // tick C goes before B.
    const auto due =
        std::find_if(frames_.begin(), frames_.end(), [](VideoFrame* f) { return f->requiresRender(); });
    if (due == frames_.end()) {
        return;
    }
    VideoFrame* frame = *due;
    frames_.erase(due);
    frames_.push_back(frame);
    // Comes last because rendering can raise an event, and a listener that clears the stream
    // changes this list.
    frame->rendering();
}

}  // namespace qx::video
