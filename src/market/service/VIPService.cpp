/*
 * Keeps the VIP offers and privileges, sends VIP purchases and handles the pushes about VIP status
 * and bonuses. A purchase gets no direct reply: becomeVIP closes a gate that a VIP push, a balance
 * push or a timer opens again. A VIP push is first compared with the user's current end date to
 * announce the days gained, and only then written to the user model. Both subscriptions reuse
 * handlers built in the constructor, which capture this object.
 */
#include "market/service/VIPService.h"

#include <cmath>

#include "core/time/TimeUtil.h"
#include "market/model/VIPPushContracts.h"
#include "users/profile/UserApplicationModel.h"

namespace qx::market {

// The pointer leads into prices_, so it holds only until another price is added or the model goes
// away. With two prices in the same currency the first added wins; null means the offer has no
// price in it.
const qx::Currency* VIPOfferModel::getPriceByCurrencyId(std::int32_t id) const {
    for (const qx::Currency& price : prices_) {
        if (price.id == id) {
            return &price;
        }
    }
    return nullptr;
}

VIPService::VIPService(Services services) : s_(std::move(services)) {
    onUpdate_ = server::ResultHandler([this](const server::Result& r) { onVipUpdate(r); });
    onBonus_ = server::ResultHandler([this](const server::Result& r) {
        s_.log->info("on NotificationVIPBonus: {0}", r.toString());
        if (s_.notifications) {
            s_.notifications->addVIPBonus();
        }
    });
    // A balance push also answers a VIP purchase (the coins are taken).
    balance_ =
        s_.user->addUpdateCurrencyListener([this](const std::shared_ptr<qx::Currency>&) { answered(); });
}

// The balance listener captures this object, and the user model may live longer, so the connection
// must be cut here.
VIPService::~VIPService() {
    balance_.disconnect();
}

void VIPService::loadVIPConfig(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) {
    s_.pokerUser->getVIPOffersList()
        .addResponder(std::move(responder))
        .setResultClassType<VIPOffersVectorContract>()
        .timeOut(timeOutSeconds)
        .execute();
}

// Each offer can carry two prices, the main one added first. A currency for which the service
// returns nothing is left out, yet the offer stays in the list even with no price at all.
std::vector<VIPOfferModel> VIPService::vipOfferModelsFromContractFactory(
    const std::vector<VIPOfferContract>& list) const {
    std::vector<VIPOfferModel> models;
    for (const VIPOfferContract& offer : list) {
        VIPOfferModel model(offer.offerId, offer.days);
        if (auto price =
                s_.currencies->getCurrency(static_cast<std::int32_t>(offer.currencyId), offer.price)) {
            model.addPrice(*price);
        }
        if (auto price = s_.currencies->getCurrency(static_cast<std::int32_t>(offer.anotherCurrencyId),
                                                    offer.anotherPrice)) {
            model.addPrice(*price);
        }
        models.push_back(std::move(model));
    }
    return models;
}

void VIPService::setVipConfig(const VIPOffersVectorContract& contract) {
    try {
        // The new list is built in full before it replaces offers_, so an exception during the
        // conversion leaves the earlier offers and privileges as they were. A missing list becomes
        // an empty one.
        offers_ =
            vipOfferModelsFromContractFactory(contract.offers.value_or(std::vector<VIPOfferContract>{}));
        privileges_ = contract.privileges;
    } catch (const std::exception& e) {
        s_.log->error("error validate or create vip offers config: {0}", e);
    }
    configReady_ = true;
}

bool VIPService::becomeVIP(std::int32_t offerId, std::uint32_t currencyId) {
    if (becoming_) {
        s_.log->warn("becomeVIP dropped, one is unanswered: {0}", offerId);
        return false;
    }
    // Closed before the request goes out. With a purchase sent at 0 s and no push, a call at 10 s
    // returns false and one after 30 s is sent.
    becoming_ = true;
    becomeWait_ = runtime::ScopedTimer(
        *s_.runtime, s_.runtime->setTimeout(BECOME_VIP_WAIT_MS, [this] { becoming_ = false; }));
    s_.pokerUser->becomeVIP(offerId, currencyId).execute();
    return true;
}

// Stops the timer together with opening the gate, so the wait of an answered purchase cannot run
// on into the next one.
void VIPService::answered() {
    becoming_ = false;
    becomeWait_.clear();
}

void VIPService::subscribeOnVIPModelUpdate() {
    s_.pokerUser->VIPModelUpdateListener()
        .addResultHandler(onUpdate_)
        .setResultClassType<UserVIPContractWrapper>()
        .execute();
}

void VIPService::subscribeOnNotificationVIPBonus() {
    s_.log->debug("Subscribe on daily VIP bonus update");
    s_.pokerUser->notificationVIPBonusListener()
        .addResultHandler(onBonus_)
        .setResultClassType<NotificationBonusContract>()
        .execute();
}

// An active VIP is counted from its current end, anyone else from now. With seven days less one
// hour between the two times, 6.96 + 0.5 is floored to 7; a gain under half a day gives 0.
double VIPService::daysAdded(double newEndMs, bool isVipNow, double currentEndMs, double nowMs) {
    const double from = isVipNow ? currentEndMs : nowMs;
    // Halves round upward.
    return std::floor((newEndMs - from) / MS_PER_DAY + 0.5);
}

void VIPService::onVipUpdate(const server::Result& result) {
    const auto* record = result.get<UserVIPContractWrapper>();
    s_.log->info("Get VIP-bonus. Contract: {0}", result.toString());
    // Comes before the checks, so even a push with an unusable record lets the player buy again.
    answered();
    if (record == nullptr || !record->vipModel) {
        s_.log->error("invalid vip update contract: {0}", result.toString());
        return;
    }
    const UserVIPContract& vip = *record->vipModel;
    try {
        const double newEnd =
            static_cast<double>(TimeUtil::parseDateFromISO8601(vip.endDate).time_since_epoch().count());
        double currentEnd = 0;
        const bool isVip = s_.user->isVIP();
        if (isVip && !s_.user->vipEndDate().empty()) {
            currentEnd = static_cast<double>(
                TimeUtil::parseDateFromISO8601(s_.user->vipEndDate()).time_since_epoch().count());
        }
        const double days = daysAdded(newEnd, isVip, currentEnd, s_.serverNow());
        // An update that shortens the VIP period or leaves it unchanged shows no prompt and adds
        // no notification.
        if (days > 0) {
            s_.prompts->showPrompt(s_.texts->getPhrase("notifications.buyVip.caption"),
                                   theme::PromptIcon::ICON_INFO);
            if (s_.notifications) {
                s_.notifications->addBuyVIP(vip);
            }
        }
    } catch (const std::exception& e) {
        s_.log->error("vip days not counted: {0}", e);
    }
    // Must follow the day count, which reads the old status and end date from the same user model.
    // It stands outside the try, so a date that cannot be parsed costs only the announcement and
    // not the update.
    s_.user->updateVipModel(vip);
}

}  // namespace qx::market
