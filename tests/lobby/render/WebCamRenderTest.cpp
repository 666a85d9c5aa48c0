// The lobby's webcam wall drawn offscreen at the three scale sets: closed with its tab,
// open with four test-pattern tiles, and open without streams.
#include <gtest/gtest.h>

#include "../WebCamWorld.h"
#include "support/Golden.h"

namespace qx::lobby::test {
namespace {

constexpr const char* kWallGoldenDir = "tests/lobby/render/golden";

class WebCamRenderTest : public ::testing::TestWithParam<int>, public WebCamWorld {
protected:
    // The parameter is the scale, and name() repeats it as a suffix, so "webcam_open" at scale 3
    // is compared as "webcam_open_3x".
    WebCamRenderTest() : WebCamWorld(GetParam()) {}
    std::string name(const char* what) const {
        return std::string(what) + "_" + std::to_string(GetParam()) + "x";
    }
};

TEST_P(WebCamRenderTest, Closed) {
    advance(100);
    qx::testing::expectMatchesGolden(w.world->snapshot(), kWallGoldenDir, name("webcam_closed"));
}

TEST_P(WebCamRenderTest, OpenWithFourTiles) {
    openWall();
    for (int i = 1; i <= 4; ++i) {
        // Streams 1 to 3 are announced as regular tables and the fourth as a sit-and-go, so one
        // picture covers both kinds.
        announce(i, i == 4 ? "SIT_N_GO" : "REGULAR");
    }
    advance(600);
    // Checks that a tile really has a frame on show before comparing, since the clock has to run
    // for a while after the announcements.
    ASSERT_TRUE(tile(3)->videoFrame()->showing());
    qx::testing::expectMatchesGolden(w.world->snapshot(), kWallGoldenDir, name("webcam_open"));
}

TEST_P(WebCamRenderTest, OpenWithoutStreams) {
    openWall();
    // Plays the server's answer with a count of zero streams, which is what brings up the label
    // checked below.
    bus->dispatchEventClassWith<video::LobbyStreamEvent>(
        video::LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE, video::GetStreamsComplete{0});
    advance(100);
    ASSERT_NE(wall().noStreamsLabel(), nullptr);
    qx::testing::expectMatchesGolden(w.world->snapshot(), kWallGoldenDir, name("webcam_empty"));
}

INSTANTIATE_TEST_SUITE_P(Scales, WebCamRenderTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace qx::lobby::test
