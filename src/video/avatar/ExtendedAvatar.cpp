/*
 * Adds a footer with the nickname and a level label to the basic avatar. Both sit below the frame
 * in drawing order, and the label is placed from its measured height, so each change of its size
 * places it again.
 */
#include "video/avatar/ExtendedAvatar.h"

#include <cmath>

#include "platform/ui/controls/Label.h"

namespace qx::video {

ExtendedAvatar::ExtendedAvatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight)
    : ExtendedAvatar(environment, avatarWidth, avatarHeight, std::make_unique<Footer>(environment), true) {}

ExtendedAvatar::ExtendedAvatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight,
                               std::unique_ptr<Footer> footer, bool framed)
    : Avatar(environment, avatarWidth, avatarHeight, framed) {
    // The picture reaches the footer: only the sides keep the border's inset.
    setMaskRect({BORDER_SIZE, BORDER_SIZE, avatarWidth - 2 * BORDER_SIZE, avatarHeight});
    // The frame's index, so that inserting there pushes the frame up above the footer and the
    // label. Without a frame it is the child count, which puts them on top.
    const std::size_t under = frame_ ? static_cast<std::size_t>(childIndex(*frame_)) : numChildren();
    footer_ = &addChildAt(std::move(footer), under);
    footer_->setPosition(BORDER_SIZE, avatarHeight);
    footer_->setFooterSize(avatarWidth - 2 * BORDER_SIZE, environment_.shp(FOOTER_SHP));
    level_ = &addChildAt(std::make_unique<ui::Label>(), under + 1);
    level_->setStyleName(LEVEL_STYLE);
    // The label's height may be known only after it is measured, and its y depends on that height.
    levelMeasured_ = level_->resized().connect([this] { placeLevel(); });
    fitFrame();
}

ExtendedAvatar::~ExtendedAvatar() = default;

void ExtendedAvatar::setNickname(const std::string& text) {
    footer_->setNickname(text);
}

void ExtendedAvatar::setPokerLevel(double level) {
    // NaN stands for no level and shows an empty label.
    level_->setText(std::isnan(level) ? std::string() : numberText(level));
    placeLevel();
}

void ExtendedAvatar::clear() {
    Avatar::clear();
    footer_->clear();
    level_->setText("");
}

void ExtendedAvatar::placeLevel() {
    const double inset = environment_.shp(LEVEL_INSET_SHP);
    // Keeps the label's bottom edge one inset above the picture's: with the box at 0, a height of
    // 100, an inset of 4 and a label 12 high, y is 84.
    level_->setPosition(inset, box_->y() + avatarHeight_ - inset - level_->actualHeight());
}

}  // namespace qx::video
