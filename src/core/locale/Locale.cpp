/*
 * Describes one application language by its code and tells which system languages it can stand in
 * for. The constructor lets ICU split the code into its parts once, so the getters only return
 * stored values. languagePart reduces system languages to a form that can be compared with the
 * further languages.
 */
#include "core/locale/Locale.h"

#include <unicode/locid.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace qx::locale {

// Cuts at the first separator of any kind: "en_US.UTF-8" gives "en". Without a separator the whole
// text is kept, and an empty text stays empty.
std::string languagePart(std::string_view systemLanguage) {
    const std::size_t end = systemLanguage.find_first_of("-_@.");
    std::string language(systemLanguage.substr(0, end));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

Locale::Locale(std::string code, std::string name, std::vector<std::string> furtherLanguages)
    : code_(std::move(code)), name_(std::move(name)), furtherLanguages_(std::move(furtherLanguages)) {
    UErrorCode tagStatus = U_ZERO_ERROR;
    const icu::Locale parsed = icu::Locale::forLanguageTag(code_, tagStatus);
    language_ = parsed.getLanguage();
    region_ = parsed.getCountry();
    script_ = parsed.getScript();
    variant_ = parsed.getVariant();
    rightToLeft_ = parsed.isRightToLeft();
    UErrorCode status = U_ZERO_ERROR;
    // ICU hands over ownership of the enumeration and gives null when the tag has no keywords. A
    // failed status makes next return null, so the first error ends the loop.
    std::unique_ptr<icu::StringEnumeration> keywords(parsed.createKeywords(status));
    if (U_SUCCESS(status) && keywords) {
        while (const char* key = keywords->next(nullptr, status)) {
            char value[128] = {};
            parsed.getKeywordValue(key, value, sizeof value, status);
            if (U_SUCCESS(status)) {
                keysAndValues_.emplace(key, value);
            }
        }
    }
    // When ICU finds no language in the code, its leading part is used instead.
    if (language_.empty()) {
        language_ = languagePart(code_);
    }
}

// Further languages must be registered in lower case without a region, or they never match. With
// {"uk", "be"} and expected {"uk-UA", "uk", "en-US"} the result is {"uk"}: the duplicate and the
// unserved language are dropped.
std::optional<std::vector<std::string>> Locale::getSupportedLanguages(
    const std::vector<std::string>& expected) const {
    if (furtherLanguages_.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> supported;
    for (const std::string& system : expected) {
        const std::string language = languagePart(system);
        const bool served = std::find(furtherLanguages_.begin(), furtherLanguages_.end(), language) !=
                            furtherLanguages_.end();
        if (served && std::find(supported.begin(), supported.end(), language) == supported.end()) {
            supported.push_back(language);
        }
    }
    return supported;
}

}  // namespace qx::locale
