#include "platform/scene/ScaledCopies.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/scene/IdleWorker.h"
#include "platform/scene/Texture.h"
#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.texture);
    for (const std::size_t part :
         {std::size_t{k.tint}, static_cast<std::size_t>(k.width), static_cast<std::size_t>(k.height)}) {
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

ScaledCopies::ScaledCopies(std::size_t threads, std::size_t budgetBytes)
    : threadCount_(threads), budget_(budgetBytes) {}

ScaledCopies::~ScaledCopies() {
    stopWorkers(mutex_, stopping_, wake_, threads_, [this] { waiting_.clear(); });
}

QImage ScaledCopies::scale(const QImage& source, const QRect& sourceRect, int width, int height) {
    // A whole picture (a video frame, say) is scaled as it is, without a copy first.
    const QImage whole = sourceRect == source.rect() ? source : source.copy(sourceRect);
    return whole.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ScaledCopies::startThreads() {
    for (std::size_t n = threadCount_; n > 0; --n) {
        try {
            threads_.emplace_back([this] { run(); });
        } catch (const std::system_error&) {
            break;  // the loop makes what no thread takes
        }
    }
}

namespace {

// Qt splits the smooth scale of a source this large across its global thread pool and waits:
// from a thread of ours that would start pool threads of the idle priority, and hold up the
// loop's own pictures behind ours. The loop makes these copies, as Qt's pool speeds it.
constexpr long kPooledSourcePixels = 2L << 16;

bool aheadSized(const Texture& texture) {
    const QRect r = texture.impl().rect;
    return static_cast<long>(r.width()) * r.height() < kPooledSourcePixels;
}

}  // namespace

void ScaledCopies::prepare(std::vector<Wanted> wanted) {
    if (threadCount_ == 0) {
        return;
    }
    {
        // The loop never waits for the lock: a thread of the idle priority may hold it and
        // not get a processor for a while.
        const std::unique_lock lock(mutex_, std::try_to_lock);
        if (!lock.owns_lock() || stopping_) {
            return;
        }
        waiting_.clear();
        for (auto& w : wanted) {
            const Key key{w.texture.get(), w.tint.toArgb(), w.width, w.height};
            if (!aheadSized(*w.texture) || findLocked(key) ||
                std::find(underWay_.begin(), underWay_.end(), key) != underWay_.end()) {
                continue;
            }
            waiting_.push_back({key, w.texture, w.tint});
        }
        if (waiting_.empty()) {
            return;
        }
        if (threads_.empty()) {
            startThreads();
        }
    }
    wake_.notify_all();
}

QImage ScaledCopies::take(const Texture& texture, Color tint, int width, int height,
                          const std::function<QImage()>& make, bool* made) {
    const Key key{&texture, tint.toArgb(), width, height};
    // Without the lock (a thread has it) the copy is made here and not kept.
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock.owns_lock()) {
        if (Entry* entry = findLocked(key)) {
            entry->used = ++clock_;
            if (made) {
                *made = false;
            }
            return entry->image;
        }
        // Not left for a thread to start: this frame makes it.
        std::erase_if(waiting_, [&](const Job& job) { return job.key == key; });
        lock.unlock();
    }
    QImage image = make();
    if (made) {
        *made = true;
    }
    // A thread that was at it may have ended first: the same pixels.
    if (lock.try_lock() && !findLocked(key)) {
        keepLocked(key, texture.weak_from_this(), image, false);
    }
    return image;
}

ScaledCopies::Entry* ScaledCopies::findLocked(const Key& key) {
    const auto at = kept_.find(key);
    if (at == kept_.end()) {
        return nullptr;
    }
    // Another texture may since live where a freed one did.
    if (at->second.texture.expired()) {
        keptBytes_ -= static_cast<std::size_t>(at->second.image.sizeInBytes());
        kept_.erase(at);
        return nullptr;
    }
    return &at->second;
}

void ScaledCopies::keepLocked(const Key& key, std::weak_ptr<const Texture> texture, QImage image,
                              bool ahead) {
    keptBytes_ += static_cast<std::size_t>(image.sizeInBytes());
    kept_[key] = Entry{std::move(texture), std::move(image), ++clock_, ahead};
    if (ahead) {
        ++madeAhead_;
    }
    trimLocked();
}

void ScaledCopies::trimLocked() {
    // Copies of pictures gone first, then the ones drawn longest ago.
    std::erase_if(kept_, [this](const auto& item) {
        if (!item.second.texture.expired()) {
            return false;
        }
        keptBytes_ -= static_cast<std::size_t>(item.second.image.sizeInBytes());
        return true;
    });
    while (keptBytes_ > budget_ && kept_.size() > 1) {
        auto oldest = std::min_element(kept_.begin(), kept_.end(), [](const auto& a, const auto& b) {
            return a.second.used < b.second.used;
        });
        keptBytes_ -= static_cast<std::size_t>(oldest->second.image.sizeInBytes());
        kept_.erase(oldest);
    }
}

std::size_t ScaledCopies::kept() const {
    const std::lock_guard lock(mutex_);
    return kept_.size();
}

std::size_t ScaledCopies::madeAhead() const {
    const std::lock_guard lock(mutex_);
    return madeAhead_;
}

void ScaledCopies::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return waiting_.empty() && underWay_.empty(); });
}

void ScaledCopies::run() {
    lowerToIdlePriority();
    std::unique_lock lock(mutex_);
    while (waitForWork(wake_, lock, stopping_, [this] { return !waiting_.empty(); })) {
        Job job = std::move(waiting_.back());
        waiting_.pop_back();
        std::shared_ptr<const Texture> texture = job.texture.lock();
        if (texture) {
            underWay_.push_back(job.key);
            lock.unlock();
            // The frame's own source: the texture's pixels, or its tinted content.
            const auto& impl = texture->impl();
            QImage image =
                job.tint.isWhite() ? scale(impl.rootImage(), impl.rect, job.key.width, job.key.height) : [&] {
                    const QImage tinted = tintImage(impl.contentImage(), job.tint);
                    return scale(tinted, tinted.rect(), job.key.width, job.key.height);
                }();
            lock.lock();
            std::erase(underWay_, job.key);
            if (!findLocked(job.key)) {
                keepLocked(job.key, job.texture, std::move(image), true);
            }
            lock.unlock();
            texture.reset();  // the last holder may be this thread: freed outside the lock
            lock.lock();
        }
        if (waiting_.empty() && underWay_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace qx::scene
