#pragma once

#include <functional>

namespace qx::device {

// The black full-screen layer a promo video plays on, above every stage layer:
// it swallows every touch beneath it, holds the picture fitted inside the stage,
// the seconds-left counter and, once the video has ended, a close button.
class IPromoVideoLayer {
public:
    virtual ~IPromoVideoLayer() = default;

    // Up, with the counter and the close button hidden.
    virtual void show(std::function<void()> onTap, std::function<void()> onClose) = 0;
    virtual void setVideoSize(int width, int height) = 0;
    // Below 1 hides the counter.
    virtual void setCounter(int secondsLeft) = 0;
    virtual void hideCounter() = 0;
    virtual void showCloseButton() = 0;
    virtual void hide() = 0;
    virtual bool isShown() const = 0;
};

}  // namespace qx::device
