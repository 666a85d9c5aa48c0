#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Model.h"
#include "platform/runtime/IRuntime.h"
#include "social/model/SocialAuthType.h"

namespace qx::social {

// The realms this device offers, worked out once at construction.
class SocialModel : public Model {
public:
    static constexpr const char* SNG_LOCALE = "ru";
    static constexpr const char* LOCAL_MOBILE = "LOCAL_MOBILE";
    static constexpr const char* GUEST = "GUEST";
    static constexpr const char* VK_MOBILE = "VK_MOBILE";
    static constexpr const char* FB_MOBILE = "FB_MOBILE";
    static constexpr const char* GOOGLE_PLAY = "GOOGLE_PLAY";
    static constexpr const char* OK_MOBILE = "OK_MOBILE";

    using ApiLevel = std::function<std::int64_t()>;

    // Takes the runtime's facts; the Android API level comes from the device
    // extension when the injector has one.
    explicit SocialModel(inject::Injector& injector);

    const std::optional<std::string>& currentLocale() const { return currentLocale_; }
    const std::vector<SocialAuthType>& authTypes() const { return authTypes_; }

    // "ru" when one of the first three preferred languages (the system language
    // when there is no list) is Russian or one of the region's languages.
    static std::optional<std::string> resolveLocale(const runtime::PlatformFacts& facts);
    // The realms in offer order; the API level is asked only on Android.
    static std::vector<SocialAuthType> availableAuthTypes(const runtime::PlatformFacts& facts,
                                                          const ApiLevel& androidApiLevel);

private:
    std::optional<std::string> currentLocale_;
    std::vector<SocialAuthType> authTypes_;
};

}  // namespace qx::social
