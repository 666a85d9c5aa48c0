/*
 * Loads the lobby's asset set and reports the result through the command's completion. Success
 * announces the lobby and completes with true; a failure either starts another load or completes
 * with false. load() and failed() may call each other, and attempts_, counted up at each load,
 * bounds that loop.
 */
#include "lobby/service/CreateLobbyCommand.h"

#include "base/ApplicationEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/Boundary.h"
#include "resources/DefaultAssetManager.h"
#include "table/session/join/SessionGuards.h"

namespace qx::lobby {

namespace {
// A retry only where a failure would leave a dead screen.
constexpr int kAttemptsWithoutScreen = 2;
}  // namespace

CreateLobbyCommand::CreateLobbyCommand(inject::Injector& injector)
    : runtime_(injector.getInstance<runtime::IRuntime>()),
      dispatcher_(injector.getInstance<IQXEventDispatcher>()),
      assets_(injector.getInstance<resources::DefaultAssetManager>(LOBBY_ASSETS)),
      commands_(injector.getInstance<inject::DirectCommandMap>()),
      screens_(injector.tryGetInstance<IMainViewContainer>()),
      errorPath_(injector.tryGetInstance<IAssetsLoadErrorPath>()),
      noGame_(std::make_unique<table::NoCurrentGameGuard>(injector)),
      log_(injector.getInstance<logging::ILogger>()) {}

CreateLobbyCommand::~CreateLobbyCommand() = default;

void CreateLobbyCommand::execute() {
    load();
}

void CreateLobbyCommand::load() {
    ++attempts_;
    const async::Promise<void> loaded = assets_->load(*commands_);
    loaded.then(guarded([this] {
        // A listener's failure goes to the uncaught-error path; the sequence still goes on.
        runtime::callInBoundary(*runtime_, [this] {
            dispatcher_->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_LOBBY);
        });
        dispatchComplete(true);
    }));
    loaded.fail(guarded([this](const async::Error& error) { failed(error); }));
}

void CreateLobbyCommand::failed(const std::exception_ptr& error) {
    log_->error("error: {0}", async::describe(error));
    if (nothingShown()) {
        // The first failure finds attempts_ at 1, below the limit of 2, and loads again; the
        // second finds 2 and falls through to the error path.
        if (attempts_ < kAttemptsWithoutScreen) {
            load();
            return;
        }
        if (errorPath_) {
            errorPath_->assetsLoadError();
        }
    }
    dispatchComplete(false);
}

// Asked anew at each failure, so a lobby or table that has appeared meanwhile stops the retry.
// Without a view container there counts as being no lobby, and the guard alone decides.
bool CreateLobbyCommand::nothingShown() const {
    const bool lobby = screens_ && screens_->hasLobbyView();
    return !lobby && noGame_->approve();
}

}  // namespace qx::lobby
