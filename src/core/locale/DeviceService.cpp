/*
 * Registers the supported languages, chooses the current one at construction and answers questions
 * about platform and version. The provider owns the locales and current_ points at one of them.
 * Later changes go through setCurrentLocaleByCode, which also tells the texts, if there are any;
 * the formatters are set only during construction.
 */
#include "core/locale/DeviceService.h"

#include <charconv>
#include <stdexcept>

#include "core/errors/TypeError.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/runtime/IRuntime.h"

namespace qx::locale {

// The runtime is kept by reference and texts by plain pointer, so both must outlive this service;
// texts may be null.
DeviceService::DeviceService(const runtime::IRuntime& runtime, Options options)
    : runtime_(runtime),
      provider_(runtime.platform()),
      versionNumber_(std::move(options.versionNumber)),
      texts_(options.texts) {
    provider_.addLocale(
        Locale("ru", "Русский",
               {"az", "hy", "be", "ka", "kk", "ky", "mo", "tg", "tk", "uz", "et", "lv", "lt", "uk"}));
    provider_.addLocale(Locale("en", "English"));
    provider_.addLocale(Locale("de", "Deutsch"));
    provider_.addLocale(Locale("es", "Español"));
    provider_.addLocale(Locale("tr", "Türk"));
    provider_.addLocale(Locale("it", "Italiano"));
    provider_.addLocale(Locale("fr", "Français"));

    // Looked up only after all locales are added, since adding to the provider's vector could move
    // them.
    current_ = provider_.getLocaleByCode(options.storedLanguage);
    if (current_ == nullptr) {
        current_ = provider_.determinePreferredLocale();
    }
    if (current_ == nullptr) {
        // "en" is registered above, so current_ is set from here on and can be dereferenced
        // without a check.
        current_ = provider_.getLocaleByCode("en");
    }
    options.formatters.setLocale(current_->language());
    if (texts_) {
        texts_->setLanguage(current_->language());
    }
}

// "2.3.15" gives 2000000 + 3000 + 15 = 2003015, and "2.3" gives 2003000. Codes sort like versions
// only while the second and third parts stay below 1000.
std::int64_t DeviceService::versionCodeOf(std::string_view versionNumber) {
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = versionNumber.find('.', start);
        const std::string_view piece =
            versionNumber.substr(start, dot == std::string_view::npos ? dot : dot - start);
        std::int64_t value = 0;
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it can't use, so the end check is what rejects
        // "15b"; an empty piece, as in "1..2", and an overflowing number are rejected too.
        if (piece.empty() || result.ec != std::errc() || result.ptr != piece.data() + piece.size()) {
            throw std::runtime_error("Invalid versionNumber: " + std::string(versionNumber));
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() > 3) {
        throw std::runtime_error("Invalid versionNumber: " + std::string(versionNumber));
    }
    static constexpr std::int64_t kScale[] = {1000000, 1000, 1};
    std::int64_t code = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        code += parts[i] * kScale[i];
    }
    return code;
}

std::int64_t DeviceService::getVersionCode() const {
    // Parsed at each call, so a malformed number throws here and not at construction.
    return versionCodeOf(versionNumber_);
}

bool DeviceService::isAndroid() const {
    return runtime_.platform().platform == runtime::Platform::Android;
}

bool DeviceService::isIOs() const {
    return runtime_.platform().platform == runtime::Platform::IOS;
}

void DeviceService::setCurrentLocaleByCode(std::string_view code) {
    const Locale* locale = provider_.getLocaleByCode(code);
    // Checked before anything is assigned, so an unknown code leaves the current language and the
    // texts as they were.
    if (locale == nullptr) {
        throw TypeError("Invalid locale code: " + std::string(code));
    }
    current_ = locale;
    if (texts_) {
        texts_->setLanguage(current_->language());
    }
}

}  // namespace qx::locale
