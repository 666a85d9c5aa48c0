/*
 * Two sub-models of a user, one for balances and one for respects, each acting as listener of its
 * own loads. A caller starts a load and waits for the reply event on the owner, then reads the
 * data here; the signals announce single changes between loads. Both must be held by a shared_ptr
 * before a load starts, since they pass a share of themselves with the request.
 */
#pragma once

#include <memory>
#include <vector>

#include "users/LazySignal.h"
#include "users/UserListeners.h"
#include "users/UserSubModel.h"
#include "users/currency/Currency.h"

namespace qx {

// A user's balances. Announcements can be held back; switching them on again
// announces every currency once with its amount of then.
class UserCurrenciesModel final : public UserSubModel,
                                  public IGetUserCurrencyListener,
                                  public std::enable_shared_from_this<UserCurrenciesModel> {
public:
    static constexpr const char* INVALID_RESULT = "Invalid currencies result";

    // The owner is a plain pointer, which avoids a cycle of shares but keeps nothing alive;
    // destroy() clears it.
    UserCurrenciesModel(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    void getCurrencies();
    void onGetUserCurrencyComplete(const std::vector<Currency>* currencies) override;
    void onGetUserCurrencyError(const Error& error) override;

    // Throws "Invalid currency amount " / "Invalid currency id ".
    void update(std::int32_t id, double amount);
    // Returns the object in the list itself, whose amount follows later updates until a load
    // replaces the list. It is nullptr for an id not held.
    std::shared_ptr<Currency> getCurrencyById(std::int32_t id) const;
    // A reference to the live list: copy it before a loop whose body may end in a load or in
    // destroy().
    const std::vector<std::shared_ptr<Currency>>& currencies() const { return currencies_; }
    // True from the first good load on; a later failed load does not take it back.
    bool isReady() const { return isReady_; }
    // Fires from update() and when announcements are switched on again. A finished load does not
    // fire it, as that is told by the reply on the owner.
    sigc::signal<void(const std::shared_ptr<Currency>&)>& updateCurrencySignal() { return signal_.get(); }
    bool isUpdateEnabled() const { return isUpdateEnabled_; }
    void setIsUpdateEnabled(bool value);

    void destroy() override;

private:
    std::vector<std::shared_ptr<Currency>> currencies_;
    bool inFlight_ = false;
    bool isReady_ = false;
    bool isUpdateEnabled_ = true;
    LazySignal<const std::shared_ptr<Currency>&> signal_;
};

// Respects a user received, and those the signed-in player may still give.
class UserRespectsModel final : public UserSubModel,
                                public IGetUserRespectsListener,
                                public IGetUserAvailableRespectsListener,
                                public std::enable_shared_from_this<UserRespectsModel> {
public:
    static constexpr int FREE_RESPECTS_FOR_DAY = 5;

    UserRespectsModel(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    void getRespects();
    void getAvailableRespects();
    void sendRespect();
    void onGetUserRespectsComplete(double amount) override;
    void onGetUserRespectsError(const Error& error) override;
    void onGetUserAvailableRespectsComplete(double amount) override;
    void onGetUserAvailableRespectsError(const Error& error) override;

    // Throw "Invalid respects amount " / "Invalid available respects amount ".
    void update(double amount);
    // Like update(), a refused value leaves the stored count as it was, and an equal one fires no
    // signal.
    void updateAvailableRespectsAmount(double amount);
    // NaN until a first count is stored. Test it with std::isnan, because a comparison with NaN by
    // == is false.
    double amount() const { return amount_; }
    double availableAmount() const { return availableAmount_; }
    // Speaks of the received respects only, and is set by their load, not by update() alone.
    bool isReady() const { return isReady_; }
    sigc::signal<void()>& updateRespectsSignal() { return respectsSignal_.get(); }
    sigc::signal<void()>& updateAvailableRespectsSignal() { return availableSignal_.get(); }

    void destroy() override;

private:
    double amount_ = kNaN;
    double availableAmount_ = kNaN;
    // One mark for each load, so the two can run side by side and one ending does not free the
    // other.
    bool inFlight_ = false;
    bool availableInFlight_ = false;
    bool isReady_ = false;
    LazySignal<> respectsSignal_;
    LazySignal<> availableSignal_;
};

}  // namespace qx
