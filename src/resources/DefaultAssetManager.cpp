/*
 * Adds sounds, a logger and a shared load promise to the scene's asset manager. load hands a
 * deferred to the set's loader, which has to settle it; cancelling or disposing rejects it if it
 * is still pending, so callers are not left waiting.
 */
#include "resources/DefaultAssetManager.h"

#include <stdexcept>

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"

namespace qx::resources {

DefaultAssetManager::DefaultAssetManager(runtime::IRuntime& runtime, Loader loader, std::string name)
    : scene::AssetManager(runtime),
      runtime_(runtime),
      loader_(std::move(loader)),
      name_(std::move(name)),
      log_(logging::NullLogger::shared()) {}

DefaultAssetManager::~DefaultAssetManager() = default;

// Null selects the null logger, so log_ can be used without a check.
void DefaultAssetManager::setLogger(logging::LoggerPtr logger) {
    log_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

// Rethrows a lookup failure with the texture's name in front, as a runtime_error whatever the
// original type was.
std::shared_ptr<scene::Texture> DefaultAssetManager::getTexture(std::string_view name) const {
    try {
        return texture(name);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(name) + " -- " + e.what());
    }
}

std::optional<DefaultAssetManager::SoundBytes> DefaultAssetManager::getSound(std::string_view name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void DefaultAssetManager::addSound(std::string name, SoundBytes wav) {
    sounds_[std::move(name)] = wav;
}

async::Promise<void> DefaultAssetManager::load(inject::DirectCommandMap& directCommandMap) {
    // Calls made while a load is pending or after it has succeeded share one promise and start
    // nothing. Only a rejected load is replaced by a new one.
    if (!loadDeferred_ || loadDeferred_->promise().isRejected()) {
        loadDeferred_ = std::make_shared<async::Deferred<void>>(runtime_);
        // This local copy keeps the deferred alive through the loader call, even if dispose resets
        // the member meanwhile.
        auto deferred = loadDeferred_;
        if (!loader_) {
            deferred->reject(Error("no loader for the asset set " + name_));
            return deferred->promise();
        }
        loader_(directCommandMap, deferred, *this);
        return deferred->promise();
    }
    return loadDeferred_->promise();
}

bool DefaultAssetManager::isAssetsReady() const {
    return loadDeferred_ && loadDeferred_->promise().isResolved();
}

void DefaultAssetManager::rejectPending() {
    if (loadDeferred_ && loadDeferred_->isPending()) {
        loadDeferred_->reject(CloseError(CANCEL_MESSAGE));
    }
}

void DefaultAssetManager::cancelLoad() {
    scene::AssetManager::cancel();
    rejectPending();
    cancelled_.emit();
}

void DefaultAssetManager::dispose() {
    scene::AssetManager::dispose();
    sounds_.clear();
    // Rejecting comes before the reset, since afterwards the deferred can no longer be reached
    // from here. With it gone, isAssetsReady is false and the next load starts afresh.
    rejectPending();
    loadDeferred_.reset();
    cancelled_.emit();
}

void DefaultAssetManager::log(const std::string& message) {
    if (verbose_) {
        log_->info("{0}", name_ + ": " + message);
    }
}

}  // namespace qx::resources
