#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/Error.h"
#include "core/events/DataEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/format/NumberFormatter.h"
#include "core/locale/ChangeLanguageCommand.h"
#include "core/locale/DeviceService.h"
#include "core/locale/ILanguageChangeUi.h"
#include "core/locale/ILanguageSetting.h"
#include "core/locale/ILocaleResources.h"
#include "core/locale/LoadLocaleLanguageCommand.h"
#include "core/locale/LocaleDataPayload.h"
#include "core/locale/LocaleUtil.h"
#include "core/logging/CapturingLogger.h"
#include "platform/inject/Context.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::locale {
namespace {

// The resource folder in memory: copies from `packed`, reads from `stored`.
class MemoryLocaleResources final : public ILocaleResources {
public:
    // Keeps only a reference to the runtime, which must therefore outlive this object.
    explicit MemoryLocaleResources(runtime::IRuntime& runtime) : runtime_(runtime) {}

    // Matches any part of the path and returns the first hit as a copy, so the order of entries
    // matters when several paths contain the same part.
    std::optional<LocaleResourceEntry> findEntry(std::string_view part) const override {
        for (const LocaleResourceEntry& entry : entries) {
            if (entry.path.find(part) != std::string::npos) {
                return entry;
            }
        }
        return std::nullopt;
    }
    // Only presence and byte count are compared, never the content: a wrong text of the right
    // length counts as valid.
    bool isInvalidResourceFile(const LocaleResourceEntry& entry) const override {
        auto it = stored.find(entry.path);
        return it == stored.end() || static_cast<double>(it->second.size()) != entry.size;
    }
    // Refuses paths containing ".." before looking at the packed files, so nothing is stored for
    // them. Otherwise the packed text is looked up by name, "$" and extension, as in
    // "Locale_de$xml", and replaces what was stored under the entry's path.
    async::Promise<void> createResourceFile(const LocaleResourceEntry& entry) override {
        if (entry.path.find("..") != std::string::npos) {
            return async::Promise<void>::rejected(
                runtime_, async::makeError<Error>("resource path outside the directory: " + entry.path));
        }
        auto it = packed.find(entry.nameWithoutExt + "$" + entry.ext);
        if (it == packed.end()) {
            return async::Promise<void>::rejected(
                runtime_, async::makeError<Error>("cannot copy " + entry.path + ": no packed resource " +
                                                  entry.nameWithoutExt + "$" + entry.ext));
        }
        stored[entry.path] = it->second;
        return async::Promise<void>::resolved(runtime_);
    }
    // Reads from the stored files only; a packed file is not visible until it has been copied.
    async::Promise<std::string> readLocaleFile(const std::string& path) override {
        auto it = stored.find(path);
        if (it == stored.end()) {
            return async::Promise<std::string>::rejected(
                runtime_, async::makeError<Error>("Locale file '" + path + "' not exists"));
        }
        return async::Promise<std::string>::resolved(runtime_, it->second);
    }

    std::vector<LocaleResourceEntry> entries;
    std::map<std::string, std::string> packed;
    std::map<std::string, std::string> stored;

private:
    runtime::IRuntime& runtime_;
};

// The application event class of "change_language", as the application maps it.
class TestApplicationEvent : public DataEvent {
public:
    explicit TestApplicationEvent(std::string type, EventData data = {}, bool bubbles = false,
                                  bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}
    // The copy keeps the derived class, which is the one the command is mapped to.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<TestApplicationEvent>(); }
};

// Writes what the change of language shows and stores, in order.
class Journal : public ILanguageSetting, public ILanguageChangeUi {
public:
    // Both interfaces write to one list, so the order between storing the setting and changing the
    // screen can be checked too.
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
    void SetUp() override {
        // The German entry's size is the real 35 bytes of its text, so a copied file passes the
        // size check. The French entry has no packed file, and Italian has no entry at all, which
        // gives the failure tests their separate causes.
        files->entries = {
            {"locale/Locale_de.xml", "Locale_de", "xml", static_cast<double>(kGerman.size())},
            {"locale/Locale_fr.xml", "Locale_fr", "xml", 10},
        };
        files->packed = {{"Locale_de$xml", kGerman}};
        // The failure prompt takes its text from here, so it must be loaded before any change is
        // attempted.
        texts.addLocaleText("<en><Errors><changeLanguage>Could not switch</changeLanguage></Errors></en>");

        inject::Injector& injector = context.injector();
        injector.map<IDeviceService>().toValue(device);
        injector.map<ILocaleUtil>().toValue(texts);
        injector.map<ILanguageSetting>().toValue(journal);
        injector.map<ILanguageChangeUi>().toValue(journal);
        injector.map<ILocaleResources>().toValue(files);
        // The injector gets its own copy of the struct, but the copy still points to the fixture's
        // number formatter, so a language change shows up in numbers.
        injector.map<LocaleFormatters>().toValue(std::make_shared<LocaleFormatters>(formatters));
        injector.map<logging::ILogger>().toValue(log);
        context.commandMap()
            .map<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE)
            .toCommand<ChangeLanguageCommand>();
    }

