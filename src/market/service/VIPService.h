#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "market/MarketNeighbours.h"
#include "market/model/VIPOffersVectorContract.h"
#include "platform/runtime/IRuntime.h"
#include "server/providers/IPokerUserProvider.h"
#include "theme/popups/IPromptManager.h"
#include "users/currency/ICurrencyService.h"

namespace qx {
class UserApplicationModel;
}

namespace qx::market {

// One VIP offer for sale, its prices in the order added.
class VIPOfferModel {
public:
    VIPOfferModel(std::uint32_t offerId, std::uint32_t days) : offerId_(offerId), days_(days) {}
    std::uint32_t offerId() const { return offerId_; }
    std::uint32_t days() const { return days_; }
    void addPrice(const qx::Currency& price) { prices_.push_back(price); }
    const qx::Currency* getPriceByCurrencyId(std::int32_t id) const;
    const std::vector<qx::Currency>& prices() const { return prices_; }

private:
    std::uint32_t offerId_;
    std::uint32_t days_;
    std::vector<qx::Currency> prices_;
};

// The VIP configuration (offers and privileges), the purchase of VIP for coins,
// and the two VIP pushes.
class VIPService {
public:
    static constexpr double MS_PER_DAY = 86'400'000;
    // A purchase without its pushes frees the next one after this long.
    static constexpr std::int64_t BECOME_VIP_WAIT_MS = 30'000;

    struct Services {
        std::shared_ptr<runtime::IRuntime> runtime;
        std::shared_ptr<server::IPokerUserProvider> pokerUser;
        std::shared_ptr<UserApplicationModel> user;
        std::shared_ptr<qx::ICurrencyService> currencies;
        std::shared_ptr<theme::IPromptManager> prompts;
        std::shared_ptr<locale::ILocaleUtil> texts;
        std::shared_ptr<INotificationService> notifications;
        // Now on the server clock, epoch milliseconds (the clock isVIP is read on).
        std::function<double()> serverNow;
        logging::LoggerPtr log;
    };

    explicit VIPService(Services services);
    ~VIPService();

    void loadVIPConfig(double timeOutSeconds, std::shared_ptr<server::IResponder> responder);
    void setVipConfig(const VIPOffersVectorContract& contract);
    std::vector<VIPOfferModel> vipOfferModelsFromContractFactory(
        const std::vector<VIPOfferContract>& list) const;
    // Sends "becomeVIP" unless one is unanswered (no VIP or balance push yet, and
    // under 30 s): a double tap pays once. True when sent.
    bool becomeVIP(std::int32_t offerId, std::uint32_t currencyId);
    void subscribeOnVIPModelUpdate();
    void subscribeOnNotificationVIPBonus();

    const std::vector<VIPOfferModel>& vipOffers() const { return offers_; }
    const std::optional<VIPPrivileges>& privileges() const { return privileges_; }
    bool configReady() const { return configReady_; }

    // The whole days a VIP push adds, as the toast and notification count them.
    static double daysAdded(double newEndMs, bool isVipNow, double currentEndMs, double nowMs);

private:
    void onVipUpdate(const server::Result& result);
    void answered();

    Services s_;
    std::vector<VIPOfferModel> offers_;
    std::optional<VIPPrivileges> privileges_;
    bool configReady_ = false;
    bool becoming_ = false;
    runtime::ScopedTimer becomeWait_;
    server::ResultHandler onUpdate_;
    server::ResultHandler onBonus_;
    sigc::connection balance_;
};

}  // namespace qx::market
