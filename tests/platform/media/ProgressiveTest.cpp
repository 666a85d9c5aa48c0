// The promo player's gate, and the player itself fetching FLV files it was made
// from the test pattern, from a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EncodedPattern.h"
#include "platform/media/FfmpegProgressivePlayer.h"
#include "platform/media/FlvPictureGate.h"
#include "platform/rtmp/Chunk.h"
#include "platform/runtime/ManualRuntime.h"
#include "support/HeapPeak.h"
#include "support/LoopbackServer.h"
#include "support/SpsWriter.h"

namespace qx::media {
namespace {

using encoded::Bytes;
using encoded::EncodedPattern;
using encoded::encodePattern;
using encoded::kHugeMbs;
using encoded::sequenceHeader;

constexpr std::uint8_t kAudio = 8;
constexpr std::uint8_t kVideo = 9;
constexpr std::uint8_t kScript = 18;

struct Tag {
    std::uint8_t type;
    std::uint32_t timestamp;
    Bytes body;
};

// An FLV file: the header, then each tag after the size of the one before.
Bytes flv(const std::vector<Tag>& tags) {
    Bytes out{'F', 'L', 'V', 1, 0x05};
    rtmp::putBE(out, 9, 4);
    rtmp::putBE(out, 0, 4);
    for (const Tag& tag : tags) {
        out.push_back(tag.type);
        rtmp::putBE(out, static_cast<std::uint32_t>(tag.body.size()), 3);
        rtmp::putBE(out, tag.timestamp & 0xFFFFFF, 3);
        out.push_back(static_cast<std::uint8_t>(tag.timestamp >> 24));
        rtmp::putBE(out, 0, 3);
        out.insert(out.end(), tag.body.begin(), tag.body.end());
        rtmp::putBE(out, static_cast<std::uint32_t>(11 + tag.body.size()), 4);
    }
    return out;
}

// The pattern's pictures as video tags, 66 ms apart, after the given sequence header.
std::vector<Tag> videoTags(const EncodedPattern& pattern, const Bytes& header) {
    std::vector<Tag> tags{{kVideo, 0, header}};
    for (std::size_t i = 0; i < pattern.bodies.size(); ++i) {
        tags.push_back({kVideo, static_cast<std::uint32_t>(i * 66), pattern.bodies[i]});
    }
    return tags;
}

// A sample whose first unit is a parameter set claiming a picture of that size.
Bytes withSps(const EncodedPattern& pattern, std::uint64_t widthMbs, std::uint64_t heightMbs) {
    const Bytes sps = qx::testing::resizeSps(pattern.sps, widthMbs, heightMbs);
    const auto picture = rtmp::parseAvcPacket(pattern.bodies[0]);
    Bytes sample;
    rtmp::putBE(sample, static_cast<std::uint32_t>(sps.size()), 4);
    sample.insert(sample.end(), sps.begin(), sps.end());
    sample.insert(sample.end(), picture->data.begin(), picture->data.end());
    Bytes body;
    rtmp::appendAvcPacket(body, true, rtmp::AvcPacket::Kind::Nalu, 0, sample);
    return body;
}

struct Drained {
    Bytes bytes;
    int last = 0;  // what the read that ended it answered
};

// Reads the gate to its end, `chunk` bytes at a time.
Drained drain(FlvPictureGate& gate, int chunk) {
    Drained out;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(chunk));
    for (;;) {
        const int read = gate.read(buffer.data(), chunk);
        if (read <= 0) {
            out.last = read;
            return out;
        }
        out.bytes.insert(out.bytes.end(), buffer.begin(), buffer.begin() + read);
    }
}

// A download of `bytes`, `step` bytes a read, failing with `error` after `failAt`.
FlvPictureGate::Source download(const Bytes& bytes, std::size_t step,
                                std::optional<std::size_t> failAt = std::nullopt, int error = -5) {
    return [&bytes, step, failAt, error, at = std::size_t{0}](std::uint8_t* into, int size) mutable {
        if (failAt && at >= *failAt) {
            return error;
        }
        const std::size_t count = std::min({static_cast<std::size_t>(size), step, bytes.size() - at});
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), count, into);
        at += count;
        return static_cast<int>(count);
    };
}

