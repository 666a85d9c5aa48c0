#pragma once

// A text log compared with its golden file in the source tree. QX_UPDATE_GOLDEN=1 in
// the environment writes the file afresh; a differing log is left in the build folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace qx::table::scene::testing {

// path is relative to the source tree ("tests/table/scene/golden/hand_replay.txt").
inline void expectMatchesGoldenLog(const std::string& actual, const std::string& path) {
    const auto golden = std::filesystem::path(QX_SOURCE_DIR) / path;
    const char* update = std::getenv("QX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    std::ifstream file(golden, std::ios::binary);
    ASSERT_TRUE(file) << "no golden log " << golden << " (run with QX_UPDATE_GOLDEN=1)";
    std::stringstream expected;
    expected << file.rdbuf();
    if (actual != expected.str()) {
        const auto out = std::filesystem::path(QX_BINARY_DIR) / (golden.stem().string() + ".actual.txt");
        std::ofstream(out, std::ios::binary) << actual;
        EXPECT_EQ(actual, expected.str()) << "actual log in " << out;
    }
}

}  // namespace qx::table::scene::testing
