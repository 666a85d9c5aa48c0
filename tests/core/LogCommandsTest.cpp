/*
 * Runs the log export the way a user gesture starts it: an event goes through the command map to
 * SaveLogToFileCommand, which needs file permission before LogExport writes the buffer to a file
 * and reports by toast. The command's mapping is absent while an export runs and comes back when
 * it ends, also after a refusal or an error. The fixture wires these parts to a hand-driven
 * runtime, so a test calls runPending after a gesture before it looks at files, toasts or the
 * restored mapping. One clock feeds both the save window and the file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/events/DataEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/logging/CapturingLogger.h"
#include "core/logging/DesktopFileSystemPermission.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/LogExport.h"
#include "core/logging/SaveLogToFileCommand.h"
#include "platform/inject/Context.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::logging {
namespace {

namespace fs = std::filesystem;

// The table-game event class of "save_log_file", as the application maps it.
class TestGameEvent : public DataEvent {
public:
    explicit TestGameEvent(std::string type, EventData data = {}, bool bubbles = false,
                           bool cancelable = false)
        : DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}
    // The copy has to stay a TestGameEvent, since the mapping made in SetUp names this class and
    // not just the event type.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<TestGameEvent>(); }
};

// A platform that asks the player: the status comes when the test gives it.
class AskingPermission : public IFileSystemPermission {
public:
    bool isPermissionGranted() const override { return status == GRANTED; }
    // Repeated calls share one open request until it is answered, while the counter still records
    // each call.
    std::shared_ptr<Request> requestPermission() override {
        ++requests;
        if (!pending) {
            pending = std::make_shared<Request>();
        }
        return pending;
    }
    void removeRequestPermissionListener(sigc::connection& listener) override { listener.disconnect(); }

    // Needs an open request, so requestPermission must have been called first. The request is
    // moved out before the dispatch: a listener that asks again gets a new one, and the local
    // pointer keeps the old one alive until its listeners have run.
    void answer(const std::string& value) {
        status = value;
        auto request = std::move(pending);
        request->dispatch(value);
    }

    std::string status = "unknown";
    std::shared_ptr<Request> pending;
    int requests = 0;
};

// 2021-04-03 09:05:07 in Berlin.
constexpr std::int64_t kInstant = 1617433507000;
// The day stands before the month, so 3 April gives 2021_03_04, followed by the local time
// 09_05_07.
const std::string kFile = "VERizozi1Zud_2021_03_04__09_05_07.txt";

class LogCommands : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        runtime.setStorageRoot(root.string());
        // File names carry local time. A fixed zone keeps them the same on each machine: the
        // instant is 07:05:07 UTC and Berlin is two hours ahead in April.
        dates.setLocalTimeZone("Europe/Berlin");
        context.injector().map<LogExport>().toValue(exporter);
        context.injector().map<ILogger>().toValue(log);
        mapPermission(std::make_shared<DesktopFileSystemPermission>());
        context.commandMap()
            .map<TestGameEvent>(SaveLogToFileCommand::SAVE_LOG_FILE)
            .toCommand<SaveLogToFileCommand>();
    }
    void TearDown() override { fs::remove_all(root); }

    // Uses remap because SetUp has already mapped a permission, which a test may replace with one
    // that has to be asked.
    void mapPermission(std::shared_ptr<IFileSystemPermission> permission) {
        context.injector().remap<IFileSystemPermission>().toValue(std::move(permission));
    }
    void gesture() { dispatcher.dispatchEventClassWith<TestGameEvent>(SaveLogToFileCommand::SAVE_LOG_FILE); }
    // Asks for the entry bound to TestGameEvent. An entry mapped for the type alone does not
    // count, which the guard test relies on.
    bool mapped() {
        return context.commandMap().hasMapping<TestGameEvent, SaveLogToFileCommand>(
            SaveLogToFileCommand::SAVE_LOG_FILE);
    }
    fs::path exportDirectory() const { return root / "data" / std::string(LogExport::kDirectory); }
    std::vector<std::string> exported() const {
        std::vector<std::string> names;
        // The folder is missing until something has been exported, and a directory_iterator would
        // throw on it. The names come in no fixed order, so tests with several files compare only
        // their number.
        if (fs::exists(exportDirectory())) {
            for (const auto& file : fs::directory_iterator(exportDirectory())) {
                names.push_back(file.path().filename().string());
            }
        }
        return names;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(exportDirectory() / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Each test has a folder named after itself, so leftovers of one test cannot change the file
    // count of another.
    fs::path root = fs::path(QX_BINARY_DIR) / "test-data" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    // The context, the buffer and the exporter are built from members declared above them, so the
    // order of these declarations matters.
    inject::Context context{runtime, dispatcher};
    LocaleLogManager buffer{[this] { return runtime.millisecondsSinceStart(); }};
    format::DateTimeFormatter dates{"en"};
    std::vector<std::string> toasts;
    // The wall clock is the fixed instant plus the runtime's elapsed time. Advancing the runtime
    // by 10001 ms therefore moves the save window and also turns 09_05_07 into 09_05_17 in the
    // file name.
    std::shared_ptr<LogExport> exporter = std::make_shared<LogExport>(
        runtime, buffer, dates, [this] { return kInstant + runtime.millisecondsSinceStart(); },
        [] {
            return LogExportFacts{"Bob", "secret-session", std::nullopt};
        },
        [this](const std::string& text) { toasts.push_back(text); });
    std::shared_ptr<CapturingLogger> log = std::make_shared<CapturingLogger>();
};

TEST_F(LogCommands, GestureWritesTheFileAndIsIgnoredWhileItRuns) {
    buffer.addLogLine("first line");
    gesture();
    // The entry is already gone when the dispatch returns, before any pending work has run; that
    // is why the next gesture finds no command.
    EXPECT_FALSE(mapped());
    gesture();  // while the first export runs: not handled at all
    runtime.runPending();

    EXPECT_TRUE(mapped());
    EXPECT_EQ(exported(), std::vector<std::string>{kFile});
    EXPECT_EQ(toasts, std::vector<std::string>{"Complete save log to file..."});
    const std::string text = read(kFile);
    EXPECT_NE(text.find("Session ID: ***\n"), std::string::npos);
    EXPECT_EQ(text.find("secret-session"), std::string::npos);
    EXPECT_NE(text.find("first line\n"), std::string::npos);
    EXPECT_TRUE(buffer.localeCache().empty());
    // A finished command must also be released by the keeper, or it would still count as running.
    EXPECT_EQ(context.commandKeeper().runningCount(), 0u);
}

TEST_F(LogCommands, ASecondGestureWithinTenSecondsWritesNothing) {
    buffer.addLogLine("first line");
    gesture();
    runtime.runPending();
    buffer.addLogLine("second line");

    // Only 5000 ms have passed since the first export. The attempt ends without file or toast, the
    // mapping returns and the new line stays in the buffer.
    runtime.advance(5000);
    gesture();
    runtime.runPending();
    EXPECT_TRUE(mapped());
    EXPECT_EQ(exported().size(), 1u);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(buffer.localeCache(), "second line\n");

    // Together with the earlier 5000 ms this makes 10001, just past the window of ten seconds.
    runtime.advance(5001);
    gesture();
    runtime.runPending();
    ASSERT_EQ(exported().size(), 2u);
    const std::string later = "VERizozi1Zud_2021_03_04__09_05_17.txt";
    EXPECT_NE(read(later).find("second line\n"), std::string::npos);
    EXPECT_EQ(read(later).find("first line"), std::string::npos);
}

TEST_F(LogCommands, PermissionAskedWhenNotGranted) {
    for (const std::string status : {"granted", "denied"}) {
        SCOPED_TRACE(status);
        // The second round starts without the first round's file and toast, so the counts below
        // belong to one status only.
        fs::remove_all(exportDirectory());
        toasts.clear();
        // Moves past the window opened by the export of the previous round; otherwise the second
        // round could be refused for its timing and not for the permission.
        runtime.advance(LocaleLogManager::RESAVE_DELAY + 1);
        buffer.addLogLine("kept unless written");
        auto permission = std::make_shared<AskingPermission>();
        mapPermission(permission);

        gesture();
        runtime.runPending();
        EXPECT_EQ(permission->requests, 1);
        EXPECT_FALSE(mapped());  // waiting for the player
        permission->answer(status);
        runtime.runPending();

        EXPECT_TRUE(mapped());
        const bool granted = status == "granted";
        EXPECT_EQ(exported().size(), granted ? 1u : 0u);
        EXPECT_EQ(toasts, std::vector<std::string>{granted ? "Complete save log to file..."
                                                           : "Permission status denied!!!"});
        // Only a written export empties the buffer; after a denial the line is still there for a
        // later attempt.
        EXPECT_EQ(buffer.localeCache().empty(), granted);
    }
}

TEST_F(LogCommands, WriteErrorIsToastedAndKeepsTheBuffer) {
    fs::create_directories(root / "data");
    // A plain file already has the folder's name, so the folder cannot be created and the export
    // fails.
    std::ofstream(root / "data" / std::string(LogExport::kDirectory)) << "a file where the folder goes";
    buffer.addLogLine("kept");

    gesture();
    runtime.runPending();

    EXPECT_TRUE(mapped());
    ASSERT_EQ(toasts.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. The text behind it depends on the
    // error and is left open.
    EXPECT_EQ(toasts[0].rfind("Logs save error, type: ", 0), 0u) << toasts[0];
    EXPECT_EQ(buffer.localeCache(), "kept\n");
}

TEST_F(LogCommands, EntryComesBackWithItsGuardsAndClass) {
    // Mapped for any class, with a guard: both survive the export.
    context.commandMap().unmap<TestGameEvent>(SaveLogToFileCommand::SAVE_LOG_FILE).fromAll();
    // The guard lets only the first call through, and its count shows whether the restored entry
    // still carries it.
    int asked = 0;
    context.commandMap()
        .map(SaveLogToFileCommand::SAVE_LOG_FILE)
        .toCommand<SaveLogToFileCommand>()
        .withGuard([&asked](inject::Injector&) { return ++asked == 1; });

    gesture();
    EXPECT_FALSE(context.commandMap().hasMappingsFor(SaveLogToFileCommand::SAVE_LOG_FILE));
    runtime.runPending();
    EXPECT_TRUE(context.commandMap().hasMapping<SaveLogToFileCommand>(SaveLogToFileCommand::SAVE_LOG_FILE));
    // The entry must return as it was, for any class, and not narrowed to the class of the event
    // that started the export.
    EXPECT_FALSE(mapped());

    // With the save window over, only the guard can stop the second gesture.
    runtime.advance(LocaleLogManager::RESAVE_DELAY + 1);
    gesture();  // refused by the guard this time
    runtime.runPending();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(exported().size(), 1u);
}

TEST(DesktopFileSystemPermissionTest, GrantedAndAnsweredAtOnce) {
    DesktopFileSystemPermission permission;
    EXPECT_TRUE(permission.isPermissionGranted());
    std::vector<std::string> heard;
    auto request = permission.requestPermission();
    // The request is already answered when it is handed out, so the listener is called during
    // addOnce itself and is disconnected afterwards.
    sigc::connection listener =
        request->addOnce([&heard](const std::string& status) { heard.push_back(status); });
    EXPECT_EQ(heard, std::vector<std::string>{"granted"});
    EXPECT_FALSE(listener.connected());
    EXPECT_NE(permission.requestPermission(), request);  // nothing stays pending
}

}  // namespace
}  // namespace qx::logging
