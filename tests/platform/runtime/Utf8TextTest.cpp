#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime/Utf8Text.h"

namespace qx::runtime {
namespace {

// "aé€😀": one code point of each length, 1 + 2 + 3 + 4 bytes.
const std::string kMixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";

TEST(Utf8Text, APrefixEndsOnACodePointBoundary) {
    struct Case {
        std::string text;
        std::size_t n;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"", 3, 0},
        {"abc", 0, 0},
        {"abc", 2, 2},
        {"abc", 9, 3},
        {kMixed, 1, 1},
        {kMixed, 2, 3},
        {kMixed, 3, 6},
        {kMixed, 4, 10},
        {kMixed, 5, 10},
        // A sequence cut off at the end counts as one code point and takes the rest.
        {"a\xE2\x82", 2, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8PrefixBytes(c.text, c.n), c.bytes) << c.text << " n=" << c.n;
    }
}

TEST(Utf8Text, AnAddedTextIsCutToTheRoomLeftUnderTheLimit) {
    struct Case {
        std::size_t have;
        std::size_t limit;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {0, 10, 10},               // room for all four
        {7, 10, 6},                // three left: a, é, €
        {8, 10, 3},  {10, 10, 0},  // full
        {12, 10, 0},               // over the limit already
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8FittingBytes(kMixed, c.have, c.limit), c.bytes)
            << "have=" << c.have << " limit=" << c.limit;
    }
}

}  // namespace
}  // namespace qx::runtime
