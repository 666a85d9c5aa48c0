/*
 * Downloads pictures by address and reports each result to a listener. LoaderManager queues an
 * item per address, and startNext() pairs it with a free CustomLoader, which fetches the body, has
 * it decoded on the worker and emits a signal. That signal leads the manager to remove the item,
 * tell the listener, free the loader and start the next item. A loader only borrows its item, and
 * the token it makes for each load lets late timers, replies and decodes notice that the load is
 * over.
 */
#include "resources/ImageLoaders.h"

#include <algorithm>
#include <stdexcept>

#include "platform/net/IHttpClient.h"
#include "platform/scene/PictureDecoder.h"
#include "resources/FileUtil.h"
#include "resources/FileWorker.h"

namespace qx::resources {

namespace {

constexpr const char* IO_ERROR = "ioError";
constexpr const char* SECURITY_ERROR = "securityError";
constexpr const char* BITMAP_NULL = "Bitmap object is null";
constexpr const char* ATF_INVALID = "ATF data is not valid";

bool isWebAddress(const std::string& url) {
    const auto lower = [&](std::size_t n) {
        std::string head = url.substr(0, n);
        std::transform(head.begin(), head.end(), head.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return head;
    };
    return lower(7) == "http://" || lower(8) == "https://";
}

template <class T>
void appendUnique(std::vector<T>& list, T value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) {
        list.push_back(value);
    }
}

}  // namespace

// ---------------------------------------------------------------- CustomLoader

CustomLoader::CustomLoader(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker,
                           LoaderLimits limits)
    : runtime_(runtime), http_(http), worker_(worker), limits_(limits) {}

CustomLoader::~CustomLoader() {
    dispose();
}

void CustomLoader::load(LoaderItemData& item) {
    if (!isWebAddress(item.url)) {
        throw LoadError("URL scheme is not http(s): " + item.url, LoadErrorId::OTHER);
    }
    data_ = &item;
    token_ = std::make_shared<int>(0);
    abort_ = std::make_shared<net::HttpAbort>();
    const std::optional<std::string> extension = FileUtil::getExtensionFromUrl(item.url);
    const bool compressed = extension && *extension == "atf";

    net::HttpRequest request;
    request.url = item.url;
    request.timeoutMs = limits_.inactivityMs;
    request.maxBodyBytes = limits_.maxBodyBytes;
    request.abort = abort_;
    const std::weak_ptr<int> alive = token_;
    // The deadline spans the whole load, decoding included, because the timer is cleared only by
    // unload().
    deadlineTimer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(limits_.deadlineMs, [this, alive] {
        if (const std::shared_ptr<int> token = alive.lock()) {
            fail(token, IO_ERROR, LoadErrorId::OTHER);
        }
    }));
    slowTimer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(limits_.slowAfterMs, [this, alive] {
        if (!alive.expired()) {
            // Set before the signal, because onSlow() counts the loaders that are not slow. The
            // download itself goes on.
            slow_ = true;
            slowSignal_.emit();
        }
    }));
    const async::Promise<net::HttpResponse> reply = http_.get(request);
    reply.then(
        [this, alive, compressed, maxSide = limits_.maxPictureSide](const net::HttpResponse& response) {
            const std::shared_ptr<int> token = alive.lock();
            if (!token) {
                return;
            }
            // NOT_COMPLETED makes the manager remember the failure for getErrorByUrl(). Other
            // statuses outside 200 to 299 are reported as OTHER and not remembered.
            if (response.status == 404 || response.status == 410) {
                fail(token, IO_ERROR, LoadErrorId::NOT_COMPLETED);
                return;
            }
            if (response.status < 200 || response.status >= 300) {
                fail(token, IO_ERROR, LoadErrorId::OTHER);
                return;
            }
            if (compressed) {
                data_->error = std::make_exception_ptr(LoadError(ATF_INVALID, LoadErrorId::OTHER));
                ioError_.emit(*data_);
                return;
            }
            // The worker gets its own copy of the body, which stays alive until the job is done
            // with it.
            auto body = std::make_shared<std::string>(response.body);
            worker_.run([this, alive, body, maxSide]() -> IFileWorker::Done {
                std::shared_ptr<scene::Texture> picture = scene::decodePicture(
                    std::span(reinterpret_cast<const std::uint8_t*>(body->data()), body->size()), maxSide);
                return [this, alive, picture = std::move(picture)] {
                    // The load may have been cancelled or timed out during decoding; the picture
                    // is then dropped.
                    if (alive.expired() || !data_) {
                        return;
                    }
                    if (picture) {
                        data_->rawData = picture;
                        complete_.emit(*data_);
                    } else {
                        data_->error = std::make_exception_ptr(LoadError(BITMAP_NULL, LoadErrorId::OTHER));
                        ioError_.emit(*data_);
                    }
                };
            });
        });
    reply.fail([this, alive](const async::Error& error) {
        const std::shared_ptr<int> token = alive.lock();
        if (!token) {
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const net::HttpError& e) {
            switch (e.kind()) {
                // An abort comes from unload(), which has already let the item go, so there is
                // nothing to report.
                case net::HttpError::Kind::Aborted:
                    return;
                case net::HttpError::Kind::Security:
                    fail(token, SECURITY_ERROR, LoadErrorId::SECURITY);
                    return;
                // An unknown host and an oversized body are remembered by the manager, as a 404
                // is.
                case net::HttpError::Kind::HostNotFound:
                case net::HttpError::Kind::TooLarge:
                    fail(token, IO_ERROR, LoadErrorId::NOT_COMPLETED);
                    return;
                default:
                    fail(token, IO_ERROR, LoadErrorId::OTHER);
                    return;
            }
        } catch (...) {
            fail(token, IO_ERROR, LoadErrorId::OTHER);
        }
    });
}

