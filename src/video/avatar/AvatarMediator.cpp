/*
 * Moves one user's data into an avatar view and takes it out again. The view's change event leads
 * to a comparison of global ids; a new id releases the old user and then binds the new one.
 * Binding starts the photo request and, for an extended avatar, subscribes to nickname and level
 * updates. Whatever binding stores, release undoes, so the two must be kept in step.
 */
#include "video/avatar/AvatarMediator.h"

#include "core/utils/StringUtil.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "video/avatar/ExtendedAvatar.h"

namespace qx::video {

AvatarMediator::AvatarMediator(inject::Injector& injector)
    : ViewMediator<Avatar>(injector),
      images_(injector.getInstance<resources::IImageService>()),
      users_(injector.getInstance<UserService>()) {}

AvatarMediator::~AvatarMediator() = default;

void AvatarMediator::initialize() {
    bindCurrentUser();
    addViewListener(view(), Avatar::CHANGE, [this](events::Event&) { bindCurrentUser(); });
}

void AvatarMediator::destroy() {
    view().disposeUser();
    release();
}

void AvatarMediator::bindCurrentUser() {
    const auto& user = view().userModel();
    if (user && (!user_ || user_->globalUserId() != user->globalUserId())) {
        // Release comes first because it clears the view, the subscriptions and user_, which bind
        // then fills anew.
        release();
        bind(user);
    }
}

void AvatarMediator::bind(const std::shared_ptr<UserBaseModel>& user) {
    user_ = user;
    const std::string url = user->photoBigUrl();
    if (StringUtil::isTextValid(url)) {
        // Remembered so that release can cancel by the same url. It stays empty for a user without
        // a valid photo url, and then nothing is cancelled.
        requestedUrl_ = url;
        resources::ImageRequestData data;
        data.width = view().avatarWidth();
        data.height = view().avatarHeight();
        data.scaleMode = SCALE_MODE;
        images_->load(url, *this, data);
    } else {
        view().setEmptyAvatar();
    }
    // A plain avatar shows neither nickname nor level, so it needs no subscriptions.
    auto* extended = dynamic_cast<ExtendedAvatar*>(&view());
    if (!extended) {
        return;
    }
    extended->setNickname(user->nickName());
    extended->setPokerLevel(user->pokerLevel());
    signals_.emplace_back(user->profile().updateNicknameSignal().connect([this] {
        if (auto* avatar = dynamic_cast<ExtendedAvatar*>(&view()); avatar && user_) {
            avatar->setNickname(user_->nickName());
        }
    }));
    // The application's own user reports level changes through the profile's signal; for another
    // user the level is read again when the profile result event arrives on the user model.
    if (users_->isApplicationUser(user.get())) {
        signals_.emplace_back(user->profile().updatePokerLevelSignal().connect([this] { showLevel(); }));
    } else {
        userListeners_.emplace_back(*user, UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT,
                                    [this](events::Event&) { showLevel(); });
    }
}

void AvatarMediator::showLevel() {
    if (auto* avatar = dynamic_cast<ExtendedAvatar*>(&view()); avatar && user_) {
        avatar->setPokerLevel(user_->pokerLevel());
    }
}

void AvatarMediator::release() {
    if (!user_) {
        return;
    }
    if (!requestedUrl_.empty()) {
        images_->cancel(requestedUrl_, *this);
        requestedUrl_.clear();
    }
    if (texture_) {
        images_->releaseTexture(texture_);
        texture_.reset();
    }
    view().clear();
    signals_.clear();
    userListeners_.clear();
    user_.reset();
}

void AvatarMediator::onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                                         const resources::ImageRequestData&) {
    // When the same texture arrives again it is kept, since it is the one shown next.
    if (texture_ && texture_ != texture) {
        images_->releaseTexture(texture_);
    }
    texture_ = texture;
    view().setAvatar(texture);
}

void AvatarMediator::onLoadImageError(const async::Error&, const resources::ImageRequestData&) {
    view().setEmptyAvatar();
}

}  // namespace qx::video
