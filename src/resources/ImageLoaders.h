#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Promise.h"
#include "platform/runtime/IRuntime.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Pool.h"

namespace qx::net {
class IHttpClient;
class HttpAbort;
}  // namespace qx::net

namespace qx::resources {

class IFileWorker;

// Error ids of a failed download. Only NOT_COMPLETED (2036) is remembered for the run.
struct LoadErrorId {
    static constexpr int OTHER = 0;
    static constexpr int NOT_COMPLETED = 2036;
    static constexpr int SECURITY = 2048;
};

// The failure of one download: "ioError", "securityError", "Bitmap object is null",
// "ATF data is not valid", or the error that starting raised.
class LoadError : public std::runtime_error {
public:
    LoadError(const std::string& message, int id) : std::runtime_error(message), errorID_(id) {}
    int errorID() const { return errorID_; }

private:
    int errorID_;
};

// One download request, from a pool.
struct LoaderItemData {
    std::string url;
    int priority = 0;
    std::shared_ptr<scene::Texture> rawData;
    async::Error error;

    void dispose() {
        priority = 0;
        url.clear();
        rawData.reset();
        error = nullptr;
    }
};

// Limits of a download.
struct LoaderLimits {
    // No byte for this long: the download fails (id 0), to be tried again on request.
    std::int64_t inactivityMs = 20000;
    // However steadily bytes come, a download ends after this long in all (id 0).
    std::int64_t deadlineMs = 30000;
    // A download still running after this no longer counts against the parallel
    // downloads, so that the pictures behind it start; slow ones run beside the
    // regular ones until they end or reach the deadline.
    std::int64_t slowAfterMs = 3000;
    std::uint64_t maxBodyBytes = 8u * 1024u * 1024u;
    int maxPictureSide = 4096;
};

// One download at a time: a picture decoded into a texture (decoding on the worker).
// Only http and https are fetched. Addresses ending in "atf" ask for a compressed
// texture, which the renderer does not have: they always fail "ATF data is not valid".
class CustomLoader {
public:
    CustomLoader(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker,
                 LoaderLimits limits);
    ~CustomLoader();
    CustomLoader(const CustomLoader&) = delete;
    CustomLoader& operator=(const CustomLoader&) = delete;

    // Throws LoadError for an address it will not fetch.
    void load(LoaderItemData& item);
    // Abandons the download: later events of it are ignored.
    void unload();
    // Announces closing() 1000 ms later.
    void close();
    void dispose();
    // The current request's address, or empty.
    std::string url() const;
    // The current download has run past the slow mark.
    bool isSlow() const { return slow_; }

    sigc::signal<void(LoaderItemData&)>& complete() { return complete_; }
    sigc::signal<void(LoaderItemData&)>& ioError() { return ioError_; }
    sigc::signal<void(LoaderItemData&)>& securityError() { return securityError_; }
    sigc::signal<void()>& closing() { return closing_; }
    // The current download has just become slow.
    sigc::signal<void()>& slow() { return slowSignal_; }

    static constexpr std::int64_t CLOSE_DELAY_MS = 1000;

private:
    void fail(const std::shared_ptr<int>& token, const std::string& type, int id);

    runtime::IRuntime& runtime_;
    net::IHttpClient& http_;
    IFileWorker& worker_;
    LoaderLimits limits_;
    LoaderItemData* data_ = nullptr;
    std::shared_ptr<int> token_;
    std::shared_ptr<net::HttpAbort> abort_;
    runtime::ScopedTimer closeTimer_;
    runtime::ScopedTimer deadlineTimer_;
    runtime::ScopedTimer slowTimer_;
    bool slow_ = false;
    sigc::signal<void(LoaderItemData&)> complete_, ioError_, securityError_;
    sigc::signal<void()> closing_, slowSignal_;
};

// The requests by state: waiting (the next to start is the last), running, and the
// addresses that failed for good.
class ItemsDataList {
public:
    using Item = std::unique_ptr<LoaderItemData>;

