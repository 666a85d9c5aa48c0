/*
 * Keeps a seat's gifts and respect star in step with the user the avatar currently shows. Each
 * CHANGE of the view runs follow(), which drops all ties to the former user, listens to the new
 * one and requests his gifts. Gift events go straight to the view, while the star goes through
 * refreshStar(), which may first have to wait for the respects to load.
 */
#include "video/avatar/GameAvatarMediator.h"

#include "core/events/EventDataOf.h"
#include "platform/inject/MediatorMap.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/rewards/UserRewardsModels.h"
#include "video/avatar/VideoAvatar.h"

namespace qx::video {

GameAvatarMediator::GameAvatarMediator(inject::Injector& injector)
    : ViewMediator<GameAvatar>(injector),
      mediators_(injector.getInstance<inject::MediatorMap>()),
      me_(injector.getInstance<UserApplicationModel>()),
      respects_(injector.getInstance<IRespectsService>()) {}

GameAvatarMediator::~GameAvatarMediator() = default;

void GameAvatarMediator::initialize() {
    addViewListener(view(), Avatar::CHANGE, [this](events::Event&) { follow(); });
    if (view().userModel()) {
        follow();
        refreshStar();
    }
    // The VIP flag is that of me_, the injected application user, not of the user shown in this
    // seat.
    if (dynamic_cast<VideoAvatar*>(&view()) && me_->isVIP()) {
        view().giftViewPositionVipVideo();
    } else {
        view().giftViewPositionNormal();
    }
}

void GameAvatarMediator::destroy() {
    drop();
}

void GameAvatarMediator::drop() {
    // The listeners were made on *user_, so they go before the reference to him is released. A
    // zero respectReceived_ means that no context listener is held, which lets drop() run
    // repeatedly.
    userListeners_.clear();
    respectsAnswer_.reset();
    if (respectReceived_) {
        removeContextListener(UserEvent::RESPECT_RECEIVED, respectReceived_);
        respectReceived_ = 0;
    }
    user_.reset();
}

void GameAvatarMediator::follow() {
    drop();
    user_ = view().userModel();
    if (!user_) {
        return;
    }
    respectReceived_ =
        addContextListener(UserEvent::RESPECT_RECEIVED, [this](events::Event&) { refreshStar(); });
    userListeners_.emplace_back(*user_, UserEvent::ON_USER_GIFTS_RESPONSE_COMPLETE, [this](events::Event&) {
        if (!user_) {
            return;
        }
        // The gift view gets its mediator when a gift response first arrives; the check keeps
        // later responses from mediating it twice.
        if (!mediators_->isMediated(view().giftView())) {
            mediators_->mediate(view().giftView());
        }
        view().setGiftsModel(&user_->gifts());
    });
    userListeners_.emplace_back(*user_, UserEvent::ON_GIFT_ADDED, [this](events::Event& e) {
        if (const auto* data = dataOf<GiftData>(e); data && data->gift) {
            view().addNewGift(data->gift);
        }
    });
    userListeners_.emplace_back(*user_, UserEvent::DELETE_USER_GIFT, [this](events::Event& e) {
        if (const auto* gift = dataOf<std::shared_ptr<UserGiftItemModel>>(e); gift && *gift) {
            view().removeGift(*gift);
        }
    });
    // Requested after the listeners are in place, so an answer that arrives during the call is
    // still heard.
    user_->getGifts();
    refreshStar();
}

void GameAvatarMediator::refreshStar() {
    if (!user_) {
        return;
    }
    if (user_->isReadyRespects()) {
        view().updateRespectStar(respects_->getRespectStarModel(user_->respectsAmount()));
        return;
    }
    // Assigning replaces a listener left from an earlier call, so repeated refreshes wait for one
    // answer. It is set before getRespects() for the same reason as with the gifts, and the answer
    // leads back into this method.
    respectsAnswer_ =
        events::ScopedListener(*user_, UserEvent::ON_USER_RESPECTS_RESPONSE_COMPLETE, [this](events::Event&) {
            respectsAnswer_.reset();
            refreshStar();
        });
    user_->getRespects();
}

}  // namespace qx::video
