// GCC 12 reports std::regex's own std::function members as maybe-uninitialized under the
// sanitizers' optimisation level; the comparison with the pattern needs std::regex.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "TempDir.h"
#include "core/errors/DataError.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/FileLoader.h"
#include "resources/FileSaver.h"
#include "resources/FileUtil.h"
#include "resources/FileWorker.h"

namespace qx::resources {
namespace {

namespace fs = std::filesystem;

// Checks name splitting, directory listing, loading, saving and the background worker against real
// files in a temporary directory. The name tests run a table through FileUtil and through the
// regular expression it must agree with. The loader and saver tests share a fixture whose manual
// runtime holds results back until runPending, so a test can look at the state before and after
// delivery. The last test uses a real thread instead and waits on a condition variable, as no loop
// is run there.
struct NameCase {
    const char* url;
    std::optional<std::string> basename;
    std::optional<std::string> extension;
};

TEST(FileUtilNames, SplitsAsThePatternDoes) {
    // The last dot splits a name only with text on both sides: "archive.tar.gz" gives
    // "archive.tar" and "gz", while ".png" and "file." stay whole. A query is cut off first, so
    // slashes inside it do not count. A line break after the question mark stops it from being a
    // query, and the name becomes "bad\nquery".
    const std::vector<NameCase> cases = {
        {"a/b/file.png?v=2", "file", "png"},
        {"dir/archive.tar.gz", "archive.tar", "gz"},
        {"name", "name", std::nullopt},
        {"dir/", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"https://host.example/x/pic.ATF", "pic", "ATF"},
        {"https://host.example/x/t.atf?a=1&b=2", "t", "atf"},
        {".png", ".png", std::nullopt},
        {"a..b", "a.", "b"},
        {"a\\b\\c.d-e_f", "c", "d-e_f"},
        {"x/y?q/with/slashes", "y", std::nullopt},
        {"x/y?bad\nquery", "bad\nquery", std::nullopt},
        {"file.", "file.", std::nullopt},
    };
    const std::regex pattern(FileUtil::NAME_REGEX);
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(FileUtil::getBasenameFromUrl(c.url), c.basename);
        EXPECT_EQ(FileUtil::getExtensionFromUrl(c.url), c.extension);
        // The scanner stands in for the pattern: both agree on every case.
        std::cmatch m;
        const bool found = std::regex_search(c.url, m, pattern);
        EXPECT_EQ(found, c.basename.has_value());
        if (found) {
            EXPECT_EQ(m[1].str(), *c.basename);
            // An optional group that took no part in the match also gives an empty string, so
            // matched is asked first to tell "no extension" from an empty one.
            EXPECT_EQ(m[2].matched ? std::optional<std::string>(m[2].str()) : std::nullopt, c.extension);
        }
    }
}

TEST(FileUtilNames, LongInputIsScannedOnce) {
    // A backtracking matcher takes quadratic time on this; the scanner stays linear.
    const std::string url(200000, 'a');
    // The trailing slash leaves no name at the end, so a matcher that retries from each start
    // would fail 200000 times, each time after reading the rest.
    EXPECT_EQ(FileUtil::getBasenameFromUrl(url + "/"), std::nullopt);
    EXPECT_EQ(FileUtil::getExtensionFromUrl(url + ".png"), "png");
}

// The files are written in another order than the one expected, so the listing cannot pass by
// following creation order. The folder b/c is entered before b/z.txt is listed.
TEST(FileUtilFiles, ListsDepthFirstAndDescribes) {
    testing::TempDir dir;
    dir.write("b/z.txt", "zz");
    dir.write("a.txt", "a");
    dir.write("b/c/d.txt", "ddd");
    const std::vector<fs::path> files = FileUtil::getAllFiles(dir.root());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0], dir.root() / "a.txt");
    EXPECT_EQ(files[1], dir.root() / "b/c/d.txt");
    EXPECT_EQ(files[2], dir.root() / "b/z.txt");

    // The inner handler checks the message and rethrows, so the outer macro still sees the
    // exception and checks its type. It also fails if nothing is thrown.
    EXPECT_THROW(
        {
            try {
                FileUtil::getAllFiles(dir.root() / "a.txt");
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "root must be a directory");
                throw;
            }
        },
        std::invalid_argument);

    EXPECT_EQ(FileUtil::filesToString({}), "");
    // A directory is replaced by the files below it, with sizes 3 and 2 from "ddd" and "zz". A
    // path that is gone is described in the text, whereas an empty path throws.
    EXPECT_EQ(FileUtil::filesToString({dir.root() / "b", dir.root() / "gone"}),
              "File: " + (dir.root() / "b/c/d.txt").string() +
                  ", size: 3. File: " + (dir.root() / "b/z.txt").string() +
                  ", size: 2. File: " + (dir.root() / "gone").string() + " does not exist.");
    EXPECT_THROW(FileUtil::filesToString({fs::path()}), std::invalid_argument);
}

class FileAccess : public ::testing::Test {
protected:
    // Declared before the worker, which is built from it, so it is also destroyed after it.
    runtime::ManualRuntime runtime;
    InlineFileWorker worker{runtime};
    testing::TempDir dir;
};

