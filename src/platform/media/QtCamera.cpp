/*
 * Wraps the default Qt video input as a camera that hands out YUV 4:2:0 pictures. Qt's sink
 * reports frames to the object's own thread, where each is converted to RGB, scaled to the current
 * mode and emitted. The device is started by the first user to attach and stopped by the last to
 * detach. Builds without Qt Multimedia get a factory that returns null.
 */
#include "platform/media/QtCamera.h"

#include "platform/media/KeptSettingsCamera.h"

#ifdef QX_HAVE_QT_MULTIMEDIA

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <utility>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace qx::media {

namespace {

class QtCamera final : public KeptSettingsCamera {
public:
    explicit QtCamera(const QCameraDevice& device)
        : camera_(device), name_(device.description().toStdString()) {
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        // Queued to this thread: the sink may report from a thread of its own.
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &context_,
                         [this](const QVideoFrame& frame) { onFrame(frame); });
    }
    ~QtCamera() override {
        camera_.stop();
        sws_freeContext(scaler_);
    }

    std::string name() const override { return name_; }
    // Rounds down to even sizes, 321 to 320, because one 4:2:0 chroma sample covers two pixels
    // each way. A new size applies from the next frame.
    void setMode(int width, int height, double fps) override {
        width_ = width & ~1;
        height_ = height & ~1;
        fps_ = fps;
    }
    void attach() override {
        if (attached_++ == 0) {
            camera_.start();
        }
    }
    void detach() override {
        if (attached_ > 0 && --attached_ == 0) {
            camera_.stop();
        }
    }

private:
    void onFrame(const QVideoFrame& frame) {
        // A frame already queued when the last user detached can still arrive after stop().
        if (attached_ == 0) {
            return;
        }
        const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
        // Covers both steps: a failed toImage() gives a null image, and converting that gives null
        // again.
        if (image.isNull()) {
            return;
        }
        auto picture = VideoPicture::allocate(width_, height_);
        // Keeps the context while the sizes stay the same and replaces it when they change. The
        // whole frame is stretched to the mode without cropping: 1280x720 into 320x240 shrinks by
        // 4 across and by 3 down.
        scaler_ = sws_getCachedContext(scaler_, image.width(), image.height(), AV_PIX_FMT_BGRA, width_,
                                       height_, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) {
            return;
        }
        const std::uint8_t* source[4] = {image.constBits(), nullptr, nullptr, nullptr};
        const int sourceStride[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
        AVFrame* out = picture->frame();
        sws_scale(scaler_, source, sourceStride, 0, image.height(), out->data, out->linesize);
        takePicture(std::move(picture));
        pictures_.emit(last_);
    }

    QObject context_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    std::string name_;
    SwsContext* scaler_ = nullptr;
};

}  // namespace

std::unique_ptr<ICamera> createQtCamera() {
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        return nullptr;
    }
    return std::make_unique<QtCamera>(device);
}

}  // namespace qx::media

#else

namespace qx::media {

std::unique_ptr<ICamera> createQtCamera() {
    return nullptr;
}

}  // namespace qx::media

#endif
