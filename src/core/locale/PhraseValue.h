#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/utils/StringUtil.h"

namespace qx::locale {

// One value for the placeholders of a keyed text: a text, a number or a list.
class PhraseValue {
public:
    PhraseValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    PhraseValue(std::string_view text) : PhraseValue(std::string(text)) {}
    PhraseValue(const char* text) : PhraseValue(std::string(text ? text : "null")) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) PhraseValue(T value)
        : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
    PhraseValue(bool value) : PhraseValue(std::string(value ? "true" : "false")) {}
    PhraseValue(double value) : kind_(Kind::Real), real_(value) {}
    PhraseValue(float value) : PhraseValue(StringUtil::widen(value)) {}
    PhraseValue(std::vector<PhraseValue> list) : kind_(Kind::List), list_(std::move(list)) {}

    // As it is inserted into a text: numbers in plain digits, a list's items
    // joined by commas.
    std::string text() const;
    // The number that chooses a word form: the value cut to a 32-bit integer;
    // a text counts when it is a number as a whole, anything else is 0.
    std::int32_t wordFormNumber() const;

    bool isList() const { return kind_ == Kind::List; }
    const std::vector<PhraseValue>& list() const { return list_; }

private:
    enum class Kind { Text, Integer, Real, List };
    Kind kind_;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::vector<PhraseValue> list_;
};

using PhraseValues = std::vector<PhraseValue>;

}  // namespace qx::locale
