/*
 * Stands in for real media behind the ICamera and IRuntimeStream interfaces, so the code under
 * test runs unchanged. Queries are answered from public fields that a test sets between stage
 * frames, and most commands do nothing. The camera starts out active and with a picture, while the
 * stream starts with no decoded frames and no picture.
 */
#pragma once

// Video sources a test drives by hand: a camera with a settable activity and a played
// stream with a settable count of decoded frames.

#include <cstring>
#include <memory>
#include <string>

#include "platform/media/ICamera.h"
#include "platform/media/VideoPicture.h"
#include "video/stream/MediaRuntime.h"

namespace qx::video::testing {

// A grey picture with colour bars in its top half, as a camera gives.
inline media::PicturePtr barsPicture(int width, int height) {
    auto picture = media::VideoPicture::allocate(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top half is split into eight brightness bars: at width 64 each is 8 pixels wide
            // and the values run from 40 to 40 + 7 * 26 = 222. Rows are addressed through the
            // stride because it may be larger than the width.
            picture->plane(0)[y * picture->stride(0) + x] =
                static_cast<std::uint8_t>(y < height / 2 ? 40 + (x * 8 / width) * 26 : 128);
        }
    }
    // The two colour planes have half the size each way, so height / 4 here is the same edge as
    // height / 2 in plane 0. The value 128 is neutral and leaves the lower half grey.
    for (int p = 1; p < 3; ++p) {
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x) {
                picture->plane(p)[y * picture->stride(p) + x] = static_cast<std::uint8_t>(
                    y < height / 4 ? (p == 1 ? 60 + x * 4 % 140 : 200 - x * 3 % 120) : 128);
            }
        }
    }
    return picture;
}

class ManualCamera final : public media::ICamera {
public:
    std::string name() const override { return "manual"; }
    int width() const override { return 320; }
    int height() const override { return 240; }
    double fps() const override { return 15; }
    int keyFrameInterval() const override { return 15; }
    int bandwidth() const override { return 0; }
    int quality() const override { return 0; }
    double activityLevel() const override { return activity; }
    double currentFPS() const override { return 15; }
    bool muted() const override { return false; }
    void setMode(int, int, double) override {}
    void setQuality(int, int) override {}
    void setKeyFrameInterval(int) override {}
    void attach() override { ++attached; }
    void detach() override { --attached; }
    media::PicturePtr lastPicture() const override { return picture; }

    double activity = 50;
    // Balance of attach and detach calls; it returns to 0 once every user has let go of the
    // camera.
    int attached = 0;
    media::PicturePtr picture = barsPicture(320, 240);
};

class ManualStream final : public IRuntimeStream {
public:
    void setBufferTime(double) override {}
    void play(const std::string&) override {}
    void publish(const std::string&) override {}
    void send(const std::string&, Arguments) override {}
    void attachCamera(media::ICamera*) override {}
    void close() override {}
    void dispose() override {}
    double decodedFrames() const override { return frames; }
    double bytesLoaded() const override { return 0; }
    media::PicturePtr lastPicture() const override { return picture; }
    sigc::signal<void(const Amf0Value&)>& status() override { return status_; }
    void setMetaDataHandler(std::function<void(const Amf0Value&)>) override {}

    double frames = 0;
    // None: the stream's pictures are empty (fully transparent).
    media::PicturePtr picture;

private:
    sigc::signal<void(const Amf0Value&)> status_;
};

}  // namespace qx::video::testing
