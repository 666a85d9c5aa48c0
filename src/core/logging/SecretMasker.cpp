#include "core/logging/SecretMasker.h"

#include <array>
#include <cctype>

namespace qx::logging {

namespace {

constexpr std::array<std::string_view, 14> kSecretKeys = {
    "authkey",          "accesstoken",        "access_token",  "token",      "sessionkey",
    "sessionsecretkey", "session_secret_key", "sessionid",     "session_id", "magic_prop",
    "password",         "passcode",           "purchasetoken", "receipt",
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

bool isQueryValueEnd(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' || c == '\\' ||
           std::isspace(static_cast<unsigned char>(c));
}

class Masker {
public:
    explicit Masker(std::string_view text) : s_(text) {}

    bool run() {
        std::size_t i = s_.find_first_of("\"?&");
        while (i < s_.size()) {
            i = s_[i] == '"' ? atQuote(i) : atQueryField(i);
            i = s_.find_first_of("\"?&", i);
        }
        if (!changed_) {
            return false;
        }
        out_.append(s_.substr(copied_));
        return true;
    }

    std::string take() { return std::move(out_); }

private:
    std::size_t atQuote(std::size_t quote) {
        const std::size_t level = backslashesBefore(s_, quote, 0);
        if (!isPowerOfTwo(level + 1)) {
            return quote + 1;
        }
        const std::size_t keyStart = quote + 1;
        std::size_t keyEnd = keyStart;
        while (keyEnd < s_.size() && isKeyChar(s_[keyEnd])) {
            ++keyEnd;
        }
        if (keyEnd == keyStart || !delimiterAt(s_, keyEnd, level)) {
            return quote + 1;
        }
        const std::size_t afterKey = keyEnd + level + 1;
        if (!isSecretKey(s_.substr(keyStart, keyEnd - keyStart))) {
            return afterKey;
        }
        std::size_t p = skipBlanks(s_, afterKey, level);
        if (p >= s_.size() || s_[p] != ':') {
            return afterKey;
        }
        p = skipBlanks(s_, p + 1, level);
        if (p >= s_.size()) {
            return p;
        }
        const std::size_t end = valueEnd(s_, p, level);
        if (end == p) {
            return afterKey;
        }
        const std::string delimiter = std::string(level, '\\') + '"';
        replace(p, end, delimiter + std::string(kMaskedValue) + delimiter);
        return end;
    }

    std::size_t atQueryField(std::size_t separator) {
        const std::size_t keyStart = separator + 1;
        std::size_t keyEnd = keyStart;
        while (keyEnd < s_.size() && isKeyChar(s_[keyEnd])) {
            ++keyEnd;
        }
        if (keyEnd == keyStart || keyEnd >= s_.size() || s_[keyEnd] != '=' ||
            !isSecretKey(s_.substr(keyStart, keyEnd - keyStart))) {
            return keyStart;
        }
        const std::size_t valueStart = keyEnd + 1;
        std::size_t end = valueStart;
        while (end < s_.size() && !isQueryValueEnd(s_[end])) {
            ++end;
        }
        replace(valueStart, end, std::string(kMaskedValue));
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
