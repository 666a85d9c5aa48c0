#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>

#include "core/logging/ILogger.h"
#include "platform/events/EventDispatcher.h"
#include "platform/media/VideoDisplay.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Container.h"
#include "video/stream/VideoStream.h"

namespace qx::scene {
class Image;
class Texture;
}  // namespace qx::scene

namespace qx::video {

class FrameRateSensor;
class VideoFrameRenderController;

// What every video frame of the run shares: the runtime whose frames drive it, the
// rate sensor, the controller that grants the uploads, the asset scale, the console
// and the reader of a played stream's last decoded picture (the stream's own, unless
// a test puts another).
struct VideoFrameServices {
    runtime::IRuntime* runtime = nullptr;
    FrameRateSensor* sensor = nullptr;
    VideoFrameRenderController* controller = nullptr;
    double scaleFactor = 1;
    logging::LoggerPtr logger;
    std::function<media::PicturePtr(IRuntimeStream&)> streamPicture = [](IRuntimeStream& stream) {
        return stream.lastPicture();
    };
};

// Draws a live source (the own camera or a played stream) into a texture stretched
// over its size: a copy at most 160 x 120 pixels, one upload when the controller
// grants it, at most as often as the sensor's level allows and only when the source
// has something new. A played stream that gives five fully transparent pictures
// raises INVALID_VIDEO_DATA once.
class VideoFrame : public scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* INVALID_VIDEO_DATA = "invalid_video_data";
    static constexpr int ERROR_ATTEMPTS = 5;
    static constexpr int MAX_PIXEL_WIDTH = 160;
    static constexpr int MAX_PIXEL_HEIGHT = 120;

    VideoFrame(const VideoFrameServices& services, double width, double height);
    ~VideoFrame() override;

    // Throws std::invalid_argument "Invalid stream object: ..." for neither a camera
    // nor a stream; otherwise replaces what was shown.
    void show(const StreamRawData& source);
    void clearStream();
    void changeSize(double width, double height);
    bool paused() const { return paused_; }
    void setPause(bool pause);
    bool available() const { return available_; }
    void setAvailable(bool available) { available_ = available; }
    bool requiresRender() const { return renderRequested_; }
    // The video object, or none while nothing is shown.
    media::VideoDisplay* video() const { return display_.get(); }
    bool showing() const { return source_.camera || source_.stream; }

    // One picture, as the controller calls it: draw, upload, show.
    void rendering();
    void draw();
    void upload();

    double interval() const { return interval_; }
    int errorCount() const { return errors_; }
    const std::shared_ptr<scene::Texture>& texture() const { return texture_; }
    scene::Image* picture() const { return picture_; }
    double frameWidth() const { return width_; }
    double frameHeight() const { return height_; }

    // The pixel size of the video object for a frame of that size at that scale.
    static std::pair<int, int> videoSize(double width, double height, double scaleFactor);
    // The least time between pictures at a sensor level, in seconds.
    static double intervalOf(int level);

private:
    void reset();
    void updateListening();
    void onFrame(std::int64_t elapsedMs);
    void takeInterval();

    VideoFrameServices services_;
    double width_, height_;
    bool available_ = true;
    bool paused_ = false;
    bool listening_ = false;
    StreamRawData source_;
    std::unique_ptr<media::VideoDisplay> display_;
    scene::Bitmap buffer_;
    std::shared_ptr<scene::Texture> texture_;
    scene::Image* picture_ = nullptr;
    double interval_ = 0;
    double sinceLast_ = 0;
    double decodedSeen_ = 0;
    int errors_ = 0;
    bool renderRequested_ = false;
    sigc::connection frames_;
    events::ScopedListener levelChanges_;
};

}  // namespace qx::video
