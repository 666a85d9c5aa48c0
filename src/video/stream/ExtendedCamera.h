#pragma once

#include "platform/media/ICamera.h"

namespace qx::video {

// Encoder settings of a published stream: a codec name and, for H.264, a profile
// and a level. They only fill the stream's metadata.
struct VideoStreamSettings {
    std::string codec = "H264Avc";
    bool h264 = true;
    std::string profile = "baseline";
    std::string level = "3.1";

    static VideoStreamSettings h264Settings(std::string profile, std::string level) {
        return {"H264Avc", true, std::move(profile), std::move(level)};
    }
};

// A camera of the runtime, as the streaming layer reads it.
class ExtendedCamera {
public:
    // Throws "Camera object must be not null" without a camera.
    explicit ExtendedCamera(media::ICamera* camera);

    double activityLevel() const { return camera_->activityLevel(); }
    double fps() const { return camera_->fps(); }
    int bandwidth() const { return camera_->bandwidth(); }
    int width() const { return camera_->width(); }
    int height() const { return camera_->height(); }
    int keyFrameInterval() const { return camera_->keyFrameInterval(); }
    double currentFPS() const { return camera_->currentFPS(); }
    bool muted() const { return camera_->muted(); }
    std::string name() const { return camera_->name(); }
    int quality() const { return camera_->quality(); }
    void setMode(int width, int height, double fps) { camera_->setMode(width, height, fps); }
    void setQuality(int bandwidth, int quality) { camera_->setQuality(bandwidth, quality); }
    void setKeyFrameInterval(int interval) { camera_->setKeyFrameInterval(interval); }
    media::PicturePtr lastPicture() const { return camera_->lastPicture(); }
    media::ICamera* nativeCamera() const { return camera_; }

private:
    media::ICamera* camera_;
};

}  // namespace qx::video
