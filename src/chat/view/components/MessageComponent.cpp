/*
 * Lays out a chat bubble from three labels and two interchangeable skins. The setters store text,
 * alignment or limits and mark the layout stale; draw then measures the labels, derives the
 * bubble's size and places everything in one pass. Both skins get the same geometry there, so
 * switching between the normal and the deleted state only flips visibility and needs no new
 * layout.
 */
#include "chat/view/components/MessageComponent.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "chat/view/components/GroupLabel.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "theme/ThemeConstants.h"

namespace qx::chat {

MessageComponent::MessageComponent(const SmilesDataModel& smiles, const ui::IAssetManager& assets) {
    // The skins stand under the labels and take no part in the measuring.
    normal_ = &addChild(assets.getScale9Image("chat_message_bg"));
    // Starts at 1 by 1 because draw gives it the bubble's real size.
    deletedSkin_ =
        &addChild(std::make_unique<scene::Quad>(1, 1, scene::Color::rgb(theme::DELETED_MESSAGE_COLOR)));
    deletedSkin_->setVisible(false);
    std::tie(nickname_, message_) = addSenderLines(*this, NICKNAME_STYLE, SMILE_SIZE, smiles, assets);
    auto time = std::make_unique<ui::Label>();
    time->setStyleName(TIME_STYLE);
    time_ = &addChild(std::move(time));
}

void MessageComponent::setNickName(const std::string& text) {
    nickname_->setText(text);
    markStale(ui::Aspect::Layout);
}

void MessageComponent::setMessage(const std::string& text) {
    message_->setText(text);
    markStale(ui::Aspect::Layout);
}

void MessageComponent::setTime(const std::string& text) {
    time_->setText(text);
    markStale(ui::Aspect::Layout);
}

void MessageComponent::setAlign(const std::string& align) {
    // The label takes the value first: if it throws on a bad one, align_ keeps the last good value
    // and draw goes on with that.
    message_->setAlign(align);
    align_ = align;
    markStale(ui::Aspect::Layout);
}

void MessageComponent::setNormalState() {
    deleted_ = false;
    normal_->setVisible(true);
    deletedSkin_->setVisible(false);
}

void MessageComponent::setDeletedState() {
    deleted_ = true;
    normal_->setVisible(false);
    deletedSkin_->setVisible(true);
}

void MessageComponent::setMaxMessageWidth(double width) {
    message_->setMaxWidth(width);
    markStale(ui::Aspect::Layout);
}

void MessageComponent::setPadding(double padding) {
    if (padding == padding_) {
        return;
    }
    padding_ = padding;
    time_->setPaddingBottom(padding);
    markStale(ui::Aspect::Layout);
}

scene::Node& MessageComponent::background() const {
    return deleted_ ? static_cast<scene::Node&>(*deletedSkin_) : static_cast<scene::Node&>(*normal_);
}

void MessageComponent::draw() {
    nickname_->validate();
    message_->validate();
    time_->validate();
    // The labels must be validated by now, as their actual sizes are read here. With padding 4 and
    // a widest label of 100 the bubble is 108 wide.
    const double contentWidth =
        std::max({nickname_->actualWidth(), message_->actualWidth(), time_->actualWidth()});
    const double bubbleWidth = contentWidth + 2 * padding_;
    const double height = padding_ + nickname_->actualHeight() + padding_ + message_->actualHeight() +
                          time_->actualHeight() + padding_;
    const double width = needsWidth() ? bubbleWidth : explicitWidth();
    saveMeasurements(width, height);
    // In a row 200 wide, right aligned, that bubble of 108 starts at 92 and a label 60 wide at
    // 136, so each label ends 4 short of the right edge. An empty align_ counts as left.
    const bool right = align_ == "right";
    const auto place = [&](Control& c, double y) {
        c.setPosition(right ? width - padding_ - c.actualWidth() : padding_, y);
    };
    place(*nickname_, padding_);
    place(*message_, nickname_->y() + nickname_->actualHeight() + padding_);
    place(*time_, message_->y() + message_->actualHeight());
    const double bgX = right ? width - bubbleWidth : 0;
    normal_->setPosition(bgX, 0);
    normal_->setSize(bubbleWidth, height);
    deletedSkin_->setPosition(bgX, 0);
    deletedSkin_->setSize(bubbleWidth, height);
}

}  // namespace qx::chat
