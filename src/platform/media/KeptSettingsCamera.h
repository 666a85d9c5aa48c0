#pragma once

#include <optional>
#include <utility>

#include "platform/media/ICamera.h"
#include "platform/media/VideoPicture.h"

namespace qx::media {

// 0..100 from the mean luma change between two pictures over a sparse grid, as a
// motion measure; none when their sizes differ (a mode change between them).
std::optional<double> activityBetween(const VideoPicture& before, const VideoPicture& now);

// A camera whose settings are what was last set: it reports them as they are kept
// here. Its name, mode, attaching and pictures are its own.
class KeptSettingsCamera : public ICamera {
public:
    int width() const override { return width_; }
    int height() const override { return height_; }
    double fps() const override { return fps_; }
    int keyFrameInterval() const override { return keyFrameInterval_; }
    int bandwidth() const override { return bandwidth_; }
    int quality() const override { return quality_; }
    double activityLevel() const override { return activity_; }
    double currentFPS() const override { return attached_ > 0 ? fps_ : 0; }
    bool muted() const override { return false; }

    void setQuality(int bandwidth, int quality) override {
        bandwidth_ = bandwidth;
        quality_ = quality;
    }
    void setKeyFrameInterval(int interval) override { keyFrameInterval_ = interval; }
    PicturePtr lastPicture() const override { return last_; }

protected:
    // The activity from the last picture to the next, kept until a picture of the
    // same size comes; then next becomes the last picture.
    void takePicture(PicturePtr next) {
        if (last_) {
            activity_ = activityBetween(*last_, *next).value_or(activity_);
        }
        last_ = std::move(next);
    }

    int width_ = 320;
    int height_ = 240;
    double fps_ = 15;
    int keyFrameInterval_ = 15;
    int bandwidth_ = 16384;
    int quality_ = 0;
    double activity_ = -1;
    int attached_ = 0;
    PicturePtr last_;
};

}  // namespace qx::media
