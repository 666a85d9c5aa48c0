#pragma once

#include <sigc++/connection.h>
#include <sigc++/signal.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/logging/ILogger.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/Pool.h"
#include "resources/ImageLoaders.h"
#include "resources/TextureCache.h"

namespace qx::resources {

// What a caller asks a picture for: a box to fit (stage units) by a ViewUtil mode, and
// a name handed back untouched.
struct ImageRequestData {
    std::optional<double> width;
    std::optional<double> height;
    std::optional<std::string> scaleMode;
    std::string name;
};

// Waits for remote pictures. A listener destroyed without cancel is never called again,
// and a download it alone waited for is cancelled.
class ILoadImageListener {
public:
    virtual ~ILoadImageListener() { destroyed_.emit(this); }
    virtual void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                     const ImageRequestData& data) = 0;
    virtual void onLoadImageError(const async::Error& error, const ImageRequestData& data) = 0;

    sigc::signal<void(ILoadImageListener*)>& destroyedSignal() { return destroyed_; }

private:
    sigc::signal<void(ILoadImageListener*)> destroyed_;
};

class IImageService {
public:
    virtual ~IImageService() = default;
    virtual void load(const std::string& url, ILoadImageListener& listener, const ImageRequestData& data = {},
                      int priority = 0) = 0;
    virtual void cancel(const std::string& url, ILoadImageListener& listener) = 0;
    // Gives back one hold of a texture the service delivered; others are ignored.
    virtual void releaseTexture(const std::shared_ptr<scene::Texture>& texture) = 0;
};

// The listeners waiting for one address, in the order they asked.
class Responder {
public:
    // A listener already there keeps its first data.
    void addListener(ILoadImageListener* listener, const ImageRequestData& data);
    void removeListener(ILoadImageListener* listener);
    bool hasListener(ILoadImageListener* listener) const;
    const ImageRequestData* dataOf(ILoadImageListener* listener) const;
    std::size_t numListeners() const { return listeners_.size(); }
    const std::vector<std::pair<ILoadImageListener*, ImageRequestData>>& listeners() const {
        return listeners_;
    }
    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    void dispose();

private:
    std::vector<std::pair<ILoadImageListener*, ImageRequestData>> listeners_;
    std::string url_;
};

// The cache key of each texture the service made.
class TextureKeysStore {
public:
    void storeTextureKey(const std::shared_ptr<scene::Texture>& texture, const std::string& key);
    void removeTextureKey(const std::shared_ptr<scene::Texture>& texture);
    const std::string& getTextureKey(const std::shared_ptr<scene::Texture>& texture) const;
    bool hasTextureKey(const std::shared_ptr<scene::Texture>& texture) const;

private:
    struct Entry {
        std::weak_ptr<scene::Texture> texture;  // an address reused by a later texture is not it
        std::string key;
    };
    const Entry* find(const std::shared_ptr<scene::Texture>& texture) const;
    std::unordered_map<const scene::Texture*, Entry> store_;
};

// Remote pictures into reference-counted textures: one download per address for every
// waiting listener, one texture per address and box, at most two downloads at once.
class ImageService final : public IImageService, public ILoaderListener {
public:
    static constexpr std::size_t MAX_CONNECTIONS = 2;

    ImageService(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker, double scaleFactor,
                 logging::LoggerPtr logger = nullptr, LoaderLimits limits = {});
    ~ImageService() override;

    void load(const std::string& url, ILoadImageListener& listener, const ImageRequestData& data = {},
              int priority = 0) override;
    void cancel(const std::string& url, ILoadImageListener& listener) override;
    void releaseTexture(const std::shared_ptr<scene::Texture>& texture) override;

    void onLoadComplete(const std::string& url, const std::shared_ptr<scene::Texture>& rawData) override;
    void onLoadError(const std::string& url, const async::Error& error) override;

    std::size_t maxUnretainedTextures() const { return cache_.maxUnretainedTextures(); }
    void setMaxUnretainedTextures(std::size_t count) { cache_.setMaxUnretainedTextures(count); }
    void setScaleFactor(double factor) { scaleFactor_ = factor; }

    static std::string cacheKey(const std::string& url, const ImageRequestData& data);

    const TextureCache& cache() const { return cache_; }
    const LoaderManager& loaderManager() const { return loaders_; }

private:
    std::shared_ptr<scene::Texture> addTexture(const std::shared_ptr<scene::Texture>& picture,
                                               const std::string& key, const ImageRequestData& data);
    Responder* findResponder(const std::string& url) const;
    std::unique_ptr<Responder> detachResponder(const std::string& url);
    void releaseResponder(std::unique_ptr<Responder> responder);
    void watch(ILoadImageListener& listener);
    void forget(ILoadImageListener* listener);

    logging::LoggerPtr log_;
    double scaleFactor_;
    LoaderManager loaders_;
    TextureCache cache_{20};
    std::vector<std::unique_ptr<Responder>> responders_;
    ui::Pool<Responder> pool_{20};
    TextureKeysStore keys_;
    scene::Renderer renderer_;
    // The responder whose listeners are being called back, out of responders_.
    Responder* delivering_ = nullptr;
    std::unordered_map<ILoadImageListener*, sigc::connection> watched_;
};

}  // namespace qx::resources
