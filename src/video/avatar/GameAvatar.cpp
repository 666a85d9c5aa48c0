/*
 * Builds a seat's picture out of stacked strips, veils and icons, and passes most updates on to
 * the part that shows them. The constructor adds the parts, then layoutParts() gives them sizes
 * that fullHeight() and the veils depend on. Veils are faded by tweens on the shared juggler,
 * while the star and the VIP mark go through one IconsManager made on first use. The gift view
 * holds a plain pointer into the user's data, so that pointer is cleared before the user changes.
 */
#include "video/avatar/GameAvatar.h"

#include <algorithm>
#include <cmath>

#include "platform/motion/Juggler.h"
#include "platform/motion/NodeProperties.h"
#include "platform/scene/Quad.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/controls/Label.h"
#include "users/profile/UserBaseModel.h"

namespace qx::video {

// The order of the children is the drawing order: the plate goes in at index 0, behind the rest,
// and the veils come after the header, so they darken it too. layoutParts() runs before
// stretchVeil() because fullHeight() adds the footer's height, which is 0 until setFooterSize().
GameAvatar::GameAvatar(const AvatarEnvironment& environment, double avatarWidth, double avatarHeight)
    : ExtendedAvatar(environment, avatarWidth, avatarHeight, std::make_unique<GameFooter>(environment),
                     false) {
    backPlate_ =
        &addChildAt(std::make_unique<scene::Quad>(avatarWidth, 1, scene::Color::rgb(BACK_PLATE_COLOR)), 0);
    header_ = &addChild(std::make_unique<Header>(environment_, avatarWidth, environment_.shp(HEADER_SHP)));
    lossVeil_ = &addChild(std::make_unique<scene::Quad>(avatarWidth, 1, scene::Color::black()));
    lossVeil_->setAlpha(0);
    lossVeil_->setTouchable(false);
    // Kept out of sight until first shown, so that no corner of it darkens the header.
    awayVeil_ = &addChild(std::make_unique<scene::Quad>(2, 2, scene::Color::black()));
    awayVeil_->setAlpha(VEIL_ALPHA);
    awayVeil_->setVisible(false);
    awayVeil_->setTouchable(false);
    giftView_ = &addChild(std::make_unique<AvatarGiftView>(environment_));
    starView_ = &addChild(std::make_unique<AvatarStarView>(environment_));
    layoutParts();
    stretchVeil(*lossVeil_);
    const double H = environment_.shp(HEADER_SHP);
    giftView_->setY(H);
    starView_->setPosition(avatarWidth - starView_->widthStar(), H);
    giftViewPositionNormal();
}

GameAvatar::~GameAvatar() = default;

void GameAvatar::layoutParts() {
    const double w = avatarWidth_, h = avatarHeight_;
    const double H = environment_.shp(HEADER_SHP), F = environment_.shp(FOOTER_SHP);
    header_->setHeaderSize(w, H);
    box_->setY(H);
    setMaskRect({0, 0, w, h});
    footer_->setPosition(0, H + h);
    footer_->setFooterSize(w, F);
    // The plate reaches from the middle of the header to the middle of the footer. With h = 50, H
    // = 4 and F = 3 it starts at 2 and is 53.5 high, so it ends at 55.5, half way down a footer
    // that begins at 54.
    backPlate_->setSize(w, h + H / 2 + F / 2);
    backPlate_->setY(H / 2);
    placeLevel();
}

void GameAvatar::updateUser(std::shared_ptr<UserBaseModel> user) {
    // setGiftsModel() handed over a bare pointer, so it is dropped before the base class replaces
    // the user.
    giftView_->setData(nullptr);
    giftView_->hide();
    Avatar::updateUser(std::move(user));
    updateVipIcon();
}

void GameAvatar::disposeUser() {
    // The list belongs to the user; it must not outlive him here.
    giftView_->setData(nullptr);
    giftView_->hide();
    ExtendedAvatar::disposeUser();
}

void GameAvatar::updateBalance(double balance, bool animate) {
    header_->updateBalance(balance, animate);
}

void GameAvatar::stretchVeil(scene::Quad& veil) {
    veil.setSize(avatarWidth_, fullHeight());
}

void GameAvatar::fadeVeil(scene::Quad& veil, double alpha) {
    auto& juggler = *environment_.juggler;
    // A fade still running would drive the same alpha, so it is ended before the new one starts.
    juggler.killTweensOf(&veil);
    juggler.tween(&veil, VEIL_SECONDS)->to(motion::props::alpha(veil), alpha);
}

// The veil is built at VEIL_ALPHA, so the first showing is dark at once; after removeAwayView()
// has taken the alpha to 0, later ones fade in. The size is set at each showing, as the avatar may
// have changed since.
void GameAvatar::showAwayViewBg() {
    stretchVeil(*awayVeil_);
    awayVeil_->setVisible(true);
    fadeVeil(*awayVeil_, VEIL_ALPHA);
}

void GameAvatar::removeAwayView() {
    fadeVeil(*awayVeil_, 0);
}

void GameAvatar::showLossState() {
    stretchVeil(*lossVeil_);
    fadeVeil(*lossVeil_, VEIL_ALPHA);
}

void GameAvatar::hideLossState() {
    fadeVeil(*lossVeil_, 0);
}

void GameAvatar::updateVipIcon() {
    if (!user_) {
        return;
    }
    if (user_->isVIP() || user_->profile().isVip()) {
        showVipIcon();
    } else {
        hideVipIcon();
    }
}

void GameAvatar::showVipIcon() {
    if (vipMark_) {
        return;
    }
    vipMark_ = &addChild(std::make_unique<scene::Image>(environment_.assets->getTexture(VIP_MARK)));
    vipMark_->readjustSize();
    const double w = vipMark_->intrinsicWidth(), h = vipMark_->intrinsicHeight();
    if (w > 0 && h > 0) {
        // The smaller ratio keeps the mark's proportions and holds it within 30% of both sides.
        // For an avatar 100 wide and 120 high in full, a 60 by 60 mark gets min(30 / 60, 36 / 60)
        // = 0.5 and becomes 30 by 30.
        const double scale = std::min(VIP_PART * avatarWidth_ / w, VIP_PART * fullHeight() / h);
        vipMark_->setSize(w * scale, h * scale);
    }
    vipMark_->setPosition(avatarWidth_ - vipMark_->intrinsicWidth(), environment_.shp(HEADER_SHP));
    icons().addIcon(*vipMark_);
}

void GameAvatar::hideVipIcon() {
    if (!vipMark_) {
        return;
    }
    // Tests icons_ rather than calling icons(), which would create a manager just to remove from
    // it. The mark leaves the turns before it leaves the tree.
    if (icons_) {
        icons_->removeIcon(*vipMark_);
    }
    vipMark_->removeFromParent();
    vipMark_ = nullptr;
}

void GameAvatar::updateRespectStar(const std::shared_ptr<RespectModel>& star) {
    starView_->updateRespectStar(star);
    // The manager ignores an icon it already holds, so repeated updates add the star once.
    icons().addIcon(*starView_);
}

IconsManager& GameAvatar::icons() {
    if (!icons_) {
        icons_ = std::make_unique<IconsManager>(*environment_.juggler);
    }
    return *icons_;
}

void GameAvatar::giftViewPositionVipVideo() {
    giftView_->setX(environment_.shp(GIFT_VIP_VIDEO_X_SHP));
}

void GameAvatar::giftViewPositionNormal() {
    // Half of the gift picture hangs out over the left edge: a side of 20 gives x = -10.
    giftView_->setX(-giftView_->side() / 2);
}

void GameAvatar::clear() {
    ExtendedAvatar::clear();
    starView_->clear();
    header_->clear();
}

void GameAvatar::dispose() {
    // The disposed manager stays in icons_, so an icon added later is refused instead of starting
    // turns again in a new manager.
    if (icons_) {
        icons_->dispose();
    }
    header_->dispose();
    giftView_->dispose();
    environment_.juggler->killTweensOf(lossVeil_);
    environment_.juggler->killTweensOf(awayVeil_);
    ExtendedAvatar::dispose();
}

}  // namespace qx::video