void CustomLoader::fail(const std::shared_ptr<int>& token, const std::string& type, int id) {
    // Comparing with the current token keeps an earlier load from failing the item of a later one.
    if (token != token_ || !data_) {
        return;
    }
    data_->error = std::make_exception_ptr(LoadError(type, id));
    (type == SECURITY_ERROR ? securityError_ : ioError_).emit(*data_);
}

void CustomLoader::unload() {
    // The token and the item go first and abort() comes last, so a callback it triggers finds the
    // load already over. abort_ is emptied by the move before the call. Calling unload() on an
    // idle loader changes nothing.
    token_.reset();
    data_ = nullptr;
    deadlineTimer_.clear();
    slowTimer_.clear();
    slow_ = false;
    if (auto abort = std::move(abort_)) {
        abort->abort();
    }
}

void CustomLoader::close() {
    // closing is emitted from a timer rather than from this call, so the loader stays out of use
    // for CLOSE_DELAY_MS.
    closeTimer_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(CLOSE_DELAY_MS, [this] {
        closeTimer_ = {};
        closing_.emit();
    }));
}

void CustomLoader::dispose() {
    // Signals are cleared before unload() so that stopping the request can reach no handler.
    complete_.clear();
    ioError_.clear();
    securityError_.clear();
    closing_.clear();
    slowSignal_.clear();
    closeTimer_.clear();
    unload();
}

std::string CustomLoader::url() const {
    return data_ ? data_->url : std::string();
}

// ---------------------------------------------------------------- ItemsDataList

void ItemsDataList::addToQueue(std::size_t index, Item item) {
    // The index is a position, not a rank to compare, and items are taken from the back. Index 2
    // in a queue of a, b, c gives a, b, x, c, so x is taken after c. An index past the end is cut
    // to the size and the item is taken next; items added at index 0 leave in the order they came.
    queue_.insert(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(index, queue_.size())),
                  std::move(item));
}

ItemsDataList::Item ItemsDataList::getItemFromQueue() {
    if (queue_.empty()) {
        return nullptr;
    }
    Item item = std::move(queue_.back());
    queue_.pop_back();
    return item;
}

bool ItemsDataList::hasItemByUrl(const std::string& url) const {
    return getItemByUrl(url) != nullptr;
}

LoaderItemData* ItemsDataList::getItemByUrl(const std::string& url) const {
    // Items being downloaded sit in loaded_, so both waiting and running addresses are found.
    // Failed ones in errors_ are not, which lets an address be loaded again after an error.
    for (const auto* list : {&queue_, &loaded_}) {
        for (const Item& item : *list) {
            if (item->url == url) {
                return item.get();
            }
        }
    }
    return nullptr;
}

// Matches by identity, not by address, and passes ownership to the caller. The result is null when
// neither list holds the item.
ItemsDataList::Item ItemsDataList::removeItem(const LoaderItemData* item) {
    Item out;
    for (auto* list : {&queue_, &loaded_}) {
        auto it = std::find_if(list->begin(), list->end(), [item](const Item& p) { return p.get() == item; });
        if (it != list->end()) {
            out = std::move(*it);
            list->erase(it);
        }
    }
    return out;
}

void ItemsDataList::addItemToLoadedCache(Item item) {
    if (item && std::none_of(loaded_.begin(), loaded_.end(), [&](const Item& p) { return p == item; })) {
        loaded_.push_back(std::move(item));
    }
}

