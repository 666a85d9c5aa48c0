#pragma once

#include <cstdint>
#include <memory>

struct AVFrame;

namespace qx::media {

// One picture in planar YUV 4:2:0, shared without copying between the camera, the
// codecs and the displays. Its pixels never change once it is handed on.
class VideoPicture {
public:
    // A new picture with its planes allocated (contents undefined).
    static std::shared_ptr<VideoPicture> allocate(int width, int height);
    // Takes a reference to a decoder's frame.
    static std::shared_ptr<VideoPicture> fromFrame(const AVFrame* frame);
    ~VideoPicture();
    VideoPicture(const VideoPicture&) = delete;
    VideoPicture& operator=(const VideoPicture&) = delete;

    int width() const;
    int height() const;
    std::uint8_t* plane(int index);
    const std::uint8_t* plane(int index) const;
    int stride(int index) const;
    const AVFrame* frame() const { return frame_; }
    AVFrame* frame() { return frame_; }

private:
    explicit VideoPicture(AVFrame* frame) : frame_(frame) {}
    AVFrame* frame_;
};

using PicturePtr = std::shared_ptr<const VideoPicture>;

}  // namespace qx::media
