#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/logging/ILogger.h"
#include "platform/async/Promise.h"
#include "platform/scene/AssetManager.h"
#include "platform/ui/IAssetManager.h"

namespace qx::inject {
class DirectCommandMap;
}

namespace qx::resources {

// A named store of textures, atlases, bitmap fonts and sounds with the picture
// builders of IAssetManager, and a shared, promise-based load of its set.
//
// load() runs the set's loader once and hands every caller the same promise until it
// is rejected or the manager is disposed. cancelLoad() and dispose() stop a queue load
// under way and reject its promise with CloseError "cancel", so its waiters end.
class DefaultAssetManager : public scene::AssetManager, public ui::IAssetManager {
public:
    // Starts the set's load; it settles the deferred.
    using Loader = std::function<void(inject::DirectCommandMap&, std::shared_ptr<async::Deferred<void>>,
                                      DefaultAssetManager&)>;
    using SoundBytes = std::span<const std::uint8_t>;

    static constexpr const char* CANCEL_MESSAGE = "cancel";

    DefaultAssetManager(runtime::IRuntime& runtime, Loader loader = {}, std::string name = {});
    ~DefaultAssetManager() override;

    const std::string& name() const { return name_; }
    void setLogger(logging::LoggerPtr logger);
    void setVerbose(bool verbose) { verbose_ = verbose; }
    bool verbose() const { return verbose_; }

    double scaleFactor() const override { return scene::AssetManager::scaleFactor(); }
    // Raises "<name> -- <reason>" when the lookup itself fails; none for a plain miss.
    std::shared_ptr<scene::Texture> getTexture(std::string_view name) const override;

    std::optional<SoundBytes> getSound(std::string_view name) const;
    void addSound(std::string name, SoundBytes wav);
    std::size_t soundCount() const { return sounds_.size(); }

    async::Promise<void> load(inject::DirectCommandMap& directCommandMap);
    bool isAssetsReady() const;
    // Stops a queue load under way; its promise is rejected with the cancel error.
    void cancelLoad();
    // Empties the manager; the next load reads the set again.
    void dispose();

    // Announced by cancelLoad() and dispose(), so the set's queue load can end.
    sigc::signal<void()>& cancelled() { return cancelled_; }

protected:
    void log(const std::string& message) override;
    runtime::IRuntime& runtime() const { return runtime_; }

private:
    void rejectPending();

    runtime::IRuntime& runtime_;
    Loader loader_;
    std::string name_;
    logging::LoggerPtr log_;
    bool verbose_ = false;
    std::shared_ptr<async::Deferred<void>> loadDeferred_;
    std::map<std::string, SoundBytes, std::less<>> sounds_;
    sigc::signal<void()> cancelled_;
};

}  // namespace qx::resources
