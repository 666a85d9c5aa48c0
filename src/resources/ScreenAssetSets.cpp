/*
 * Loads, prepares and disposes of the asset set of a screen; the small subclasses supply just the
 * patterns, the manager to use and the theme call. A prepare command asks its manager to load and
 * reports how the returned promise ends. A load command copies the set's files, queues them in the
 * manager, registers them with the theme and then settles the deferred. A dispose command cancels
 * before it empties the manager, and a load still under way listens for that cancellation.
 */
#include "resources/ScreenAssetSets.h"

#include "base/ITheme.h"
#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/inject/Injector.h"
#include "resources/AssetCommands.h"
#include "resources/AssetUtil.h"
#include "resources/ResourcesModel.h"

namespace qx::resources {

namespace {

logging::LoggerPtr loggerOf(inject::Injector& injector) {
    logging::LoggerPtr log = injector.tryGetInstance<logging::ILogger>();
    return log ? log : logging::NullLogger::shared();
}

}  // namespace

// The manager, the deferred and the model are requested here, so they must be mapped before
// construction. The theme and the logger are optional.
LoadSetAssetsCommand::LoadSetAssetsCommand(inject::Injector& injector, Patterns patterns, Register onReady)
    : SequenceCommand(injector, Mode::RunEveryStep),
      deferred_(injector.getInstance<async::Deferred<void>>()),
      manager_(injector.getInstance<DefaultAssetManager>()),
      theme_(injector.tryGetInstance<ITheme>()),
      log_(loggerOf(injector)),
      onReady_(onReady) {
    // The fraction is cut off, so a factor of 2.0 selects the "2x" folders.
    const int scale = static_cast<int>(manager_->scaleFactor());
    const auto model = injector.getInstance<ResourcesModel>();
    // Filtered once, at construction, so both steps work on the same entries even if the model is
    // set again before execute.
    ResourcesBundle bundle(ResourcesModel::filterAssetsVector(model->config(), patterns(scale)));
    // The copy step must stay first: the files have to be in storage before the manager is given
    // the queue.
    addStep<UpdateResourcesCommand>().withPayload<ResourcesBundle>(bundle);
    addStep<LoadAssetsQueueCommand>().withPayload<ResourcesBundle>(bundle);
}

// The slot uses this command and is still connected after a normal completion, so the destructor
// has to cut it before the members go.
LoadSetAssetsCommand::~LoadSetAssetsCommand() {
    cancelled_.disconnect();
}

void LoadSetAssetsCommand::execute() {
    log_->debug("execute");
    // A dispose while the files are still being copied ends the load here: nothing is
    // queued into the emptied manager. Its promise is already rejected.
    cancelled_ = manager_->cancelled().connect(guarded([this] {
        // Disconnecting first keeps a repeated signal from cancelling the sequence twice.
        cancelled_.disconnect();
        log_->debug("cancelled");
        cancel();
    }));
    // Registered before the sequence starts, so that an outcome reached during
    // SequenceCommand::execute is not missed.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        log_->debug("complete, success: {0}", outcome.success);
        if (outcome.success) {
            // The theme is set up before the promise resolves, so code waiting on it finds the set
            // registered. The market set has no theme call and skips this.
            if (theme_ && onReady_) {
                onReady_(*theme_, *manager_);
            }
            deferred_->resolve();
        } else {
            // The deferred gets the fixed LOAD_ERROR whatever step failed; the cause is not passed
            // on.
            deferred_->reject(Error(LOAD_ERROR));
        }
    });
    SequenceCommand::execute();
}

LoadLobbyAssetsCommand::LoadLobbyAssetsCommand(inject::Injector& injector)
    : LoadSetAssetsCommand(injector, &patterns::lobbySet,
                           [](ITheme& theme, DefaultAssetManager& m) { theme.initializeLobby(m); }) {}

LoadMarketAssetsCommand::LoadMarketAssetsCommand(inject::Injector& injector)
    : LoadSetAssetsCommand(injector, &patterns::marketSet, nullptr) {}

LoadMiniGamesAssetsCommand::LoadMiniGamesAssetsCommand(inject::Injector& injector)
    : LoadSetAssetsCommand(injector, &patterns::miniGamesSet,
                           [](ITheme& theme, DefaultAssetManager& m) { theme.initializeMiniGames(m); }) {}

PrepareSetAssetsCommand::PrepareSetAssetsCommand(inject::Injector& injector, Select select)
    : directCommandMap_(*injector.getInstance<inject::DirectCommandMap>()),
      assets_(injector.getInstance<AssetUtil>()),
      log_(loggerOf(injector)),
      select_(select) {}

void PrepareSetAssetsCommand::execute() {
    log_->debug("execute");
    // The manager is looked up at execution, not at construction.
    const async::Promise<void> loaded = select_(*assets_).load(directCommandMap_);
    // A promise settles once, so just one of the two handlers reports completion. A failed load
    // becomes an unsuccessful outcome, not an exception.
    loaded.then(guarded([this] {
        log_->debug("complete");
        dispatchComplete(true);
    }));
    loaded.fail(guarded([this](const async::Error& error) {
        log_->error("error: {0}", async::describe(error));
        dispatchComplete(false);
    }));
}

PrepareLobbyAssetsCommand::PrepareLobbyAssetsCommand(inject::Injector& injector)
    : PrepareSetAssetsCommand(injector,
                              [](AssetUtil& a) -> DefaultAssetManager& { return a.lobbyAssetManager(); }) {}

PrepareMarketAssetsCommand::PrepareMarketAssetsCommand(inject::Injector& injector)
    : PrepareSetAssetsCommand(injector,
                              [](AssetUtil& a) -> DefaultAssetManager& { return a.marketAssetManager(); }) {}

// Unlike onReady in the load command, unregister must not be null: execute calls it without a test
// whenever there is a theme.
DisposeSetAssetsCommand::DisposeSetAssetsCommand(inject::Injector& injector, Select select,
                                                 Unregister unregister)
    : assets_(injector.getInstance<AssetUtil>()),
      theme_(injector.tryGetInstance<ITheme>()),
      log_(loggerOf(injector)),
      select_(select),
      unregister_(unregister) {}

void DisposeSetAssetsCommand::execute() {
    log_->debug("execute");
    // The theme gives up its styles first, while the manager still holds the assets.
    if (theme_) {
        unregister_(*theme_);
    }
    DefaultAssetManager& manager = select_(*assets_);
    // Cancelling must precede dispose: a load still copying files ends on the signal and then
    // queues nothing into the emptied manager.
    manager.cancelLoad();
    manager.dispose();
}

DisposeLobbyAssets::DisposeLobbyAssets(inject::Injector& injector)
    : DisposeSetAssetsCommand(
          injector, [](AssetUtil& a) -> DefaultAssetManager& { return a.lobbyAssetManager(); },
          [](ITheme& theme) { theme.disposeLobbyStyles(); }) {}

DisposeMiniGamesAssetsCommand::DisposeMiniGamesAssetsCommand(inject::Injector& injector)
    : DisposeSetAssetsCommand(
          injector, [](AssetUtil& a) -> DefaultAssetManager& { return a.miniGamesAssetManager(); },
          [](ITheme& theme) { theme.disposeMiniGamesStyles(); }) {}

}  // namespace qx::resources
