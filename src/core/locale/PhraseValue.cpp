/*
 * Gives a phrase value its two readings: the string put into a placeholder and the integer that
 * picks a word form. Both methods switch on the kind fixed at construction and read only the
 * member belonging to it. A value that does not count as a number yields 0 rather than an error.
 */
#include "core/locale/PhraseValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/utils/StringUtil.h"

namespace qx::locale {

namespace {

// Cuts the fraction and wraps into 32 bits, as an integer conversion of the
// number would; NaN and infinities give 0.
std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    // fmod keeps the sign, so a negative remainder is moved up by 2^32 before the unsigned cast:
    // 4294967297 gives 1, and -1 becomes 4294967295, which reads back as -1.
    const double wrapped = std::fmod(truncated, 4294967296.0);
    auto bits = static_cast<std::int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string PhraseValue::text() const {
    switch (kind_) {
        case Kind::Text:
            return text_;
        case Kind::Integer:
            return std::to_string(integer_);
        case Kind::Real:
            return StringUtil::numberText(real_);
        case Kind::List: {
            std::string joined;
            for (std::size_t i = 0; i < list_.size(); ++i) {
                if (i > 0) {
                    joined.push_back(',');
                }
                // A nested list joins its own items the same way, so {1, {2, 3}} reads "1,2,3".
                joined.append(list_[i].text());
            }
            return joined;
        }
    }
    return {};
}

std::int32_t PhraseValue::wordFormNumber() const {
    switch (kind_) {
        case Kind::Integer:
            return toInt32(static_cast<double>(integer_));
        case Kind::Real:
            return toInt32(real_);
        case Kind::Text: {
            std::size_t begin = 0;
            std::size_t end = text_.size();
            while (begin < end && isBlank(text_[begin])) {
                ++begin;
            }
            while (end > begin && isBlank(text_[end - 1])) {
                --end;
            }
            if (begin == end) {
                return 0;
            }
            const std::string trimmed = text_.substr(begin, end - begin);
            char* stop = nullptr;
            const double value = std::strtod(trimmed.c_str(), &stop);
            // strtod must have consumed the whole trimmed text: " 12.7 " gives 12, while "12px"
            // gives 0.
            return stop == trimmed.c_str() + trimmed.size() ? toInt32(value) : 0;
        }
        case Kind::List:
            return 0;
    }
    return 0;
}

}  // namespace qx::locale
