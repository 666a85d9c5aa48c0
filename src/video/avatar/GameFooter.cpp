/*
 * Switches a strip between two centred labels and can cover both with a tinted image. The labels
 * stay children and trade visibility, whereas the image moves in and out of the child list. The
 * last tag is remembered so that updateLocale() can look its phrase up again.
 */
#include "video/avatar/GameFooter.h"

#include "platform/scene/Image.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"

namespace qx::video {

GameFooter::GameFooter(const AvatarEnvironment& environment) : Footer(environment) {
    action_ = &addChild(std::make_unique<ui::Label>());
    action_->setVisible(false);
    // Registering the label lets the base class limit its width and centre it together with the
    // nickname.
    centre(*action_);
    parkedStrip_ = std::make_unique<scene::Image>(environment_.assets->getTexture(ACTION_STRIP));
    // strip_ points at the image wherever it lives: parkedStrip_ owns it while hidden, the child
    // list while shown. It can thus be sized and tinted in both states.
    strip_ = parkedStrip_.get();
    strip_->setAlpha(ACTION_STRIP_ALPHA);
    strip_->setTouchable(false);
}

GameFooter::~GameFooter() = default;

void GameFooter::setFooterSize(double width, double height) {
    Footer::setFooterSize(width, height);
    strip_->setSize(width, height);
}

void GameFooter::showNickName() {
    action_->setText("");
    action_->setVisible(false);
    nickname_->setVisible(true);
}

void GameFooter::showActionTextByTag(const std::string& localeTag) {
    tag_ = localeTag;
    action_->setText(environment_.text(localeTag));
    action_->setVisible(true);
    nickname_->setVisible(false);
}

void GameFooter::showActionView(std::uint32_t color) {
    strip_->setTint(scene::Color::rgb(color));
    if (!stripShown_) {
        addChild(std::move(parkedStrip_));
        stripShown_ = true;
    } else {
        // Already a child, so it is just raised to the last index, above the labels.
        setChildIndex(*strip_, numChildren() - 1);
    }
}

void GameFooter::hideActionView() {
    if (!stripShown_) {
        return;
    }
    auto node = removeChild(*strip_);
    // Ownership returns to parkedStrip_, ready for the next showing. The cast holds because strip_
    // was created as an Image.
    parkedStrip_.reset(static_cast<scene::Image*>(node.release()));
    stripShown_ = false;
}

void GameFooter::updateLocale() {
    action_->setText(tag_ ? environment_.text(*tag_) : std::string());
}

void GameFooter::clear() {
    Footer::clear();
    action_->setText("");
}

}  // namespace qx::video
