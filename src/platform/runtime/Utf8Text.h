#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace qx::runtime {

// The byte length of the first n code points of UTF-8 text; a lead byte whose
// sequence runs past the end takes the rest of the text.
inline std::size_t utf8PrefixBytes(std::string_view text, std::size_t n) {
    std::size_t i = 0, count = 0;
    while (i < text.size() && count < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    return std::min(i, text.size());
}

// The byte length of the start of `added` that may follow a text of `have` code points
// when at most `limit` may stand: the text fields' character limit.
inline std::size_t utf8FittingBytes(std::string_view added, std::size_t have, std::size_t limit) {
    return utf8PrefixBytes(added, have >= limit ? 0 : limit - have);
}

}  // namespace qx::runtime
