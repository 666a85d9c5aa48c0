/*
 * Tests LogExport directly, without the command around it: the exact file content, the file's
 * access rights, the masking of secrets, the pause between exports and the behaviour on a write
 * error. Lines enter through the buffer or the loggers, save() returns a result that settles once
 * the runtime has run its pending work, and a successful export empties the buffer. All facts of
 * the header and both clocks are fixed by the fixture, so whole files can be compared as text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/format/DateTimeFormatter.h"
#include "core/logging/LocaleLogManager.h"
#include "core/logging/LogExport.h"
#include "core/logging/LoggingSetup.h"
#include "platform/runtime/ManualRuntime.h"

namespace qx::logging {
namespace {

namespace fs = std::filesystem;

// 2021-04-03 09:05:07 in Berlin.
constexpr std::int64_t kInstant = 1617433507000;

class LogExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(QX_BINARY_DIR) / "test-data" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
        runtime.setStorageRoot(root.string());
        // These facts go into the file header. Fixed values keep the expected text independent of
        // the machine that runs the test.
        runtime.facts().osName = "Linux 6.1";
        runtime.facts().runtimeVersion = "6.4.2";
        runtime.facts().debug = false;
        runtime.facts().language = "en";
        runtime.facts().preferredLanguages = {"en-US", "de"};
        dates.setLocalTimeZone("Europe/Berlin");
    }
    void TearDown() override { fs::remove_all(root); }

    std::string read(const std::string& path) {
        // Binary mode keeps line ends as they are, which the comparison of the whole file needs.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    runtime::ManualRuntime runtime;
    LocaleLogManager buffer{[this] { return runtime.millisecondsSinceStart(); }};
    format::DateTimeFormatter dates{"en"};
    std::vector<std::string> toasts;
    LogExportFacts facts{"Bob",   "secret-session", std::nullopt,   "production",
                         2003015, "2.3.15",         "com.qx.poker", "-"};
    // The exporter uses the members above it, so it has to be declared last. Facts and time come
    // through callbacks that read the fixture's current state.
    LogExport exporter{runtime,
                       buffer,
                       dates,
                       [this] { return kInstant + runtime.millisecondsSinceStart(); },
                       [this] { return facts; },
                       [this](const std::string& text) { toasts.push_back(text); }};
};

TEST_F(LogExportTest, WritesHeaderAndBufferPrivatelyThenEmptiesIt) {
    buffer.addLogLine("1 INFO [A] first");
    buffer.addLogLine(R"(2 DEBUG [B] raw {"authKey":"leak"})");
    // The result can be read only after runPending; value() is used once isResolved has been
    // confirmed.
    auto saved = exporter.save();
    runtime.runPending();
    ASSERT_TRUE(saved.isResolved());
    const std::string path = saved.value();
    EXPECT_EQ(fs::path(path).filename(), "VERizozi1Zud_2021_03_04__09_05_07.txt");
    EXPECT_EQ(fs::path(path).parent_path(),
              fs::path(runtime.storagePath(runtime::StorageLocation::Data)) / "qx-log");
    // The log holds user data, so only the owner may read and write it. The mask 0777 cuts off the
    // file type bits, leaving the permission bits to compare.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The session id is masked although the fixture supplies a real one, and the empty GUID is
    // written as null. A line of 43 dashes ends the header. The buffered lines follow in their
    // order, with the authKey value masked.
    const std::string expected =
        "logFile: 2021_03_04__09_05_07\n"
        "UserName: Bob\n"
        "Session ID: ***\n"
        "GUID: null\n"
        "ReleaseStage: production\n"
        "GameVersionCode: 1\n"
        "OS: Linux 6.1\n"
        "RuntimeVersion: 6.4.2\n"
        "RuntimeKind: Desktop\n"
        "Debugger: false\n"
        "Language: en\n"
        "Languages: en-US,de\n"
        "VersionCode: 2003015\n"
        "App version: 2.3.15\n"
        "ApplicationID: com.qx.poker\n"
        "VersionSDK: -\n" +
        std::string(43, '-') + "\n" +
        "1 INFO [A] first\n"
        "2 DEBUG [B] raw {\"authKey\":\"***\"}\n";
    EXPECT_EQ(read(path), expected);
    EXPECT_EQ(buffer.localeCache(), "");
    EXPECT_EQ(toasts, std::vector<std::string>{"Complete save log to file..."});
}

// What the client itself sends and logs, in every form it takes: no secret of it
// reaches the buffer, the console, the crash reports or the exported file.
TEST_F(LogExportTest, NoSecretReachesAnyLogOrTheFile) {
    std::ostringstream console;
    std::vector<std::string> reports;
    // Console and reports are declared before the setup that writes to them. Together with the
    // buffer they are the three places a log line can reach here.
    LoggingSetup setup{runtime, buffer, console, [&](std::string_view line) { reports.emplace_back(line); }};
    const nlohmann::json operation = {
        {"method", "verifyPayment"},
        {"body",
         {{"receiptId", "SECRET-1"},
          {"userId", "u1"},
          {"purchaseID", "SECRET-2"},
          {"signedRequest", "SECRET-3"}}},
    };
    auto provider = setup.loggerFor("BillingProvider");
    provider->debug("executeOperation: {0}", operation);
    provider->debug("body text: {0}", operation.dump());
    // The secret sits in JSON that is itself a string inside JSON, so its quotes are escaped and a
    // search for plain quotes would miss it.
    provider->error("failed: {0}", R"({"reply":"{\"purchaseToken\":\"SECRET-4\"}"})");
    setup.framework().getLogger("Context")->info("sign-in authKey=SECRET-5 sessionKey=SECRET-6");
    setup.connection()
        .getLogger("Connection")
        ->warn("{0}", "{'access_token': 'SECRET-7', 'password': 'SECRET-8'}");
    // This line goes straight into the buffer and passes no logger, so masking done only in the
    // loggers would not cover it.
    buffer.addLogLine("raw line: https://h/q?session_id=SECRET-9&receipt=SECRET-10");

    auto saved = exporter.save();
    runtime.runPending();
    ASSERT_TRUE(saved.isResolved());
    std::string reported;
    for (const std::string& line : reports) {
        reported += line + "\n";
    }
    for (const std::string& text : {read(saved.value()), console.str(), reported}) {
        EXPECT_EQ(text.find("SECRET-"), std::string::npos) << text;
    }
    // An ordinary field must survive, otherwise a masker that wiped everything would pass as well.
    EXPECT_NE(read(saved.value()).find(R"("userId":"u1")"), std::string::npos);
}

TEST_F(LogExportTest, SecondExportWithinTenSecondsFailsAndWritesNothing) {
    auto first = exporter.save();
    // The second call comes 5000 ms after the first and is rejected. Its line stays in the buffer,
    // and the folder still holds a single file.
    runtime.advance(5000);
    buffer.addLogLine("since");
    auto second = exporter.save();
    runtime.runPending();
    EXPECT_TRUE(first.isResolved());
    EXPECT_TRUE(second.isRejected());
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "data" / "qx-log"), fs::directory_iterator()), 1);
    EXPECT_EQ(buffer.localeCache(), "since\n");

    // 5000 and 5001 ms add up to 10001, one more than the ten seconds that still block an export.
    runtime.advance(5001);
    auto third = exporter.save();
    runtime.runPending();
    ASSERT_TRUE(third.isResolved());
    const std::string text = read(third.value());
    EXPECT_EQ(text.substr(text.size() - 6), "since\n");  // only the lines since the last export
}

TEST_F(LogExportTest, WriteErrorKeepsTheBufferAndSaysWhy) {
    // A file where the folder should be.
    const fs::path data = runtime.storagePath(runtime::StorageLocation::Data);
    fs::create_directories(data);
    // The temporary stream is closed at the end of this statement, so the blocking file exists
    // before the export starts.
    std::ofstream(data / "qx-log") << "not a folder";
    buffer.addLogLine("kept");
    auto saved = exporter.save();
    runtime.runPending();
    EXPECT_TRUE(saved.isRejected());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].rfind("Logs save error, type: ", 0), 0u);
    EXPECT_EQ(buffer.localeCache(), "kept\n");
}

}  // namespace
}  // namespace qx::logging
