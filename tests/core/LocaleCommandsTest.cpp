#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/DataEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/DeviceService.h"
#include "core/locale/ILanguageChangeUi.h"
#include "core/locale/ILanguageSetting.h"
#include "core/locale/LoadLocaleLanguageCommand.h"
#include "core/locale/LocaleDataPayload.h"
#include "core/locale/LocaleResourceFiles.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/Context.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::locale {
namespace {

namespace fs = std::filesystem;

// The application event class of "change_language", as the application maps it.
class TestApplicationEvent : public DataEvent {
public:
    explicit TestApplicationEvent(std::string type, EventData data = {}, bool bubbles = false,
                                  bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}
    std::unique_ptr<events::Event> clone() const override { return cloneAs<TestApplicationEvent>(); }
};

// Writes what the change of language shows and stores, in order.
class Journal : public ILanguageSetting, public ILanguageChangeUi {
public:
    void storeLanguage(const std::string& code) override { calls.push_back("store " + code); }
    void showTransition() override { calls.push_back("show"); }
    void hideTransition() override { calls.push_back("hide"); }
    void dropAllPopups() override { calls.push_back("popups"); }
    void showPrompt(const std::string& text, const std::string& icon) override {
        calls.push_back("prompt " + text + " " + icon);
    }
    void announceLanguageChanged() override { calls.push_back("changed"); }

    std::vector<std::string> calls;
};

const std::string kGerman = "<de><greeting>Hallo</greeting></de>";

class LocaleCommands : public ::testing::Test {
protected:
    static fs::path testRoot() {
        return fs::path(QX_BINARY_DIR) / "test-data" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        texts.addLocaleText("<en><Errors><changeLanguage>Could not switch</changeLanguage></Errors></en>");

        inject::Injector& injector = context.injector();
        injector.map<IDeviceService>().toValue(device);
        injector.map<ILocaleUtil>().toValue(texts);
        injector.map<ILanguageSetting>().toValue(journal);
        injector.map<ILanguageChangeUi>().toValue(journal);
        injector.map<ILocaleResources>().toValue(files);
        injector.map<LocaleFormatters>().toValue(std::make_shared<LocaleFormatters>(formatters));
        injector.map<logging::ILogger>().toValue(log);
        context.commandMap()
            .map<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE)
            .toCommand<ChangeLanguageCommand>();
    }
    void TearDown() override { fs::remove_all(root); }

