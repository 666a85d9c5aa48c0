#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/SequenceCommand.h"
#include "resources/ResourcesBundle.h"

namespace qx::ui {
class FontRegistry;
}

namespace qx::resources {

class DefaultAssetManager;
class ResourceService;

// The progress of a set's copies, 0..1; given to commands under this name.
using ProgressCallback = std::function<void(double)>;
inline constexpr const char* ON_PROGRESS_CALLBACK = "onProgressCallback";

// Brings every file of a bundle into the resource folder: a copy for each entry whose
// stored file is missing or of another size, one after the other, stopping at the
// first that fails twice (AssetsError 3). After each copy the progress callback, when
// given, gets copies done / copies planned.
//
// Payloads: the ResourcesBundle, optionally the ProgressCallback named
// "onProgressCallback"; takes ResourceService from the injector.
class UpdateResourcesCommand final : public inject::SequenceCommand {
public:
    explicit UpdateResourcesCommand(inject::Injector& injector);

    std::size_t taskCount() const { return taskCount_; }

protected:
    void stepSucceeded(std::size_t index, bool skipped) override;

private:
    std::shared_ptr<ProgressCallback> progress_;
    std::size_t taskCount_ = 0;
    std::size_t doneCount_ = 0;
};

// Loads a bundle's stored files into an asset manager and ends when its queue is done.
// A file that fails to load is deleted (so the next copy step replaces it) and the
// command then fails with AssetsError 3; a cancelled load fails with the cancel error.
// The bitmap fonts of a complete load join the text system's fonts under their file
// names, as the theme looks them up.
//
// Payloads: the ResourcesBundle and the DefaultAssetManager; takes ResourceService and,
// when mapped, ui::FontRegistry.
class LoadAssetsQueueCommand final : public inject::AsyncCommand {
public:
    explicit LoadAssetsQueueCommand(inject::Injector& injector);
    ~LoadAssetsQueueCommand() override;

    void execute() override;

private:
    void registerFonts();

    std::shared_ptr<ResourcesBundle> bundle_;
    std::shared_ptr<DefaultAssetManager> manager_;
    std::shared_ptr<ResourceService> service_;
    std::shared_ptr<ui::FontRegistry> fonts_;
    std::vector<std::filesystem::path> files_;
    std::vector<std::string> failed_;
    sigc::connection cancelled_;
};

}  // namespace qx::resources
