/*
 * Keeps the registered languages in order and picks one of them for the device. Codes are unique
 * because addLocale refuses a known one. The choice reads the device's preferred languages, cut to
 * the limit, and compares their language parts with the registered codes first and the further
 * languages second.
 */
#include "core/locale/LocaleProvider.h"

#include "core/errors/ArgumentError.h"
#include "platform/runtime/IRuntime.h"

namespace qx::locale {

void LocaleProvider::addLocale(Locale locale) {
    if (hasLocaleByCode(locale.code())) {
        throw ArgumentError("Locale already added: " + locale.code());
    }
    locales_.push_back(std::move(locale));
}

// The comparison is exact, including case. The pointer refers into the vector, so a later
// addLocale may invalidate it.
const Locale* LocaleProvider::getLocaleByCode(std::string_view code) const {
    for (const Locale& locale : locales_) {
        if (locale.code() == code) {
            return &locale;
        }
    }
    return nullptr;
}

std::vector<std::string> LocaleProvider::getSystemLanguages(int limit) const {
    const std::vector<std::string>& preferred = platform_.preferredLanguages;
    if (preferred.empty()) {
        return platform_.language.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{platform_.language};
    }
    // With a limit of 3, five preferred languages give the first three, and two give both. A limit
    // of 0 gives none.
    if (limit >= 0 && preferred.size() >= static_cast<std::size_t>(limit)) {
        return {preferred.begin(), preferred.begin() + limit};
    }
    return preferred;
}

std::vector<std::string> LocaleProvider::getLocalesVector() const {
    std::vector<std::string> codes;
    codes.reserve(locales_.size());
    for (const Locale& locale : locales_) {
        codes.push_back(locale.code());
    }
    return codes;
}

// A direct match on a later system language beats a further language on an earlier one: with "ru"
// (also serving "uk") and "en" registered, a device asking for "uk-UA", "en-US" gets "en". In the
// second pass the registration order decides.
const Locale* LocaleProvider::determinePreferredLocale() const {
    const std::vector<std::string> system = getSystemLanguages(limit_);
    for (const std::string& language : system) {
        if (const Locale* match = getLocaleByCode(languagePart(language))) {
            return match;
        }
    }
    for (const Locale& locale : locales_) {
        const auto supported = locale.getSupportedLanguages(system);
        if (supported && !supported->empty()) {
            return &locale;
        }
    }
    return nullptr;
}

}  // namespace qx::locale
