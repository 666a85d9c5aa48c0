/*
 * Loads, disposes and reloads the lobby, market and mini-games asset sets against a temporary
 * folder, and checks the images built from the main set. The fixture prepares the folder and the
 * configuration, then routes each file copy through a writer that counts and can fail on demand.
 * Loads return promises that settle only while the runtime is advanced, so a test can act between
 * starting a load and its end. The journal records the theme steps, which shows how often and in
 * what order a set really ran.
 */
#include <gtest/gtest.h>

#include "ResourceHarness.h"
#include "TempDir.h"
#include "core/errors/Error.h"
#include "platform/scene/Image.h"
#include "resources/BootstrapPrepareResourcesCommand.h"
#include "resources/FileSaver.h"
#include "resources/ScreenAssetSets.h"

namespace qx::resources {
namespace {

namespace fs = std::filesystem;
using testing::ResourceHarness;

class AssetSets : public ::testing::Test {
protected:
    AssetSets() {
        // The returned text is the result of the write: a non-empty one makes the copy fail.
        // Failed attempts are counted in writes too.
        app.service->setWriter(
            [this](const fs::path& file, std::span<const std::uint8_t> data) -> std::string {
                ++writes;
                if (failWrites > 0) {
                    --failWrites;
                    return "disk error";
                }
                return writeFileReplacing(file, data);
            });
        // The order matters: the folder first, then the configuration that the loads take their
        // files from.
        EXPECT_TRUE(app.run<PrepareResourceDirectoryCommand>().success);
        EXPECT_TRUE(app.run<GetResourceConfigCommand>().success);
    }

    async::Promise<void> loadLobby() {
        return app.assets->lobbyAssetManager().load(app.context.directCommandMap());
    }
    // Advances a fixed 2000 steps rather than stopping when idle, so it also shows that nothing
    // more happens after a promise has settled.
    void settle() {
        for (int i = 0; i < 2000; ++i) {
            app.runtime.advance(1);
        }
    }
    // Empty for a promise that is pending or resolved.
    static std::string reason(const async::Promise<void>& p) {
        return p.isRejected() ? async::describe(p.error()) : "";
    }

