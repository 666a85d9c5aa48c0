/*
 * Runs the whole start-up preparation on a temporary folder, from creating the resource folder
 * through the space check and the copying to the loaded textures, texts and sounds. A launch is
 * one harness, and a second harness on the same folder stands for the next launch, so what is
 * carried over is only what lies on disk. The tests replace the writer, the space probe or the
 * configuration text before the run, and damage the folder between launches. The outcome, the
 * order of the copies and the journal then show how far the start-up came.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "ResourceHarness.h"
#include "TempDir.h"
#include "base/StartupErrors.h"
#include "resources/BootstrapPrepareResourcesCommand.h"
#include "resources/FileSaver.h"
#include "resources/ResPack.h"

namespace qx::resources {
namespace {

namespace fs = std::filesystem;
using testing::ResourceHarness;

// Every file below the folder with its modification time.
std::map<std::string, fs::file_time_type> snapshot(const fs::path& root) {
    // Keys are relative to the root with forward slashes, so two snapshots compare directly. A
    // missing root gives an empty map instead of an exception.
    std::map<std::string, fs::file_time_type> out;
    if (!fs::exists(root)) {
        return out;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            out[fs::relative(entry.path(), root).generic_string()] = entry.last_write_time();
        }
    }
    return out;
}

// Three results: nothing when the outcome carries no error, the id for an AssetsError, and -1 for
// any other exception, so that a wrong kind of error does not pass for a missing one.
std::optional<int> assetsErrorId(const inject::CommandOutcome& outcome) {
    if (!outcome.error) {
        return std::nullopt;
    }
    try {
        std::rethrow_exception(outcome.error);
    } catch (const AssetsError& e) {
        return e.errorID();
    } catch (...) {
        return -1;
    }
}

class Bootstrap : public ::testing::TestWithParam<int> {
protected:
    testing::TempDir dir;
};

TEST_P(Bootstrap, FirstLaunchCopiesInOrderAndASecondWritesNothing) {
    const int scale = GetParam();
    std::vector<std::string> copied;
    {
        ResourceHarness app(dir.root(), scale);
        app.service->setWriter([&](const fs::path& file, std::span<const std::uint8_t> data) {
            // Noted before the write, so the list holds the attempts in their order, as paths that
            // compare with the configuration's.
            copied.push_back(app.service->getRelativePath(file));
            return writeFileReplacing(file, data);
        });
        std::vector<double> progress;
        const auto outcome =
            app.run<BootstrapPrepareResourcesCommand>([&](double p) { progress.push_back(p); });
        ASSERT_TRUE(outcome.success) << async::describe(outcome.error);

        // The main set first, in configuration order, then the lobby and market sets, then the language.
        const std::string s = std::to_string(scale) + "x";
        const auto mainSet =
            ResourcesModel::filterAssetsVector(app.model->config(), patterns::mainSet(scale));
        ASSERT_FALSE(mainSet.empty());
        ASSERT_GE(copied.size(), mainSet.size());
        for (std::size_t i = 0; i < mainSet.size(); ++i) {
            EXPECT_EQ(copied[i], mainSet[i].path);
        }
        // One report for each file of the main set and none for the later sets. With four files
        // the values would be 0.25, 0.5, 0.75 and 1.
        ASSERT_EQ(progress.size(), mainSet.size());
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_DOUBLE_EQ(progress[i], double(i + 1) / double(mainSet.size()));
        }
        EXPECT_EQ(copied.back(), "locale/Locale_en.xml");
        EXPECT_NE(std::find(copied.begin(), copied.end(), "texture/" + s + "/lobby.png"), copied.end());
        EXPECT_NE(std::find(copied.begin(), copied.end(), "texture/" + s + "/market.xml"), copied.end());
        // The mini-games set is left for its first use and is neither copied nor loaded at the
        // start.
        EXPECT_EQ(std::find(copied.begin(), copied.end(), "texture/" + s + "/miniGames.png"), copied.end());

        EXPECT_TRUE(app.assets->getTexture("table_half"));
        EXPECT_TRUE(app.assets->lobbyAssetManager().isAssetsReady());
        EXPECT_TRUE(app.assets->lobbyAssetManager().getTexture("lobby_buttonMarket") ||
                    app.assets->lobbyAssetManager().atlas("lobby"));
        EXPECT_TRUE(app.assets->marketAssetManager().isAssetsReady());
        EXPECT_FALSE(app.assets->miniGamesAssetManager().isAssetsReady());
        EXPECT_EQ(app.assets->soundCount(), 23u);
        EXPECT_NE(app.texts.getPhrase("errors.auth"), "Undefined");
        // The exact sequence: the theme's controls come before the lobby's part, and the
        // descriptor and the cards follow once the sets are in.
        EXPECT_EQ(app.journal->calls, (std::vector<std::string>{"theme.controls 1", "theme.lobby",
                                                                "descriptor.init", "cards.init"}));
        // The sets' bitmap fonts reach the text system before the theme asks for them.
        EXPECT_TRUE(app.journal->mainFontsAtControls);
        EXPECT_TRUE(app.fonts.has("myriad_pro_semibold_gold_shadow"));
    }
    // Taken after the first harness is gone, so no write of the first launch can still follow.
    const auto before = snapshot(dir.root() / "res");
    {
        ResourceHarness app(dir.root(), scale);
        std::size_t writes = 0;
        app.service->setWriter([&](const fs::path& file, std::span<const std::uint8_t> data) {
            ++writes;
            return writeFileReplacing(file, data);
        });
        std::vector<double> progress;
        const auto outcome =
            app.run<BootstrapPrepareResourcesCommand>([&](double p) { progress.push_back(p); });
        ASSERT_TRUE(outcome.success);
        EXPECT_EQ(writes, 0u);
        // Progress counts copied files, so a launch with nothing to copy reports none at all.
        EXPECT_TRUE(progress.empty());
        EXPECT_TRUE(app.assets->getTexture("table_half"));
        EXPECT_EQ(app.journal->count("descriptor.init"), 1u);
    }
    // Compares modification times as well, which would also show a file rewritten without going
    // through the counting writer.
    EXPECT_EQ(snapshot(dir.root() / "res"), before);
}

INSTANTIATE_TEST_SUITE_P(Scales, Bootstrap, ::testing::Values(1, 2, 3));

class BootstrapFailure : public ::testing::Test {
protected:
    testing::TempDir dir;
};

TEST_F(BootstrapFailure, EachStepReportsItsError) {
    {
        SCOPED_TRACE("res is a file");
        // A plain file takes the name the folder needs, so creating the folder must fail.
        dir.write("res", "x");
        ResourceHarness app(dir.root());
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(assetsErrorId(outcome), AssetsError::PREPARE_ASSETS_DIR);
        // Cleared away so that the next blocks can create the folder and get as far as their own
        // step.
        fs::remove(dir.root() / "res");
    }
    {
        SCOPED_TRACE("bad configuration");
        ResourceHarness app(dir.root());
        // Mapped before the run, so the configuration command parses this text.
        app.context.injector()
            .map<std::string>(GetResourceConfigCommand::CONFIG_TEXT)
            .toValue(std::make_shared<std::string>("{not json"));
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_EQ(assetsErrorId(outcome), AssetsError::ASSETS_LOAD_ERROR);
        EXPECT_TRUE(app.log->contains(logging::LogLevel::Fatal, "Get res config fatal error"));
    }
    {
        SCOPED_TRACE("space");
        ResourceHarness app(dir.root());
        app.context.injector()
            .map<std::string>(GetResourceConfigCommand::CONFIG_TEXT)
            .toValue(std::make_shared<std::string>(
                R"([{"type":"font","version":1,"size":20000000,"path":"font/1x/a.fnt","ext":"fnt",)"
                R"("nameWithoutExt":"a","name":"a.fnt"}])"));
        // 22,000,000 bytes would hold the one file of 20,000,000, but not the reserve on top of
        // it.
        app.service->setSpaceProbe([](const fs::path&) { return 22000000.0; });
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_EQ(assetsErrorId(outcome), AssetsError::CHECK_SPACE_AVAILABLE);
        EXPECT_TRUE(app.log->contains(logging::LogLevel::Warn, "check space available fail"));
        // The descriptor step comes after the check, so a failed check must not reach it.
        EXPECT_EQ(app.journal->count("descriptor.init"), 0u);
    }
}

// Only what is still to be copied needs room: a complete cache starts on a nearly full
// disk, and a missing file needs its own size and the reserve.
TEST_F(BootstrapFailure, TheSpaceCheckCountsOnlyWhatIsStillToCopy) {
    // The first launch measures the sizes: total for the whole configuration, later for the files
    // that a finished start-up still leaves uncopied.
    double total = 0, later = 0;
    {
        ResourceHarness app(dir.root());
        ASSERT_TRUE(app.run<BootstrapPrepareResourcesCommand>().success);
        total = app.model->getResourcesTotalSize();
        // The sets copied on later need (mini-games, other languages) still count.
        std::set<std::string> seen;
        for (const auto& entry : app.model->config()) {
            // A path listed twice counts once, and only when its file is not stored.
            if (seen.insert(entry.path).second && !fs::exists(dir.root() / "res" / entry.path)) {
                later += entry.size;
            }
        }
    }
    const double reserve = CheckSpaceAvailableCommand::RESERVE_BYTES;
    // Makes the next block meaningful: its free space has to be less than the full configuration
    // would need.
    ASSERT_LT(later, total);
    {
        SCOPED_TRACE("the start-up's sets stored, less room than the whole configuration");
        ResourceHarness app(dir.root());
        app.service->setSpaceProbe([&](const fs::path&) { return later + reserve + 1; });
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_TRUE(outcome.success) << async::describe(outcome.error);
    }
    const fs::path locale = dir.root() / "res/locale/Locale_en.xml";
    // Read while the file is still there; the loop below deletes it.
    const double localeSize = static_cast<double>(fs::file_size(locale));
    struct Case {
        double free;
        bool passes;
    };
    // The free space must be greater than the need, not equal to it: with exactly the missing
    // files and the reserve the check fails, and one byte more lets it pass.
    for (const Case c :
         {Case{later + localeSize + reserve, false}, Case{later + localeSize + reserve + 1, true}}) {
        SCOPED_TRACE(c.free);
        // Deleted in each round, so the locale file is among the files to copy whatever the round
        // before did.
        fs::remove(locale);
        ResourceHarness app(dir.root());
        app.service->setSpaceProbe([&](const fs::path&) { return c.free; });
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_EQ(outcome.success, c.passes);
        if (!c.passes) {
            EXPECT_EQ(assetsErrorId(outcome), AssetsError::CHECK_SPACE_AVAILABLE);
            EXPECT_NE(async::describe(outcome.error).find("to write"), std::string::npos)
                << async::describe(outcome.error);
        }
        // A failed check stops the start-up before any copying, so the locale file comes back only
        // in the passing round.
        EXPECT_EQ(fs::exists(locale), c.passes);
    }
}

TEST_F(BootstrapFailure, ACopyFailingOnceIsRetriedAndTwiceFailsWithoutAnError) {
    for (int failures : {1, 2}) {
        SCOPED_TRACE(failures);
        // An empty cache makes the first file the one that fails in both rounds.
        fs::remove_all(dir.root() / "res");
        ResourceHarness app(dir.root());
        int calls = 0;
        app.service->setWriter([&](const fs::path& file, std::span<const std::uint8_t> data) -> std::string {
            // With one failure the second call is the retry and succeeds. With two, the first try
            // and its retry both fail, and the start-up gives up.
            if (++calls <= failures) {
                return "disk error";
            }
            return writeFileReplacing(file, data);
        });
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_EQ(outcome.success, failures == 1);
        if (failures == 2) {
            // Unlike the failed steps above, this one ends unsuccessfully with no error object
            // attached.
            EXPECT_FALSE(outcome.error) << "the start-up shows its default failure";
            EXPECT_EQ(app.journal->count("theme.controls 1"), 0u);
        }
    }
}

TEST_F(BootstrapFailure, ADeletedLocaleFileIsCopiedAgain) {
    {
        ResourceHarness app(dir.root());
        ASSERT_TRUE(app.run<BootstrapPrepareResourcesCommand>().success);
    }
    fs::remove(dir.root() / "res/locale/Locale_en.xml");
    // A new launch has to notice by itself that the file is gone; nothing tells it.
    ResourceHarness app(dir.root());
    ASSERT_TRUE(app.run<BootstrapPrepareResourcesCommand>().success);
    EXPECT_TRUE(fs::exists(dir.root() / "res/locale/Locale_en.xml"));
    EXPECT_NE(app.texts.getPhrase("errors.auth"), "Undefined");
}

TEST_F(BootstrapFailure, AZeroFilledStoredAtlasFailsIsDeletedAndTheRetryLoads) {
    {
        ResourceHarness app(dir.root());
        ASSERT_TRUE(app.run<BootstrapPrepareResourcesCommand>().success);
    }
    const fs::path atlas = dir.root() / "res/texture/1x/main.png";
    const auto size = fs::file_size(atlas);
    // The size stays the same, so comparing sizes cannot find the damage; it shows only when the
    // picture is loaded.
    dir.write("res/texture/1x/main.png", std::string(size, '\0'));
    {
        ResourceHarness app(dir.root());
        const auto outcome = app.run<BootstrapPrepareResourcesCommand>();
        EXPECT_FALSE(outcome.success);
        // Deleting the bad file is what lets the next launch recover: a missing file is copied
        // again, while a kept one would fail in the same way each time.
        EXPECT_FALSE(fs::exists(atlas));
    }
    ResourceHarness app(dir.root());
    ASSERT_TRUE(app.run<BootstrapPrepareResourcesCommand>().success);
    EXPECT_TRUE(app.assets->getTexture("table_half"));
}

}  // namespace
}  // namespace qx::resources
