/*
 * Checks how the game's language is chosen at start-up and how it is changed later. The first
 * tests build a DeviceService on a ManualRuntime with set platform facts and read back the chosen
 * code, the registered languages and the version codes. The later ones run a LanguageChange
 * against RecordingSteps, which logs the steps in order and hands out a promise for the locale
 * file. A test starts the change, settles that promise, then calls runPending() before it looks at
 * the outcome.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors/ArgumentError.h"
#include "core/errors/TypeError.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/DeviceService.h"
#include "core/locale/LanguageChange.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::locale {
namespace {

// One start-up situation: the stored setting, the platform's preferred languages in order, its
// single system language, and the code that must come out.
struct ChoiceCase {
    const char* name;
    std::string stored;
    std::vector<std::string> preferred;
    std::string systemLanguage;
    std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleLanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LocaleLanguageChoice, AtStartUp) {
    const ChoiceCase& c = GetParam();
    runtime::ManualRuntime runtime;
    runtime.facts().preferredLanguages = c.preferred;
    runtime.facts().language = c.systemLanguage;
    format::NumberFormatter numbers;
    DeviceService device(runtime, {c.stored, "1.0.0", LocaleFormatters{nullptr, &numbers, nullptr, nullptr}});
    EXPECT_EQ(device.currentLocaleCode(), c.expected);
    // The service also hands its choice to the formatter it was given; the other formatters are
    // null here.
    EXPECT_EQ(numbers.localeId(), c.expected);
}

// The cases fix the order of the rules. A known stored code beats the list. With uk-UA before
// en-US the result is en, as a direct match anywhere goes before a further language, but uk-UA
// alone leads to ru. German in fourth place is not reached, so en results. French beats German by
// its place in the list, although German is registered earlier. The names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleLanguageChoice,
    ::testing::Values(ChoiceCase{"stored_setting_wins", "de", {"ru-RU", "en-US"}, "ru", "de"},
                      ChoiceCase{"unknown_setting_ignored", "pt", {"it-IT"}, "", "it"},
                      ChoiceCase{"first_pass_through_second_language", "", {"uk-UA", "en-US"}, "", "en"},
                      ChoiceCase{"second_pass_further_language", "", {"uk-UA"}, "", "ru"},
                      ChoiceCase{"only_three_considered", "", {"pt-BR", "ja", "zh", "de"}, "", "en"},
                      ChoiceCase{"earliest_system_language_wins", "", {"fr_FR", "de"}, "", "fr"},
                      ChoiceCase{"system_language_without_list", "", {}, "tr-TR", "tr"},
                      ChoiceCase{"nothing_known", "", {}, "", "en"}),
    [](const auto& test) { return test.param.name; });

TEST(LocaleLanguages, RegisteredLanguagesAndErrors) {
    runtime::ManualRuntime runtime;
    DeviceService device(runtime, {"", "2.3.15", LocaleFormatters{}});
    // The order matters: locales() is read by index below, where 4 is Turkish and 0 is Russian.
    EXPECT_EQ(device.provider().getLocalesVector(),
              (std::vector<std::string>{"ru", "en", "de", "es", "tr", "it", "fr"}));
    EXPECT_EQ(device.locales()[4].name(), "Türk");
    EXPECT_EQ(device.locales()[0].language(), "ru");
    EXPECT_FALSE(device.isAndroid());
    EXPECT_FALSE(device.isIOs());
    try {
        device.setCurrentLocaleByCode("xx");
        // FAIL() leaves the test when nothing was thrown; the try block is there to check the
        // message as well as the type.
        FAIL();
    } catch (const TypeError& error) {
        EXPECT_STREQ(error.what(), "Invalid locale code: xx");
    }
    device.setCurrentLocaleByCode("es");
    EXPECT_EQ(device.currentLocale().name(), "Español");

    LocaleProvider provider(runtime.platform());
    provider.addLocale(Locale("en", "English"));
    try {
        provider.addLocale(Locale("en", "Again"));
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Locale already added: en");
    }
    // The result follows the order of the request, not of the declaration, with the region cut
    // off: be-BY comes first as be, and en drops out because it isn't among the further languages.
    EXPECT_EQ(Locale("ru", "R", {"uk", "be"}).getSupportedLanguages({"be-BY", "en", "uk"}),
              (std::vector<std::string>{"be", "uk"}));
    // A locale declared without further languages gives no value at all, even when asked for its
    // own code.
    EXPECT_FALSE(Locale("en", "E").getSupportedLanguages({"en"}).has_value());
}

TEST(LocaleLanguages, VersionCode) {
    // Each part takes three decimal digits: 2 * 1000000 + 3 * 1000 + 15 = 2003015. Parts left out
    // at the end count as zero.
    EXPECT_EQ(DeviceService::versionCodeOf("2.3.15"), 2003015);
    EXPECT_EQ(DeviceService::versionCodeOf("2.3"), 2003000);
    EXPECT_EQ(DeviceService::versionCodeOf("7"), 7000000);
    // Too many parts, a gap between dots and letters are all refused, and the message repeats the
    // input unchanged.
    for (const char* bad : {"1.2.3.4", "1..2", "a.b", ""}) {
        try {
            DeviceService::versionCodeOf(bad);
            FAIL() << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Invalid versionNumber: ") + bad);
        }
    }
}

// Records the order of the steps a change of language takes.
class RecordingSteps : public ILanguageChangeSteps {
public:
    explicit RecordingSteps(runtime::IRuntime& runtime) : file(runtime) {}
    void showTransition() override { calls.push_back("show"); }
    void hideTransition() override { calls.push_back("hide"); }
    // The promise stays open until the test resolves or rejects file, which lets it look at the
    // state while the load is still under way.
    async::Promise<std::string> loadLocaleFile(const std::string& code) override {
        calls.push_back("load " + code);
        return file.promise();
    }
    void storeLanguageSetting(const std::string& code) override { calls.push_back("store " + code); }
    void dropAllPopups() override { calls.push_back("popups"); }
    void announceLanguageChanged() override { calls.push_back("changed"); }
    void showChangeLanguageError(const std::string& text) override { calls.push_back("prompt " + text); }
    // Not recorded in calls, so the expected step lists don't show when it is read. The view
    // points into preloader, which must stay unchanged while it is in use.
    std::string_view preloaderLocale() override { return preloader; }

    async::Deferred<std::string> file;
    std::string preloader;
    std::vector<std::string> calls;
};

class LocaleLanguageChange : public ::testing::Test {
protected:
    void SetUp() override {
        // This is the text the failing changes must show in their prompt, so it also proves that
        // the old texts are still in place.
        texts.addLocaleText("<en><Errors><changeLanguage>Could not switch</changeLanguage></Errors></en>");
    }
    runtime::ManualRuntime runtime;
    format::NumberFormatter numbers{"en"};
    LocaleUtil texts;
    DeviceService device{runtime, {"en", "1.0", LocaleFormatters{nullptr, &numbers, nullptr, nullptr}}};
    RecordingSteps steps{runtime};
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    // Declared last because members are built in order, and this one is given the others.
    LanguageChange change{runtime, steps, texts,
                          device,  log,   LocaleFormatters{nullptr, &numbers, nullptr, nullptr}};
};

TEST_F(LocaleLanguageChange, SuccessReplacesTextsThenAnnounces) {
    auto done = change.run("de");
    EXPECT_EQ(numbers.localeId(), "de");  // at once, before the file arrives
    steps.file.resolve(std::string("<de><greeting>Hallo</greeting></de>"));
    runtime.runPending();
    ASSERT_TRUE(done.isResolved());
    // The setting is stored and the popups dropped only after the file has arrived and the
    // transition is hidden; the announcement comes last, when the new texts can be read.
    EXPECT_EQ(steps.calls,
              (std::vector<std::string>{"show", "load de", "hide", "store de", "popups", "changed"}));
    EXPECT_EQ(texts.getPhrase("greeting"), "Hallo");
    // The German file lacks this key, so the lookup shows that the old texts were replaced, not
    // merged.
    EXPECT_EQ(texts.getPhrase("Errors.changeLanguage"), "Undefined");
    EXPECT_EQ(device.currentLocaleCode(), "de");
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "execute, locale code: de"));
}

// The preloader's texts (the sign-in panel's among them) come only from its own file: the change
// puts the new language's part back, or they would read "Undefined" until the next start.
TEST_F(LocaleLanguageChange, PreloaderTextsOfTheNewLanguageStay) {
    // Holds two languages, so that the test can tell the part of the new one is taken: "Laden",
    // not "Loading".
    steps.preloader =
        "<locale><en><loading>Loading</loading></en><de><loading>Laden</loading>"
        "<socialAuth><GUEST>Gast</GUEST></socialAuth></de></locale>";
    auto done = change.run("de");
    steps.file.resolve(std::string("<de><greeting>Hallo</greeting></de>"));
    runtime.runPending();
    ASSERT_TRUE(done.isResolved());
    EXPECT_EQ(texts.getPhrase("loading"), "Laden");
    EXPECT_EQ(texts.getPhrase("socialAuth.GUEST"), "Gast");
    EXPECT_EQ(texts.getPhrase("greeting"), "Hallo");

    // A broken preloader file costs its texts only: the change itself succeeds.
    steps.preloader = "<locale><en>";
    // The first promise is already settled, so a second change needs a new one, put in place
    // before run().
    steps.file = async::Deferred<std::string>(runtime);
    auto again = change.run("en");
    steps.file.resolve(std::string("<en><greeting>Hello</greeting></en>"));
    runtime.runPending();
    ASSERT_TRUE(again.isResolved());
    EXPECT_EQ(texts.getPhrase("greeting"), "Hello");
    // Neither the German "Laden" nor an older English text is left over from before.
    EXPECT_EQ(texts.getPhrase("loading"), "Undefined");
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "preloader text is not valid, locale: en"));
}

TEST_F(LocaleLanguageChange, UnknownCodeFailsWithPrompt) {
    auto done = change.run("xx");
    runtime.runPending();
    EXPECT_TRUE(done.isRejected());
    // The code is refused before the transition is shown or a file asked for, yet the hide step
    // still runs ahead of the prompt.
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"hide", "prompt Could not switch"}));
    EXPECT_TRUE(log->contains(logging::LogLevel::Fatal, "locale code is not valid: xx"));
}

TEST_F(LocaleLanguageChange, FailedOrBrokenFileKeepsTextsLanguageAndSetting) {
    // The two rounds fail at different points, first in the load itself, then in reading a file
    // that did arrive, and must end in the same state.
    for (const bool broken : {false, true}) {
        steps.calls.clear();
        steps.file = async::Deferred<std::string>(runtime);
        auto done = change.run("fr");
        if (broken) {
            steps.file.resolve(std::string("<fr><unclosed>"));
        } else {
            steps.file.reject(std::runtime_error("read error"));
        }
        runtime.runPending();
        EXPECT_TRUE(done.isRejected());
        // Neither "store" nor "changed" appears: a failed change leaves the setting alone and
        // announces nothing.
        EXPECT_EQ(steps.calls,
                  (std::vector<std::string>{"show", "load fr", "hide", "prompt Could not switch"}));
        EXPECT_EQ(texts.getPhrase("Errors.changeLanguage"), "Could not switch");
        EXPECT_EQ(device.currentLocaleCode(), "en");
        EXPECT_EQ(numbers.localeId(), "fr");  // the formatters keep the new code
    }
}

}  // namespace
}  // namespace qx::locale
