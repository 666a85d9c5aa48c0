#pragma once

// Render tests compare a snapshot with a golden picture within a channel tolerance.
// QX_UPDATE_GOLDEN=1 in the environment writes the golden pictures afresh; a failed
// comparison leaves the actual picture in the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scene/Bitmap.h"

namespace qx::testing {

// Channel tolerance for antialiasing differences between builds.
inline constexpr int kGoldenTolerance = 4;

// folder is relative to the source tree ("tests/platform/scene/golden").
inline void expectMatchesGolden(const scene::Bitmap& actual, const std::string& folder,
                                const std::string& name, int tolerance = kGoldenTolerance) {
    const auto path = std::filesystem::path(QX_SOURCE_DIR) / folder / (name + ".png");
    const char* update = std::getenv("QX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(actual.savePng(path.string()));
        return;
    }
    auto golden = scene::Bitmap::loadPng(path.string());
    ASSERT_TRUE(golden) << "no golden picture " << path << " (run with QX_UPDATE_GOLDEN=1)";
    const auto diff = scene::Bitmap::compare(actual, *golden, tolerance);
    if (!diff.sameSize || diff.differingPixels > 0) {
        const auto out = std::filesystem::path(QX_BINARY_DIR) / (name + ".actual.png");
        actual.savePng(out.string());
        ADD_FAILURE() << name << ": " << diff.differingPixels << " pixels differ (max delta "
                      << diff.maxChannelDelta << "); actual picture in " << out;
    }
}

}  // namespace qx::testing
