#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::inject {
class DirectCommandMap;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::resources {
class DefaultAssetManager;
}
namespace qx::table {
class NoCurrentGameGuard;
}

namespace qx::lobby {

class IAssetsLoadErrorPath;
class IMainViewContainer;

// The one way a lobby comes: the lobby set is loaded, then "create_lobby" is announced
// inside the completion (before the sequence that runs this goes on). A failed load
// announces nothing and fails; when it leaves the player with no screen at all (no lobby
// and no table), the set is tried once more and then start-up's asset error is shown.
class CreateLobbyCommand final : public inject::AsyncCommand {
public:
    // The name of the lobby set's mapping (the lobby manager of the run's AssetUtil).
    static constexpr const char* LOBBY_ASSETS = "lobby";

    explicit CreateLobbyCommand(inject::Injector& injector);
    ~CreateLobbyCommand() override;
    void execute() override;

private:
    void load();
    void failed(const std::exception_ptr& error);
    bool nothingShown() const;

    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<IQXEventDispatcher> dispatcher_;
    std::shared_ptr<resources::DefaultAssetManager> assets_;
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<IMainViewContainer> screens_;
    std::shared_ptr<IAssetsLoadErrorPath> errorPath_;
    std::unique_ptr<table::NoCurrentGameGuard> noGame_;
    logging::LoggerPtr log_;
    int attempts_ = 0;
};

}  // namespace qx::lobby
