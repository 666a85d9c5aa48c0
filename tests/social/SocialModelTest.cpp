/*
 * Checks which sign-in types SocialModel offers for a platform, its languages and an API level,
 * how it resolves a locale, and how a type's guards are run. The offer table passes plain
 * PlatformFacts and a callback to a static function, so neither a service nor an injector is
 * needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/model/SocialModel.h"

namespace qx::social {
namespace {

struct OfferCase {
    const char* name;
    runtime::Platform platform;
    std::vector<std::string> languages;
    // Returned by the callback. Outside Android the callback must not run at all, so the value has
    // no effect in those rows.
    std::int64_t apiLevel;
    // Compared as a whole vector, so the order counts as well as the names.
    std::vector<std::string> offered;
};

class OfferTableTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTableTest, OffersTheRealmsOfThePlatformAndLanguagesInTableOrder) {
    const OfferCase& c = GetParam();
    runtime::PlatformFacts facts;
    facts.platform = c.platform;
    // The row without languages gets "en" here and an empty list below, which makes the model fall
    // back on the single language.
    facts.language = c.languages.empty() ? "en" : c.languages.front();
    facts.preferredLanguages = c.languages;
    int apiAsked = 0;
    // The level is passed as a callback and the calls are counted, so the test can tell a level
    // that was not needed from one that was read and ignored.
    const auto types = SocialModel::availableAuthTypes(facts, [&] {
        ++apiAsked;
        return c.apiLevel;
    });
    std::vector<std::string> names;
    for (const auto& type : types) {
        names.push_back(type.name());
    }
    EXPECT_EQ(names, c.offered);
    if (c.platform != runtime::Platform::Android) {
        EXPECT_EQ(apiAsked, 0) << "the API level is an Android fact";
    }
}

// In desktop_en_uk the second language, uk-UA, is enough to bring in VK and OK, and ru_RU shows
// that an underscore before the region works too. In russian_fourth both are missing although ru
// is in the list, in fourth place. Facebook is absent at API level 18 and present at 19, so the
// limit lies between these two rows.
INSTANTIATE_TEST_SUITE_P(
    Realms, OfferTableTest,
    ::testing::Values(
        OfferCase{"desktop_en", runtime::Platform::Desktop, {"en"}, 0, {"LOCAL_MOBILE", "FB_MOBILE"}},
        OfferCase{"desktop_en_uk",
                  runtime::Platform::Desktop,
                  {"en-US", "uk-UA"},
                  0,
                  {"LOCAL_MOBILE", "VK_MOBILE", "FB_MOBILE", "OK_MOBILE"}},
        OfferCase{"desktop_ru_region",
                  runtime::Platform::Desktop,
                  {"ru_RU"},
                  0,
                  {"LOCAL_MOBILE", "VK_MOBILE", "FB_MOBILE", "OK_MOBILE"}},
        OfferCase{"russian_fourth",
                  runtime::Platform::Android,
                  {"en", "de", "fr", "ru"},
                  30,
                  {"GUEST", "FB_MOBILE", "GOOGLE_PLAY"}},
        OfferCase{"android_18", runtime::Platform::Android, {"en"}, 18, {"GUEST", "GOOGLE_PLAY"}},
        OfferCase{
            "android_19", runtime::Platform::Android, {"en"}, 19, {"GUEST", "FB_MOBILE", "GOOGLE_PLAY"}},
        OfferCase{"ios_ru",
                  runtime::Platform::IOS,
                  {"ru"},
                  -1,
                  {"GUEST", "VK_MOBILE", "FB_MOBILE", "GOOGLE_PLAY", "OK_MOBILE"}},
        OfferCase{"system_language_only", runtime::Platform::Desktop, {}, 0, {"LOCAL_MOBILE", "FB_MOBILE"}}),
    [](const ::testing::TestParamInfo<OfferCase>& param) { return std::string(param.param.name); });

// "kk-KZ" resolves to "ru", so the result need not be the language that was given. "de" gives no
// value at all, and a caller has to handle that.
TEST(SocialModelLocaleTest, UsesTheSystemLanguageWhenThereIsNoList) {
    runtime::PlatformFacts facts;
    facts.language = "kk-KZ";
    EXPECT_EQ(SocialModel::resolveLocale(facts), std::optional<std::string>("ru"));
    facts.language = "de";
    EXPECT_EQ(SocialModel::resolveLocale(facts), std::nullopt);
}

TEST(SocialAuthTypeTest, GuardsStopAtTheFirstRefusal) {
    int asked = 0;
    // The first guard refuses, so the second must not run: asked ends at 1, where running both
    // would give 2.
    SocialAuthType type("X", {},
                        {[&] {
                             ++asked;
                             return false;
                         },
                         [&] {
                             ++asked;
                             return true;
                         }});
    EXPECT_TRUE(type.compareOS("*"));
    EXPECT_FALSE(type.compareOS("windows"));
    EXPECT_FALSE(type.applyGuards());
    EXPECT_EQ(asked, 1);
    // A type without guards passes.
    EXPECT_TRUE(SocialAuthType("Y").applyGuards());
}

}  // namespace
}  // namespace qx::social
