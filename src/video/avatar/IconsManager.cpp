/*
 * Lets several icons share one spot by fading from one to the next on a repeating delayed call. A
 * single icon is left as it is; the second one added starts the turns, which go on until
 * dispose(). Icons belong to the scene, so each is held as a pointer with a lifetime token, and
 * current_ is a copy of its own that can outlast the entry in icons_.
 */
#include "video/avatar/IconsManager.h"

#include <algorithm>
#include <functional>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Node.h"

namespace qx::video {

IconsManager::IconsManager(motion::Juggler& juggler) : juggler_(juggler) {}

IconsManager::~IconsManager() {
    // The delayed call and the fade callbacks capture this, so they are ended before the manager
    // goes.
    dispose();
}

bool IconsManager::contains(const scene::Node& icon) const {
    return std::any_of(icons_.begin(), icons_.end(), [&](const Held& h) { return h.node == &icon; });
}

scene::Node* IconsManager::current() const {
    // An expired token means the node is gone, and callers then get null instead of a dangling
    // pointer.
    return current_.alive.expired() ? nullptr : current_.node;
}

void IconsManager::addIcon(scene::Node& icon) {
    if (disposed_ || contains(icon)) {
        return;
    }
    icons_.push_back({&icon, icon.lifetime()});
    if (icons_.size() > 1) {
        // Hidden until its turn. start() does something just for the second icon; for later ones
        // it returns at once.
        icon.setAlpha(0);
        start();
    }
}

void IconsManager::removeIcon(scene::Node& icon) {
    const auto it =
        std::find_if(icons_.begin(), icons_.end(), [&](const Held& h) { return h.node == &icon; });
    if (it == icons_.end()) {
        return;
    }
    icons_.erase(it);
    if (current() == &icon) {
        // It keeps the spot until the next switch.
        fadeOut(icon, [this, &icon] {
            if (current() == &icon) {
                fadeIn(icon);
            }
        });
    }
}

void IconsManager::start() {
    if (started_ || disposed_) {
        return;
    }
    started_ = true;
    index_ = 0;
    if (!icons_.empty()) {
        current_ = icons_[0];
        icons_[0].node->setAlpha(0);
        fadeIn(*icons_[0].node);
    }
    schedule();
}

void IconsManager::dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (switch_) {
        switch_->kill();
        switch_.reset();
    }
    for (const Held& held : icons_) {
        if (!held.alive.expired()) {
            juggler_.killTweensOf(held.node);
        }
    }
    // An icon removed during its turn is no longer in icons_ but may still be current and fading,
    // so it is handled apart from the loop.
    if (scene::Node* shown = current()) {
        juggler_.killTweensOf(shown);
    }
    icons_.clear();
    current_ = {nullptr, {}};
}

void IconsManager::schedule() {
    switch_ = juggler_.delayedCall(delayShow_, [this] { next(); });
}

void IconsManager::next() {
    // Booked before the empty check, so the turns carry on and pick up icons added later.
    schedule();
    if (icons_.empty()) {
        current_ = {nullptr, {}};
        return;
    }
    // The remainder wraps the turn and also brings index_ back into range after a removal: with
    // two icons, index 1 gives (1 + 1) % 2 = 0.
    index_ = (index_ + 1) % icons_.size();
    scene::Node* leaving = current();
    current_ = icons_[index_];
    // Asks current() again when the fade-out ends, so an icon destroyed in the meantime is
    // skipped.
    auto showCurrent = [this] {
        if (scene::Node* shown = current()) {
            shown->setAlpha(0);
            fadeIn(*shown);
        }
    };
    if (leaving) {
        fadeOut(*leaving, showCurrent);
    } else {
        showCurrent();
    }
}

void IconsManager::fadeIn(scene::Node& icon) {
    // Both fades drive the same alpha, so whichever is running on the icon is ended first.
    juggler_.killTweensOf(&icon);
    juggler_.tween(&icon, delayAnimation_)->to(motion::props::alpha(icon), 1).ease(motion::Ease::QuadOut);
}

void IconsManager::fadeOut(scene::Node& icon, std::function<void()> then) {
    juggler_.killTweensOf(&icon);
    juggler_.tween(&icon, delayAnimation_)
        ->to(motion::props::alpha(icon), 0)
        .ease(motion::Ease::QuadOut)
        .onComplete(std::move(then));
}

}  // namespace qx::video
