#pragma once

// For the renderer only: the Qt side of its smooth-scaled copies.

#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/scene/Geometry.h"

namespace qx::scene {

class Texture;

// Pictures smoothly scaled to the device size they are drawn at, kept for the run per
// (picture, tint, size), so that a popup opened again, or a second node of the same
// picture, blits a copy made once. A frame hands the copies it is about to make to a few
// idle-priority threads, which start from the last one while the loop draws from the
// first: the loop takes a copy a thread has finished and makes any other itself, and
// never waits for a thread (nor for the lock one may hold).
class ScaledCopies {
public:
    struct Wanted {
        std::shared_ptr<const Texture> texture;
        Color tint;
        int width = 0, height = 0;
    };

    // threads: at most this many helpers (none: the loop makes every copy). budgetBytes:
    // the pixels kept beyond the ones drawn lately.
    explicit ScaledCopies(std::size_t threads, std::size_t budgetBytes = 64u << 20);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Whether handing copies ahead can help: there are threads to take them.
    bool ahead() const { return threadCount_ > 0; }
    // The copies the coming draw will want, in its order; replaces the ones no thread has
    // started yet. Those already kept, and those of large pictures, are left out.
    void prepare(std::vector<Wanted> wanted);
    // The copy of texture at width x height: one kept, else made now by make (from the
    // texture's pixels, tinted, with scale()) and kept; made tells which.
    QImage take(const Texture& texture, Color tint, int width, int height,
                const std::function<QImage()>& make, bool* made = nullptr);

    // How many copies are kept, and how many of those the threads made.
    std::size_t kept() const;
    std::size_t madeAhead() const;
    // Blocks until no thread holds a copy to make (tests only).
    void waitIdle();

    // The copy itself, as a frame and a thread make it.
    static QImage scale(const QImage& source, const QRect& sourceRect, int width, int height);

private:
    struct Key {
        const Texture* texture;
        std::uint32_t tint;
        int width, height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<const Texture> texture;
        QImage image;
        std::uint64_t used = 0;
        bool ahead = false;
    };
    struct Job {
        Key key;
        std::weak_ptr<const Texture> texture;
        Color tint;
    };

    void run();
    void startThreads();
    // Under the lock: a live entry for key, or null (a dead one is dropped).
    Entry* findLocked(const Key& key);
    void keepLocked(const Key& key, std::weak_ptr<const Texture> texture, QImage image, bool ahead);
    void trimLocked();

    const std::size_t threadCount_;
    const std::size_t budget_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::unordered_map<Key, Entry, KeyHash> kept_;
    std::size_t keptBytes_ = 0;
    std::uint64_t clock_ = 0;
    std::vector<Job> waiting_;  // taken from the back
    std::vector<Key> underWay_;
    std::size_t madeAhead_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace qx::scene
