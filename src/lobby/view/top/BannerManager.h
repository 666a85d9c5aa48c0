#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/runtime/IRuntime.h"

namespace qx::motion {
class Juggler;
}
namespace qx::scene {
class Container;
class Node;
}  // namespace qx::scene

namespace qx::lobby {

// The carousel: the banners in the order they came, one shown at a time; every
// delayShow the next one cross-fades in over delayAnimation. The banners are the
// slot's children; one not shown is invisible.
class BannerManager {
public:
    static constexpr double DELAY_SHOW = 10;
    static constexpr double DELAY_ANIMATION = 1.5;

    BannerManager(scene::Container& slot, runtime::IRuntime& runtime, motion::Juggler& juggler);
    ~BannerManager();
    BannerManager(const BannerManager&) = delete;
    BannerManager& operator=(const BannerManager&) = delete;

    // The banner is a child of the slot already.
    void addBanner(scene::Node& banner);
    // Out of the rotation and out of the slot; the caller keeps what it returns.
    std::unique_ptr<scene::Node> removeBanner(scene::Node& banner);
    void start();
    void stop();
    void dispose();

    double delayShow() const { return delayShow_; }
    void setDelayShow(double seconds) { delayShow_ = seconds; }
    double delayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(double seconds) { delayAnimation_ = seconds; }

    bool isStarted() const { return started_; }
    std::size_t currentIndex() const { return index_; }
    const std::vector<scene::Node*>& banners() const { return banners_; }

private:
    void schedule();
    void switchNext();
    void show(bool animate);
    void cancelSwitch();

    scene::Container* slot_;
    runtime::IRuntime& runtime_;
    motion::Juggler& juggler_;
    std::vector<scene::Node*> banners_;
    std::size_t index_ = 0;
    bool started_ = false;
    runtime::TimerId switch_ = runtime::kNoTimer;
    double delayShow_ = DELAY_SHOW;
    double delayAnimation_ = DELAY_ANIMATION;
};

}  // namespace qx::lobby
