#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qx::scene {
class Node;
}
namespace qx::motion {
class Juggler;
class DelayedCall;
}  // namespace qx::motion

namespace qx::video {

// Icons taking turns in one spot by fading: each holds it for delayShow seconds, a
// change fades the old one out and the new one in over delayAnimation each. Once
// started the turns go on until dispose(), which the avatar calls when it goes.
class IconsManager {
public:
    explicit IconsManager(motion::Juggler& juggler);
    ~IconsManager();
    IconsManager(const IconsManager&) = delete;
    IconsManager& operator=(const IconsManager&) = delete;

    // A listed icon is ignored; a second one starts the turns.
    void addIcon(scene::Node& icon);
    void removeIcon(scene::Node& icon);
    // Runs once in the rotation's life.
    void start();
    void dispose();

    double delayShow() const { return delayShow_; }
    void setDelayShow(double seconds) { delayShow_ = seconds; }
    double delayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(double seconds) { delayAnimation_ = seconds; }
    bool started() const { return started_; }
    std::size_t size() const { return icons_.size(); }
    bool contains(const scene::Node& icon) const;
    // The icon holding the spot (none once it is gone).
    scene::Node* current() const;

private:
    struct Held {
        scene::Node* node;
        std::weak_ptr<void> alive;
    };
    void schedule();
    void next();
    void fadeIn(scene::Node& icon);
    void fadeOut(scene::Node& icon, std::function<void()> then);

    motion::Juggler& juggler_;
    std::vector<Held> icons_;
    Held current_{nullptr, {}};
    std::size_t index_ = 0;
    bool started_ = false;
    bool disposed_ = false;
    double delayShow_ = 10;
    double delayAnimation_ = 1.5;
    std::shared_ptr<motion::DelayedCall> switch_;
};

}  // namespace qx::video
