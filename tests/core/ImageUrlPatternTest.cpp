// The linear image-address check against the pattern it stands for, run by the
// standard library's regular expressions.
//
// GCC 12's <regex> gives a false maybe-uninitialized warning at -O1; this file is
// only the test that needs it.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/utils/StringUtil.h"

namespace qx {
namespace {

TEST(StringUtilTest, ImageUrlAgreesWithThePatternOnEveryShortAddress) {
    const std::regex pattern(R"(((https?|ftp)\:\/\/([\w-]+\.)?([\w-])+\.(\w)+\/?[\w\?\.\=\&\-\#\+\/]+))");
    // Every text of up to six characters after the scheme, over one character of each
    // kind the pattern tells apart: word, hyphen, dot, slash, another path character,
    // and one outside them all.
    const std::string alphabet = "a-./# ";
    std::vector<std::string> tails = {""};
    int disagreements = 0;
    for (int length = 0; length <= 6; ++length) {
        std::vector<std::string> longer;
        for (const auto& tail : tails) {
            const std::string text = "http://" + tail;
            const bool expected = std::regex_search(text, pattern);
            if (StringUtil::isImageURLValid(text) != expected && ++disagreements <= 5) {
                ADD_FAILURE() << text << ": the pattern says " << expected;
            }
            for (char c : alphabet) {
                if (length < 6) {
                    longer.push_back(tail + c);
                }
            }
        }
        tails = std::move(longer);
    }
    EXPECT_EQ(disagreements, 0);
}

}  // namespace
}  // namespace qx
