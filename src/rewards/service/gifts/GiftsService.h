#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "rewards/model/ModelListener.h"
#include "rewards/model/gifts/GiftRecords.h"
#include "rewards/model/gifts/GiftSendRecords.h"
#include "server/IResponder.h"
#include "server/IResultProcessor.h"
#include "server/Result.h"
#include "server/providers/IPokerUserProvider.h"
#include "users/rewards/GiftItemModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx {
class ICurrencyService;
class UserApplicationModel;
class UserService;
}  // namespace qx

namespace qx::rewards {

class IRewardsNotifications;

// The gift catalogue and the gifts' requests and push.
class GiftsService {
public:
    static constexpr std::int32_t GIFT_PUBLIC = 0;
    static constexpr std::int32_t GIFT_PRIVATE = 1;
    static constexpr std::int32_t GIFT_ANONYMOUS = 2;

    struct Services {
        logging::LoggerPtr logger;
        std::shared_ptr<UserApplicationModel> me;
        std::shared_ptr<server::IPokerUserProvider> provider;  // none in a run without a server
        std::shared_ptr<ICurrencyService> currencies;
        std::shared_ptr<IRewardsNotifications> notifications;
        std::shared_ptr<UserService> users;
        // An ISO 8601 text as the current language's short date.
        std::function<std::string(const std::string&)> shortDate;
    };
    using Gifts = std::vector<std::shared_ptr<const GiftItemModel>>;
    using UserGifts = std::vector<std::shared_ptr<UserGiftItemModel>>;

    explicit GiftsService(Services services);

    void loadGiftsConfig(double timeOut, std::shared_ptr<server::IResponder> responder);
    // Builds the catalogue afresh from the visible records.
    void setGiftsConfig(const std::vector<GiftItemContract>& list);
    Gifts getGiftsByCategory(std::int32_t category) const;
    std::shared_ptr<const GiftItemModel> getGiftById(std::int32_t presentId) const;
    const std::vector<std::int32_t>& giftsCategory() const { return categories_; }
    // The categories the shop shows, 1 to 7.
    std::vector<std::int32_t> validGiftsCategory() const;
    bool configReady() const { return configReady_; }

    // The responder receives a UserGifts, or nothing when a record could not be made.
    void getUserGifts(const std::string& globalUserId, std::shared_ptr<server::IResponder> responder);
    void deleteUserGift(const std::vector<std::int64_t>& ids, std::shared_ptr<server::IResponder> responder);
    void sendUserGift(const std::string& receiverId, const UserGiftItemModel& gift,
                      std::shared_ptr<server::IResponder> responder);
    // The responder's result gets a GiftsSendPlayersAtTableContract; no time-out is set.
    void sendGiftsPlayersAtTable(std::int32_t tableId, std::int32_t presentId, const std::string& message,
                                 std::int32_t visibility, std::shared_ptr<server::IResponder> responder);
    // Push 1 into onAccept, and a notification for each gift another user gave.
    void subscribeOnAcceptGift(std::function<void(const std::shared_ptr<UserGiftItemModel>&)> onAccept);

    // None for a present the catalogue lacks.
    std::shared_ptr<UserGiftItemModel> userGiftModelFromContractFactory(
        const UserGiftItemContract& record) const;
    std::shared_ptr<UserGiftItemModel> getUserGiftItemModelFactory(const GiftItemModel& gift,
                                                                   std::int32_t visibility,
                                                                   const std::string& message) const;
    // The next temporary id of a gift sent to the table: -1, -2, ...
    std::int32_t amountGiftsToAllPlayers() { return --amountGiftsToAllPlayers_; }

private:
    void onGiftAdded(const std::shared_ptr<UserGiftItemModel>& gift);

    Services s_;
    std::vector<std::shared_ptr<const GiftItemModel>> gifts_;
    std::vector<std::int32_t> categories_;
    bool configReady_ = false;
    std::int32_t amountGiftsToAllPlayers_ = 0;
    std::function<void(const std::shared_ptr<UserGiftItemModel>&)> onAccept_;
    server::ResultHandler accept_;
    std::shared_ptr<server::IResultProcessor> acceptProcessor_;
    ModelListener giftAdded_;
};

}  // namespace qx::rewards
