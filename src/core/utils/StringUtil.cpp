#include "core/utils/StringUtil.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace qx {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isWord(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool isPathChar(char c) {
    switch (c) {
        case '?':
        case '.':
        case '=':
        case '&':
        case '-':
        case '#':
        case '+':
        case '/':
            return true;
        default:
            return isWord(c);
    }
}

// Byte offset after the first count characters.
std::size_t prefixBytes(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) {
        UChar32 c;
        std::int32_t at = static_cast<std::int32_t>(i);
        U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), c);
        (void)c;
        i = static_cast<std::size_t>(at);
    }
    return i;
}

}  // namespace

std::string StringUtil::substitute(std::string_view text, std::span<const std::string> values) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '{') {
            // The index as written by the caller: "{1}" and "{12}", never "{01}".
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - i < 10) {
                index = index * 10 + static_cast<std::size_t>(text[j] - '0');
                ++j;
            }
            const bool canonical = j == i + 2 || (j > i + 2 && text[i + 1] != '0');
            if (canonical && j < text.size() && text[j] == '}' && index < values.size()) {
                out += values[index];
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string StringUtil::numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0";  // -0 too: a player reads no sign on nothing
    }
    // The shortest digits that read back as the same number, never in exponent
    // form: at most 309 integer digits, or 324 places with at most 17 digits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

double StringUtil::widen(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0;
    std::from_chars(buffer, written.ptr, wide);
    return wide;
}

std::string StringUtil::trimWhitespace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c)) {
            out += c;
        }
    }
    return out;
}

bool StringUtil::isTextValid(std::string_view text) {
    for (char c : text) {
        if (!isSpace(c)) {
            return true;
        }
    }
    return false;
}

std::string StringUtil::ltrim(std::string_view text) {
    std::size_t b = 0;
    while (b < text.size() && isSpace(text[b])) {
        ++b;
    }
    return std::string(text.substr(b));
}

std::string StringUtil::rtrim(std::string_view text) {
    std::size_t e = text.size();
    while (e > 0 && isSpace(text[e - 1])) {
        --e;
    }
    return std::string(text.substr(0, e));
}

std::string StringUtil::trim(std::string_view text) {
    return ltrim(rtrim(text));
}

bool StringUtil::isImageURLValid(std::string_view text) {
    // The pattern ((https?|ftp)://([\w-]+\.)?([\w-])+\.(\w)+/?[\w?.=&\-#+/]+), searched
    // anywhere. A dot is no word character or hyphen, so each run of them ends where
    // the next dot must stand, and what follows a scheme matches exactly when it is
    //   label "." word path-character,  or  label "." label "." word path-character
    // (label: one or more word characters or hyphens; word+ "/"? path+ needs no more
    // than one word and one path character). Checked in one pass per scheme, with no
    // backtracking, so a long text from outside costs linear time.
    const auto label = [&text](std::size_t i) {
        const std::size_t start = i;
        while (i < text.size() && (isWord(text[i]) || text[i] == '-')) {
            ++i;
        }
        return i - start;
    };
    // After a label and its dot: a word character and a path character.
    const auto tail = [&text](std::size_t i) {
        return i + 1 < text.size() && isWord(text[i]) && isPathChar(text[i + 1]);
    };
    for (std::string_view scheme : {"http://", "https://", "ftp://"}) {
        for (std::size_t at = text.find(scheme); at != std::string_view::npos;
             at = text.find(scheme, at + 1)) {
            const std::size_t i = at + scheme.size();
            const std::size_t first = label(i);
            if (first == 0 || i + first >= text.size() || text[i + first] != '.') {
                continue;
            }
            const std::size_t j = i + first + 1;
            if (tail(j)) {
                return true;
            }
            const std::size_t second = label(j);
            if (second > 0 && j + second < text.size() && text[j + second] == '.' && tail(j + second + 1)) {
                return true;
            }
        }
    }
    return false;
}

std::string StringUtil::cutLineBreaksAndExtraSpaces(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' && i > 0 && text[i - 1] == ' ') {
            continue;
        }
        spaced += text[i];
    }
    return replaceAll(spaced, "\r\n", "");
}

std::string StringUtil::upperCaseFirstLetter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::int32_t at = 0;
    UChar32 c;
    U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), c);
    if (c < 0) {
        return std::string(text);
    }
    const UChar32 upper = u_toupper(c);
    char buffer[U8_MAX_LENGTH];
    std::int32_t n = 0;
    UBool error = false;
    U8_APPEND(buffer, n, U8_MAX_LENGTH, upper, error);
    if (error) {
        return std::string(text);
    }
    return std::string(buffer, static_cast<std::size_t>(n)) +
           std::string(text.substr(static_cast<std::size_t>(at)));
}

bool StringUtil::parseBoolean(std::string_view text) {
    return text == "true" || text == "TRUE" || text == "True" || text == "1";
}

std::size_t StringUtil::length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Counts lead bytes: every byte that does not continue a character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

std::string StringUtil::truncate(std::string_view text, std::size_t maximum, std::string_view pattern) {
    if (length(text) <= maximum) {
        return std::string(text);
    }
    const std::size_t patternLength = length(pattern);
    const std::size_t keep = maximum > patternLength ? maximum - patternLength : 0;
    return std::string(text.substr(0, prefixBytes(text, keep))) + std::string(pattern);
}

std::string StringUtil::nbspToSpaces(std::string_view text) {
    return replaceAll(text, "\xC2\xA0", " ");
}

std::string StringUtil::replaceAll(std::string_view text, std::string_view search,
                                   std::string_view replacement) {
    if (search.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(search); at != std::string_view::npos; at = text.find(search, from)) {
        out.append(text, from, at - from);
        out += replacement;
        from = at + search.size();
    }
    out.append(text, from);
    return out;
}

std::string truncate(std::string_view text, std::size_t maximum, std::string_view pattern) {
    if (StringUtil::length(text) <= maximum) {
        return std::string(text);
    }
    return std::string(text.substr(0, prefixBytes(text, maximum))) + std::string(pattern);
}

}  // namespace qx