TEST(FlvPictureGate, PassesWhatItCanCheckAndStopsBeforeAPictureTooLarge) {
    const EncodedPattern pattern = encodePattern(3);
    const Bytes huge = sequenceHeader(qx::testing::resizeSps(pattern.sps, kHugeMbs, kHugeMbs), pattern.pps);
    const Bytes command{0x57, 0x00};  // a video command frame, not a picture
    const Bytes vp6{0x14, 0x00, 0x12, 0x34};

    std::vector<Tag> sound = videoTags(pattern, pattern.sequenceHeader);
    sound.insert(sound.begin(),
                 Tag{kScript, 0, Bytes{0x02, 0x00, 0x0a, 'o', 'n', 'M', 'e', 't', 'a', 'D', 'a', 't', 'a'}});
    sound.push_back({kAudio, 10, Bytes{0xAF, 0x01, 1, 2, 3}});
    sound.push_back({kVideo, 300, command});
    const Bytes soundFile = flv(sound);

    struct Case {
        const char* what;
        std::vector<Tag> tags;
        std::size_t refusedTag;  // tags before the refused one; npos: none refused
        const char* error;
    };
    constexpr std::size_t none = std::string::npos;
    const std::uint64_t limitMbs = FfmpegProgressivePlayer::kMaxPicturePixels / 256;
    std::vector<Tag> inBand = videoTags(pattern, pattern.sequenceHeader);
    inBand.push_back({kVideo, 400, withSps(pattern, kHugeMbs, kHugeMbs)});
    std::vector<Tag> atTheLimit = videoTags(pattern, pattern.sequenceHeader);
    atTheLimit.push_back({kVideo, 400, withSps(pattern, limitMbs, 1)});
    const std::vector<Case> cases = {
        {"a sound file", sound, none, ""},
        {"a claim in the configuration", videoTags(pattern, huge), 0,
         "picture of 16128x16128 beyond 2088960 pixels"},
        {"a claim in a sample", inBand, 4, "picture of 16128x16128 beyond 2088960 pixels"},
        {"a claim at the limit", atTheLimit, none, ""},
        {"another codec", {{kAudio, 0, Bytes{0xAF, 0x00}}, {kVideo, 0, vp6}}, 1, "video codec 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes file = flv(c.tags);
        // Where the refused tag begins (with the size of the tag before it).
        std::size_t refusedAt = 13;
        for (std::size_t i = 0; c.refusedTag != none && i < c.refusedTag; ++i) {
            refusedAt += 11 + c.tags[i].body.size() + 4;
        }
        for (int chunk : {1, 7, 4096}) {
            SCOPED_TRACE(chunk);
            FlvPictureGate gate(download(file, 5), FfmpegProgressivePlayer::kMaxPicturePixels);
            const Drained out = drain(gate, chunk);
            if (c.refusedTag == none) {
                EXPECT_EQ(out.last, 0);
                EXPECT_EQ(out.bytes, file);
                EXPECT_FALSE(gate.refused());
            } else {
                EXPECT_EQ(out.last, FlvPictureGate::kRefused);
                EXPECT_EQ(out.bytes,
                          Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(refusedAt - 4)))
                    << "nothing of the refused tag";
                EXPECT_EQ(gate.error(), c.error);
                EXPECT_EQ(gate.read(nullptr, 0), FlvPictureGate::kRefused) << "for good";
            }
        }
    }

    // Not FLV at all; a download cut inside a tag; a download that fails.
    const Bytes riff{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    FlvPictureGate notFlv(download(riff, 64), FfmpegProgressivePlayer::kMaxPicturePixels);
    EXPECT_EQ(drain(notFlv, 64).last, FlvPictureGate::kRefused);
    EXPECT_EQ(notFlv.error(), "not an FLV stream");
    const std::size_t lastTag = soundFile.size() - 4 - (11 + command.size()) - 4;
    const Bytes cut(soundFile.begin(), soundFile.end() - 6);
    FlvPictureGate cutShort(download(cut, 64), FfmpegProgressivePlayer::kMaxPicturePixels);
    const Drained partial = drain(cutShort, 64);
    EXPECT_EQ(partial.last, 0);
    EXPECT_EQ(partial.bytes,
              Bytes(soundFile.begin(), soundFile.begin() + static_cast<std::ptrdiff_t>(lastTag)))
        << "the cut tag goes nowhere";
    FlvPictureGate failing(download(soundFile, 64, 100), FfmpegProgressivePlayer::kMaxPicturePixels);
    EXPECT_EQ(drain(failing, 64).last, -5);
    EXPECT_FALSE(failing.refused());
}

// A player on the loop, fed by files on a loopback server.
class ProgressivePlayer : public ::testing::Test {
protected:
    void SetUp() override {
        player.setListener({
            [this](bool ok, const std::string& code) {
                events.push_back(std::string(ok ? "connected " : "closed ") + code);
            },
            [this](const IProgressiveVideoPlayer::Metadata& m) {
                events.push_back("metadata " + std::to_string(m.width) + "x" + std::to_string(m.height));
            },
            [this](IProgressiveVideoPlayer::Status s) {
                events.push_back(s == IProgressiveVideoPlayer::Status::Started ? "started"
                                                                               : "paused or resumed");
            },
            [this](const std::string& code) { events.push_back("failed " + code); },
            [this] { events.push_back("complete"); },
        });
    }

    void serve(const std::string& path, const Bytes& file) {
        server.server().Get(path, [file](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(file.begin(), file.end()), "video/x-flv");
        });
    }

    // The player's worker runs in real time: frames hand its news to the loop until
    // the play ends, or the worker gives up on a stalled download.
    void playToTheEnd(const std::string& path) {
        player.play(server.url(path));
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!ended() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            runtime.advance(5);
        }
    }
    bool ended() const {
        return !events.empty() && (events.back() == "complete" || events.back().rfind("failed", 0) == 0);
    }

    runtime::ManualRuntime runtime;
    qx::testing::LoopbackServer server;
    FfmpegProgressivePlayer player{runtime};
    std::vector<std::string> events;
};

