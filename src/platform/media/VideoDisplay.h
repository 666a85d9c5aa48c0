#pragma once

#include "platform/media/VideoPicture.h"
#include "platform/scene/Bitmap.h"

struct SwsContext;

namespace qx::media {

// A video object: the last picture, scaled to the display's pixel size into a bitmap
// the scene uploads.
class VideoDisplay {
public:
    VideoDisplay(int width, int height);
    ~VideoDisplay();
    VideoDisplay(const VideoDisplay&) = delete;
    VideoDisplay& operator=(const VideoDisplay&) = delete;

    void resize(int width, int height);
    // Draws the picture when it is not the one drawn last; true when the bitmap changed.
    bool update(const PicturePtr& picture);
    void clear();
    const scene::Bitmap& bitmap() const { return bitmap_; }
    bool hasPicture() const { return drawn_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    scene::Bitmap bitmap_;
    PicturePtr drawn_;
    SwsContext* scaler_ = nullptr;
};

}  // namespace qx::media
