// decode_picture: one 320x240 picture of the test pattern (15 fps, a key frame every
// 15) through the H.264 decoder, as a played stream's worker does it.
// encode_picture: one camera picture through the encoder, as the published stream's
// worker does it.
// loop_frame: what one 60 Hz frame costs the loop thread with nine played streams at
// 15 fps: the new pictures (about a quarter of the streams each frame) scaled into
// their displays, one upload of each changed display, and all nine drawn into a
// 1280x720 frame. p99_ms is the 99th percentile of the frames measured.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/media/H264Decoder.h"
#include "platform/media/H264Encoder.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/media/VideoDisplay.h"
#include "platform/rtmp/Avc.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/qt/QtBridge.h"

namespace {

using namespace qx;

struct Encoded {
    std::vector<std::uint8_t> config;
    std::vector<std::vector<std::uint8_t>> samples;
    std::vector<media::PicturePtr> pictures;
};

const Encoded& pattern() {
    static const Encoded encoded = [] {
        Encoded e;
        runtime::ManualRuntime runtime;
        media::TestPatternCamera camera(runtime);
        media::H264Encoder encoder;
        encoder.open(media::EncoderSettings{});
        e.config = rtmp::buildAvcConfig(encoder.sps(), encoder.pps());
        for (int i = 0; i < 60; ++i) {
            camera.tick();
            media::H264Encoder::Output out;
            encoder.encode(*camera.lastPicture(), i, out);
            std::vector<std::uint8_t> sample;
            rtmp::appendLengthPrefixed(sample, out.annexB);
            e.samples.push_back(std::move(sample));
            e.pictures.push_back(camera.lastPicture());
        }
        return e;
    }();
    return encoded;
}

void decode_picture(benchmark::State& state) {
    const Encoded& e = pattern();
    media::H264Decoder decoder;
    decoder.configure(e.config);
    std::size_t i = 0;
    for (auto _ : state) {
        if (i == e.samples.size()) {
            i = 0;
            decoder.configure(e.config);  // from the first key frame again
        }
        benchmark::DoNotOptimize(decoder.decode(e.samples[i], static_cast<std::int64_t>(i)));
        ++i;
    }
}
BENCHMARK(decode_picture)->Unit(benchmark::kMillisecond);

void encode_picture(benchmark::State& state) {
    const Encoded& e = pattern();
    media::H264Encoder encoder;
    encoder.open(media::EncoderSettings{});
    std::int64_t i = 0;
    media::H264Encoder::Output out;
    for (auto _ : state) {
        encoder.encode(*e.pictures[static_cast<std::size_t>(i) % e.pictures.size()], i, out);
        benchmark::DoNotOptimize(out.annexB.data());
        ++i;
    }
}
BENCHMARK(encode_picture)->Unit(benchmark::kMillisecond);

void loop_frame(benchmark::State& state) {
    const Encoded& e = pattern();
    // Decoded pictures, as the workers hand them over.
    std::vector<media::PicturePtr> decoded;
    {
        media::H264Decoder decoder;
        decoder.configure(e.config);
        for (std::size_t i = 0; i < e.samples.size(); ++i) {
            decoded.push_back(decoder.decode(e.samples[i], static_cast<std::int64_t>(i)));
        }
    }
    constexpr int kStreams = 9;
    constexpr int kDisplayWidth = 320;
    constexpr int kDisplayHeight = 240;
    std::vector<std::unique_ptr<media::VideoDisplay>> displays;
    std::vector<QImage> uploaded(kStreams);
    for (int s = 0; s < kStreams; ++s) {
        displays.push_back(std::make_unique<media::VideoDisplay>(kDisplayWidth, kDisplayHeight));
    }
    QImage screen(1280, 720, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> frameMs;
    std::int64_t frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int s = 0; s < kStreams; ++s) {
            // 15 fps on a 60 Hz loop: a new picture every fourth frame, streams staggered.
            if ((frame + s) % 4 == 0) {
                const auto& picture = decoded[static_cast<std::size_t>((frame / 4 + s) % decoded.size())];
                if (displays[s]->update(picture)) {
                    // The upload: the texture takes its own copy of the pixels.
                    uploaded[s] = displays[s]->bitmap().impl().image.copy();
                }
            }
        }
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), Qt::darkGreen);
        for (int s = 0; s < kStreams; ++s) {
            if (!uploaded[s].isNull()) {
                const int x = 40 + (s % 5) * 245;
                const int y = 60 + (s / 5) * 330;
                painter.drawImage(QRect(x, y, 213, 160), uploaded[s]);
            }
        }
        painter.end();
        benchmark::DoNotOptimize(screen.constBits());
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    std::sort(frameMs.begin(), frameMs.end());
    if (!frameMs.empty()) {
        state.counters["p99_ms"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }
}
BENCHMARK(loop_frame)->Unit(benchmark::kMillisecond);

}  // namespace