TEST_F(ProgressivePlayer, PlaysAFileThroughTheGate) {
    const EncodedPattern pattern = encodePattern(5);
    serve("/promo/fine.flv", flv(videoTags(pattern, pattern.sequenceHeader)));
    playToTheEnd("/promo/fine.flv");
    EXPECT_EQ(events, (std::vector<std::string>{"metadata 320x240", "started", "complete"}));
    EXPECT_EQ(player.decodedFrames(), 5);
    EXPECT_EQ(player.picture().width, 320);
}

TEST_F(ProgressivePlayer, AFileThatClaimsAHugePictureFailsWithoutTakingTheMemory) {
    const EncodedPattern pattern = encodePattern(5);
    const Bytes huge = sequenceHeader(qx::testing::resizeSps(pattern.sps, kHugeMbs, kHugeMbs), pattern.pps);
    serve("/promo/huge.flv", flv(videoTags(pattern, huge)));
    qx::testing::HeapPeak::mark();
    playToTheEnd("/promo/huge.flv");
    EXPECT_EQ(events, std::vector<std::string>{"failed NetStream.Play.Failed"});
    EXPECT_EQ(player.decodedFrames(), 0);
    if (qx::testing::HeapPeak::available()) {
        // Far below one picture of the claimed size, at any moment, on any thread.
        EXPECT_LT(qx::testing::HeapPeak::aboveMark(), std::size_t{32} << 20);
    }
}

}  // namespace
}  // namespace qx::media
