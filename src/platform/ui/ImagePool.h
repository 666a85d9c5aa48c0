#pragma once

#include <deque>
#include <memory>

#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"

namespace qx::ui {

// A bounded store of free pictures that prefers one already showing the wanted
// texture. Holding more than the limit destroys the oldest free picture.
// The quick tourney popup's icon strip will reuse its pictures from this.
class ImagePool {
public:
    explicit ImagePool(std::size_t limit) : limit_(limit) {}
    static std::unique_ptr<ImagePool> imagePoolWithLimitCapacity(std::size_t limit) {
        return std::make_unique<ImagePool>(limit);
    }

    // A free picture of that very texture, unchanged; else the oldest free one (or a
    // new one) given the texture at its natural size.
    std::unique_ptr<scene::Image> get(const std::shared_ptr<scene::Texture>& texture);
    // Keeps a free picture (nothing for none).
    void set(std::unique_ptr<scene::Image> picture);
    // The oldest free picture of that very texture (not merely one of the same name), or none.
    std::unique_ptr<scene::Image> getImageFromPool(const std::shared_ptr<scene::Texture>& texture);
    // The oldest free picture, or a new one, given the texture at its natural size.
    std::unique_ptr<scene::Image> updateImage(const std::shared_ptr<scene::Texture>& texture);
    void clear() { free_.clear(); }
    void destroy() {
        clear();
        free_.shrink_to_fit();
    }
    std::size_t length() const { return free_.size(); }
    std::size_t limit() const { return limit_; }

private:
    std::size_t limit_;
    std::deque<std::unique_ptr<scene::Image>> free_;
};

}  // namespace qx::ui