    // Declared before app, which takes its root: the folder exists before the harness starts and
    // is removed only after it is gone.
    testing::TempDir dir;
    ResourceHarness app{dir.root()};
    int writes = 0;
    // How many of the next writes fail; it counts down to zero, after which writes succeed again.
    int failWrites = 0;
};

TEST_F(AssetSets, TwoLoadsShareOneRunAndOnePromise) {
    const auto first = loadLobby();
    // Asked for before settle(), so the first load is still under way.
    const auto second = loadLobby();
    settle();
    ASSERT_TRUE(first.isResolved());
    ASSERT_TRUE(second.isResolved());
    EXPECT_EQ(writes, 4) << "the lobby font and atlas, copied once";
    EXPECT_EQ(app.journal->count("theme.lobby"), 1u);
    EXPECT_TRUE(app.assets->lobbyAssetManager().font("myriad_pro_semibold_gold_shadow"));
    // Resolved: a later load is answered by the same promise, without a run.
    EXPECT_TRUE(loadLobby().isResolved());
    settle();
    EXPECT_EQ(app.journal->count("theme.lobby"), 1u);
}

TEST_F(AssetSets, ARejectionLetsTheNextLoadRunAgain) {
    // A copy that fails once is tried again, so it takes two failures to reject the load. They
    // also use the counter up, and the next load finds a working writer.
    failWrites = 2;
    const auto failed = loadLobby();
    settle();
    ASSERT_TRUE(failed.isRejected());
    EXPECT_EQ(reason(failed), LoadSetAssetsCommand::LOAD_ERROR);
    EXPECT_EQ(app.journal->count("theme.lobby"), 0u);

    const auto again = loadLobby();
    settle();
    EXPECT_TRUE(again.isResolved());
    EXPECT_EQ(app.journal->count("theme.lobby"), 1u);
}

TEST_F(AssetSets, ADisposeDuringTheLoadRejectsWithCancelAndTheNextLoadRuns) {
    const auto cancelled = loadLobby();
    // Nothing has advanced the runtime since loadLobby(), so the dispose meets an unfinished load.
    app.run<DisposeLobbyAssets>();
    settle();
    ASSERT_TRUE(cancelled.isRejected());
    EXPECT_EQ(reason(cancelled), DefaultAssetManager::CANCEL_MESSAGE);
    EXPECT_FALSE(app.assets->lobbyAssetManager().atlas("lobby")) << "nothing loads into the emptied manager";

    const auto again = loadLobby();
    settle();
    EXPECT_TRUE(again.isResolved());
    EXPECT_TRUE(app.assets->lobbyAssetManager().atlas("lobby"));
    // Neither the cancelled load nor the new one may leave a command behind as running.
    EXPECT_EQ(app.context.commandKeeper().runningCount(), 0u);
}

TEST_F(AssetSets, ATableRoundTripReloadsTheLobby) {
    ASSERT_TRUE(app.run<PrepareLobbyAssetsCommand>().success);
    ASSERT_TRUE(app.run<PrepareMarketAssetsCommand>().success);
    // Copies made up to here; a reload from intact files must leave the number unchanged.
    const int copies = writes;
    app.run<DisposeLobbyAssets>();
    app.run<DisposeMiniGamesAssetsCommand>();
    EXPECT_FALSE(app.assets->lobbyAssetManager().isAssetsReady());
    EXPECT_FALSE(app.assets->lobbyAssetManager().atlas("lobby"));
    EXPECT_TRUE(app.assets->marketAssetManager().isAssetsReady()) << "the market set stays";

    const auto back = loadLobby();
    settle();
    EXPECT_TRUE(back.isResolved());
    EXPECT_EQ(writes, copies) << "the stored files are intact: nothing to copy";
    EXPECT_TRUE(app.assets->lobbyAssetManager().atlas("lobby"));
    // The market set adds no theme step of its own. The mini-games dispose is recorded although
    // that set was never loaded.
    EXPECT_EQ(app.journal->calls, (std::vector<std::string>{"theme.lobby", "theme.disposeLobby",
                                                            "theme.disposeMiniGames", "theme.lobby"}));
}

TEST_F(AssetSets, MiniGamesLoadsOnDemandAndStaysUntilDisposed) {
    auto& miniGames = app.assets->miniGamesAssetManager();
    const auto loaded = miniGames.load(app.context.directCommandMap());
    settle();
    ASSERT_TRUE(loaded.isResolved());
    EXPECT_TRUE(miniGames.font("digitawExtended"));
    EXPECT_EQ(app.journal->count("theme.miniGames"), 1u);
    // Time alone must not unload the set.
    settle();
    EXPECT_TRUE(miniGames.isAssetsReady());
    app.run<DisposeMiniGamesAssetsCommand>();
    EXPECT_FALSE(miniGames.isAssetsReady());
    EXPECT_FALSE(miniGames.font("digitawExtended"));
    // Disposing twice has no further effect.
    app.run<DisposeMiniGamesAssetsCommand>();
    // The theme is told on each dispose, so two entries are expected even though the second finds
    // the set already empty.
    EXPECT_EQ(app.journal->count("theme.disposeMiniGames"), 2u);
}

// The lookups and image builders below need the main set's textures, so it is loaded before each
// test.
class AssetUtilTest : public AssetSets {
protected:
    AssetUtilTest() { EXPECT_TRUE(app.run<LoadMainAssetsCommand>().success); }
};

TEST_F(AssetUtilTest, LookupsAndBuilderErrors) {
    // A plain lookup answers a missing name with null, while a builder throws.
    EXPECT_EQ(app.assets->getTexture("no_such_texture"), nullptr);
    try {
        app.assets->getScale9Image("no_such_texture");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        // rfind from position 0 finds the text only at the very start, so the message must begin
        // with the missing name.
        EXPECT_EQ(std::string(e.what()).rfind("no_such_texture -- ", 0), 0u) << e.what();
    }
    EXPECT_TRUE(app.assets->getRealmTextures("GUEST"));
    EXPECT_TRUE(app.assets->getLocaleTextures("tr"));
    EXPECT_EQ(app.assets->scaleCoefficient(), 1);

    // The new factor reaches all three sets' managers and leaves the coefficient at 1.
    app.assets->setScaleFactor(3);
    EXPECT_EQ(app.assets->lobbyAssetManager().scaleFactor(), 3);
    EXPECT_EQ(app.assets->miniGamesAssetManager().scaleFactor(), 3);
    EXPECT_EQ(app.assets->marketAssetManager().scaleFactor(), 3);
    EXPECT_EQ(app.assets->scaleCoefficient(), 1);
}

TEST_F(AssetUtilTest, BrandIconIsBuiltOncePerScale) {
    // The scale goes into the texture, not the image: 0.5 gives a texture 16 wide shown at scale
    // 1, where the full one is 32. The result is kept under a name that includes the scale, so
    // another scale gets a texture of its own.
    const auto half = app.assets->getQXIconAvatarImage(0.5);
    const auto again = app.assets->getQXIconAvatarImage(0.5);
    EXPECT_EQ(half->texture(), again->texture());
    EXPECT_EQ(app.assets->getTexture("QXIconMc_0.5"), half->texture());
    EXPECT_DOUBLE_EQ(half->texture()->width(), 16);
    EXPECT_DOUBLE_EQ(half->scaleX(), 1.0);
    const auto whole = app.assets->getQXIconAvatarImage(1);
    EXPECT_NE(whole->texture(), half->texture());
    EXPECT_DOUBLE_EQ(whole->texture()->width(), 32);
}

TEST_F(AssetUtilTest, TableHalvesMeetWithOneUnitOfOverlap) {
    const auto table = app.assets->getTableImage();
    ASSERT_EQ(table->numChildren(), 2u);
    const auto& first = *table->childAt(0);
    const auto& second = *table->childAt(1);
    EXPECT_NEAR(first.width(), 200, 1e-9);
    EXPECT_NEAR(first.height(), 176, 1e-9);
    // The second half is mirrored by a negative scale, so its x is its right edge. It covers 199
    // to 399 and the first 0 to 200, which share one unit and make 399 in total, not 400.
    EXPECT_NEAR(second.x(), 399, 1e-9);
    EXPECT_LT(second.scaleX(), 0);
    EXPECT_NEAR(table->width(), 399, 1e-9);
}

TEST_F(AssetUtilTest, AvatarProgressBackgrounds) {
    EXPECT_DOUBLE_EQ(app.assets->avatarProgressPadding(), 6.4);
    const auto bg = app.assets->getAvatarProgressBg(50, 40);
    // The padding is added once to each side length: 50 + 6.4 and 40 + 6.4.
    EXPECT_DOUBLE_EQ(bg->width(), 56.4);
    EXPECT_DOUBLE_EQ(bg->height(), 46.4);
    const auto under = app.assets->getAvatarProgressUnderBg(50, 40);
    EXPECT_EQ(under->tint(), scene::Color::rgb(0x2B2E30));
}

}  // namespace
}  // namespace qx::resources