// Pins down when callbacks come: a missing file is reported inside load, the contents only once
// runPending is called, and nothing after destroy.
TEST_F(FileAccess, LoaderReadsAndReportsFailures) {
    dir.write("t.xml", "<en/>");
    FileLoader loader(worker);
    std::vector<std::string> seen;
    auto record = [&](const async::Error& e) { seen.push_back("error " + async::describe(e)); };

    loader.load(
        dir.root() / "missing.xml", [&](const std::string& b) { seen.push_back(b); }, record);
    // Reported inside load.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("File not exists"), std::string::npos);

    loader.load(
        dir.root() / "t.xml", [&](const std::string& b) { seen.push_back(b); }, record);
    // Still one entry: the read has been asked for, but its result waits in the runtime.
    EXPECT_EQ(seen.size(), 1u);
    runtime.runPending();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "<en/>");

    // Destroyed while the read is under way: nothing more is reported.
    loader.load(
        dir.root() / "t.xml", [&](const std::string& b) { seen.push_back(b); }, record);
    loader.destroy();
    runtime.runPending();
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(FileAccess, SaverReplacesTheFileWhole) {
    FileSaver saver(worker);
    std::vector<std::string> events;
    saver.complete().connect([&] { events.push_back("complete"); });
    saver.error().connect([&](const async::Error& e) { events.push_back("error " + async::describe(e)); });
    saver.progress().connect([&](const FileSaver::Progress& p) {
        events.push_back("progress " + std::to_string(p.bytesPending) + "/" + std::to_string(p.bytesTotal));
    });

    // The old content is longer than the new three bytes, so writing over it without cutting it
    // short would leave a tail that the read below shows.
    dir.write("deep/x.bin", "old content that is longer");
    const std::string text = "new";
    saver.save(dir.root() / "deep/x.bin",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    runtime.runPending();
    // The progress text is pending over total: 0 of 3 bytes are left when it is reported, and
    // completion follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0/3", "complete"}));
    EXPECT_EQ(dir.read("deep/x.bin"), "new");
    EXPECT_FALSE(fs::exists(dir.root() / "deep/x.bin.part"));

    // Missing folders are made.
    saver.save(dir.root() / "a/b/c.bin",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    runtime.runPending();
    EXPECT_EQ(dir.read("a/b/c.bin"), "new");

    // A directory in the way fails the write; the old entry stays as it was and the same
    // saver then writes again without the old error.
    events.clear();
    fs::create_directories(dir.root() / "busy/inner");
    saver.save(dir.root() / "busy",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    runtime.runPending();
    ASSERT_EQ(events.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the message open.
    EXPECT_EQ(events[1].rfind("error ", 0), 0u);
    EXPECT_TRUE(fs::is_directory(dir.root() / "busy/inner"));
    EXPECT_FALSE(fs::exists(dir.root() / "busy.part"));
    events.clear();
    saver.save(dir.root() / "ok.bin",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    runtime.runPending();
    EXPECT_EQ(events.back(), "complete");

    saver.destroy();
    EXPECT_THROW(saver.save(dir.root() / "late.bin", {}), std::logic_error);
}

TEST_F(FileAccess, AFailedWriteLeavesTheOldFileWhole) {
    dir.write("keep.bin", "old bytes");
    // The temporary file cannot be made: the target is never opened.
    fs::create_directories(dir.root() / "keep.bin.part");
    const std::string text = "new bytes";
    // Called directly, without worker or runtime. Failure comes back as a non-empty reason, not as
    // an exception.
    const std::string reason = writeFileReplacing(
        dir.root() / "keep.bin", std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(dir.read("keep.bin"), "old bytes");
}

// With no slots connected, the signals go nowhere and the written file is the only evidence.
TEST_F(FileAccess, SaverWithoutListenersStillWrites) {
    FileSaver saver(worker);
    const std::string text = "abc";
    saver.save(dir.root() / "q.bin",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    runtime.runPending();
    EXPECT_EQ(dir.read("q.bin"), "abc");
}

TEST(ThreadFileWorkerTest, RunsJobsInOrderOffTheCallingThread) {
    runtime::ManualRuntime runtime;
    std::vector<int> order;
    std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ran;
    {
        // Continuations are not posted here: the jobs return none, as the manual
        // runtime may not be posted to from another thread.
        ThreadFileWorker worker(runtime);
        // Guards order and ran, which the worker's thread fills while this thread tests the size.
        std::mutex m;
        std::condition_variable cv;
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop may have moved on before the job
            // runs; the rest is shared by reference.
            worker.run([&, i]() -> IFileWorker::Done {
                std::lock_guard lock(m);
                order.push_back(i);
                ran.push_back(std::this_thread::get_id());
                cv.notify_all();
                return {};
            });
        }
        std::unique_lock lock(m);
        // The predicate is tested before sleeping, so jobs that finished before this line are not
        // missed.
        cv.wait(lock, [&] { return order.size() == 3; });
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const auto& id : ran) {
        EXPECT_NE(id, caller);
    }
}

}  // namespace
}  // namespace qx::resources
