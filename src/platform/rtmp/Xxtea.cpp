/*
 * Decrypts hexadecimal tokens with XXTEA and holds the conversions around that step.
 * decryptHexToken() runs the whole chain: text to bytes, bytes to little-endian words, decryption
 * in place under a key made from the secret, and words back to bytes. latin1ToUtf8() stands apart
 * from the chain and turns raw bytes into text.
 */
#include "platform/rtmp/Xxtea.h"

#include "platform/net/HexDigit.h"

namespace qx::rtmp {

namespace {
// The round constant of the XXTEA algorithm; the encrypting side must use the same one.
constexpr std::uint32_t kDelta = 0x9E3779B9u;

std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                 const std::array<std::uint32_t, 4>& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}
}  // namespace

void xxteaDecrypt(std::span<std::uint32_t> v, const std::array<std::uint32_t, 4>& key) {
    const std::size_t n = v.size();
    // An empty block would divide by zero below.
    if (n == 0) {
        return;
    }
    // Short blocks get more rounds: 2 words take 32, 53 or more take 6. The sum starts where
    // encryption ended and counts down to zero, wrapping at 32 bits.
    std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
    std::uint32_t sum = rounds * kDelta;
    std::uint32_t y = v[0];
    while (rounds-- > 0) {
        const std::uint32_t e = (sum >> 2) & 3;
        std::size_t p = n - 1;
        // Encryption goes from the first word to the last, so this goes backwards: z is the left
        // neighbour, not yet undone in this round, and y the right one, just undone.
        for (; p > 0; --p) {
            const std::uint32_t z = v[p - 1];
            y = v[p] -= mx(sum, y, z, p, e, key);
        }
        const std::uint32_t z = v[n - 1];
        y = v[0] -= mx(sum, y, z, 0, e, key);
        sum -= kDelta;
    }
}

std::vector<std::uint32_t> packWords(std::span<const std::uint8_t> bytes) {
    // Rounds up: five bytes 01 02 03 04 05 give the two words 0x04030201 and 0x00000005. The byte
    // count is not kept, so unpackWords() returns eight bytes for them.
    std::vector<std::uint32_t> words((bytes.size() + 3) / 4, 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= static_cast<std::uint32_t>(bytes[i]) << (8 * (i % 4));
    }
    return words;
}

std::vector<std::uint8_t> unpackWords(std::span<const std::uint32_t> words) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(words.size() * 4);
    for (std::uint32_t w : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<std::uint8_t>(w >> shift));
        }
    }
    return bytes;
}

std::array<std::uint32_t, 4> keyFromText(std::string_view text) {
    std::array<std::uint32_t, 4> key{};
    for (std::size_t i = 0; i < text.size() && i < 16; ++i) {
        // The step through unsigned char matters where char is signed: a character above 0x7F
        // would otherwise extend its sign over the higher bytes of the word.
        key[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * (i % 4));
    }
    return key;
}

std::optional<std::vector<std::uint8_t>> parseHex(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve((text.size() + 1) / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = net::hexDigitValue(text[i]);
        if (high < 0) {
            return std::nullopt;
        }
        // An odd count leaves one digit, which becomes a low value: "1F3" gives 1F and 03.
        if (i + 1 == text.size()) {
            bytes.push_back(static_cast<std::uint8_t>(high));
            break;
        }
        const int low = net::hexDigitValue(text[i + 1]);
        if (low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> decryptHexToken(std::string_view token, std::string_view secret) {
    auto bytes = parseHex(token);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> words = packWords(*bytes);
    xxteaDecrypt(words, keyFromText(secret));
    return unpackWords(words);
}

std::string latin1ToUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            // Bytes from 0x80 up take two UTF-8 bytes: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace qx::rtmp
