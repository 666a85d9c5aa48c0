#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale/Locale.h"

namespace qx::runtime {
struct PlatformFacts;
}

namespace qx::locale {

// The registered languages in order, and the choice among them that the
// device's preferred languages make.
class LocaleProvider {
public:
    static constexpr int kDefaultLimit = 3;

    explicit LocaleProvider(const runtime::PlatformFacts& platform) : platform_(platform) {}

    // Throws ArgumentError "Locale already added: <code>" for a known code.
    void addLocale(Locale locale);
    const Locale* getLocaleByCode(std::string_view code) const;
    bool hasLocaleByCode(std::string_view code) const { return getLocaleByCode(code) != nullptr; }
    // The language matched by the earliest system language, else the first one
    // serving a system language as a further language, else none.
    const Locale* determinePreferredLocale() const;
    // The device's preferred languages, the first `limit` of them when it has
    // at least that many (all for a negative limit); the one system language
    // when it gives no list.
    std::vector<std::string> getSystemLanguages(int limit = -1) const;
    std::vector<std::string> getLocalesVector() const;
    const std::vector<Locale>& locales() const { return locales_; }
    void setLimit(int limit) { limit_ = limit; }

private:
    const runtime::PlatformFacts& platform_;
    std::vector<Locale> locales_;
    int limit_ = kDefaultLimit;
};

}  // namespace qx::locale
