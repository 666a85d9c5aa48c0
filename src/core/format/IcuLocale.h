/*
 * Makes ICU locales from language ids and converts text between UTF-8 and ICU's own strings.
 */
#pragma once

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace qx::format::detail {

// "" and "i-default" name the device's default locale.
inline icu::Locale icuLocale(std::string_view localeId) {
    if (localeId.empty() || localeId == "i-default") {
        return icu::Locale::getDefault();
    }
    // A view need not end in a zero byte, which the C string parameter requires.
    return icu::Locale::createCanonical(std::string(localeId).c_str());
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

inline icu::UnicodeString fromUtf8(std::string_view text) {
    // Malformed UTF-8 turns into U+FFFD instead of failing.
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace qx::format::detail
