/*
 * Turns image addresses into textures shared between listeners. A load is answered at once when
 * the address is invalid, the sized texture is cached or a lasting failure is remembered;
 * otherwise the listener joins the responder of that address, and a download is queued unless one
 * is already waiting or running. When it ends, the responder leaves responders_ and its remaining
 * listeners get a texture for their own box, or the error. keys_ leads from a texture back to its
 * cache key, so that it can be released by pointer. delivering_ lets cancel and listener
 * destruction take effect in the middle of a delivery.
 */
#include "resources/ImageService.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/errors/Error.h"
#include "core/logging/NullLogger.h"
#include "core/utils/StringUtil.h"
#include "platform/scene/Image.h"
#include "platform/ui/NativeDisplayObject.h"
#include "platform/ui/ViewUtil.h"

namespace qx::resources {

namespace {

std::string shortest(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// ---------------------------------------------------------------- Responder

void Responder::addListener(ILoadImageListener* listener, const ImageRequestData& data) {
    if (!hasListener(listener)) {
        listeners_.emplace_back(listener, data);
    }
}

void Responder::removeListener(ILoadImageListener* listener) {
    std::erase_if(listeners_, [listener](const auto& entry) { return entry.first == listener; });
}

bool Responder::hasListener(ILoadImageListener* listener) const {
    return dataOf(listener) != nullptr;
}

// The result points into listeners_, so adding or removing a listener can invalidate it; null
// means the listener is not waiting here.
const ImageRequestData* Responder::dataOf(ILoadImageListener* listener) const {
    for (const auto& [who, data] : listeners_) {
        if (who == listener) {
            return &data;
        }
    }
    return nullptr;
}

void Responder::dispose() {
    listeners_.clear();
    url_.clear();
}

// ---------------------------------------------------------------- TextureKeysStore

void TextureKeysStore::storeTextureKey(const std::shared_ptr<scene::Texture>& texture,
                                       const std::string& key) {
    if (!texture) {
        throw std::invalid_argument("Texture can't be null");
    }
    // Keys of textures that are gone (dropped by the cache, no node left) go now.
    std::erase_if(store_, [](const auto& entry) { return entry.second.texture.expired(); });
    // Overwrites whatever was stored for this address, so a texture has one key at a time.
    store_[texture.get()] = Entry{texture, key};
}

// The raw pointer finds the entry, and the weak pointer then proves that it belongs to this very
// texture. Null, unknown and expired textures all give null.
const TextureKeysStore::Entry* TextureKeysStore::find(const std::shared_ptr<scene::Texture>& texture) const {
    auto it = texture ? store_.find(texture.get()) : store_.end();
    if (it == store_.end() || it->second.texture.lock() != texture) {
        return nullptr;
    }
    return &it->second;
}

void TextureKeysStore::removeTextureKey(const std::shared_ptr<scene::Texture>& texture) {
    store_.erase(texture.get());
}

// Throws for a texture without a key, so callers that may hold a foreign one ask hasTextureKey
// first, as releaseTexture does.
const std::string& TextureKeysStore::getTextureKey(const std::shared_ptr<scene::Texture>& texture) const {
    const Entry* entry = find(texture);
    if (!entry) {
        throw std::invalid_argument("Texture key not found");
    }
    return entry->key;
}

bool TextureKeysStore::hasTextureKey(const std::shared_ptr<scene::Texture>& texture) const {
    return find(texture) != nullptr;
}

// ---------------------------------------------------------------- ImageService

ImageService::ImageService(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker,
                           double scaleFactor, logging::LoggerPtr logger, LoaderLimits limits)
    : log_(logger ? std::move(logger) : logging::NullLogger::shared()),
      scaleFactor_(scaleFactor),
      loaders_(runtime, http, worker, MAX_CONNECTIONS, limits) {
    loaders_.setListener(this);
    loaders_.start();
}

ImageService::~ImageService() {
    // Listeners may outlive the service, and their destroyed signal would then call forget on a
    // dead object.
    for (auto& [listener, connection] : watched_) {
        connection.disconnect();
    }
    loaders_.setListener(nullptr);
}

// Only the parts that were given are appended: width 100 and height 50.5 add "_w:100_h:50.5" to
// the address. The name is left out, so requests differing only by name share a texture.
std::string ImageService::cacheKey(const std::string& url, const ImageRequestData& data) {
    std::string key = url;
    if (data.width) {
        key += "_w:" + shortest(*data.width);
    }
    if (data.height) {
        key += "_h:" + shortest(*data.height);
    }
    if (data.scaleMode) {
        key += "_sm:" + *data.scaleMode;
    }
    return key;
}

void ImageService::load(const std::string& url, ILoadImageListener& listener, const ImageRequestData& data,
                        int priority) {
    if (!StringUtil::isImageURLValid(url)) {
        log_->error("URL is not valid: {0}", url);
        listener.onLoadImageError(async::makeError<Error>("URL image is not valid: " + url), data);
        return;
    }
    const std::string key = cacheKey(url, data);
    // A cached texture is delivered before load returns, without a responder, and the listener
    // gets its own hold on it.
    if (cache_.hasTexture(key)) {
        listener.onLoadImageComplete(cache_.retainTexture(key), data);
        return;
    }
    Responder* responder = findResponder(url);
    if (!responder) {
        responders_.push_back(pool_.get());
        responder = responders_.back().get();
        responder->setUrl(url);
    }
    responder->addListener(&listener, data);
    watch(listener);
    // The download under way will answer this listener too. Going on would make
    // LoaderManager::load throw for an address already added.
    if (loaders_.hasItemByUrl(url)) {
        return;
    }
    // A remembered failure is answered at once, with no new download. The data comes from the
    // responder because a listener already waiting there keeps that of its first request.
    if (loaders_.hasErrorByUrl(url)) {
        listener.onLoadImageError(loaders_.getErrorByUrl(url), *responder->dataOf(&listener));
        return;
    }
    loaders_.load(url, priority);
}

void ImageService::cancel(const std::string& url, ILoadImageListener& listener) {
    // During a delivery the responder is no longer in responders_, so it has to be reached through
    // delivering_. The same address may also have a new responder by then, which is why the search
    // below still runs.
    if (delivering_ && delivering_->url() == url) {
        delivering_->removeListener(&listener);
    }
    Responder* responder = findResponder(url);
    if (responder) {
        responder->removeListener(&listener);
    }
    // The download is dropped only when nobody waits for it any more; one remaining listener keeps
    // it going.
    if (!responder || responder->numListeners() == 0) {
        loaders_.cancel(url);
        if (responder) {
            releaseResponder(detachResponder(url));
        }
    }
}

void ImageService::releaseTexture(const std::shared_ptr<scene::Texture>& texture) {
    if (!keys_.hasTextureKey(texture)) {
        return;
    }
    const std::string key = keys_.getTextureKey(texture);
    cache_.releaseTexture(key);
    // The key stays as long as the cache keeps the texture, so that holds still out can be given
    // back later. Once the cache has dropped it, the key has no use.
    if (!cache_.hasTexture(key)) {
        keys_.removeTextureKey(texture);
    }
}

void ImageService::onLoadComplete(const std::string& url, const std::shared_ptr<scene::Texture>& rawData) {
    // Detached before any callback, so that a listener loading this address again joins a fresh
    // responder and not the one being emptied.
    std::unique_ptr<Responder> responder = detachResponder(url);
    if (!responder) {
        return;
    }
    // A callback may cancel or load anything, this address included: walk a copy, and
    // skip a listener that left meanwhile.
    delivering_ = responder.get();
    const auto listeners = responder->listeners();
    for (const auto& [listener, data] : listeners) {
        if (!responder->hasListener(listener)) {
            continue;
        }
        // Sized per listener: two listeners with the same box share the texture made for the
        // first, while a different box gets its own drawn from the same picture.
        const std::string key = cacheKey(url, data);
        if (!cache_.hasTexture(key)) {
            addTexture(rawData, key, data);
        }
        // Retained once per listener called, so each has a hold of its own to return through
        // releaseTexture.
        listener->onLoadImageComplete(cache_.retainTexture(key), data);
    }
    delivering_ = nullptr;
    releaseResponder(std::move(responder));
}

void ImageService::onLoadError(const std::string& url, const async::Error& error) {
    log_->error("image load error. url: {0} error: {1}", url, async::describe(error));
    std::unique_ptr<Responder> responder = detachResponder(url);
    if (!responder) {
        return;
    }
    // As in onLoadComplete, a callback may cancel other listeners or destroy them, so a copy is
    // walked and membership is checked before each call.
    delivering_ = responder.get();
    const auto listeners = responder->listeners();
    for (const auto& [listener, data] : listeners) {
        if (responder->hasListener(listener)) {
            listener->onLoadImageError(error, data);
        }
    }
    delivering_ = nullptr;
    releaseResponder(std::move(responder));
}

std::shared_ptr<scene::Texture> ImageService::addTexture(const std::shared_ptr<scene::Texture>& picture,
                                                         const std::string& key,
                                                         const ImageRequestData& data) {
    const double naturalWidth = picture->width();
    const double naturalHeight = picture->height();
    double width = naturalWidth;
    double height = naturalHeight;
    // Fitting needs both sides, and both must be numbers. With only a width of 100, a 400x200
    // picture is drawn at 400x200.
    if (data.width && data.height && !std::isnan(*data.width) && !std::isnan(*data.height)) {
        // The same fitting rule as any other picture of the runtime's own.
        ui::NativeDisplayObject box(naturalWidth, naturalHeight, {});
        ui::ViewUtil::scaleNativeObject(
            box, *data.width, *data.height,
            data.scaleMode ? *data.scaleMode : std::string(ui::ViewUtil::SCALE_NONE));
        width = box.width();
        height = box.height();
    }
    // The picture is redrawn at the chosen size, with the matrix stretching it to fill the target:
    // 400x200 into 100x50 scales both axes by 0.25.
    scene::Image image(picture);
    std::shared_ptr<scene::Texture> texture =
        renderer_.drawToTexture(image, width, height, scaleFactor_,
                                scene::Matrix::scaling(width / naturalWidth, height / naturalHeight));
    // A null texture throws here, before anything enters the cache.
    keys_.storeTextureKey(texture, key);
    cache_.addTexture(key, texture, false);
    return texture;
}

Responder* ImageService::findResponder(const std::string& url) const {
    for (const auto& responder : responders_) {
        if (responder->url() == url) {
            return responder.get();
        }
    }
    return nullptr;
}

// Hands ownership to the caller; from then on findResponder no longer sees this responder.
std::unique_ptr<Responder> ImageService::detachResponder(const std::string& url) {
    for (auto it = responders_.begin(); it != responders_.end(); ++it) {
        if ((*it)->url() == url) {
            std::unique_ptr<Responder> responder = std::move(*it);
            responders_.erase(it);
            return responder;
        }
    }
    return nullptr;
}

void ImageService::releaseResponder(std::unique_ptr<Responder> responder) {
    if (!responder) {
        return;
    }
    // Emptied before it goes back to the pool, so the next address does not inherit listeners.
    // This clears url() as well, so a reference to it must not be used afterwards.
    responder->dispose();
    pool_.set(std::move(responder));
}

// One connection per listener however many addresses it waits for, since forget goes through all
// the responders.
void ImageService::watch(ILoadImageListener& listener) {
    if (watched_.count(&listener)) {
        return;
    }
    watched_[&listener] =
        listener.destroyedSignal().connect([this](ILoadImageListener* gone) { forget(gone); });
}

// Runs from the listener's base destructor, when its derived part is already gone: the pointer
// serves only for comparison and must not be called. Erasing it from watched_ lets a later
// listener at the same address be watched anew.
void ImageService::forget(ILoadImageListener* listener) {
    watched_.erase(listener);
    if (delivering_) {
        delivering_->removeListener(listener);
    }
    // Addresses are copied and handled after the loop, because detaching erases from responders_
    // while it would still be walked.
    std::vector<std::string> abandoned;
    for (const auto& responder : responders_) {
        if (responder->hasListener(listener)) {
            responder->removeListener(listener);
            if (responder->numListeners() == 0) {
                abandoned.push_back(responder->url());
            }
        }
    }
    for (const std::string& url : abandoned) {
        loaders_.cancel(url);
        releaseResponder(detachResponder(url));
    }
}

}  // namespace qx::resources
