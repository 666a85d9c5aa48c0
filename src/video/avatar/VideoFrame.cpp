/*
 * Turns a live source into a picture in two separate steps. The runtime's frame signal leads to
 * onFrame(), which only marks that a picture is due; the render controller later calls
 * rendering(), which copies the source through the display into a bitmap and makes a texture of
 * it. show() sets this chain up and reset() takes it down, for a new source, a cleared stream and
 * the destructor alike.
 */
#include "video/avatar/VideoFrame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrameRenderController.h"

namespace qx::video {

VideoFrame::VideoFrame(const VideoFrameServices& services, double width, double height)
    : services_(services), width_(width), height_(height) {
    services_.sensor->start();
    takeInterval();
    levelChanges_ = events::ScopedListener(*services_.sensor, FrameRateSensor::CHANGE,
                                           [this](events::Event&) { takeInterval(); });
    // Being on stage is one of the three conditions for listening, so both changes have it worked
    // out again.
    addedToStage().connect([this] { updateListening(); });
    removedFromStage().connect([this] { updateListening(); });
}

VideoFrame::~VideoFrame() {
    reset();
}

// At most 3 pictures a second at the weak level, 12 at the middle one and 30 at the others.
double VideoFrame::intervalOf(int level) {
    switch (level) {
        case FrameRateSensor::WEAK:
            return 1.0 / 3;
        case FrameRateSensor::MIDDLE:
            return 1.0 / 12;
        default:
            return 1.0 / 30;
    }
}

// Each side is cut on its own: 100 x 80 at scale 2 gives 200 x 160 and ends as 160 x 120, so the
// proportions may change. A zero side still gives one pixel.
std::pair<int, int> VideoFrame::videoSize(double width, double height, double scaleFactor) {
    // A small epsilon keeps 60.8 x 2 = 121.6 from landing on 121.5999.
    const int w = static_cast<int>(std::floor(width * scaleFactor + 1e-9));
    const int h = static_cast<int>(std::floor(height * scaleFactor + 1e-9));
    return {std::max(1, std::min(w, MAX_PIXEL_WIDTH)), std::max(1, std::min(h, MAX_PIXEL_HEIGHT))};
}

void VideoFrame::takeInterval() {
    interval_ = intervalOf(services_.sensor->level());
}

void VideoFrame::show(const StreamRawData& source) {
    // Tested before the reset, so a refused source leaves the present picture running.
    if (!source.camera && !source.stream) {
        throw std::invalid_argument("Invalid stream object: null");
    }
    reset();
    services_.controller->addFrame(*this);
    source_ = source;
    const auto [w, h] = videoSize(width_, height_, services_.scaleFactor);
    display_ = std::make_unique<media::VideoDisplay>(w, h);
    // This attach is paired with the detach in reset().
    if (source_.camera) {
        source_.camera->attach();
    } else {
        // The count belongs to one stream. A higher value kept from the last stream would hold the
        // new one back until it had decoded more than that.
        decodedSeen_ = 0;
    }
    listening_ = true;
    updateListening();
}

void VideoFrame::clearStream() {
    reset();
}

// Also runs with nothing shown, so the parts that may be missing are tested first. The camera is
// detached before source_ is emptied, since the handle to it is there. Pause, availability and
// size are kept for the next source.
void VideoFrame::reset() {
    errors_ = 0;
    listening_ = false;
    updateListening();
    renderRequested_ = false;
    if (services_.controller) {
        services_.controller->removeFrame(*this);
    }
    if (display_) {
        display_->clear();
        display_.reset();
    }
    if (source_.camera) {
        source_.camera->detach();
    }
    source_ = {};
    buffer_ = scene::Bitmap();
    texture_.reset();
    if (picture_) {
        picture_->removeFromParent();
        picture_ = nullptr;
    }
}

// Only the picture is stretched here; the display keeps its pixel size until the next show().
void VideoFrame::changeSize(double width, double height) {
    width_ = width;
    height_ = height;
    if (picture_) {
        picture_->setSize(width, height);
    }
}

void VideoFrame::setPause(bool pause) {
    paused_ = pause;
    updateListening();
}

void VideoFrame::updateListening() {
    const bool wanted = listening_ && !paused_ && onStage();
    // Connects only when not yet connected, so repeated calls do not make onFrame() count the same
    // time twice.
    if (wanted && !frames_.connected()) {
        frames_ = services_.runtime->frame().connect([this](std::int64_t ms) { onFrame(ms); });
    } else if (!wanted) {
        frames_.disconnect();
    }
}

void VideoFrame::onFrame(std::int64_t elapsedMs) {
    // Time is counted before the early return, so an interval can run out while the frame is
    // unavailable or waits for its grant. At the middle level, five ticks of 16 ms give 0.080 s,
    // short of 0.0833, and the sixth gives 0.096 and passes.
    sinceLast_ += static_cast<double>(elapsedMs) / 1000;
    if (!available_ || services_.controller->contextLost() || renderRequested_) {
        return;
    }
    // A hair of slack: 1/30 s is not a whole number of milliseconds.
    const bool intervalPassed = sinceLast_ + 1e-9 >= interval_;
    if (source_.camera) {
        renderRequested_ = source_.camera->activityLevel() > 0 && intervalPassed;
    } else if (source_.stream) {
        const double decoded = source_.stream->decodedFrames();
        // The count is stored only with a request. If 40 was seen and 41 comes too early, 41 is
        // still new on a later tick, so that picture is delayed and not lost.
        if (decoded > decodedSeen_ && intervalPassed) {
            decodedSeen_ = decoded;
            renderRequested_ = true;
        }
    }
}

void VideoFrame::rendering() {
    renderRequested_ = false;
    draw();
    upload();
}

void VideoFrame::draw() {
    if (!display_) {
        return;
    }
    media::PicturePtr latest;
    bool copied = true;
    if (source_.camera) {
        latest = source_.camera->lastPicture();
        copied = latest != nullptr;
    } else if (services_.streamPicture) {
        // A reader that returns no picture still counts as copied, so the clear bitmap goes on to
        // the transparency test below. A camera without a picture, or no reader at all, only logs.
        latest = services_.streamPicture(*source_.stream);
    } else {
        copied = false;
    }
    if (latest) {
        display_->update(latest);
        buffer_ = display_->bitmap();
    } else {
        // Nothing to show: a clear picture (made only then; a shown picture is shared, not copied).
        buffer_ = scene::Bitmap(display_->width(), display_->height(), scene::Color{255, 0, 0, 0});
    }
    if (!copied) {
        if (services_.logger) {
            services_.logger->debug("ERROR [VideoFrame]: bitmapData.draw no picture");
        }
        return;
    }
    // One pixel stands for the whole picture, and reading (1, 1) needs both sides above 1. The
    // count is not set back by a good picture, only by reset(); the test for equality raises the
    // event at the fifth and not at the sixth.
    if (source_.stream && buffer_.width() > 1 && buffer_.height() > 1 && buffer_.pixel(1, 1).a == 0) {
        if (++errors_ == ERROR_ATTEMPTS) {
            events::Event event(INVALID_VIDEO_DATA, true);
            dispatchEvent(event);
        }
    }
}

void VideoFrame::upload() {
    texture_.reset();
    if (buffer_.isNull()) {
        return;
    }
    try {
        texture_ = scene::Texture::fromBitmap(buffer_, 1);
    } catch (const std::exception&) {
        texture_.reset();
    }
    buffer_ = scene::Bitmap();
    // The interval runs from the upload, not from the request, and also starts again after a
    // failed texture.
    sinceLast_ = 0;
    if (!texture_) {
        if (picture_) {
            picture_->removeFromParent();
            picture_ = nullptr;
        }
        return;
    }
    if (!picture_) {
        picture_ = &addChild(std::make_unique<scene::Image>(texture_));
    } else {
        picture_->setTexture(texture_);
    }
    picture_->setSize(width_, height_);
}

}  // namespace qx::video
