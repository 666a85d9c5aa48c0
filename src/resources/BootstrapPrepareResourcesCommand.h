#pragma once

#include <memory>

#include "core/logging/ILogger.h"
#include "platform/inject/SequenceCommand.h"

namespace qx::locale {
struct LocaleDataPayload;
class ILocaleUtil;
}  // namespace qx::locale
namespace qx {
class ITheme;
}

namespace qx::resources {

class AssetUtil;
class ICardsFactory;
class IGameObjectDescriptor;
class ResourceService;
class ResourcesModel;

// Makes the resource folder; AssetsError 1 when it cannot be made.
class PrepareResourceDirectoryCommand final : public inject::AsyncCommand {
public:
    explicit PrepareResourceDirectoryCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ResourceService> service_;
    logging::LoggerPtr log_;
};

// Reads the embedded resource configuration and keeps the device's entries; AssetsError 3
// when it cannot be read. The text may be given as the std::string "resourceConfigText".
class GetResourceConfigCommand final : public inject::AsyncCommand {
public:
    static constexpr const char* CONFIG_TEXT = "resourceConfigText";
    explicit GetResourceConfigCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ResourcesModel> model_;
    std::shared_ptr<AssetUtil> assets_;
    std::shared_ptr<std::string> text_;
    logging::LoggerPtr log_;
};

// Succeeds when the volume keeps more than RESERVE_BYTES free beside every kept entry;
// AssetsError 2 otherwise.
class CheckSpaceAvailableCommand final : public inject::AsyncCommand {
public:
    static constexpr double RESERVE_BYTES = 3000000;
    explicit CheckSpaceAvailableCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<ResourceService> service_;
    std::shared_ptr<ResourcesModel> model_;
    logging::LoggerPtr log_;
};

// Copies the main set (the scale's fonts but the lobby's and mini-games', then the main
// atlas) and loads it into the main manager; both steps run.
class LoadMainAssetsCommand final : public inject::SequenceCommand {
public:
    explicit LoadMainAssetsCommand(inject::Injector& injector);
};

// Adds each packed sound the main manager does not hold yet.
class AddEmbedSoundsCommand final : public inject::ICommand {
public:
    explicit AddEmbedSoundsCommand(inject::Injector& injector);
    void execute() override;

private:
    std::shared_ptr<AssetUtil> assets_;
};

// The resources step of the start-up: folder, configuration, space, the main, lobby and
// market sets, the sounds, the current language's texts, sound and vibration; then the
// table metrics and the card pools. Stops at the first failure.
//
// Payloads: optionally the ProgressCallback "onProgressCallback" (the main set's copies).
// Takes ResourceService, ResourcesModel, AssetUtil, IDeviceService, ILocaleUtil,
// IGameObjectDescriptor, ICardsFactory and, when mapped, ITheme.
class BootstrapPrepareResourcesCommand final : public inject::SequenceCommand {
public:
    static constexpr const char* COMMON_WORDS_TAG = "common.words.";

    explicit BootstrapPrepareResourcesCommand(inject::Injector& injector);
    void execute() override;
    // From the main set on, a failure carries no error: the start-up shows its default.
    void dispatchComplete(bool success, std::any data = {}, async::Error error = {}) override;

protected:
    void stepSucceeded(std::size_t index, bool skipped) override;
    void stepFailed(std::size_t index, const inject::CommandOutcome& outcome) override;

private:
    std::shared_ptr<AssetUtil> assets_;
    std::shared_ptr<ITheme> theme_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<IGameObjectDescriptor> descriptor_;
    std::shared_ptr<ICardsFactory> cards_;
    std::shared_ptr<locale::LocaleDataPayload> payload_;
    logging::LoggerPtr log_;
    std::size_t mainStep_ = 0;
    std::size_t localeStep_ = 0;
    std::size_t failedStep_ = 0;
};

}  // namespace qx::resources
