#include "platform/scene/AssetManager.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/scene/IdleWorker.h"

namespace qx::scene {

namespace {

// What one file of the queue becomes.
struct Decoded {
    double scale = 1;
    std::shared_ptr<BitmapFont> font;
    std::shared_ptr<TextureAtlas> atlas;
    std::shared_ptr<Texture> texture;
};

// The pictures of one load by file: a font's page that is also queued as a picture of its
// own is one texture, read and decoded once. Safe from the loader threads.
class Pictures {
public:
    std::shared_ptr<Texture> picture(const std::string& path, double scale) {
        const std::string key = std::filesystem::path(path).lexically_normal().string();
        {
            const std::lock_guard lock(mutex_);
            if (auto it = pictures_.find(key); it != pictures_.end()) {
                return it->second;
            }
        }
        // Read outside the lock; should two threads read it at once, the first kept wins.
        std::shared_ptr<Texture> texture = Texture::fromFile(path, scale);
        const std::lock_guard lock(mutex_);
        return pictures_.emplace(key, std::move(texture)).first->second;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Texture>> pictures_;
};

std::string readText(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw TextureError(std::string("cannot read ") + what + " " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Decoded decodeFile(const std::string& path, double scale, Pictures& pictures) {
    Decoded decoded;
    decoded.scale = scale;
    if (std::filesystem::path(path).extension() == ".fnt") {
        const auto dir = std::filesystem::path(path).parent_path();
        decoded.font = BitmapFont::parse(readText(path, "bitmap font"), [&](const std::string& file) {
            // Pages must stay beside the description.
            return pictures.picture((dir / std::filesystem::path(file).filename()).string(), scale);
        });
        return decoded;
    }
    auto xml = std::filesystem::path(path).replace_extension(".xml");
    if (std::filesystem::exists(xml)) {
        decoded.atlas =
            TextureAtlas::fromXml(pictures.picture(path, scale), readText(xml.string(), "atlas description"));
    } else {
        decoded.texture = pictures.picture(path, scale);
    }
    return decoded;
}

std::size_t decodeThreads(std::size_t files) {
    const std::size_t cores = usableCores();
    return std::min({files, std::size_t{4}, std::max<std::size_t>(1, cores - 1)});
}

}  // namespace

// Decoding the pictures dominates a load, so the files of the queue are decoded
// ahead on a few threads; the loop still takes the results one per turn, in order,
// and decodes a file itself when no thread has taken it yet.
struct AssetManager::Load {
    Load(std::vector<std::string> queued, double decodeScale)
        : files(std::move(queued)),
          scale(decodeScale),
          taken(std::make_unique<std::atomic<bool>[]>(files.size())),
          decoded(files.size()) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            results.push_back(decoded[i].get_future());
        }
        for (std::size_t t = decodeThreads(files.size()); t > 0; --t) {
            try {
                workers.emplace_back([this] {
                    for (std::size_t i = claimed++; i < files.size() && !stopped; i = claimed++) {
                        decodeIfFree(i);
                    }
                });
            } catch (const std::system_error&) {
                break;  // no more threads: the loop decodes the rest
            }
        }
    }
    ~Load() {
        stopped = true;
        for (auto& worker : workers) {
            worker.join();
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    void decodeIfFree(std::size_t i) {
        if (taken[i].exchange(true)) {
            return;
        }
        try {
            decoded[i].set_value(decodeFile(files[i], scale, pictures));
        } catch (...) {
            decoded[i].set_exception(std::current_exception());
        }
    }

    Decoded take(std::size_t i) {
        decodeIfFree(i);
        return results[i].get();
    }

    // False while a loader thread is still at the file, after a wait of at most
    // TAKE_WAIT: the loop then serves its other events (a socket's reply) and asks
    // again, instead of sleeping through the thread's whole file. A file no thread has
    // taken is ready: the loop decodes it itself.
    bool ready(std::size_t i) const {
        return !taken[i].load() || results[i].wait_for(TAKE_WAIT) == std::future_status::ready;
    }
    static constexpr std::chrono::milliseconds TAKE_WAIT{1};

    const std::vector<std::string> files;
    const double scale;
    Pictures pictures;
    std::size_t next = 0;
    std::function<void(double)> onProgress;
    std::function<void(const std::string&, const std::string&)> onError;
    bool cancelled = false;
    std::unique_ptr<std::atomic<bool>[]> taken;
    std::vector<std::promise<Decoded>> decoded;
    std::vector<std::future<Decoded>> results;
    std::atomic<std::size_t> claimed{0};
    std::atomic<bool> stopped{false};
    std::vector<std::thread> workers;
    // What the load added, decoded ahead once it has all been added.
    std::vector<std::shared_ptr<Texture>> addedPictures;
    std::vector<std::shared_ptr<Texture>> addedPages;
};

// A few threads inflating the added pictures in turn, one per processor the loop leaves
// free (at most three): a screen's first frame wants several big ones at once, more than
// one thread inflates in the time the start-up leaves idle. They hold the pictures weakly: a
// picture the manager let go of is neither kept nor decoded. They run at the idle
// priority, so the loop and the loader threads never wait for them, and the loop's own
// first draw of a picture still decodes it when no thread has come to it yet (one part way
// through it is raised and waited for).
class AssetManager::AheadDecoder {
public:
    explicit AheadDecoder(std::size_t threads) {
        for (; threads > 0; --threads) {
            try {
                threads_.emplace_back([this] { run(); });
            } catch (const std::system_error&) {
                if (threads_.empty()) {
                    throw;
                }
                break;  // the others take the rest
            }
        }
    }
    ~AheadDecoder() {
        stopWorkers(mutex_, stopping_, wake_, threads_, [this] { waiting_.clear(); });
    }
    AheadDecoder(const AheadDecoder&) = delete;
    AheadDecoder& operator=(const AheadDecoder&) = delete;

    // Atlases and pictures go before font pages: a screen draws from its atlases wherever
    // it shows, a page only for the texts set in its font (the lobby's first frame draws
    // five of the eleven). A picture added again keeps one turn.
    void add(const std::shared_ptr<Texture>& texture, bool fontPage) {
        {
            const std::lock_guard lock(mutex_);
            const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const Turn& turn) {
                return !turn.texture.owner_before(texture) && !texture.owner_before(turn.texture);
            });
            if (same != waiting_.end()) {
                if (!fontPage || same->fontPage) {
                    return;
                }
                waiting_.erase(same);  // a picture that is also a font's page waits with the pages
            }
            if (fontPage) {
                waiting_.push_back({texture, true});
            } else {
                waiting_.insert(std::find_if(waiting_.begin(), waiting_.end(),
                                             [](const Turn& turn) { return turn.fontPage; }),
                                {texture, false});
            }
        }
        wake_.notify_one();
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        waiting_.clear();
    }
    std::size_t waiting() const {
        const std::lock_guard lock(mutex_);
        return waiting_.size() + underWay_.size();
    }

private:
    void run() {
        // The start-up and the loop's frames never share a core with it. A loop that wants a
        // picture this thread is part way through raises it to its own priority until the
        // picture is done, and waits.
        lowerToIdlePriority();
        std::unique_lock lock(mutex_);
        while (waitForWork(wake_, lock, stopping_, [this] { return !waiting_.empty(); })) {
            std::shared_ptr<Texture> texture = waiting_.front().texture.lock();
            waiting_.pop_front();
            // A picture added again (a font's page under each of its names, and as a picture)
            // is inflated once, not by each thread that comes to one of its turns.
            const bool again = texture && (texture->decoded() || std::find(underWay_.begin(), underWay_.end(),
                                                                           texture.get()) != underWay_.end());
            if (texture && !again) {
                underWay_.push_back(texture.get());
                lock.unlock();
                texture->decode();
                // A loop that waited for the picture raised this thread to its own priority.
                lowerToIdlePriority();
                lock.lock();
                std::erase(underWay_, texture.get());
            }
            lock.unlock();
            texture.reset();  // the last holder may be this thread: freed outside the lock
            lock.lock();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    struct Turn {
        std::weak_ptr<Texture> texture;
        bool fontPage;
    };
    std::deque<Turn> waiting_;
    std::vector<const Texture*> underWay_;  // by a thread now
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

AssetManager::AssetManager(runtime::IRuntime& runtime, double scaleFactor)
    : runtime_(runtime), scaleFactor_(scaleFactor) {}

AssetManager::~AssetManager() {
    cancel();
}

void AssetManager::decodeAhead(const std::shared_ptr<Texture>& texture, bool fontPage) {
    if (!texture || texture->decoded()) {
        return;
    }
    if (loading_) {
        // At the load's end, its font pages after its atlases and pictures, which the
        // threads then start on; a page also queued as a picture goes as a page.
        (fontPage ? loading_->addedPages : loading_->addedPictures).push_back(texture);
        return;
    }
    if (!ahead_) {
        try {
            ahead_ = std::make_unique<AheadDecoder>(
                std::min<std::size_t>(3, std::max<std::size_t>(1, usableCores() - 1)));
        } catch (const std::system_error&) {
            return;  // no thread: the loop decodes at the first draw
        }
    }
    ahead_->add(texture, fontPage);
}

std::size_t AssetManager::decodesWaiting() const {
    return ahead_ ? ahead_->waiting() : 0;
}

void AssetManager::setScaleFactor(double factor) {
    if (!(factor > 0)) {
        throw std::invalid_argument("AssetManager: scale factor must be positive");
    }
    scaleFactor_ = factor;
}

std::shared_ptr<Texture> AssetManager::texture(std::string_view name) const {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto region = atlas->region(name)) {
            return region;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Texture>> AssetManager::textures(std::string_view prefix) const {
    std::map<std::string, std::shared_ptr<Texture>> found;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it) {
        found.emplace(it->first, it->second);
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (const auto& name : atlas->names(prefix)) {
            found.emplace(name, atlas->region(name));
        }
    }
    std::vector<std::shared_ptr<Texture>> out;
    for (auto& [name, t] : found) {
        out.push_back(std::move(t));
    }
    return out;
}

void AssetManager::addTexture(std::string name, std::shared_ptr<Texture> texture) {
    log("add texture " + name);
    decodeAhead(texture);
    textures_[std::move(name)] = std::move(texture);
}

void AssetManager::removeTexture(std::string_view name) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        textures_.erase(it);
    }
}

std::shared_ptr<TextureAtlas> AssetManager::atlas(std::string_view name) const {
    for (const auto& [n, a] : atlases_) {
        if (n == name) {
            return a;
        }
    }
    return nullptr;
}

void AssetManager::addAtlas(std::string name, std::shared_ptr<TextureAtlas> atlas) {
    log("add atlas " + name);
    removeAtlas(name);
    if (atlas) {
        decodeAhead(atlas->texture());
    }
    atlases_.emplace_back(std::move(name), std::move(atlas));
}

void AssetManager::removeAtlas(std::string_view name) {
    std::erase_if(atlases_, [&](const auto& entry) { return entry.first == name; });
}

std::shared_ptr<BitmapFont> AssetManager::font(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

void AssetManager::addFont(std::string name, std::shared_ptr<BitmapFont> font) {
    log("add bitmap font " + name);
    if (font) {
        for (const auto& page : font->pages()) {
            decodeAhead(page, true);
        }
    }
    fonts_[std::move(name)] = std::move(font);
}

void AssetManager::enqueue(std::string path) {
    queue_.push_back(std::move(path));
}

void AssetManager::loadQueue(std::function<void(double)> onProgress,
                             std::function<void(const std::string&, const std::string&)> onError) {
    cancel();
    std::vector<std::string> files;
    // An atlas description goes with its picture; it is not a file of its own.
    for (const auto& f : queue_) {
        const auto p = std::filesystem::path(f);
        const bool description =
            p.extension() == ".xml" &&
            std::any_of(queue_.begin(), queue_.end(), [&](const std::string& other) {
                const auto o = std::filesystem::path(other);
                return o.extension() != ".xml" && std::filesystem::path(o).replace_extension() ==
                                                      std::filesystem::path(p).replace_extension();
            });
        if (!description) {
            files.push_back(f);
        }
    }
    queue_.clear();
    auto load = std::make_shared<Load>(std::move(files), scaleFactor_);
    load->onProgress = std::move(onProgress);
    load->onError = std::move(onError);
    loading_ = load;
    runtime_.post([this, load] {
        if (!load->cancelled) {
            loadNext(load);
        }
    });
}

void AssetManager::loadNext(std::shared_ptr<Load> load) {
    if (load->cancelled) {
        return;
    }
    if (load->next < load->files.size() && !load->ready(load->next)) {
        runtime_.post([this, load] {
            if (!load->cancelled) {
                loadNext(load);
            }
        });
        return;
    }
    if (load->next < load->files.size()) {
        const std::size_t index = load->next++;
        const std::string& file = load->files[index];
        try {
            log("load " + file);
            Decoded decoded = load->take(index);
            if (decoded.scale != scaleFactor_) {
                // The scale changed while the load ran: the file's turn decides.
                Pictures rescaled;
                decoded = decodeFile(file, scaleFactor_, rescaled);
            }
            const std::string stem = std::filesystem::path(file).stem().string();
            if (decoded.font) {
                if (!decoded.font->name().empty()) {
                    addFont(decoded.font->name(), decoded.font);
                }
                addFont(stem, std::move(decoded.font));
            } else if (decoded.atlas) {
                addAtlas(stem, std::move(decoded.atlas));
            } else {
                addTexture(stem, std::move(decoded.texture));
            }
        } catch (const std::exception& e) {
            log("failed " + file + ": " + e.what());
            if (load->onError) {
                load->onError(file, e.what());
            }
        }
        if (load->cancelled) {
            return;
        }
    }
    const bool done = load->next >= load->files.size();
    if (done) {
        loading_.reset();
        for (const auto& picture : load->addedPictures) {
            decodeAhead(picture, false);
        }
        for (const auto& page : load->addedPages) {
            decodeAhead(page, true);
        }
    }
    if (load->onProgress) {
        load->onProgress(load->files.empty() ? 1.0 : static_cast<double>(load->next) / load->files.size());
    }
    if (!done && !load->cancelled) {
        runtime_.post([this, load] {
            if (!load->cancelled) {
                loadNext(load);
            }
        });
    }
}

void AssetManager::cancel() {
    if (loading_) {
        loading_->cancelled = true;
        loading_.reset();
    }
}

void AssetManager::dispose() {
    log("dispose");
    cancel();
    if (ahead_) {
        ahead_->clear();
    }
    textures_.clear();
    atlases_.clear();
    fonts_.clear();
    queue_.clear();
}

}  // namespace qx::scene
