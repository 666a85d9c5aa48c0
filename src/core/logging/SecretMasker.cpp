#include "core/logging/SecretMasker.h"

#include <array>
#include <cctype>

namespace qx::logging {

namespace {

// The sandbox (tools/sandbox) masks the same names in its request log.
constexpr std::array<std::string_view, 19> kSecretKeys = {
    "authkey",          "accesstoken",        "access_token",  "token",       "sessionkey",
    "sessionsecretkey", "session_secret_key", "sessionid",     "session_id",  "magic_prop",
    "password",         "passcode",           "purchasetoken", "receipt",     "receiptid",
    "signedrequest",    "purchaseid",         "orderid",       "tokenmobile",
};

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isPowerOfTwo(std::size_t v) {
    return v != 0 && (v & (v - 1)) == 0;
}

std::size_t backslashesBefore(std::string_view s, std::size_t pos, std::size_t floor) {
    std::size_t count = 0;
    while (pos > floor && s[pos - 1] == '\\') {
        --pos;
        ++count;
    }
    return count;
}

// A quote delimiter at escape level `level`: `level` backslashes, then '"'.
bool delimiterAt(std::string_view s, std::size_t pos, std::size_t level) {
    if (pos + level >= s.size()) {
        return false;
    }
    for (std::size_t i = 0; i < level; ++i) {
        if (s[pos + i] != '\\') {
            return false;
        }
    }
    return s[pos + level] == '"';
}

// Whether the quote at `pos` closes (or opens) a string of the given level:
// the backslashes before it, counted from `floor`, leave exactly `level` over.
bool isDelimiterQuote(std::string_view s, std::size_t pos, std::size_t level, std::size_t floor) {
    return backslashesBefore(s, pos, floor) % (2 * (level + 1)) == level;
}

std::size_t skipBlanks(std::string_view s, std::size_t pos, std::size_t level) {
    while (pos < s.size()) {
        const char c = s[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++pos;
        } else if (level > 0 && c == '\\') {
            // Escaped line breaks of JSON written inside a string.
            std::size_t p = pos;
            while (p < s.size() && s[p] == '\\') {
                ++p;
            }
            if (p < s.size() && (s[p] == 'n' || s[p] == 'r' || s[p] == 't')) {
                pos = p + 1;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    return pos;
}

// The end of the JSON value starting at `pos`, at escape level `level`; the
// end of the text when the value is cut off (a truncated line still masks).
std::size_t valueEnd(std::string_view s, std::size_t pos, std::size_t level) {
    if (delimiterAt(s, pos, level)) {
        const std::size_t contentStart = pos + level + 1;
        for (std::size_t i = contentStart; i < s.size(); ++i) {
            if (s[i] == '"' && isDelimiterQuote(s, i, level, contentStart)) {
                return i + 1;
            }
        }
        return s.size();
    }
    if (s[pos] == '{' || s[pos] == '[') {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = pos; i < s.size(); ++i) {
            const char c = s[i];
            if (c == '"' && isDelimiterQuote(s, i, level, pos)) {
                inString = !inString;
            } else if (!inString && (c == '{' || c == '[')) {
                ++depth;
            } else if (!inString && (c == '}' || c == ']')) {
                if (--depth == 0) {
                    return i + 1;
                }
            }
        }
        return s.size();
    }
    std::size_t i = pos;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
            c == '\\' || c == '"') {
            break;
        }
        ++i;
    }
    return i;
}

// The end of a single-quoted value starting at `pos`: after its closing quote, the
// end of the text when it is cut off.
std::size_t singleQuotedEnd(std::string_view s, std::size_t pos) {
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        if (s[i] == '\'' && backslashesBefore(s, i, pos + 1) % 2 == 0) {
            return i + 1;
        }
    }
    return s.size();
}

bool isQueryValueEnd(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' || c == '\\' ||
           std::isspace(static_cast<unsigned char>(c));
}

class Masker {
public:
    explicit Masker(std::string_view text) : s_(text) {}

    bool run() {
        constexpr std::string_view kStarts = "\"'=";
        for (std::size_t i = s_.find_first_of(kStarts); i < s_.size(); i = s_.find_first_of(kStarts, i)) {
            switch (s_[i]) {
                case '"':
                    i = atQuote(i);
                    break;
                case '\'':
                    i = atSingleQuote(i);
                    break;
                default:
                    i = atEquals(i);
                    break;
            }
            floor_ = i;
        }
        if (!changed_) {
            return false;
        }
        out_.append(s_.substr(copied_));
        return true;
    }

    std::string take() { return std::move(out_); }

private:
    std::size_t keyEnd(std::size_t keyStart) const {
        std::size_t end = keyStart;
        while (end < s_.size() && isKeyChar(s_[end])) {
            ++end;
        }
        return end;
    }

