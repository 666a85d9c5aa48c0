#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale/Locale.h"

namespace qx::locale {

// The registered languages and the current one, and the application's version.
class IDeviceService {
public:
    virtual ~IDeviceService() = default;

    // "2.3.15", as the application's descriptor gives it.
    virtual std::string getVersionNumber() const = 0;
    // a.b.c -> a*1000000 + b*1000 + c; throws "Invalid versionNumber: <n>" for
    // more than three parts.
    virtual std::int64_t getVersionCode() const = 0;
    virtual bool isAndroid() const = 0;
    virtual bool isIOs() const = 0;

    virtual bool hasLocaleByCode(std::string_view code) const = 0;
    // Throws TypeError "Invalid locale code: <code>" for an unregistered code.
    virtual void setCurrentLocaleByCode(std::string_view code) = 0;
    virtual const Locale& currentLocale() const = 0;
    virtual const std::string& currentLocaleCode() const = 0;
    virtual const std::vector<Locale>& locales() const = 0;
};

}  // namespace qx::locale
