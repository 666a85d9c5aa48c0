#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "video/avatar/AvatarGiftView.h"
#include "video/avatar/AvatarNeighbours.h"
#include "video/avatar/AvatarStarView.h"
#include "video/avatar/ExtendedAvatar.h"
#include "video/avatar/GameFooter.h"
#include "video/avatar/Header.h"
#include "video/avatar/IconsManager.h"

namespace qx::scene {
class Quad;
}

namespace qx::video {

// A seated player at the table: the header with the balances over the photo, the
// footer with the nickname or the last action word, the loss and away veils, the
// gift picture and the top-right spot where the respect star and the VIP mark take
// turns. Driven by the seat logic; AvatarMediator and GameAvatarMediator fill it.
class GameAvatar : public ExtendedAvatar {
public:
    static constexpr const char* VIP_MARK = "vipChip";
    static constexpr std::uint32_t BACK_PLATE_COLOR = 0x23282C;
    static constexpr double HEADER_SHP = 4;
    static constexpr double FOOTER_SHP = 3.5;
    static constexpr double VEIL_ALPHA = 0.7;
    static constexpr double VEIL_SECONDS = 0.2;
    static constexpr double VIP_PART = 0.3;
    static constexpr double GIFT_VIP_VIDEO_X_SHP = -1.5;

    explicit GameAvatar(const AvatarEnvironment& environment, double avatarWidth = 50,
                        double avatarHeight = 50);
    ~GameAvatar() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<GameAvatar, ExtendedAvatar, Avatar>();
    }

    // Drops the gift list and hides the gift view, keeps the user, then the VIP mark.
    void updateUser(std::shared_ptr<UserBaseModel> user) override;
    void disposeUser() override;
    void updateBalance(double balance, bool animate);
    void setShowBalance(bool show) { header_->setShowBalance(show); }
    void setCommonAmount(double amount) { header_->setCommonAmount(amount); }
    double headerHeight() const { return header_->headerHeight(); }
    void showNickName() { gameFooter().showNickName(); }
    void showActionTextByTag(const std::string& localeTag) { gameFooter().showActionTextByTag(localeTag); }
    void showActionView(std::uint32_t color) { gameFooter().showActionView(color); }
    void hideActionView() { gameFooter().hideActionView(); }
    void showAwayViewBg();
    void removeAwayView();
    void showLossState();
    void hideLossState();
    // Shows the mark when the user is VIP by either flag, else hides it; nothing without a user.
    void updateVipIcon();
    void hideVipIcon();
    // None leaves the star; the star view joins the turns either way.
    void updateRespectStar(const std::shared_ptr<RespectModel>& star);
    void setGiftsModel(const GiftList* gifts) { giftView_->setData(gifts); }
    void addNewGift(const std::shared_ptr<UserGiftItemModel>& gift) { giftView_->addNewGift(gift); }
    void removeGift(const std::shared_ptr<UserGiftItemModel>& gift) { giftView_->removeGift(gift); }
    void giftViewPositionVipVideo();
    void giftViewPositionNormal();
    void clear() override;
    void updateLocale() override { gameFooter().updateLocale(); }
    // Also ends the icon turns and the counting.
    void dispose() override;

    double fullHeight() const override {
        return avatarHeight_ + footer_->footerHeight() + header_->headerHeight();
    }
    Header& header() const { return *header_; }
    GameFooter& gameFooter() const { return static_cast<GameFooter&>(*footer_); }
    AvatarGiftView& giftView() const { return *giftView_; }
    AvatarStarView& starView() const { return *starView_; }
    scene::Image* vipMark() const { return vipMark_; }
    IconsManager* iconsManager() const { return icons_.get(); }
    scene::Quad& lossVeil() const { return *lossVeil_; }
    scene::Quad& awayVeil() const { return *awayVeil_; }
    scene::Quad& backPlate() const { return *backPlate_; }

protected:
    // Lays the strips, the plate and the level out for the current box size.
    void layoutParts();
    void stretchVeil(scene::Quad& veil);
    void fadeVeil(scene::Quad& veil, double alpha);
    IconsManager& icons();
    void showVipIcon();

    Header* header_ = nullptr;
    scene::Quad* backPlate_ = nullptr;
    scene::Quad* lossVeil_ = nullptr;
    scene::Quad* awayVeil_ = nullptr;
    AvatarGiftView* giftView_ = nullptr;
    AvatarStarView* starView_ = nullptr;
    scene::Image* vipMark_ = nullptr;
    std::unique_ptr<IconsManager> icons_;
};

}  // namespace qx::video
