#pragma once

#include <string>
#include <string_view>

#include "core/locale/IDeviceService.h"
#include "core/locale/LocaleFormatters.h"
#include "core/locale/LocaleProvider.h"

namespace qx::runtime {
class IRuntime;
}

namespace qx::locale {

class ILocaleUtil;

// The seven languages and the current one. Built once: the stored setting
// "language" when registered, else the device's preferred languages, else "en".
class DeviceService final : public IDeviceService {
public:
    struct Options {
        std::string storedLanguage;  // the setting "language" ("" when unset)
        std::string versionNumber;   // the application's version number
        LocaleFormatters formatters = LocaleFormatters::shared();
        ILocaleUtil* texts = nullptr;  // gets the plural rule of the current language
    };

    DeviceService(const runtime::IRuntime& runtime, Options options);

    std::string getVersionNumber() const override { return versionNumber_; }
    std::int64_t getVersionCode() const override;
    bool isAndroid() const override;
    bool isIOs() const override;

    bool hasLocaleByCode(std::string_view code) const override { return provider_.hasLocaleByCode(code); }
    void setCurrentLocaleByCode(std::string_view code) override;
    const Locale& currentLocale() const override { return *current_; }
    const std::string& currentLocaleCode() const override { return current_->code(); }
    const std::vector<Locale>& locales() const override { return provider_.locales(); }

    const LocaleProvider& provider() const { return provider_; }

    // a.b.c -> a*1000000 + b*1000 + c (also for two and one parts).
    static std::int64_t versionCodeOf(std::string_view versionNumber);

private:
    const runtime::IRuntime& runtime_;
    LocaleProvider provider_;
    std::string versionNumber_;
    ILocaleUtil* texts_;
    const Locale* current_ = nullptr;
};

}  // namespace qx::locale
