#pragma once

// Compares a rendered picture with a golden one kept in the source tree.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scene/Bitmap.h"

namespace qx::testing {

// Channel tolerance for antialiasing differences between builds.
inline constexpr int kGoldenTolerance = 4;

// Compares actual with goldenDir/name.png within the tolerance, or writes it there when
// QX_UPDATE_GOLDEN=1. On a difference the actual picture is kept in the build tree.
inline void expectMatchesGolden(const scene::Bitmap& actual, const std::filesystem::path& goldenDir,
                                const std::string& name, int tolerance = kGoldenTolerance) {
    const auto path = goldenDir / (name + ".png");
    const char* update = std::getenv("QX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(goldenDir);
        ASSERT_TRUE(actual.savePng(path.string())) << path;
        return;
    }
    auto golden = scene::Bitmap::loadPng(path.string());
    ASSERT_TRUE(golden) << "no golden picture " << path << " (run with QX_UPDATE_GOLDEN=1)";
    const auto diff = scene::Bitmap::compare(actual, *golden, tolerance);
    if (!diff.sameSize || diff.differingPixels > 0) {
        const auto out = std::filesystem::path(QX_BINARY_DIR) / (name + ".actual.png");
        actual.savePng(out.string());
        ADD_FAILURE() << name << ": " << (diff.sameSize ? "" : "size differs, ") << diff.differingPixels
                      << " pixels differ (max delta " << diff.maxChannelDelta << "); actual picture in "
                      << out;
    }
}

}  // namespace qx::testing
