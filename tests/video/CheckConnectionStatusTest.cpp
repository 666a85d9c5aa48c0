/*
 * Checks when a slow connection makes the player leave the seat. Each case passes one mean round
 * trip to the function and compares the leave events on the bus and the prompts shown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "support/RecordingPrompts.h"
#include "video/service/CheckConnectionStatusOnVideoGame.h"

namespace qx::video {
namespace {

TEST(CheckConnectionStatusOnVideoGame, ASlowStartLeavesTheSeat) {
    struct Case {
        double mean;
        bool leaves;
    };
    // The limit itself is still good: 1000.5 leaves and 1000 stays. NaN, the value of a missing
    // measure, must not count as slow.
    const Case cases[] = {{1200, true}, {1000.5, true}, {1000, false}, {std::nan(""), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mean);
        QXEventDispatcher bus;
        qx::testing::RecordingPrompts prompts;
        const qx::testing::KeyTexts texts;
        logging::CapturingLogger log;
        int left = 0;
        bus.addEventListener("on_leave_place", [&](events::Event&) { ++left; });
        checkConnectionStatusOnVideoGame(nullptr, c.mean, prompts, texts, bus, log);
        EXPECT_EQ(left, c.leaves ? 1 : 0);
        EXPECT_EQ(prompts.shown,
                  c.leaves ? std::vector<std::string>{"prompt.videoConnectionSitWarning prompt_iconWarning"}
                           : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace qx::video