void ItemsDataList::addItemToErrorCache(Item item) {
    if (item) {
        errors_.push_back(std::move(item));
    }
}

bool ItemsDataList::hasErrorByUrl(const std::string& url) const {
    return getItemFromErrorCacheByUrl(url) != nullptr;
}

const LoaderItemData* ItemsDataList::getItemFromErrorCacheByUrl(const std::string& url) const {
    for (const Item& item : errors_) {
        if (item->url == url) {
            return item.get();
        }
    }
    return nullptr;
}

void ItemsDataList::dispose() {
    // errors_ is left alone, so remembered failures can still be looked up afterwards.
    queue_.clear();
    loaded_.clear();
}

// ---------------------------------------------------------------- LoadersList

void LoadersList::addLoader(std::unique_ptr<CustomLoader> loader) {
    // loaders_ owns the loader, while free_ and active_ hold plain pointers that stay valid when
    // the vectors grow.
    free_.push_back(loader.get());
    loaders_.push_back(std::move(loader));
}

CustomLoader* LoadersList::getFreeLoader() {
    if (free_.empty()) {
        return nullptr;
    }
    // The loader leaves free_ here, so the caller must put it in the active list or give it back;
    // otherwise it is never used again.
    CustomLoader* loader = free_.front();
    free_.erase(free_.begin());
    return loader;
}

void LoadersList::addLoaderToFree(CustomLoader* loader) {
    // A loader listed twice could be handed to two items at once, so a repeated release adds
    // nothing.
    appendUnique(free_, loader);
}

void LoadersList::addLoaderToActive(CustomLoader* loader) {
    appendUnique(active_, loader);
}

void LoadersList::removeLoaderFromActive(CustomLoader* loader) {
    active_.erase(std::remove(active_.begin(), active_.end(), loader), active_.end());
}

CustomLoader* LoadersList::getActiveLoaderByURL(const std::string& url) const {
    for (CustomLoader* loader : active_) {
        if (loader->url() == url) {
            return loader;
        }
    }
    return nullptr;
}

std::size_t LoadersList::numRegularActive() const {
    return static_cast<std::size_t>(
        std::count_if(active_.begin(), active_.end(), [](const CustomLoader* l) { return !l->isSlow(); }));
}

std::size_t LoadersList::numSlowActive() const {
    return active_.size() - numRegularActive();
}

void LoadersList::dispose() {
    // The plain pointers go before the loaders they refer to.
    free_.clear();
    active_.clear();
    loaders_.clear();
}

// ---------------------------------------------------------------- LoaderManager

LoaderManager::LoaderManager(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker,
                             std::size_t maxNumConnections, LoaderLimits limits)
    : runtime_(runtime),
      http_(http),
      worker_(worker),
      maxNumConnections_(maxNumConnections),
      limits_(limits) {}

LoaderManager::~LoaderManager() {
    dispose();
}

void LoaderManager::start() {
    active_ = true;
    // Only the shortfall is created, so a repeated start() adds no loaders once the number is
    // reached.
    while (loaders_.numLoaders() < maxNumConnections_) {
        addLoader();
    }
    startNext();
}

void LoaderManager::addLoader() {
    auto loader = std::make_unique<CustomLoader>(runtime_, http_, worker_, limits_);
    CustomLoader* raw = loader.get();
    // The handlers keep a plain pointer to the loader that owns the signal, so it is valid
    // whenever they run.
    loader->complete().connect([this, raw](LoaderItemData& item) { onComplete(raw, item); });
    loader->ioError().connect([this, raw](LoaderItemData& item) { onFailed(raw, item); });
    loader->securityError().connect([this, raw](LoaderItemData& item) { onFailed(raw, item); });
    loader->slow().connect([this] { onSlow(); });
    loaders_.addLoader(std::move(loader));
}

void LoaderManager::onSlow() {
    // The slow download keeps its loader and another stands in for it, however
    // many are slow: a cap here would have the queue wait for the slow ones'
    // deadline, pair after pair. The deadline bounds them instead: no more than
    // maxNumConnections turn slow per slowAfterMs, each ends within deadlineMs.
    while (loaders_.numRegularActive() + loaders_.numFreeLoaders() < maxNumConnections_) {
        // With a limit of 2, one slow and one regular download and none free, the sum is 1 and one
        // loader is added, making three in all.
        addLoader();
    }
    startNext();
}

void LoaderManager::load(const std::string& url, int priority) {
    // An address may be queued or running only once; a second request throws until the first has
    // ended or been cancelled.
    if (items_.hasItemByUrl(url)) {
        throw std::logic_error("Image '" + url + "' already added");
    }
    auto item = pool_.get();
    item->url = url;
    item->priority = priority;
    // Negative priorities count as 0, the position that is taken last.
    items_.addToQueue(static_cast<std::size_t>(std::max(priority, 0)), std::move(item));
    startNext();
}