    // After "key" and its closing quote: the blanks, ":" and blanks before the
    // value; npos when no colon follows.
    std::size_t valueStart(std::size_t afterKey, std::size_t level) const {
        std::size_t p = skipBlanks(s_, afterKey, level);
        if (p >= s_.size() || s_[p] != ':') {
            return std::string_view::npos;
        }
        return skipBlanks(s_, p + 1, level);
    }

    // A JSON key in double quotes, at any escape level.
    std::size_t atQuote(std::size_t quote) {
        const std::size_t level = backslashesBefore(s_, quote, 0);
        if (!isPowerOfTwo(level + 1)) {
            return quote + 1;
        }
        const std::size_t keyStart = quote + 1;
        const std::size_t end = keyEnd(keyStart);
        if (end == keyStart || !delimiterAt(s_, end, level)) {
            return quote + 1;
        }
        const std::size_t afterKey = end + level + 1;
        if (!isSecretKey(s_.substr(keyStart, end - keyStart))) {
            return afterKey;
        }
        const std::size_t p = valueStart(afterKey, level);
        if (p == std::string_view::npos) {
            return afterKey;
        }
        if (p >= s_.size()) {
            return p;
        }
        // JSON strings never escape a single quote, so a single-quoted value ends
        // the same way at every level.
        const std::size_t valueEnds = s_[p] == '\'' ? singleQuotedEnd(s_, p) : valueEnd(s_, p, level);
        if (valueEnds == p) {
            return afterKey;
        }
        const std::string delimiter = std::string(level, '\\') + '"';
        replace(p, valueEnds, delimiter + std::string(kMaskedValue) + delimiter);
        return valueEnds;
    }

    // A key in single quotes ({'authKey': 'abc'}), as scripts and some SDKs write JSON.
    std::size_t atSingleQuote(std::size_t quote) {
        const std::size_t keyStart = quote + 1;
        const std::size_t end = keyEnd(keyStart);
        if (end == keyStart || end >= s_.size() || s_[end] != '\'') {
            return quote + 1;
        }
        const std::size_t afterKey = end + 1;
        if (!isSecretKey(s_.substr(keyStart, end - keyStart))) {
            return afterKey;
        }
        const std::size_t p = valueStart(afterKey, 0);
        if (p == std::string_view::npos) {
            return afterKey;
        }
        if (p >= s_.size()) {
            return p;
        }
        const std::size_t valueEnds = s_[p] == '\'' ? singleQuotedEnd(s_, p) : valueEnd(s_, p, 0);
        if (valueEnds == p) {
            return afterKey;
        }
        replace(p, valueEnds, "'" + std::string(kMaskedValue) + "'");
        return valueEnds;
    }

    // "key=value" wherever it stands: a query field, a form body, a line of text.
    std::size_t atEquals(std::size_t equals) {
        std::size_t keyStart = equals;
        while (keyStart > floor_ && isKeyChar(s_[keyStart - 1])) {
            --keyStart;
        }
        if (keyStart == equals || !isSecretKey(s_.substr(keyStart, equals - keyStart))) {
            return equals + 1;
        }
        const std::size_t start = equals + 1;
        std::size_t end = start;
        while (end < s_.size() && !isQueryValueEnd(s_[end])) {
            ++end;
        }
        if (end == start) {
            return start;
        }
        replace(start, end, std::string(kMaskedValue));
        return end;
    }

    void replace(std::size_t from, std::size_t to, const std::string& with) {
        if (!changed_) {
            out_.reserve(s_.size());
            changed_ = true;
        }
        out_.append(s_.substr(copied_, from - copied_));
        out_.append(with);
        copied_ = to;
    }

    std::string_view s_;
    std::string out_;
    std::size_t copied_ = 0;
    // A key read back from "=" never reaches into text already handled.
    std::size_t floor_ = 0;
    bool changed_ = false;
};

}  // namespace

bool isSecretKey(std::string_view key) {
    for (std::string_view secret : kSecretKeys) {
        if (secret.size() != key.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < key.size() && same; ++i) {
            same = std::tolower(static_cast<unsigned char>(key[i])) == secret[i];
        }
        if (same) {
            return true;
        }
    }
    return false;
}

std::string maskSecrets(std::string_view text) {
    Masker masker(text);
    if (masker.run()) {
        return masker.take();
    }
    return std::string(text);
}

bool maskSecretsInPlace(std::string& text) {
    Masker masker(text);
    if (!masker.run()) {
        return false;
    }
    text = masker.take();
    return true;
}

}  // namespace qx::logging
