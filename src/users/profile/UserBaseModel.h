#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Model.h"
#include "users/IPokerUserService.h"
#include "users/IUserModel.h"
#include "users/LazySignal.h"
#include "users/currency/UserCurrenciesModel.h"
#include "users/profile/UserCacheService.h"
#include "users/profile/UserProfileModel.h"
#include "users/profile/UserVIPModel.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx {

// One user of the game: a facade over seven sub-models that load on demand and
// announce their changes. Made through the injector (the registry does it); the
// answers of its loads are raised on the model itself. Only the profile is made
// with the user; each other sub-model on its first use, so a user seen only by id
// and nickname (a cached stranger) holds nothing more.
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
    virtual void getAchievements() { achievementsModel().getAchievements(); }
    virtual void getGifts() { giftsModel().getGifts(); }
    virtual void getCollections() { collectionsModel().getCollections(); }
    virtual void getCurrencies() { currenciesModel().getCurrencies(); }
    virtual void getRespects() { respectsModel().getRespects(); }
    virtual void getAvailableRespects() { respectsModel().getAvailableRespects(); }

    // Actions and updates.
    void sendGift(const std::shared_ptr<UserGiftItemModel>& gift) { giftsModel().sendGift(gift); }
    void addGift(const std::shared_ptr<UserGiftItemModel>& gift) override { giftsModel().addGift(gift); }
    void sendRespect() { respectsModel().sendRespect(); }
    virtual void askForFriendship();
    void updateRespects(double amount);
    void updateAvailableRespectsAmount(double amount);
    bool isCurrencyUpdateEnabled() const { return currenciesModel().isUpdateEnabled(); }
    void setIsCurrencyUpdateEnabled(bool value) { currenciesModel().setIsUpdateEnabled(value); }

    // Queries.
    UserProfileModel& profile() const { return *profile_; }
    const std::string& globalUserId() const override { return profile_->globalUserId(); }
    void setGlobalUserId(std::string id) {
        if (id != profile_->globalUserId()) {
            cachePlace_ = {};  // held under the old id: released by the new one
        }
        profile_->setGlobalUserId(std::move(id));
    }
    const std::string& nickName() const override { return profile_->nickName(); }
    void setNickName(const std::string& value) { profile_->setNickName(value); }
    double pokerLevel() const { return profile_->pokerLevel(); }
    void setPokerLevel(double value) { profile_->setPokerLevel(value); }
    const std::string& photoBigUrl() const { return profile_->photoBigUrl(); }
    // 0 for a currency the user does not hold (not loaded, or not sent).
    double getCurrencyAmountById(std::int32_t id) const;
    const std::vector<std::shared_ptr<Currency>>& currencies() const {
        return currenciesModel().currencies();
    }
    const std::vector<std::shared_ptr<AchievementsBundle>>& achievements() const {
        return achievementsModel().achievementsBundle();
    }
    std::shared_ptr<AchievementsBundle> getAchievementsBundleById(std::int32_t id) const {
        return achievementsModel().getAchievementsBundleById(id);
    }
    const std::vector<std::shared_ptr<UserGiftItemModel>>& gifts() const { return giftsModel().gifts(); }
    const std::vector<std::shared_ptr<CollectionModel>>& collections() const {
        return collectionsModel().collections();
    }
    double respectsAmount() const { return respectsModel().amount(); }
    double availableRespectsAmount() const { return respectsModel().availableAmount(); }
    bool isReadyRespects() const { return respectsModel().isReady(); }
    bool isVIP() const { return vipModel().isVIP(); }
    void setIsVIP(bool value) { vipModel().setIsVIP(value); }
    bool isOnline() const override { return isOnline_; }
    void setIsOnline(bool value) override;
    sigc::signal<void()>& onlineChangeSignal() { return onlineSignal_.get(); }
    events::IEventDispatcher& eventSource() override { return *this; }

    // Listener registration on the sub-models' signals.
    sigc::connection addUpdateCurrencyListener(
        std::function<void(const std::shared_ptr<Currency>&)> callback) {
        return currenciesModel().updateCurrencySignal().connect(std::move(callback));
    }
    sigc::connection addUpdateRespectsListener(std::function<void()> callback) {
        return respectsModel().updateRespectsSignal().connect(std::move(callback));
    }
    sigc::connection addUpdateAvailableRespectsListener(std::function<void()> callback) {
        return respectsModel().updateAvailableRespectsSignal().connect(std::move(callback));
    }

    // The sub-models, for the commands and the signed-in player's own operations;
    // each made on its first use.
    UserCurrenciesModel& currenciesModel() const { return made(currencies_); }
    UserRespectsModel& respectsModel() const { return made(respects_); }
    UserVIPModel& vipModel() const { return made(vip_); }
    UserAchievements& achievementsModel() const { return made(achievements_); }
    UserGiftsModel& giftsModel() const { return made(gifts_); }
    UserCollectionsModel& collectionsModel() const { return made(collections_); }

private:
    template <class M>
    std::shared_ptr<M> make() const;
    template <class M>
    M& made(std::shared_ptr<M>& model) const {
        if (!model) {
            model = make<M>();
        }
        return *model;
    }
    void destroySubModels();

    std::shared_ptr<UserProfileModel> profile_;
    // Made on first use, from const queries too.
    mutable std::shared_ptr<UserAchievements> achievements_;
    mutable std::shared_ptr<UserGiftsModel> gifts_;
    mutable std::shared_ptr<UserCollectionsModel> collections_;
    mutable std::shared_ptr<UserCurrenciesModel> currencies_;
    mutable std::shared_ptr<UserRespectsModel> respects_;
    mutable std::shared_ptr<UserVIPModel> vip_;
    bool isOnline_ = false;
    LazySignal<> onlineSignal_;
    // Where the registry's cache holds this model, kept by the cache alone.
    friend class UserCacheService;
    mutable UserCacheService::Place cachePlace_;
};

}  // namespace qx