void LoaderManager::startNext() {
    // Free loaders alone do not limit the work: once slow downloads end there can be more loaders
    // than maxNumConnections_, so the regular active ones are counted too.
    while (active_ && loaders_.numFreeLoaders() > 0 && loaders_.numRegularActive() < maxNumConnections_ &&
           items_.numQueue() > 0) {
        ItemsDataList::Item item = items_.getItemFromQueue();
        CustomLoader* loader = loaders_.getFreeLoader();
        LoaderItemData* raw = item.get();
        // The list keeps the item alive during the download, as the loader receives only a plain
        // pointer.
        items_.addItemToLoadedCache(std::move(item));
        loaders_.addLoaderToActive(loader);
        try {
            loader->load(*raw);
        } catch (const std::exception&) {
            // load() throws for an address that is not http(s). The item is removed and the loader
            // freed before the listener is told, and the loop then goes on with the next item.
            const async::Error error = std::current_exception();
            const std::string url = raw->url;
            ItemsDataList::Item failed = items_.removeItem(raw);
            freeLoader(loader);
            if (listener_) {
                listener_->onLoadError(url, error);
            }
            if (failed) {
                failed->dispose();
                pool_.set(std::move(failed));
            }
        }
    }
}

void LoaderManager::freeLoader(CustomLoader* loader) {
    // unload() also resets the slow mark, so the loader counts as regular when it is used again.
    loader->unload();
    loaders_.removeLoaderFromActive(loader);
    loaders_.addLoaderToFree(loader);
}

void LoaderManager::onComplete(CustomLoader* loader, LoaderItemData& item) {
    // Address and picture are copied because the item goes back to the pool below. It leaves the
    // lists before the listener is called, so the listener may request the same address again. The
    // loader is freed only afterwards, so such a request cannot take it while this call is still
    // using it.
    const std::string url = item.url;
    const std::shared_ptr<scene::Texture> picture = item.rawData;
    ItemsDataList::Item done = items_.removeItem(&item);
    if (listener_) {
        listener_->onLoadComplete(url, picture);
    }
    if (done) {
        done->dispose();
        pool_.set(std::move(done));
    }
    freeLoader(loader);
    startNext();
}

void LoaderManager::onFailed(CustomLoader* loader, LoaderItemData& item) {
    const std::string url = item.url;
    const async::Error error = item.error;
    bool remembered = false;
    try {
        // The error is rethrown to read its id. Only NOT_COMPLETED puts the item in the error
        // cache: a 404, a 410, an unknown host or a body over the limit.
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const LoadError& e) {
        remembered = e.errorID() == LoadErrorId::NOT_COMPLETED;
    } catch (...) {
    }
    ItemsDataList::Item failed = items_.removeItem(&item);
    if (remembered) {
        items_.addItemToErrorCache(std::move(failed));
    }
    if (listener_) {
        listener_->onLoadError(url, error);
    }
    freeLoader(loader);
    startNext();
}

void LoaderManager::cancel(const std::string& url) {
    if (CustomLoader* loader = loaders_.getActiveLoaderByURL(url)) {
        // Stops the transfer and detaches the item before it is removed below. The loader stays in
        // the active list until closing fires, so it still counts against the limit. Its url() is
        // now empty, so a second cancel() of this address does not find it.
        loader->unload();
        // The handler must disconnect itself, yet the connection is known only once connect()
        // returns, so both share it through a pointer. Without this, handlers would pile up on a
        // loader that is reused.
        auto connection = std::make_shared<sigc::connection>();
        *connection = loader->closing().connect([this, loader, connection] {
            connection->disconnect();
            freeLoader(loader);
            startNext();
        });
        loader->close();
    }
    // Covers a queued item as well as a running one. The listener is not told about a cancelled
    // address.
    if (LoaderItemData* item = items_.getItemByUrl(url)) {
        if (ItemsDataList::Item removed = items_.removeItem(item)) {
            removed->dispose();
            pool_.set(std::move(removed));
        }
    }
}

async::Error LoaderManager::getErrorByUrl(const std::string& url) const {
    const LoaderItemData* item = items_.getItemFromErrorCacheByUrl(url);
    // Null means that no failure is remembered, which is also the answer for errors that were only
    // reported.
    return item ? item->error : nullptr;
}

void LoaderManager::dispose() {
    pause();
    // Loaders go before the items, since an active loader still points to its item.
    loaders_.dispose();
    items_.dispose();
}

}  // namespace qx::resources
