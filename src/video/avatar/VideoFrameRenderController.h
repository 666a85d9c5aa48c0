#pragma once

#include <sigc++/connection.h>

#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::video {

class VideoFrame;

// Lets at most one video frame upload a picture per drawn frame of the scene: the
// first due frame in the list is served and moves to the end, behind every other.
// One for the run, shared by the table and the lobby's webcam wall.
class VideoFrameRenderController {
public:
    explicit VideoFrameRenderController(runtime::IRuntime& runtime);
    ~VideoFrameRenderController();
    VideoFrameRenderController(const VideoFrameRenderController&) = delete;
    VideoFrameRenderController& operator=(const VideoFrameRenderController&) = delete;

    // No check for doubles (a frame's show takes it out first).
    void addFrame(VideoFrame& frame);
    void removeFrame(VideoFrame& frame);
    void removeAllFrames();
    const std::vector<VideoFrame*>& frames() const { return frames_; }
    bool listening() const { return ticks_.connected(); }

    // The scene's graphics context; while it is lost no frame asks for a picture.
    bool contextLost() const { return contextLost_; }
    void setContextLost(bool lost) { contextLost_ = lost; }

private:
    void onFrame();

    runtime::IRuntime& runtime_;
    std::vector<VideoFrame*> frames_;
    sigc::connection ticks_;
    bool contextLost_ = false;
};

}  // namespace qx::video
