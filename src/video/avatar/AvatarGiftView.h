#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/scene/Container.h"
#include "users/rewards/UserGiftItemModel.h"
#include "video/avatar/AvatarEnvironment.h"

namespace qx::scene {
class Image;
class Texture;
}  // namespace qx::scene
namespace qx::motion {
class DelayedCall;
}

namespace qx::video {

using GiftList = std::vector<std::shared_ptr<UserGiftItemModel>>;

// The gift a player owns, in a small square beside the table avatar: each picture
// fades in, and with more gifts to show holds and fades out again, when its
// mediator asks for the next one.
class AvatarGiftView : public scene::Container, public events::EventDispatcher {
public:
    static constexpr const char* USER_GIFTS_UPDATE = "user_gifts_update";
    static constexpr const char* IMAGE_ANIM_COMPLETE = "image_anim_complete";
    static constexpr const char* ADD_GIFT = "addGift";
    static constexpr const char* REMOVE_GIFT = "removeGift";
    static constexpr double SIZE_SHP = 8;
    static constexpr double IMAGE_PART = 0.7;
    static constexpr double FADE_SECONDS = 1;
    static constexpr double HOLD_SECONDS = 3;

    explicit AvatarGiftView(const AvatarEnvironment& environment);
    ~AvatarGiftView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<AvatarGiftView>(); }

    // The user's own gift list (kept by the user), or none; sends USER_GIFTS_UPDATE.
    const GiftList* data() const { return data_; }
    void setData(const GiftList* gifts);
    void setImage(std::shared_ptr<scene::Texture> texture, bool animFadeOut = true);
    // ADD_GIFT and REMOVE_GIFT with the gift.
    void addNewGift(const std::shared_ptr<UserGiftItemModel>& gift);
    void removeGift(const std::shared_ptr<UserGiftItemModel>& gift);
    void hide();
    void dispose();

    double side() const { return environment_.shp(SIZE_SHP); }
    scene::Image* image() const { return image_; }

private:
    void stopFades();

    AvatarEnvironment environment_;
    const GiftList* data_ = nullptr;
    scene::Image* image_ = nullptr;
    double imageScale_ = 1;
    std::shared_ptr<motion::DelayedCall> hold_;
};

}  // namespace qx::video
