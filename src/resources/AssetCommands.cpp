/*
 * Two commands that bring resource files into place and load them. UpdateResourcesCommand queues a
 * copy step for each resource found invalid and reports progress as the steps succeed.
 * LoadAssetsQueueCommand loads the files of all configs through the asset manager and registers
 * the fonts among them. It ends with success, with a cancel error, or with one error naming the
 * files that failed; those are deleted so that a later update writes them again.
 */
#include "resources/AssetCommands.h"

#include <filesystem>

#include "base/StartupErrors.h"
#include "core/errors/Error.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "platform/ui/text/FontRegistry.h"
#include "resources/CreateResourceFileCommand.h"
#include "resources/DefaultAssetManager.h"
#include "resources/FileUtil.h"
#include "resources/ResourceService.h"

namespace qx::resources {

// The steps are chosen here, in the constructor, so a file that becomes invalid afterwards is not
// picked up by this instance.
UpdateResourcesCommand::UpdateResourcesCommand(inject::Injector& injector)
    : SequenceCommand(injector, Mode::StopAtFirstFailure),
      progress_(injector.tryGetInstance<ProgressCallback>(ON_PROGRESS_CALLBACK)) {
    auto bundle = injector.getInstance<ResourcesBundle>();
    auto service = injector.getInstance<ResourceService>();
    for (const ResourceConfig& config : bundle->configs()) {
        if (service->isInvalidResourceFile(config)) {
            service->logger()->warn("invalid resource {0}, isInvalidFile: {1}", config.path, true);
            addStep<CreateResourceFileCommand>().withPayload<ResourceConfig>(config);
            ++taskCount_;
        }
    }
}

// With four steps the callback receives 0.25, 0.5, 0.75 and 1. The divisor cannot be zero, as a
// step must have been counted to succeed. The callback may be absent or empty, and then only the
// count goes on.
void UpdateResourcesCommand::stepSucceeded(std::size_t, bool) {
    ++doneCount_;
    if (progress_ && *progress_) {
        (*progress_)(static_cast<double>(doneCount_) / static_cast<double>(taskCount_));
    }
}

LoadAssetsQueueCommand::LoadAssetsQueueCommand(inject::Injector& injector)
    : bundle_(injector.getInstance<ResourcesBundle>()),
      manager_(injector.getInstance<DefaultAssetManager>()),
      service_(injector.getInstance<ResourceService>()),
      fonts_(injector.tryGetInstance<ui::FontRegistry>()) {}

LoadAssetsQueueCommand::~LoadAssetsQueueCommand() {
    // The slot was made from a lambda that captures this, so it must not stay connected to the
    // manager.
    cancelled_.disconnect();
}

void LoadAssetsQueueCommand::execute() {
    files_ = service_->getFilesByResourcesConfig(bundle_->configs());
    service_->logger()->debug("load files: {0}", FileUtil::filesToString(files_));
    manager_->setVerbose(true);
    for (const std::filesystem::path& file : files_) {
        manager_->enqueue(file.string());
    }
    // Connected before loadQueue, so a cancel during the loading is caught.
    cancelled_ = manager_->cancelled().connect(guarded([this] {
        cancelled_.disconnect();
        dispatchFailure(async::makeError<CloseError>(DefaultAssetManager::CANCEL_MESSAGE));
    }));
    manager_->loadQueue(
        guarded([this](double ratio) {
            // Lower ratios are mere progress; exactly 1.0 marks the end of the queue, and only
            // then is the result decided.
            if (ratio != 1.0) {
                return;
            }
            cancelled_.disconnect();
            if (failed_.empty()) {
                registerFonts();
                dispatchComplete(true);
                return;
            }
            std::string names;
            for (const std::string& file : failed_) {
                names += (names.empty() ? "" : ", ") + file;
            }
            dispatchFailure(std::make_exception_ptr(
                AssetsError(AssetsError::ASSETS_LOAD_ERROR, nullptr, "cannot load " + names)));
        }),
        guarded([this](const std::string& file, const std::string& reason) {
            // A broken stored file would pass the size test for ever: drop it so the
            // next copy step writes it again.
            // The picture and its description (or font page) go together.
            service_->logger()->error("load error: {0}, {1}; the stored files are deleted", file, reason);
            const std::filesystem::path broken(file);
            for (const std::filesystem::path& stored :
                 service_->getFilesByResourcesConfig(bundle_->configs())) {
                // Folder and stem must both match: if a/ui.png is broken, a/ui.xml goes too, while
                // a/ui2.png and b/ui.png stay.
                if (stored.parent_path() == broken.parent_path() && stored.stem() == broken.stem()) {
                    std::error_code ec;
                    // This form reports through ec instead of throwing, so a file that is already
                    // gone does not stop the loop.
                    std::filesystem::remove(stored, ec);
                }
            }
            // Only noted here; the end of the queue turns all noted files into a single failure.
            failed_.push_back(file);
        }));
}

void LoadAssetsQueueCommand::registerFonts() {
    if (!fonts_) {
        return;
    }
    for (const std::filesystem::path& file : files_) {
        if (file.extension() != ".fnt") {
            continue;
        }
        // The name is the file name without its extension: fonts/main.fnt is looked up and
        // registered as main. A font the manager does not return is skipped.
        const std::string name = file.stem().string();
        if (auto font = manager_->font(name)) {
            fonts_->registerFont(name, std::move(font));
        }
    }
}

}  // namespace qx::resources
