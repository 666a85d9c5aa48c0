/*
 * Sends the signed-in player's nickname and anonymity changes to the server and turns server
 * pushes into notifications and toasts. Each subscribe method ties one provider listener to a
 * handler built in the constructor, and the matching on-method reads the contract and acts on it.
 * Offer wall awards depend on the runtime too: while the application is not active their toast
 * waits for the next activation. The waiting connections are kept so that the destructor can cut
 * them.
 */
#include "users/profile/UserApplicationService.h"

#include <cmath>

#include "core/locale/ILocaleUtil.h"
#include "theme/popups/IPromptManager.h"
#include "users/currency/ICurrencyService.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/records/UserContracts.h"

namespace qx {

// The other members are filled from services_, not from the parameter, which has been moved from
// by then. The runtime is dereferenced here and must not be null.
UserApplicationService::UserApplicationService(Services services)
    : services_(std::move(services)),
      runtime_(*services_.runtime),
      provider_(services_.provider),
      log_(services_.log) {
    socialUnlocked_ =
        server::ResultHandler([this](const server::Result& r) { onOurSocialProfileUnlocked(r); });
    visitBonus_ = server::ResultHandler([this](const server::Result& r) { onVisitBonus(r); });
    mobileInstall_ = server::ResultHandler([this](const server::Result& r) { onMobileInstallAward(r); });
    offerWall_ = server::ResultHandler([this](const server::Result& r) { onOfferWallAward(r); });
}

UserApplicationService::~UserApplicationService() {
    // Waiting toasts capture this, so they must not fire once the service is gone. Entries whose
    // toast was already shown are still in the list; disconnecting them again does nothing.
    for (auto& c : waitingToasts_) {
        c.disconnect();
    }
}

// The reply goes to the responder, not to this service, and the caller sets the time limit.
void UserApplicationService::changeNickName(std::shared_ptr<server::IResponder> responder,
                                            const std::string& newNickName, double timeOut) {
    provider_->changeNickname(newNickName).addResponder(std::move(responder)).timeOut(timeOut).execute();
}

void UserApplicationService::changeAnonymity(std::shared_ptr<server::IResponder> responder, bool anonymous,
                                             double timeOut) {
    provider_->changeAnonymity(anonymous).addResponder(std::move(responder)).timeOut(timeOut).execute();
}

// The class type set here must be the one the handler reads with get. Unlike the three award
// subscriptions, this one does not ask for cached results.
void UserApplicationService::subscribeOnOurSocialProfileUnlocked() {
    provider_->ourSocialProfileUnlockedListener()
        .addResultHandler(socialUnlocked_)
        .setResultClassType<OurSocialProfileUnlockContract>()
        .execute();
}

void UserApplicationService::subscribeOnVisitBonus() {
    provider_->onNotificationBonusListener()
        .addResultHandler(visitBonus_)
        .setResultClassType<NotificationVisitBonusContract>()
        .fromCache(true)
        .execute();
}

// Shares its contract type with the visit bonus but has its own handler.
void UserApplicationService::subscribeOnMobileInstallAward() {
    provider_->mobileInstallAward()
        .addResultHandler(mobileInstall_)
        .setResultClassType<NotificationVisitBonusContract>()
        .fromCache(true)
        .execute();
}

void UserApplicationService::addOfferWallAwardListener() {
    provider_->offerWallAwardListener()
        .addResultHandler(offerWall_)
        .setResultClassType<OfferWallAwardContract>()
        .fromCache(true)
        .execute();
}

void UserApplicationService::onOurSocialProfileUnlocked(const server::Result& result) {
    const auto* record = result.get<OurSocialProfileUnlockContract>();
    // The id is checked before the user lookup, so a bad push cannot create a user model.
    if (record == nullptr || !record->globalUserId ||
        !UserService::isGlobalUserIdValid(*record->globalUserId)) {
        log_->error("on our social profile unlock. Invalid contract: {0}", result.toString());
        return;
    }
    const auto& users = services_.users;
    // When no user comes back, neither the notification nor the viewer entry is made. A missing
    // nickname is stored as an empty string.
    if (const auto user = users->getOrCreateUserBaseModel(*record->globalUserId)) {
        services_.notifications->addOurSocialProfileUnlocked(user);
        users->applicationUser()->profile().addViewer(*record->globalUserId, record->nickname.value_or(""));
    }
}

void UserApplicationService::onVisitBonus(const server::Result& result) {
    const auto* record = result.get<NotificationVisitBonusContract>();
    if (record == nullptr) {
        log_->error("onNotificationBonus. Invalid contract: {0}", result.toString());
        return;
    }
    std::shared_ptr<Currency> currency;
    // NaN needs its own test because NaN != 0 is true. With amount 0 or NaN the notification still
    // goes out, carrying a null currency; with 500 it carries a currency of 500.
    if (!std::isnan(record->amount) && record->amount != 0) {
        currency = services_.currencies->getCurrency(record->currencyId, record->amount);
    }
    services_.notifications->addVisitBonus(currency);
}

void UserApplicationService::onMobileInstallAward(const server::Result& result) {
    const auto* record = result.get<NotificationVisitBonusContract>();
    if (record == nullptr) {
        return;
    }
    // The amount is not tested here, so a currency is requested for 0 as well.
    const auto currency = services_.currencies->getCurrency(record->currencyId, record->amount);
    services_.notifications->addMobileInstall(currency);
}

void UserApplicationService::onOfferWallAward(const server::Result& result) {
    log_->debug("offerWallAwardListenerHandler: {0}", result.toString());
    const auto* record = result.get<OfferWallAwardContract>();
    if (record == nullptr) {
        return;
    }
    // Copied out because the record belongs to the result, while the toast may be shown long after
    // this handler returns.
    const std::int32_t id = record->currencyId;
    const double amount = record->amount;
    if (runtime_.isActive()) {
        showOfferWallToast(id, amount);
        return;
    }
    // Shown at the next activation, once.
    auto slot = std::make_shared<sigc::connection>();
    *slot = runtime_.activated().connect([this, slot, id, amount] {
        // Disconnecting first keeps a later activation from showing the same award again. Each
        // award has its own slot, so two awards received while inactive give two toasts.
        slot->disconnect();
        showOfferWallToast(id, amount);
    });
    waitingToasts_.push_back(*slot);
}

void UserApplicationService::showOfferWallToast(std::int32_t currencyId, double amount) {
    const auto& locale = services_.texts;
    // The text is built in two steps: for id 0 and amount 500 the chips phrase is filled with 500,
    // and the result is then placed in the award sentence. Any id other than 0 uses the coins
    // phrase.
    const std::string amountText = locale->getPhrase(
        currencyId == 0 ? "common.currencies.chipsCount" : "common.currencies.coinsCount", amount);
    services_.prompts->showPrompt(locale->getPhrase("popups.market.offerWall.awardInfo", amountText),
                                  theme::PromptIcon::ICON_INFO);
}

}  // namespace qx
