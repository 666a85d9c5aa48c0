/*
 * Draws a small badge that holds a number on a circle, a letter image or nothing. Each change
 * first empties the badge and then builds the new content, so number and letter never show
 * together. The children belong to the container, and the raw pointers kept beside them tell what
 * is showing now.
 */
#include "notifications/view/messageButton/CountIndicator.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"

namespace qx::notifications {

namespace {

// A failed texture lookup is swallowed: the image is still created, sized and named, only with a
// null texture.
std::unique_ptr<scene::Image> imageOf(const ui::IAssetManager* assets, const char* name, double side) {
    std::shared_ptr<scene::Texture> texture;
    if (assets) {
        try {
            texture = assets->getTexture(name);
        } catch (const std::exception&) {
        }
    }
    auto image = std::make_unique<scene::Image>(texture);
    image->setWidth(side);
    image->setHeight(side);
    image->setTouchable(false);
    image->setName(name);
    return image;
}

}  // namespace

// The size follows the stage height: 640 gives 640 / 100 * 5 = 32.
CountIndicator::CountIndicator(const ui::IAssetManager* assets, double stageHeight)
    : assets_(assets), size_(stageHeight / 100 * CIRCLE_SHP) {
    setTouchable(false);
}

const std::string& CountIndicator::countText() const {
    // A static string, so that the returned reference stays valid while no label exists.
    static const std::string none;
    return label_ ? label_->text() : none;
}

// The pointers only borrow children, so they are nulled together with the removal; showsLetter()
// and countText() rely on that.
void CountIndicator::clearBadge() {
    removeChildren();
    label_ = nullptr;
    circle_ = nullptr;
    letter_ = nullptr;
}

void CountIndicator::setNotifications(int count) {
    clearBadge();
    if (count <= 0) {
        return;
    }
    circle_ = &addChild(imageOf(assets_, CIRCLE, size_));
    auto label = std::make_unique<ui::Label>();
    label->setStyleName(LABEL_STYLE);
    label->setTouchable(false);
    // Capped at the limit: 120 shows as "99".
    label->setText(std::to_string(std::min(count, VISIBLE_LIMIT)));
    label->setWidth(size_);
    label_ = &addChild(std::move(label));
    // Centred on the circle once the label knows its height.
    label_->validate();
    label_->setY((size_ - label_->height()) / 2);
}

void CountIndicator::setLetter() {
    clearBadge();
    letter_ = &addChild(imageOf(assets_, LETTER, size_));
}

}  // namespace qx::notifications
