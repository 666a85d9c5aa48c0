#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Model.h"
#include "users/IPokerUserService.h"
#include "users/IUserModel.h"
#include "users/LazySignal.h"
#include "users/currency/UserCurrenciesModel.h"
#include "users/profile/UserProfileModel.h"
#include "users/profile/UserVIPModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx {

// One user of the game: a facade over seven sub-models that load on demand and
// announce their changes. Made through the injector (the registry does it); the
// answers of its loads are raised on the model itself.
class UserBaseModel : public Model,
                      public IUserModel,
                      public table::IUserBaseModel,
                      public std::enable_shared_from_this<UserBaseModel> {
public:
    explicit UserBaseModel(inject::Injector& injector) : Model(injector) {}
    ~UserBaseModel() override;

    void initialize() override;
    void destroy() override;

    // This model as shared, or none when it is not held by a shared_ptr.
    std::shared_ptr<UserBaseModel> shared() { return weak_from_this().lock(); }

    // Loads.
    virtual void getAvatarModel() { profile_->getAvatarModel(); }
    virtual void getProfileModel() { profile_->getProfileModel(); }
    virtual void getFullUserProfile() { profile_->getFullUserProfile(); }
    virtual void unlockSocial() { profile_->unlockSocial(); }
    virtual void getAchievements() { achievements_->getAchievements(); }
    virtual void getGifts() { gifts_->getGifts(); }
    virtual void getCollections() { collections_->getCollections(); }
    virtual void getCurrencies() { currencies_->getCurrencies(); }
    virtual void getRespects() { respects_->getRespects(); }
    virtual void getAvailableRespects() { respects_->getAvailableRespects(); }

    // Actions and updates.
    void sendGift(const std::shared_ptr<UserGiftItemModel>& gift) { gifts_->sendGift(gift); }
    void addGift(const std::shared_ptr<UserGiftItemModel>& gift) override { gifts_->addGift(gift); }
    void sendRespect() { respects_->sendRespect(); }
    virtual void askForFriendship();
    void updateRespects(double amount);
    void updateAvailableRespectsAmount(double amount);
    bool isCurrencyUpdateEnabled() const { return currencies_->isUpdateEnabled(); }
    void setIsCurrencyUpdateEnabled(bool value) { currencies_->setIsUpdateEnabled(value); }

    // Queries.
    UserProfileModel& profile() const { return *profile_; }
    const std::string& globalUserId() const override { return profile_->globalUserId(); }
    void setGlobalUserId(std::string id) { profile_->setGlobalUserId(std::move(id)); }
    const std::string& nickName() const override { return profile_->nickName(); }
    void setNickName(const std::string& value) { profile_->setNickName(value); }
    double pokerLevel() const { return profile_->pokerLevel(); }
    void setPokerLevel(double value) { profile_->setPokerLevel(value); }
    const std::string& photoBigUrl() const { return profile_->photoBigUrl(); }
    // 0 for a currency the user does not hold (not loaded, or not sent).
    double getCurrencyAmountById(std::int32_t id) const;
    const std::vector<std::shared_ptr<Currency>>& currencies() const { return currencies_->currencies(); }
    const std::vector<std::shared_ptr<AchievementsBundle>>& achievements() const {
        return achievements_->achievementsBundle();
    }
    std::shared_ptr<AchievementsBundle> getAchievementsBundleById(std::int32_t id) const {
        return achievements_->getAchievementsBundleById(id);
    }
    const std::vector<std::shared_ptr<UserGiftItemModel>>& gifts() const { return gifts_->gifts(); }
    const std::vector<std::shared_ptr<CollectionModel>>& collections() const {
        return collections_->collections();
    }
    double respectsAmount() const { return respects_->amount(); }
    double availableRespectsAmount() const { return respects_->availableAmount(); }
    bool isReadyRespects() const { return respects_->isReady(); }
    bool isVIP() const { return vip_->isVIP(); }
    void setIsVIP(bool value) { vip_->setIsVIP(value); }
    bool isOnline() const override { return isOnline_; }
    void setIsOnline(bool value) override;
    sigc::signal<void()>& onlineChangeSignal() { return onlineSignal_.get(); }
    events::IEventDispatcher& eventSource() override { return *this; }

    // Listener registration on the sub-models' signals.
    sigc::connection addUpdateCurrencyListener(
        std::function<void(const std::shared_ptr<Currency>&)> callback) {
        return currencies_->updateCurrencySignal().connect(std::move(callback));
    }
    sigc::connection addUpdateRespectsListener(std::function<void()> callback) {
        return respects_->updateRespectsSignal().connect(std::move(callback));
    }
    sigc::connection addUpdateAvailableRespectsListener(std::function<void()> callback) {
        return respects_->updateAvailableRespectsSignal().connect(std::move(callback));
    }

    // The sub-models, for the commands and the signed-in player's own operations.
    UserCurrenciesModel& currenciesModel() const { return *currencies_; }
    UserRespectsModel& respectsModel() const { return *respects_; }
    UserVIPModel& vipModel() const { return *vip_; }
    UserAchievements& achievementsModel() const { return *achievements_; }
    UserGiftsModel& giftsModel() const { return *gifts_; }
    UserCollectionsModel& collectionsModel() const { return *collections_; }

private:
    template <class M>
    std::shared_ptr<M> make();
    void destroySubModels();

    std::shared_ptr<UserProfileModel> profile_;
    std::shared_ptr<UserAchievements> achievements_;
    std::shared_ptr<UserGiftsModel> gifts_;
    std::shared_ptr<UserCollectionsModel> collections_;
    std::shared_ptr<UserCurrenciesModel> currencies_;
    std::shared_ptr<UserRespectsModel> respects_;
    std::shared_ptr<UserVIPModel> vip_;
    bool isOnline_ = false;
    LazySignal<> onlineSignal_;
};

}  // namespace qx