    void addToQueue(std::size_t index, Item item);
    Item getItemFromQueue();
    bool hasItemByUrl(const std::string& url) const;
    LoaderItemData* getItemByUrl(const std::string& url) const;
    // Out of the waiting and running lists; none when in neither.
    Item removeItem(const LoaderItemData* item);
    void addItemToLoadedCache(Item item);
    void addItemToErrorCache(Item item);
    bool hasErrorByUrl(const std::string& url) const;
    const LoaderItemData* getItemFromErrorCacheByUrl(const std::string& url) const;
    std::size_t numQueue() const { return queue_.size(); }
    const std::vector<Item>& queue() const { return queue_; }
    // Drops every waiting and running request; the remembered failures stay.
    void dispose();

private:
    std::vector<Item> queue_;
    std::vector<Item> loaded_;
    std::vector<Item> errors_;
};

// The loaders by state.
class LoadersList {
public:
    void addLoader(std::unique_ptr<CustomLoader> loader);
    CustomLoader* getFreeLoader();
    void addLoaderToFree(CustomLoader* loader);
    void addLoaderToActive(CustomLoader* loader);
    void removeLoaderFromActive(CustomLoader* loader);
    CustomLoader* getActiveLoaderByURL(const std::string& url) const;
    // Active loaders whose download is not slow (closing ones included).
    std::size_t numRegularActive() const;
    std::size_t numSlowActive() const;
    std::size_t numLoaders() const { return loaders_.size(); }
    std::size_t numFreeLoaders() const { return free_.size(); }
    void dispose();

private:
    std::vector<std::unique_ptr<CustomLoader>> loaders_;
    std::vector<CustomLoader*> free_;
    std::vector<CustomLoader*> active_;
};

// Told of the queue's downloads.
class ILoaderListener {
public:
    virtual ~ILoaderListener() = default;
    virtual void onLoadComplete(const std::string& url, const std::shared_ptr<scene::Texture>& rawData) = 0;
    virtual void onLoadError(const std::string& url, const async::Error& error) = 0;
    virtual void onLoadProgress() {}
};

// A priority queue of downloads run on reusable loaders, with a memory of the
// addresses that failed for good (id 2036). At most maxNumConnections regular
// downloads run at once; a slow one steps aside for the queue and runs on beside
// them, on a loader added for it, until its deadline.
class LoaderManager {
public:
    LoaderManager(runtime::IRuntime& runtime, net::IHttpClient& http, IFileWorker& worker,
                  std::size_t maxNumConnections, LoaderLimits limits = {});
    ~LoaderManager();

    void setListener(ILoaderListener* listener) { listener_ = listener; }
    void start();
    void pause() { active_ = false; }
    // Throws std::logic_error "Image '<url>' already added" for an address waiting or running.
    void load(const std::string& url, int priority = 0);
    void cancel(const std::string& url);
    bool hasItemByUrl(const std::string& url) const { return items_.hasItemByUrl(url); }
    bool hasErrorByUrl(const std::string& url) const { return items_.hasErrorByUrl(url); }
    async::Error getErrorByUrl(const std::string& url) const;
    void dispose();

    const ItemsDataList& items() const { return items_; }
    const LoadersList& loaders() const { return loaders_; }

private:
    void addLoader();
    void onSlow();
    void startNext();
    void freeLoader(CustomLoader* loader);
    void onComplete(CustomLoader* loader, LoaderItemData& item);
    void onFailed(CustomLoader* loader, LoaderItemData& item);

    runtime::IRuntime& runtime_;
    net::IHttpClient& http_;
    IFileWorker& worker_;
    std::size_t maxNumConnections_;
    LoaderLimits limits_;
    ui::Pool<LoaderItemData> pool_{20};
    ItemsDataList items_;
    LoadersList loaders_;
    bool active_ = false;
    ILoaderListener* listener_ = nullptr;
    std::vector<sigc::connection> connections_;
};

}  // namespace qx::resources
