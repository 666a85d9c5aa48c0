#pragma once

#include <memory>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"
#include "resources/ResourcePattern.h"

namespace qx {
class ITheme;
}
namespace qx::inject {
class DirectCommandMap;
}

namespace qx::resources {

class AssetUtil;
class DefaultAssetManager;
class ResourcesModel;

// The load of one screen set, run by its manager's load(): the set's files are
// copied where needed, then queued in the manager; both steps run. On success the
// theme registers the set's styles and the load's deferred resolves; otherwise it is
// rejected with "assets load error".
//
// Payloads: the Deferred<void> of the load and the DefaultAssetManager; takes
// ResourcesModel, ResourceService, its logger and (when mapped) ITheme.
class LoadSetAssetsCommand : public inject::SequenceCommand {
public:
    static constexpr const char* LOAD_ERROR = "assets load error";

    ~LoadSetAssetsCommand() override;
    void execute() override;

protected:
    using Patterns = std::vector<ResourcePattern> (*)(int);
    using Register = void (*)(ITheme&, DefaultAssetManager&);
    LoadSetAssetsCommand(inject::Injector& injector, Patterns patterns, Register onReady);

private:
    std::shared_ptr<async::Deferred<void>> deferred_;
    std::shared_ptr<DefaultAssetManager> manager_;
    std::shared_ptr<ITheme> theme_;
    logging::LoggerPtr log_;
    Register onReady_;
    sigc::connection cancelled_;
};

class LoadLobbyAssetsCommand final : public LoadSetAssetsCommand {
public:
    explicit LoadLobbyAssetsCommand(inject::Injector& injector);
};
class LoadMarketAssetsCommand final : public LoadSetAssetsCommand {
public:
    explicit LoadMarketAssetsCommand(inject::Injector& injector);
};
class LoadMiniGamesAssetsCommand final : public LoadSetAssetsCommand {
public:
    explicit LoadMiniGamesAssetsCommand(inject::Injector& injector);
};

// A start-up step: loads one named set and succeeds when its promise resolves; a
// rejection fails the step without an error.
class PrepareSetAssetsCommand : public inject::AsyncCommand {
public:
    void execute() override;

protected:
    using Select = DefaultAssetManager& (*)(AssetUtil&);
    PrepareSetAssetsCommand(inject::Injector& injector, Select select);

private:
    inject::DirectCommandMap& directCommandMap_;
    std::shared_ptr<AssetUtil> assets_;
    logging::LoggerPtr log_;
    Select select_;
};

class PrepareLobbyAssetsCommand final : public PrepareSetAssetsCommand {
public:
    explicit PrepareLobbyAssetsCommand(inject::Injector& injector);
};
class PrepareMarketAssetsCommand final : public PrepareSetAssetsCommand {
public:
    explicit PrepareMarketAssetsCommand(inject::Injector& injector);
};

// Releases one named set: the theme drops its styles, a load under way is cancelled
// and the manager is emptied.
class DisposeSetAssetsCommand : public inject::ICommand {
public:
    void execute() override;

protected:
    using Select = DefaultAssetManager& (*)(AssetUtil&);
    using Unregister = void (*)(ITheme&);
    DisposeSetAssetsCommand(inject::Injector& injector, Select select, Unregister unregister);

private:
    std::shared_ptr<AssetUtil> assets_;
    std::shared_ptr<ITheme> theme_;
    logging::LoggerPtr log_;
    Select select_;
    Unregister unregister_;
};

class DisposeLobbyAssets final : public DisposeSetAssetsCommand {
public:
    explicit DisposeLobbyAssets(inject::Injector& injector);
};
class DisposeMiniGamesAssetsCommand final : public DisposeSetAssetsCommand {
public:
    explicit DisposeMiniGamesAssetsCommand(inject::Injector& injector);
};

}  // namespace qx::resources
