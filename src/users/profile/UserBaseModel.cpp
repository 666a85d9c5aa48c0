/*
 * Makes and ends the parts of a user model, and sends its friendship, respects and online changes.
 * The profile is made in initialize(), the other six parts on demand through make(), and
 * destroySubModels() ends them all, from destroy() or the destructor. The friend model's accessors
 * read straight through to the user it wraps.
 */
#include "users/profile/UserBaseModel.h"

#include "users/FriendsEvent.h"
#include "users/friends/UserFriendModel.h"

namespace qx {

UserSubModel::UserSubModel(inject::Injector& injector, UserBaseModel* owner)
    : Model(injector), owner_(owner), ownerEvents_(owner) {}

// Returned by reference, so the ownerless answer needs a string that outlives the call.
const std::string& UserSubModel::ownerId() const {
    static const std::string none;
    return owner_ != nullptr ? owner_->globalUserId() : none;
}

std::shared_ptr<UserBaseModel> UserSubModel::ownerShared() const {
    return owner_ != nullptr ? owner_->shared() : nullptr;
}

const std::string& UserFriendModel::globalUserId() const {
    return userModel_->globalUserId();
}

const std::string& UserFriendModel::nickName() const {
    return userModel_->nickName();
}

bool UserFriendModel::isOnline() const {
    return userModel_->isOnline();
}

void UserFriendModel::setIsOnline(bool value) {
    userModel_->setIsOnline(value);
}

UserBaseModel::~UserBaseModel() {
    // Commands may still hold a sub-model; it must not reach back into a freed owner.
    destroySubModels();
}

// The const_cast lets const queries make a part on first use. Injection follows construction, and
// made() stores the result only after both, so a throw leaves the member empty and the next use
// tries again.
template <class M>
std::shared_ptr<M> UserBaseModel::make() const {
    auto model = std::make_shared<M>(injector(), const_cast<UserBaseModel*>(this));
    injector().injectInto(*model);
    return model;
}

// For the accessors in the header, which make each sub-model on first use.
template std::shared_ptr<UserAchievements> UserBaseModel::make<UserAchievements>() const;
// The template body is in this file alone, so a new on-demand type needs a line here or other
// files fail to link.
template std::shared_ptr<UserGiftsModel> UserBaseModel::make<UserGiftsModel>() const;
template std::shared_ptr<UserCollectionsModel> UserBaseModel::make<UserCollectionsModel>() const;
template std::shared_ptr<UserCurrenciesModel> UserBaseModel::make<UserCurrenciesModel>() const;
template std::shared_ptr<UserRespectsModel> UserBaseModel::make<UserRespectsModel>() const;
template std::shared_ptr<UserVIPModel> UserBaseModel::make<UserVIPModel>() const;

// Must run before any accessor that goes through profile_, as they dereference it unchecked.
void UserBaseModel::initialize() {
    profile_ = make<UserProfileModel>();
}

void UserBaseModel::destroy() {
    Model::destroy();
    onlineSignal_.reset();
    destroySubModels();
}

void UserBaseModel::destroySubModels() {
    // The null check makes a second pass harmless, as when destroy() is followed by the
    // destructor.
    auto end = [](auto& model) {
        if (model) {
            model->destroy();
            model.reset();
        }
    };
    end(profile_);
    end(achievements_);
    end(gifts_);
    end(collections_);
    end(currencies_);
    end(respects_);
    end(vip_);
}

void UserBaseModel::askForFriendship() {
    eventDispatcher().dispatchEventClassWith<FriendsEvent>(FriendsEvent::ASK_FOR_FRIENDSHIP,
                                                           FriendsUserData{shared()});
}

// Errors from making the sub-model or from the update itself are logged and go no further.
void UserBaseModel::updateRespects(double amount) {
    try {
        respectsModel().update(amount);
    } catch (const std::exception& e) {
        logger().error("update respects error: {0}, amount: {1}", e.what(), amount);
    }
}

void UserBaseModel::updateAvailableRespectsAmount(double amount) {
    try {
        respectsModel().updateAvailableRespectsAmount(amount);
    } catch (const std::exception& e) {
        logger().error("update available respects error: {0}, amount: {1}", e.what(), amount);
    }
}

double UserBaseModel::getCurrencyAmountById(std::int32_t id) const {
    const auto currency = currenciesModel().getCurrencyById(id);
    return currency ? currency->amount : 0;
}

void UserBaseModel::setIsOnline(bool value) {
    if (value != isOnline_) {
        // Set before the signal, so listeners read the new value.
        isOnline_ = value;
        onlineSignal_.emit();
    }
}

}  // namespace qx
