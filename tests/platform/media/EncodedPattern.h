/*
 * Runs the test camera's pictures through the real encoder and wraps the result in RTMP video
 * packets, ready for a decoder or a play stream. encodePattern does the whole chain and keeps the
 * source pictures, so that meanLumaDifference can compare them with what is decoded.
 * sequenceHeader builds a configuration packet alone, for tests that alter the SPS.
 */
#pragma once

// The test pattern encoded as a played stream carries it, for the media tests.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/media/H264Encoder.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/media/VideoPicture.h"
#include "platform/rtmp/Avc.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::media::encoded {

using Bytes = std::vector<std::uint8_t>;

// Both pictures must have the same size, since b is read over a's rows and columns, and must not
// be empty because of the division. Each uses its own stride, as rows may be padded.
inline double meanLumaDifference(const VideoPicture& a, const VideoPicture& b) {
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            total += std::abs(a.plane(0)[y * a.stride(0) + x] - b.plane(0)[y * b.stride(0) + x]);
        }
    }
    return total / (a.width() * a.height());
}

// Encoded pictures of the test pattern as RTMP carries them.
struct EncodedPattern {
    Bytes sequenceHeader;
    // Entry i of bodies, keyFrames and sources belongs to the same picture.
    std::vector<Bytes> bodies;
    std::vector<bool> keyFrames;
    std::vector<PicturePtr> sources;
    Bytes sps;
    Bytes pps;
};

inline Bytes sequenceHeader(const Bytes& sps, const Bytes& pps) {
    Bytes body;
    rtmp::appendAvcPacket(body, true, rtmp::AvcPacket::Kind::SequenceHeader, 0,
                          rtmp::buildAvcConfig(sps, pps));
    return body;
}

// A picture 16128 pixels square: 390 MB a picture, more in tables, for 1.5 kB of stream.
inline constexpr std::uint64_t kHugeMbs = 16128 / 16;

inline EncodedPattern encodePattern(int count, int keyFrameInterval = EncoderSettings{}.keyFrameInterval) {
    runtime::ManualRuntime runtime;
    TestPatternCamera camera(runtime);
    H264Encoder encoder;
    EncodedPattern out;
    EncoderSettings settings;
    settings.keyFrameInterval = keyFrameInterval;
    if (!encoder.open(settings)) {
        ADD_FAILURE() << encoder.lastError();
        // The caller goes on with empty vectors, so bodies.size() tells it whether the encoder
        // opened.
        return out;
    }
    out.sps = encoder.sps();
    out.pps = encoder.pps();
    rtmp::appendAvcPacket(out.sequenceHeader, true, rtmp::AvcPacket::Kind::SequenceHeader, 0,
                          rtmp::buildAvcConfig(encoder.sps(), encoder.pps()));
    for (int i = 0; i < count; ++i) {
        camera.tick();
        H264Encoder::Output o;
        EXPECT_TRUE(encoder.encode(*camera.lastPicture(), i, o)) << encoder.lastError();
        Bytes sample;
        // The encoder separates NAL units with start codes, while an AVC packet carries each one
        // after its length.
        rtmp::appendLengthPrefixed(sample, o.annexB);
        Bytes body;
        rtmp::appendAvcPacket(body, o.keyFrame, rtmp::AvcPacket::Kind::Nalu, 0, sample);
        out.bodies.push_back(body);
        out.keyFrames.push_back(o.keyFrame);
        out.sources.push_back(camera.lastPicture());
    }
    return out;
}

}  // namespace qx::media::encoded
