/*
 * Rotates a list of banner nodes in one slot, driven by a one-shot timer that is set again after
 * each switch. The first addBanner starts the rotation; schedule() waits, switchNext() moves
 * index_ on, and show() makes the scene match it. The list holds plain pointers while the slot
 * owns the nodes, so a banner must not be destroyed while it is still listed.
 */
#include "lobby/view/top/BannerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Container.h"

namespace qx::lobby {

BannerManager::BannerManager(scene::Container& slot, runtime::IRuntime& runtime, motion::Juggler& juggler)
    : slot_(&slot), runtime_(runtime), juggler_(juggler) {}

BannerManager::~BannerManager() {
    dispose();
}

void BannerManager::addBanner(scene::Node& banner) {
    if (!slot_ || std::find(banners_.begin(), banners_.end(), &banner) != banners_.end()) {
        return;
    }
    banner.setVisible(false);
    banners_.push_back(&banner);
    if (banners_.size() == 1) {
        start();
    }
}

std::unique_ptr<scene::Node> BannerManager::removeBanner(scene::Node& banner) {
    juggler_.killTweensOf(&banner);
    const auto at = std::find(banners_.begin(), banners_.end(), &banner);
    std::unique_ptr<scene::Node> out =
        slot_ && slot_->contains(banner) ? slot_->removeChild(banner) : nullptr;
    if (at == banners_.end()) {
        return out;
    }
    const auto position = static_cast<std::size_t>(at - banners_.begin());
    banners_.erase(at);
    if (banners_.empty()) {
        stop();
        return out;
    }
    if (started_ && position == index_) {
        // With the shown banner erased, the same index already means its successor; only the last
        // one needs the clamp. Of three banners at index 2, min(2, 1) gives 1.
        index_ = std::min(index_, banners_.size() - 1);
        show(false);
        schedule();
    }
    return out;
}

void BannerManager::start() {
    if (started_ || banners_.empty()) {
        return;
    }
    started_ = true;
    index_ = 0;
    show(false);
    schedule();
}

void BannerManager::stop() {
    if (!started_) {
        return;
    }
    // The shown banner stays visible; only the timer and the position are reset.
    started_ = false;
    index_ = 0;
    cancelSwitch();
}

void BannerManager::dispose() {
    stop();
    // Fades hold raw banner pointers in their callbacks, so they are killed before the list
    // forgets the banners.
    for (scene::Node* banner : banners_) {
        juggler_.killTweensOf(banner);
    }
    banners_.clear();
    slot_ = nullptr;
}

void BannerManager::cancelSwitch() {
    if (switch_ != runtime::kNoTimer) {
        runtime_.clearTimer(switch_);
        switch_ = runtime::kNoTimer;
    }
}

void BannerManager::schedule() {
    cancelSwitch();
    switch_ = runtime_.setTimeout(static_cast<std::int64_t>(std::lround(delayShow_ * 1000)), [this] {
        // The timer has fired, so its id is dropped first; otherwise schedule() would clear an id
        // that is no longer pending.
        switch_ = runtime::kNoTimer;
        switchNext();
    });
}

void BannerManager::switchNext() {
    if (!started_ || banners_.empty()) {
        return;
    }
    index_ = (index_ + 1) % banners_.size();
    show(true);
    schedule();
}

void BannerManager::show(bool animate) {
    scene::Node& next = *banners_[index_];
    if (banners_.size() == 1 || !animate) {
        for (scene::Node* banner : banners_) {
            if (banner != &next) {
                juggler_.killTweensOf(banner);
                banner->setVisible(false);
            }
        }
        juggler_.killTweensOf(&next);
        next.setAlpha(1);
        next.setVisible(true);
        return;
    }
    bool anyShown = false;
    for (scene::Node* banner : banners_) {
        if (banner != &next && banner->visible()) {
            anyShown = true;
            juggler_.killTweensOf(banner);
            // The fade-out ends by hiding the banner, which lets the next switch count only
            // banners really on screen in anyShown.
            juggler_.tween(banner, delayAnimation_)
                ->to(motion::props::alpha(*banner), 0)
                .onComplete([banner] { banner->setVisible(false); });
        }
    }
    juggler_.killTweensOf(&next);
    slot_->setChildIndex(next, slot_->numChildren() - 1);
    next.setVisible(true);
    if (!anyShown) {
        next.setAlpha(1);
        return;
    }
    next.setAlpha(0);
    juggler_.tween(&next, delayAnimation_)->to(motion::props::alpha(next), 1);
}

}  // namespace qx::lobby
