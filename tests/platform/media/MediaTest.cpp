/*
 * Tests the live video path: H.264 encoding and decoding, the test camera, scaling for display,
 * the codec worker, and play and publish streams over an in-memory RTMP server. The stream tests
 * share a fixture that connects in its constructor; a test queues server messages or lets the
 * clock run, then calls pump to carry bytes both ways. Time moves only when the manual runtime is
 * advanced, so pictures can be counted. Streams with a Manual worker decode nothing until
 * waitIdle, which stands for a decoder that falls behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EncodedPattern.h"
#include "fixtures/media/ServerSession.h"
#include "platform/media/CodecWorker.h"
#include "platform/media/H264Decoder.h"
#include "platform/media/H264Encoder.h"
#include "platform/media/KeptSettingsCamera.h"
#include "platform/media/LivePlayStream.h"
#include "platform/media/LivePublishStream.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/media/VideoDisplay.h"
#include "platform/net/FakeTcpSocket.h"
#include "platform/rtmp/Avc.h"
#include "platform/runtime/ManualRuntime.h"
#include "support/HeapPeak.h"
#include "support/SpsWriter.h"

namespace qx::media {
namespace {

using encoded::Bytes;
using encoded::EncodedPattern;
using encoded::encodePattern;
using encoded::kHugeMbs;
using encoded::meanLumaDifference;
using encoded::sequenceHeader;
using rtmp::Amf0Value;

TEST(H264, EncodesConstrainedBaselineThatDecodesBackToTheCameraPicture) {
    // 31 pictures take in three key frames, 0, 15 and 30, and so two full intervals.
    const EncodedPattern pattern = encodePattern(31);
    ASSERT_EQ(pattern.bodies.size(), 31u);
    // profile_idc 66 with constraint_set1 (Constrained Baseline), level 3.1.
    ASSERT_GE(pattern.sps.size(), 4u);
    // Byte 0 is the NAL unit header, so profile, constraint flags and level stand at 1, 2 and 3.
    // The mask 0x40 below picks the second highest bit, constraint_set1.
    EXPECT_EQ(pattern.sps[1], 66);
    EXPECT_TRUE(pattern.sps[2] & 0x40);
    EXPECT_EQ(pattern.sps[3], 31);
    for (std::size_t i = 0; i < pattern.keyFrames.size(); ++i) {
        EXPECT_EQ(pattern.keyFrames[i], i % 15 == 0) << i;  // a key frame every 15
    }

    H264Decoder decoder;
    const auto header = rtmp::parseAvcPacket(pattern.sequenceHeader);
    ASSERT_TRUE(header);
    // The decoder is given only the data of the header packet, as a player would get it from the
    // stream, not the encoder's own SPS and PPS.
    ASSERT_TRUE(decoder.configure(header->data)) << decoder.lastError();
    int decoded = 0;
    for (std::size_t i = 0; i < pattern.bodies.size(); ++i) {
        const auto packet = rtmp::parseAvcPacket(pattern.bodies[i]);
        ASSERT_TRUE(packet);
        PicturePtr picture = decoder.decode(packet->data, static_cast<std::int64_t>(i));
        ASSERT_TRUE(picture) << "picture " << i << " held back";  // no delay in the codec
        ++decoded;
        EXPECT_EQ(picture->width(), 320);
        EXPECT_EQ(picture->height(), 240);
        // The codec loses detail, so the mean difference may reach up to 6 of 255 luma steps;
        // comparing with source i also shows that the pictures come out in order.
        EXPECT_LT(meanLumaDifference(*picture, *pattern.sources[i]), 6.0) << i;
    }
    EXPECT_EQ(decoded, 31);
}

TEST(H264, ADecoderRefusesWhatIsNotH264) {
    H264Decoder decoder;
    EXPECT_FALSE(decoder.decode(Bytes{0, 0, 0, 1, 0x65}, 0));  // not configured
    const Bytes garbage{1, 2, 3};
    // Whether configure already refuses these bytes is left open; what counts is that no picture
    // comes out afterwards.
    decoder.configure(garbage);
    EXPECT_FALSE(decoder.decode(Bytes(100, 0xFF), 0));
}

TEST(H264, RefusesAPictureBeyondItsLimitBeforeDecodingIt) {
    const EncodedPattern pattern = encodePattern(2);
    ASSERT_EQ(pattern.bodies.size(), 2u);
    struct Case {
        std::uint64_t widthMbs;
        std::uint64_t heightMbs;
        bool taken;
    };
    // A macroblock is 16 x 16 = 256 pixels, so the limit of 921600 pixels is 3600 macroblocks. 80
    // x 45 is exactly 3600 and is taken, 81 x 45 is 3645 and is refused.
    const std::uint64_t limitMbs = kMaxLivePicturePixels / 256;
    const Case cases[] = {
        {21, 16, true},       // larger than encoded: the rest is concealed
        {80, 45, true},       // 1280x720, the limit itself
        {limitMbs, 1, true},  // a strip: the pixels count, not a side
        {81, 45, false},      // one column of macroblocks beyond
        {kHugeMbs, kHugeMbs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthMbs * 16) + "x" + std::to_string(c.heightMbs * 16));
        // Only the size in the SPS changes. The frame still codes 320x240, or 20 x 15 = 300
        // macroblocks, fewer than any of the accepted sizes has.
        const Bytes sps = qx::testing::resizeSps(pattern.sps, c.widthMbs, c.heightMbs);
        const Bytes headerBody = sequenceHeader(sps, pattern.pps);
        const auto header = rtmp::parseAvcPacket(headerBody);
        const auto frame = rtmp::parseAvcPacket(pattern.bodies[0]);
        ASSERT_TRUE(header && frame);
        H264Decoder decoder;
        EXPECT_EQ(decoder.configure(header->data), c.taken) << decoder.lastError();
        EXPECT_EQ(decoder.refused(), !c.taken);
        // Called after a refusal as well, to show that a refused decoder gives no picture even for
        // a frame that is fine in itself.
        const PicturePtr picture = decoder.decode(frame->data, 0);
        if (c.taken) {
            ASSERT_TRUE(picture) << decoder.lastError();
            EXPECT_EQ(picture->width(), static_cast<int>(c.widthMbs * 16));
            EXPECT_EQ(picture->height(), static_cast<int>(c.heightMbs * 16));
        } else {
            EXPECT_FALSE(picture);
            EXPECT_FALSE(decoder.configured());
            EXPECT_EQ(decoder.lastError(), "picture of " + std::to_string(c.widthMbs * 16) + "x" +
                                               std::to_string(c.heightMbs * 16) + " beyond 921600 pixels");
        }
    }

    // The same claim in a sample, after a configuration that was fine.
    H264Decoder decoder;
    ASSERT_TRUE(decoder.configure(rtmp::parseAvcPacket(pattern.sequenceHeader)->data));
    const Bytes huge = qx::testing::resizeSps(pattern.sps, kHugeMbs, kHugeMbs);
    const auto slice = rtmp::parseAvcPacket(pattern.bodies[0]);
    Bytes sample;
    // A sample is a run of NAL units, each behind its length in 4 bytes, high byte first. The
    // altered SPS goes in front of the frame's own units, which already have this form, so the
    // decoder meets the new size before the picture.
    rtmp::putBE(sample, static_cast<std::uint32_t>(huge.size()), 4);
    sample.insert(sample.end(), huge.begin(), huge.end());
    sample.insert(sample.end(), slice->data.begin(), slice->data.end());
    EXPECT_FALSE(decoder.decode(sample, 0));
    EXPECT_TRUE(decoder.refused());
    EXPECT_FALSE(decoder.decode(slice->data, 1)) << "nothing more until a new configuration";
    // A new configuration is what lifts the refusal; the same frame that was turned away just
    // before now decodes.
    ASSERT_TRUE(decoder.configure(rtmp::parseAvcPacket(pattern.sequenceHeader)->data));
    EXPECT_FALSE(decoder.refused());
    EXPECT_TRUE(decoder.decode(slice->data, 2));
}

TEST(TestPatternCamera, DeliversItsFrameRateWhileAttachedAndMeasuresMotion) {
    runtime::ManualRuntime runtime;
    TestPatternCamera camera(runtime);
    int pictures = 0;
    camera.pictures().connect([&](const PicturePtr& p) {
        ++pictures;
        EXPECT_EQ(p->width(), 320);
        EXPECT_EQ(p->height(), 240);
    });
    runtime.advance(1000);
    EXPECT_EQ(pictures, 0);  // not attached
    EXPECT_EQ(camera.activityLevel(), -1);
    camera.attach();
    // Attachments are counted: after this second call it takes two detaches to stop the camera.
    camera.attach();
    // At 15 pictures a second one is due every 66.7 ms, so 67 ms bring exactly the first and the
    // full second brings 15.
    runtime.advance(67);
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(camera.activityLevel(), -1);  // one picture: nothing to compare yet
    runtime.advance(933);
    EXPECT_EQ(pictures, 15);
    EXPECT_GT(camera.activityLevel(), 0);
    camera.setFrozen(true);
    // Three frame times, enough for the last two pictures compared to be both frozen ones.
    runtime.advance(200);
    EXPECT_EQ(camera.activityLevel(), 0);
    camera.detach();
    const int before = pictures;
    runtime.advance(200);
    EXPECT_GT(pictures, before);  // still attached once
    camera.detach();
    const int after = pictures;
    runtime.advance(1000);
    EXPECT_EQ(pictures, after);
    EXPECT_EQ(camera.width(), 320);
    EXPECT_EQ(camera.fps(), 15);
    EXPECT_EQ(camera.keyFrameInterval(), 15);
}

// A picture of one luma everywhere.
PicturePtr flatPicture(int width, int height, std::uint8_t luma) {
    auto picture = VideoPicture::allocate(width, height);
    for (int y = 0; y < height; ++y) {
        // Filled row by row because the stride may be wider than the picture. Only the luma plane
        // is written, and luma is what the activity is measured on.
        std::fill_n(picture->plane(0) + y * picture->stride(0), width, luma);
    }
    return picture;
}

TEST(CameraActivity, IsTheMeanLumaChangeAndNoneAcrossAModeChange) {
    struct Case {
        int width, height;
        std::uint8_t luma;
        std::optional<double> activity;
    };
    const Case cases[] = {
        {320, 240, 100, 0},             // a still picture
        {320, 240, 110, 25},            // 10 of the 40 that count as full motion
        {320, 240, 180, 100},           // more than full motion stays at 100
        {640, 480, 100, std::nullopt},  // larger: the earlier picture has no such rows
        {160, 120, 110, std::nullopt},
    };
    // Each case is compared with luma 100: 110 differs by 10, and 10 / 40 * 100 = 25, while 180
    // would give 200 and is held at 100. The smaller picture has no value either, though the
    // earlier one has all its rows: the sizes must be equal.
    const auto before = flatPicture(320, 240, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.luma));
        EXPECT_EQ(activityBetween(*before, *flatPicture(c.width, c.height, c.luma)), c.activity);
    }
}

TEST(VideoDisplay, ScalesTheLastPictureToItsSize) {
    runtime::ManualRuntime runtime;
    TestPatternCamera camera(runtime);
    // One tick makes a picture at once, without attaching the camera or moving the clock.
    camera.tick();
    VideoDisplay display(80, 60);
    EXPECT_FALSE(display.hasPicture());
    EXPECT_TRUE(display.update(camera.lastPicture()));
    EXPECT_FALSE(display.update(camera.lastPicture()));  // drawn already
    EXPECT_EQ(display.bitmap().width(), 80);
    EXPECT_EQ(display.bitmap().height(), 60);
    // The first bar is white, the last black; the counter sits top left, so look low.
    const scene::Color white = display.bitmap().pixel(2, 55);
    const scene::Color black = display.bitmap().pixel(77, 55);
    // The limits 230 and 25, instead of 255 and 0, leave room for rounding in colour conversion
    // and scaling.
    EXPECT_GT(white.r, 230);
    EXPECT_GT(white.g, 230);
    EXPECT_LT(black.r, 25);
    EXPECT_EQ(white.a, 255);
    // No update follows, so the display must have kept the last picture to draw from.
    display.resize(40, 30);
    EXPECT_EQ(display.bitmap().width(), 40);
    EXPECT_GT(display.bitmap().pixel(1, 28).r, 230);  // redrawn at the new size
}

TEST(CodecWorker, HandsCompletionsBackOnTheNextFrameInOrder) {
    for (auto mode : {CodecWorker::Mode::Inline, CodecWorker::Mode::Thread, CodecWorker::Mode::Manual}) {
        runtime::ManualRuntime runtime;
        std::vector<int> done;
        {
            CodecWorker worker(runtime, mode);
            for (int i = 0; i < 5; ++i) {
                // The job runs in the worker and returns its completion, which the runtime runs
                // later. The two are separate so that done is only touched from the runtime's
                // side, even in Thread mode.
                worker.submit(
                    [i, &done]() -> std::function<void()> { return [i, &done] { done.push_back(i); }; });
            }
            worker.waitIdle();
            // Holds in Inline mode too: finished work still waits for the next frame before its
            // completion runs.
            EXPECT_TRUE(done.empty());
            runtime.advance(16);
            EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));
            worker.submit([&done]() -> std::function<void()> { return [&done] { done.push_back(9); }; });
            // The job is done but its completion still waits for a frame when the worker is
            // destroyed at the end of this block. done is declared outside, so a completion that
            // ran all the same would show as a sixth entry.
            worker.waitIdle();
        }
        runtime.advance(16);  // the worker went: its completion with it
        EXPECT_EQ(done.size(), 5u);
    }
}

// A played and a published stream over an in-memory server.
class LiveStreamTest : public ::testing::Test {
protected:
    LiveStreamTest() {
        // Plays the server's side of the commands the streams send: args[0] is the command name
        // and args[1] the transaction number that the reply must repeat. The connect reply uses 1
        // directly.
        server.onCommand = [this](std::uint32_t id, const rtmp::Arguments& args) {
            const std::string name = args[0].asString();
            if (name == "connect") {
                server.reply(
                    1, true,
                    {Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")}})});
            } else if (name == "createStream") {
                // Streams are numbered from 1, so a test with a single stream sends its video to
                // stream 1.
                server.reply(args[1].asNumber(), true, {Amf0Value::number(nextId++)});
            } else if (name == "publish") {
                server.sendStatus(id, "NetStream.Publish.Start");
            } else if (name == "play") {
                server.sendStatus(id, "NetStream.Play.Start");
            }
        };
        server.onMedia = [this](const rtmp::Message& m) { media.push_back(m); };
        connection.connect("rtmp://media.test/video");
        // The server's handlers must be set before this, because the first pump already carries
        // the connect command.
        sockets.last()->acceptConnection();
        pump();
    }

    // Each round takes what the client wrote to the server, brings the answer back and runs one
    // frame, so an exchange of several steps gets through in one call. It also moves the clock by
    // 4 * 16 = 64 ms, in which an attached camera may deliver a picture. The last feed hands over
    // what the final frame wrote. A failed assertion leaves pump only, not the test that called
    // it.
    void pump() {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(server.feed(sockets.last()->takeWritten())) << server.error();
            const auto out = server.takeOutput();
            if (!out.empty()) {
                sockets.last()->feed(out);
            }
            runtime.advance(16);
        }
        ASSERT_TRUE(server.feed(sockets.last()->takeWritten())) << server.error();
    }

    // The runtime and the sockets come before the connection built on them, so that they are
    // destroyed after it.
    runtime::ManualRuntime runtime;
    net::FakeTcpSocketFactory sockets;
    rtmp::RtmpConnection connection{runtime, sockets};
    testing::ServerSession server;
    double nextId = 1;
    std::vector<rtmp::Message> media;
};

TEST_F(LiveStreamTest, APublishSendsTheHeaderThenEveryPictureOnceAccepted) {
    ASSERT_TRUE(connection.connected());
    TestPatternCamera camera(runtime);
    // Declared after the camera, so the stream is destroyed before the camera it is attached to.
    LivePublishStream stream(runtime, connection, CodecWorker::Mode::Inline);
    stream.attachCamera(&camera);
    runtime.advance(500);  // pictures before the publish go nowhere
    stream.publish("me");
    pump();
    runtime.advance(1000);
    pump();
    ASSERT_GE(media.size(), 15u);
    const auto header = rtmp::parseAvcPacket(media[0].payload);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->kind, rtmp::AvcPacket::Kind::SequenceHeader);
    const auto first = rtmp::parseAvcPacket(media[1].payload);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->keyFrame);
    // On a publishing stream the count is of pictures sent, so it equals the video messages
    // without the header.
    EXPECT_EQ(stream.decodedFrames(), media.size() - 1);
    EXPECT_LE(media[1].timestamp, media.back().timestamp);

    // A new publish starts again with the header and a key frame.
    stream.close();
    // Emptied between the two publishes, so that index 0 is the first message of the new one.
    media.clear();
    stream.publish("me");
    pump();
    runtime.advance(200);
    pump();
    ASSERT_GE(media.size(), 2u);
    EXPECT_EQ(rtmp::parseAvcPacket(media[0].payload)->kind, rtmp::AvcPacket::Kind::SequenceHeader);
    EXPECT_TRUE(rtmp::parseAvcPacket(media[1].payload)->keyFrame);
    stream.attachCamera(nullptr);
    // Counted after the camera is taken away; the stream stays published, yet half a second more
    // must add nothing.
    const auto count = media.size();
    runtime.advance(500);
    pump();
    EXPECT_EQ(media.size(), count);
}

TEST_F(LiveStreamTest, APlayCountsDecodedPicturesUntilThePublisherLeaves) {
    const EncodedPattern pattern = encodePattern(6);
    LivePlayStream stream(runtime, connection, CodecWorker::Mode::Inline);
    std::vector<std::string> codes;
    stream.status().connect([&](const Amf0Value& info) { codes.push_back(info.getString("code")); });
    int changes = 0;
    stream.pictureChanged().connect([&] { ++changes; });
    stream.play("seat");
    pump();
    EXPECT_EQ(codes, std::vector<std::string>{"NetStream.Play.Start"});
    server.sendVideo(1, 0, pattern.sequenceHeader);
    // All five go out before the next pump and reach the client together, with no frame in between
    // to show them one by one.
    for (int i = 0; i < 5; ++i) {
        server.sendVideo(1, static_cast<std::uint32_t>(i * 66), pattern.bodies[i]);
    }
    server.sendMessage(7, rtmp::MessageType::Audio, 0, 1, Bytes(20, 0));  // dropped
    pump();
    EXPECT_EQ(stream.decodedFrames(), 5u);
    // All five decoded before one frame: only the newest waited to be shown.
    EXPECT_EQ(changes, 1);
    // A picture that is decoded but replaced before it is shown counts as dropped: 5 decoded, 1
    // shown, 4 dropped.
    EXPECT_EQ(stream.droppedFrames(), 4u);
    ASSERT_TRUE(stream.lastPicture());
    EXPECT_EQ(stream.lastPicture()->width(), 320);
    EXPECT_GT(stream.bytesReceived(), 100u);
    server.sendStatus(1, "NetStream.Play.UnpublishNotify");
    pump();
    // The count starts again when the publisher leaves.
    EXPECT_EQ(stream.decodedFrames(), 0u);
    // Picture 5 is not a key frame and no new header comes with it, so it decodes only if the
    // decoder kept its configuration and its reference picture across the notice.
    server.sendVideo(1, 400, pattern.bodies[5]);
    pump();
    EXPECT_EQ(stream.decodedFrames(), 1u);
}

TEST_F(LiveStreamTest, AStreamThatClaimsAHugePictureFailsWithoutTakingTheMemory) {
    const EncodedPattern pattern = encodePattern(4);
    const Bytes header = sequenceHeader(qx::testing::resizeSps(pattern.sps, kHugeMbs, kHugeMbs), pattern.pps);
    LivePlayStream stream(runtime, connection, CodecWorker::Mode::Inline);
    std::vector<std::string> codes;
    stream.status().connect([&](const Amf0Value& info) { codes.push_back(info.getString("code")); });
    stream.play("seat");
    pump();
    // Marked after the pattern is encoded and the stream is playing, so that only the memory taken
    // for the received video is measured.
    qx::testing::HeapPeak::mark();
    server.sendVideo(1, 0, header);
    for (int i = 0; i < 4; ++i) {
        server.sendVideo(1, static_cast<std::uint32_t>(i * 66), pattern.bodies[i]);
    }
    pump();
    // The failure is reported once, although four more frames arrive after the refused header.
    EXPECT_EQ(codes, (std::vector<std::string>{"NetStream.Play.Start", "NetStream.Play.Failed"}));
    EXPECT_EQ(stream.decodedFrames(), 0u);
    EXPECT_FALSE(stream.lastPicture());
    if (qx::testing::HeapPeak::available()) {
        // Far below one picture of the claimed size, at any moment.
        EXPECT_LT(qx::testing::HeapPeak::aboveMark(), std::size_t{4} << 20);
    }

    // A publisher with a sound configuration is shown again.
    server.sendVideo(1, 300, pattern.sequenceHeader);
    server.sendVideo(1, 300, pattern.bodies[0]);
    pump();
    EXPECT_EQ(stream.decodedFrames(), 1u);
}

TEST_F(LiveStreamTest, AStreamFasterThanItsDecoderLosesFramesNotMemory) {
    // Four seconds of a camera in one burst, a key frame every 15.
    const EncodedPattern pattern = encodePattern(60);  // the last is not a key frame
    LivePlayStream stream(runtime, connection, CodecWorker::Mode::Manual);
    int changes = 0;
    stream.pictureChanged().connect([&] { ++changes; });
    stream.play("seat");
    pump();
    server.sendVideo(1, 0, pattern.sequenceHeader);
    std::size_t sent = 0;
    for (std::size_t i = 0; i < pattern.bodies.size(); ++i) {
        server.sendVideo(1, static_cast<std::uint32_t>(i * 66), pattern.bodies[i]);
        sent += pattern.bodies[i].size();
    }
    // The Manual worker decodes nothing here, so the samples pile up until the stream's limits
    // make it drop some.
    pump();
    EXPECT_LE(stream.queuedSamples(), LivePlayStream::kMaxQueuedSamples);
    EXPECT_LE(stream.queuedBytes(), LivePlayStream::kMaxQueuedBytes);
    EXPECT_LT(stream.queuedBytes(), sent);
    // Noted before decoding starts, because droppedFrames later also counts decoded pictures that
    // were never shown.
    const std::uint64_t dropped = stream.droppedFrames();
    EXPECT_GT(dropped, 0u);
    EXPECT_EQ(stream.decodedFrames(), 0u);

    stream.waitIdle();  // the decoder catches up
    EXPECT_EQ(stream.queuedSamples(), 0u);
    runtime.advance(16);
    // Every frame that was kept decoded, and only the newest was shown.
    EXPECT_EQ(stream.decodedFrames() + dropped, pattern.bodies.size());
    // If the queue had dropped 30 of the 60, the other 30 would decode, 1 would be shown and the
    // count would grow by 29.
    EXPECT_EQ(stream.droppedFrames() - dropped, stream.decodedFrames() - 1);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(stream.lastPicture());
    // A match with the last source shows that the frames kept run unbroken from a key frame to the
    // end.
    EXPECT_LT(meanLumaDifference(*stream.lastPicture(), *pattern.sources.back()), 6.0);
}

TEST_F(LiveStreamTest, AStreamOfKeyFramesOnlyLosesItsOldestAndKeepsItsConfiguration) {
    // Each picture the first of its encoder: every one a key frame.
    const std::size_t count = LivePlayStream::kMaxQueuedSamples + 10;
    const EncodedPattern first = encodePattern(1);
    LivePlayStream stream(runtime, connection, CodecWorker::Mode::Manual);
    stream.play("seat");
    pump();
    server.sendVideo(1, 0, first.sequenceHeader);
    for (std::size_t i = 0; i < count; ++i) {
        // A new encoder for each turn, so each body is the first picture of the same pattern. That
        // is why the header of first suits them all and its source can be compared at the end.
        const EncodedPattern one = encodePattern(1);
        ASSERT_TRUE(one.keyFrames[0]);
        server.sendVideo(1, static_cast<std::uint32_t>(i * 66), one.bodies[0]);
    }
    pump();
    const std::size_t queued = stream.queuedSamples();
    EXPECT_EQ(queued, LivePlayStream::kMaxQueuedSamples);
    const std::uint64_t dropped = stream.droppedFrames();
    // The header takes one place in the queue, so queued - 1 frames remain. With 10 frames more
    // than the queue's limit, that makes 11 dropped.
    EXPECT_EQ(dropped, count - (queued - 1)) << "frames went, the header stayed";
    stream.waitIdle();
    runtime.advance(16);
    EXPECT_EQ(stream.decodedFrames(), count - dropped) << "the configuration stayed";
    EXPECT_LT(meanLumaDifference(*stream.lastPicture(), *first.sources[0]), 6.0);
}

TEST_F(LiveStreamTest, FramesWhoseReferenceWasDroppedAreDroppedUntilTheNextKeyFrame) {
    // One key frame, then more frames than the queue holds, then the next key frame.
    const std::size_t count = LivePlayStream::kMaxQueuedSamples + 10;
    // One picture more than the interval, so the key frames are the first and the last, and
    // nothing between them can start a decoder.
    const EncodedPattern pattern = encodePattern(static_cast<int>(count) + 1, static_cast<int>(count));
    ASSERT_TRUE(pattern.keyFrames[count]);
    LivePlayStream stream(runtime, connection, CodecWorker::Mode::Manual);
    stream.play("seat");
    pump();
    server.sendVideo(1, 0, pattern.sequenceHeader);
    for (std::size_t i = 0; i < count; ++i) {
        server.sendVideo(1, static_cast<std::uint32_t>(i * 66), pattern.bodies[i]);
    }
    pump();
    stream.waitIdle();
    runtime.advance(16);
    // Once the queue overflows and a frame is lost, the later ones refer to pictures that will
    // never be decoded. They are dropped too, and so are those still queued behind the key frame,
    // which makes count - 1 in all.
    EXPECT_EQ(stream.decodedFrames(), 1u) << "only the key frame";
    EXPECT_EQ(stream.droppedFrames(), count - 1);
    // The next key frame shows again.
    server.sendVideo(1, 9000, pattern.bodies[count]);
    pump();
    stream.waitIdle();
    runtime.advance(16);
    EXPECT_EQ(stream.decodedFrames(), 2u);
    // The new key frame needs no earlier picture and is shown by itself, so nothing is added to
    // the dropped count.
    EXPECT_EQ(stream.droppedFrames(), count - 1);
    EXPECT_LT(meanLumaDifference(*stream.lastPicture(), *pattern.sources[count]), 6.0);
}

}  // namespace
}  // namespace qx::media
