#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qx::testing {

// What reached the uncaught-error path during the running test (UncaughtErrorCheck.cpp
// fails the test with each). The lines of one test program, in the order reported.
inline std::vector<std::string>& uncaughtErrorLines() {
    static std::vector<std::string> lines;
    return lines;
}

inline void recordUncaughtError(std::string line) {
    uncaughtErrorLines().push_back(std::move(line));
}

// A test that expects uncaught errors takes them, and they fail nothing.
inline std::vector<std::string> takeUncaughtErrors() {
    return std::exchange(uncaughtErrorLines(), {});
}

}  // namespace qx::testing
