#include "platform/media/QtCamera.h"

#ifdef QX_HAVE_QT_MULTIMEDIA

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdlib>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace qx::media {

namespace {

class QtCamera final : public ICamera {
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
    int width() const override { return width_; }
    int height() const override { return height_; }
    double fps() const override { return fps_; }
    int keyFrameInterval() const override { return keyFrameInterval_; }
    int bandwidth() const override { return bandwidth_; }
    int quality() const override { return quality_; }
    double activityLevel() const override { return activity_; }
    double currentFPS() const override { return attached_ > 0 ? fps_ : 0; }
    bool muted() const override { return false; }
    void setMode(int width, int height, double fps) override {
        width_ = width & ~1;
        height_ = height & ~1;
        fps_ = fps;
    }
    void setQuality(int bandwidth, int quality) override {
        bandwidth_ = bandwidth;
        quality_ = quality;
    }
    void setKeyFrameInterval(int interval) override { keyFrameInterval_ = interval; }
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
    PicturePtr lastPicture() const override { return last_; }

private:
    void onFrame(const QVideoFrame& frame) {
        if (attached_ == 0) {
            return;
        }
        const QImage image = frame.toImage().convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) {
            return;
        }
        auto picture = VideoPicture::allocate(width_, height_);
        scaler_ = sws_getCachedContext(scaler_, image.width(), image.height(), AV_PIX_FMT_BGRA, width_,
                                       height_, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) {
            return;
        }
        const std::uint8_t* source[4] = {image.constBits(), nullptr, nullptr, nullptr};
        const int sourceStride[4] = {static_cast<int>(image.bytesPerLine()), 0, 0, 0};
        AVFrame* out = picture->frame();
        sws_scale(scaler_, source, sourceStride, 0, image.height(), out->data, out->linesize);
        if (last_) {
            long total = 0;
            long samples = 0;
            for (int y = 0; y < height_; y += 4) {
                for (int x = 0; x < width_; x += 4) {
                    total += std::abs(picture->plane(0)[y * picture->stride(0) + x] -
                                      last_->plane(0)[y * last_->stride(0) + x]);
                    ++samples;
                }
            }
            activity_ = samples ? std::min(100.0, 100.0 * static_cast<double>(total) / (samples * 40.0)) : 0;
        }
        last_ = picture;
        pictures_.emit(last_);
    }

    QObject context_;
    QCamera camera_;
    QMediaCaptureSession session_;
    QVideoSink sink_;
    std::string name_;
    int width_ = 320;
    int height_ = 240;
    double fps_ = 15;
    int keyFrameInterval_ = 15;
    int bandwidth_ = 16384;
    int quality_ = 0;
    double activity_ = -1;
    int attached_ = 0;
    PicturePtr last_;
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