    // Without a code, the event carries no data.
    void changeLanguage(const std::optional<std::string>& code) {
        // The code travels as ChangeLanguageData inside the event.
        if (code) {
            dispatcher.dispatchEventClassWith<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE,
                                                                    ChangeLanguageData{*code});
        } else {
            dispatcher.dispatchEventClassWith<TestApplicationEvent>(ChangeLanguageCommand::CHANGE_LANGUAGE);
        }
        // Promise steps wait in the manual runtime; they must run before the caller checks the
        // outcome.
        runtime.runPending();
    }

    // Runs the load alone; the outcome and the text it read.
    std::pair<inject::CommandOutcome, std::string> load(const std::string& code) {
        // The payload is shared with the command, so the text can be read here after the command
        // has finished.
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
        // The fallback outcome lets the test go on after a reported failure instead of reading an
        // empty optional.
        return {outcome.value_or(inject::CommandOutcome{}), payload->stringLocaleData};
    }

    // Writes past the copy step, to set up a file that is already present.
    void store(const std::string& path, const std::string& text) { files->stored[path] = text; }
    // An unknown path gives an empty text and also creates an empty entry under that path.
    std::string stored(const std::string& path) { return files->stored[path]; }

    // The order of these members matters: the context refers to the runtime and dispatcher, the
    // formatters to numbers, and the device and files to the runtime. Each must be built before
    // its users and destroyed after them.
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    inject::Context context{runtime, dispatcher};
    format::NumberFormatter numbers{"en"};
    LocaleFormatters formatters{nullptr, &numbers, nullptr, nullptr};
    LocaleUtil texts;
    DeviceService device{runtime, {"en", "1.0", formatters}};
    Journal journal;
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();

    std::shared_ptr<MemoryLocaleResources> files = std::make_shared<MemoryLocaleResources>(runtime);
};

TEST_F(LocaleCommands, ChangeCopiesTheMissingFileThenSwitches) {
    changeLanguage("de");

    // The transition is already hidden when the code is stored, and the change is announced last,
    // after the popups are dropped.
    EXPECT_EQ(journal.calls, (std::vector<std::string>{"show", "hide", "store de", "popups", "changed"}));
    EXPECT_EQ(texts.getPhrase("greeting"), "Hallo");
    EXPECT_EQ(device.currentLocaleCode(), "de");
    EXPECT_EQ(numbers.localeId(), "de");
    EXPECT_EQ(stored("locale/Locale_de.xml"), kGerman);
    EXPECT_TRUE(
        log->contains(logging::LogLevel::Warn, "invalid resource locale/Locale_de.xml, isInvalidFile: true"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "execute, localeCode: de"));
    EXPECT_TRUE(log->contains(logging::LogLevel::Debug, "complete, success: true"));
    // The entry stays: the player may switch again at once.
    EXPECT_TRUE(
        (context.commandMap().hasMapping<TestApplicationEvent, ChangeLanguageCommand>("change_language")));
    // A finished command must not stay held by the keeper.
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

struct FailureCase {
    // Becomes the test name's suffix, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    // Empty means that the event is sent without data.
    std::optional<std::string> code;
    std::vector<std::string> calls;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. It makes reports show the case's name.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleChangeFailure : public LocaleCommands, public ::testing::WithParamInterface<FailureCase> {};

// A failed change must leave everything as it was: English texts and device language, and no
// "store" entry in the journal.
TEST_P(LocaleChangeFailure, KeepsTextsLanguageAndSetting) {
    const FailureCase& c = GetParam();
    changeLanguage(c.code);

    EXPECT_EQ(journal.calls, c.calls);
    EXPECT_EQ(texts.getPhrase("Errors.changeLanguage"), "Could not switch");
    EXPECT_EQ(device.currentLocaleCode(), "en");
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

// Has to match the format Journal::showPrompt writes: "prompt", the text, then the icon.
const std::string kPrompt = "prompt Could not switch prompt_iconError";

// The first two cases fail before the transition is shown, so the journal has no "show". The other
// two fail during the load, after it. In all four the transition is hidden before the prompt
// appears.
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
    // The 35 letters "x" match the expected size, so they are kept and read as they are; "<de/>"
    // has 5 bytes and is replaced by the packed text.
    for (const Case& c :
         {Case{"missing", std::nullopt, true}, Case{"same_size", std::string(kGerman.size(), 'x'), false},
          Case{"other_size", std::string("<de/>"), true}}) {
        SCOPED_TRACE(c.name);
        // Each case needs a clean start: a file copied by an earlier case would count as valid,
        // and its warning would still be found in the log.
        files->stored.clear();
        log->clear();
        if (c.storedText) {
            store("locale/Locale_de.xml", *c.storedText);
        }
        const auto [outcome, text] = load("de");
        EXPECT_TRUE(outcome.success);
        // The text shows which file was read: the packed German one after a copy, otherwise the
        // one stored beforehand.
        EXPECT_EQ(text, c.copied ? kGerman : *c.storedText);
        EXPECT_EQ(log->contains(logging::LogLevel::Warn, "isInvalidFile: true"), c.copied);
    }
}

TEST_F(LocaleCommands, LoadFailsWithItsError) {
    store("locale/Locale_fr.xml", "<fr/>");  // 5 bytes where 10 are expected, and nothing packed
    // The file is packed as well, so the copy can fail only because of its path.
    files->entries.push_back({"../outside/Locale_es.xml", "Locale_es", "xml", 5});
    files->packed["Locale_es$xml"] = "<es/>";
    struct Case {
        std::string code;
        std::string error;
        std::string text;  // read even when the copy failed
    };
    // The cases fail at successive steps: unknown code, known code without an entry, entry without
    // a packed file, and entry with a refused path. For "fr" the old stored text still reaches the
    // payload, although the outcome is a failure.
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
    // Uses count rather than the stored helper, which would create the entry it looks for.
    EXPECT_FALSE(files->stored.count("../outside/Locale_es.xml"));
}

// Calls the in-memory resources directly, without a command, to check that the error carries the
// full path.
TEST_F(LocaleCommands, ReadOfAMissingFileNamesIt) {
    auto text = files->readLocaleFile("locale/Locale_ru.xml");
    runtime.runPending();
    ASSERT_TRUE(text.isRejected());
    EXPECT_EQ(async::describe(text.error()), "Locale file 'locale/Locale_ru.xml' not exists");
}

}  // namespace
}  // namespace qx::locale
