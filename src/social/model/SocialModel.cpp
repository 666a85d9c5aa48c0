#include "social/model/SocialModel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/utils/SystemUtil.h"
#include "device/KorvelExtension.h"
#include "platform/inject/Injector.h"

namespace qx::social {

namespace {

constexpr std::array<std::string_view, 14> kSngLanguages = {"az", "hy", "be", "ka", "kk", "ky", "mo",
                                                            "tg", "tk", "uz", "et", "lv", "lt", "uk"};
constexpr std::size_t kLanguagesAsked = 3;
constexpr std::int64_t kFacebookMinApiLevel = 19;

// "ru-RU", "uk_UA" → "ru", "uk".
std::string languageOf(std::string_view tag) {
    std::string code;
    for (char c : tag) {
        if (c == '-' || c == '_') {
            break;
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return code;
}

}  // namespace

SocialModel::SocialModel(inject::Injector& injector) : Model(injector) {
    const auto runtime = injector.getInstance<runtime::IRuntime>();
    const auto extension = injector.tryGetInstance<device::KorvelExtensionProvider>();
    const runtime::PlatformFacts& facts = runtime->platform();
    currentLocale_ = resolveLocale(facts);
    authTypes_ = availableAuthTypes(
        facts, [extension]() -> std::int64_t { return extension ? extension->VERSION().SDK_INT() : -1; });
}

std::optional<std::string> SocialModel::resolveLocale(const runtime::PlatformFacts& facts) {
    std::vector<std::string> languages;
    if (facts.preferredLanguages.empty()) {
        languages.push_back(languageOf(facts.language));
    } else {
        for (std::size_t i = 0; i < facts.preferredLanguages.size() && i < kLanguagesAsked; ++i) {
            languages.push_back(languageOf(facts.preferredLanguages[i]));
        }
    }
    const bool russian = std::find(languages.begin(), languages.end(), SNG_LOCALE) != languages.end();
    const bool region = std::any_of(languages.begin(), languages.end(), [](const std::string& code) {
        return std::find(kSngLanguages.begin(), kSngLanguages.end(), code) != kSngLanguages.end();
    });
    if (russian || region) {
        return std::string(SNG_LOCALE);
    }
    return std::nullopt;
}

std::vector<SocialAuthType> SocialModel::availableAuthTypes(const runtime::PlatformFacts& facts,
                                                            const ApiLevel& androidApiLevel) {
    const application::SystemUtil system(facts);
    const bool sng = resolveLocale(facts).has_value();
    const auto sngOnly = [sng] { return sng; };
    const auto apiLevel19 = [&system, &androidApiLevel] {
        return !system.isAndroid() || androidApiLevel() >= kFacebookMinApiLevel;
    };
    using Words = std::vector<std::string>;
    const Words phones = {application::SystemUtil::OS_ANDROID, application::SystemUtil::OS_IOS};
    const std::vector<SocialAuthType> table = {
        SocialAuthType(LOCAL_MOBILE, {application::SystemUtil::OS_WINDOWS}),
        SocialAuthType(GUEST, phones),
        SocialAuthType(VK_MOBILE, {SocialAuthType::ANY_OS}, {sngOnly}),
        SocialAuthType(FB_MOBILE, {SocialAuthType::ANY_OS}, {apiLevel19}),
        SocialAuthType(GOOGLE_PLAY, phones),
        SocialAuthType(OK_MOBILE, {SocialAuthType::ANY_OS}, {sngOnly}),
    };
    std::vector<SocialAuthType> available;
    for (const SocialAuthType& type : table) {
        const bool platform =
            type.compareOS(SocialAuthType::ANY_OS) ||
            (system.isDevelopLaunch() && type.compareOS(application::SystemUtil::OS_WINDOWS)) ||
            (system.isAndroid() && type.compareOS(application::SystemUtil::OS_ANDROID)) ||
            (system.isIOs() && type.compareOS(application::SystemUtil::OS_IOS));
        if (platform && type.applyGuards()) {
            // The guards were asked now; the offer keeps the name and the words only.
            available.emplace_back(type.name(), type.suitableOS());
        }
    }
    return available;
}

}  // namespace qx::social
