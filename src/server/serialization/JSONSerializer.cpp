/*
 * Writes and parses JSON bodies, and checks, measures or repairs UTF-8 text. The three text
 * functions share one decoder, which gives the length of the sequence at a position, or 0 when it
 * is malformed, and they advance by that length. They differ in what a 0 means to them: one stops
 * with false, one counts a unit, one puts in a replacement character. No state is kept between
 * calls.
 */
#include "server/serialization/JSONSerializer.h"

#include <cstdint>

#include "core/utils/JsonText.h"

namespace qx::server {

std::string JSONSerializer::serialize(const nlohmann::json& value) {
    return jsonText(value);
}

nlohmann::json JSONSerializer::deserialize(std::string_view text) {
    return nlohmann::json::parse(text.begin(), text.end());
}

namespace {

// The length of the sequence starting at i, or 0 when it is malformed.
std::size_t sequenceLength(std::string_view s, std::size_t i, std::uint32_t& codePoint) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n;
    std::uint32_t cp;
    if (b0 < 0x80) {
        codePoint = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        // Continuation bytes (0x80 to 0xBF) cannot start a sequence, 0xC0 and 0xC1 could only
        // start overlong forms, and 0xF5 upwards would pass U+10FFFF.
        return 0;
    }
    // Must come before the loop below: a sequence cut off by the end of the text counts as
    // malformed instead of being read past the view.
    if (i + n > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    codePoint = cp;
    return n;
}

}  // namespace

bool JSONSerializer::isValidUtf8(std::string_view bytes) {
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = sequenceLength(bytes, i, cp);
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

std::size_t JSONSerializer::utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i, cp);
        if (n == 0) {
            // A malformed byte counts as one unit, and the step of one byte keeps the loop moving.
            ++units;
            ++i;
            continue;
        }
        // Code points from 0x10000 need a surrogate pair, so the four bytes of U+1F600 count as 2.
        units += cp >= 0x10000 ? 2 : 1;
        i += n;
    }
    return units;
}

std::string JSONSerializer::printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::uint32_t cp = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = sequenceLength(bytes, i, cp);
        if (n == 0) {
            // U+FFFD in UTF-8, once for each bad byte: a cut-off E2 82 at the end gives two of
            // them. The output can therefore outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(bytes.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace qx::server