    // Without a code, the event carries no data.
    void changeLanguage(const std::optional<std::string>& code) {
        if (code) {
            dispatcher.dispatchEventClassWith<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE,
                                                                    ChangeLanguageData{*code});
        } else {
            dispatcher.dispatchEventClassWith<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE);
        }
        runtime.runPending();
    }

    // Runs the load alone; the outcome and the text it read.
    std::pair<inject::CommandOutcome, std::string> load(const std::string& code) {
        auto payload = std::make_shared<LocaleDataPayload>();
        std::optional<inject::CommandOutcome> outcome;
        context.directCommandMap()
            .map<LoadLocaleLanguageCommand>()
            .withPayload<std::string>(code, LoadLocaleLanguageCommand::LOCALE_CODE)
            .withPayload<LocaleDataPayload>(payload)
            .withCompleteCallback([&](const inject::CommandOutcome& done) { outcome = done; })
            .execute();
        runtime.runPending();
        EXPECT_TRUE(outcome.has_value());
        return {outcome.value_or(inject::CommandOutcome{}), payload->stringLocaleData};
    }

    void store(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }
    std::string stored(const std::string& path) {
        std::ifstream in(root / path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root = testRoot();
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    format::NumberFormatter numbers{"en"};
    LocaleFormatters formatters{nullptr, &numbers, nullptr, nullptr};
    LocaleUtil texts;
    DeviceService device{runtime, {"en", "1.0", formatters}};
    Journal journal;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();

    std::vector<LocaleResourceEntry> entries{
        {"locale/Locale_de.xml", "Locale_de", "xml", static_cast<double>(kGerman.size())},
        {"locale/Locale_fr.xml", "Locale_fr", "xml", 10},
    };
    std::map<std::string, std::string> packed{{"Locale_de$xml", kGerman}};
    LocaleResourceFiles files{
        runtime, root.string(), [this] { return entries; },
        [this](const LocaleResourceEntry& entry) -> std::optional<std::span<const std::uint8_t>> {
            auto it = packed.find(entry.nameWithoutExt + "$" + entry.ext);
            if (it == packed.end()) {
                return std::nullopt;
            }
            return std::span(reinterpret_cast<const std::uint8_t*>(it->second.data()), it->second.size());
        }};
};

TEST_F(LocaleCommands, ChangeCopiesTheMissingFileThenSwitches) {
    changeLanguage("de");

    EXPECT_EQ(journal.calls, (std::vector<std::string>{"show", "hide", "store de", "popups", "changed"}));
    EXPECT_EQ(texts.getPhrase("greeting"), "Hallo");
    EXPECT_EQ(device.currentLocaleCode(), "de");
    EXPECT_EQ(numbers.localeId(), "de");
    EXPECT_EQ(stored("locale/Locale_de.xml"), kGerman);
    EXPECT_FALSE(fs::exists(root / "locale/Locale_de.xml.part"));
    EXPECT_TRUE(
        log->contains(logging::LogLevel::Warn, "invalid resource locale/Locale_de.xml, isInvalidFile: true"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "execute, localeCode: de"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "complete, success: true"));
    // The entry stays: the player may switch again at once.
    EXPECT_TRUE(
        (context.commandMap().hasMapping<TestApplicationEvent, ChangeLanguageCommand>("change_language")));
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

struct FailureCase {
    const char* name;
    std::optional<std::string> code;
    std::vector<std::string> calls;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleChangeFailure : public LocaleCommands, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LocaleChangeFailure, KeepsTextsLanguageAndSetting) {
    const FailureCase& c = GetParam();
    changeLanguage(c.code);

    EXPECT_EQ(journal.calls, c.calls);
    EXPECT_EQ(texts.getPhrase("Errors.changeLanguage"), "Could not switch");
    EXPECT_EQ(device.currentLocaleCode(), "en");
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

const std::string kPrompt = "prompt Could not switch prompt_iconError";

INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleChangeFailure,
    ::testing::Values(FailureCase{"unregistered_code", "xx", {"hide", kPrompt}},
                      FailureCase{"no_data", std::nullopt, {"hide", kPrompt}},
                      FailureCase{"no_resource_entry", "it", {"show", "hide", kPrompt}},
                      FailureCase{"file_neither_stored_nor_packed", "fr", {"show", "hide", kPrompt}}),
    [](const auto& test) { return test.param.name; });

TEST_F(LocaleCommands, LoadCopiesOnlyWhenTheStoredFileIsMissingOrOfAnotherSize) {
    struct Case {
        const char* name;
        std::optional<std::string> storedText;
        bool copied;
    };
    for (const Case& c :
         {Case{"missing", std::nullopt, true}, Case{"same_size", std::string(kGerman.size(), 'x'), false},
          Case{"other_size", std::string("<de/>"), true}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "locale");
        log->clear();
        if (c.storedText) {
            store("locale/Locale_de.xml", *c.storedText);
        }
        const auto [outcome, text] = load("de");
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(text, c.copied ? kGerman : *c.storedText);
        EXPECT_EQ(log->contains(logging::LogLevel::Warn, "isInvalidFile: true"), c.copied);
    }
}

TEST_F(LocaleCommands, LoadFailsWithItsError) {
    store("locale/Locale_fr.xml", "<fr/>");  // 5 bytes where 10 are expected, and nothing packed
    entries.push_back({"../outside/Locale_es.xml", "Locale_es", "xml", 5});
    packed["Locale_es$xml"] = "<es/>";
    struct Case {
        std::string code;
        std::string error;
        std::string text;  // read even when the copy failed
    };
    for (const Case& c :
         {Case{"xx", "Invalid locale code: xx", ""},
          Case{"it", "Locale file 'it' not found in remote config", ""},
          Case{"fr", "cannot copy locale/Locale_fr.xml: no packed resource Locale_fr$xml", "<fr/>"},
          Case{"es", "resource path outside the directory: ../outside/Locale_es.xml", ""}}) {
        SCOPED_TRACE(c.code);
        const auto [outcome, text] = load(c.code);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(async::describe(outcome.error), c.error);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_FALSE(fs::exists(root / ".." / "outside"));
}

TEST_F(LocaleCommands, ReadOfAMissingFileNamesIt) {
    auto text = files.readLocaleFile("locale/Locale_ru.xml");
    runtime.runPending();
    ASSERT_TRUE(text.isRejected());
    EXPECT_EQ(async::describe(text.error()), "Locale file 'locale/Locale_ru.xml' not exists");
}

}  // namespace
}  // namespace qx::locale
