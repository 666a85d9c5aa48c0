#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx::rtmp {

// XXTEA (corrected block TEA), the cipher of the media servers' token step.
void xxteaDecrypt(std::span<std::uint32_t> words, const std::array<std::uint32_t, 4>& key);

// Bytes into little-endian words (the first byte lowest), the last word zero-padded.
std::vector<std::uint32_t> packWords(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> unpackWords(std::span<const std::uint32_t> words);
// The first sixteen characters of the text as a key; missing ones count as zero.
std::array<std::uint32_t, 4> keyFromText(std::string_view text);

// Hexadecimal text to bytes: an optional leading "0x", two digits a byte, a lone last
// digit a byte of its own. None when a character is not a hexadecimal digit.
std::optional<std::vector<std::uint8_t>> parseHex(std::string_view text);

// The token step's answer bytes: the hexadecimal token decrypted under the secret,
// every byte of every word kept (zeros too). None for a token that is not hexadecimal.
std::optional<std::vector<std::uint8_t>> decryptHexToken(std::string_view token, std::string_view secret);

// Each byte as the character U+0000..U+00FF, written as UTF-8.
std::string latin1ToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace qx::rtmp
