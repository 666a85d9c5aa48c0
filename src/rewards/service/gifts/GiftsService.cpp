/*
 * Keeps the gift catalogue and uses it to turn server gift records into models the client can
 * show. setGiftsConfig must run before gifts are listed or pushed, because each received gift
 * takes its caption, icon and display time from the catalogue entry with the same present id, and
 * a record without such an entry yields no model. Requests go through sendRequest with a responder
 * supplied by the caller. Pushed gifts take two routes: the server listener feeds onAccept_
 * through acceptProcessor_, while ON_GIFT_ADDED events on the player lead to notifications.
 */
#include "rewards/service/gifts/GiftsService.h"

#include <algorithm>

#include "rewards/RewardsCommand.h"
#include "rewards/RewardsNeighbours.h"
#include "rewards/model/gifts/GiftSendRecords.h"
#include "users/UserEvent.h"
#include "users/currency/ICurrencyService.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

namespace {

// The received gifts of a reply, those of presents the catalogue lacks left out.
class GetUserGiftsResultProcessor final : public server::IResultProcessor {
public:
    // Holds the service by reference, so the service must outlive any request that still carries
    // this processor.
    GetUserGiftsResultProcessor(const GiftsService& service, logging::LoggerPtr logger)
        : service_(service), logger_(std::move(logger)) {}
    server::Result apply(const server::Result& value) override {
        const auto* reply = value.get<UserGiftsContract>();
        // A reply of another type throws outside the try block below, so the exception reaches the
        // caller of apply instead of being logged here.
        if (reply == nullptr) {
            throw std::invalid_argument("not a user gifts record");
        }
        GiftsService::UserGifts gifts;
        try {
            for (const auto& record : reply->presents) {
                // A null model means the catalogue has no such present; that record is skipped and
                // the rest go on.
                if (auto gift = service_.userGiftModelFromContractFactory(record)) {
                    gifts.push_back(std::move(gift));
                }
            }
        } catch (const std::exception& e) {
            // An exception from one record discards the whole list: if the third of five throws,
            // the two gifts already built are dropped too and the result is empty.
            logger_->error("error get user gifts, message: {0}", e.what());
            return {};
        }
        return gifts;
    }

private:
    const GiftsService& service_;
    logging::LoggerPtr logger_;
};

// Turns a pushed gift record into a model for accept_. A record of another type, or one for a
// present not in the catalogue, becomes an empty result, which accept_ ignores.
class SubscribeAcceptGiftProcessor final : public server::IResultProcessor {
public:
    explicit SubscribeAcceptGiftProcessor(const GiftsService& service) : service_(service) {}
    server::Result apply(const server::Result& value) override {
        const auto* record = value.get<UserGiftItemContract>();
        if (record == nullptr) {
            return {};
        }
        auto gift = service_.userGiftModelFromContractFactory(*record);
        if (!gift) {
            return {};
        }
        // The result holds a shared_ptr to UserGiftItemModel, exactly the type accept_ asks for;
        // the two must change together.
        return gift;
    }

private:
    const GiftsService& service_;
};

}  // namespace

// Both the handler and the processor keep hold of this object, so the service must stay at one
// address for as long as pushes can arrive.
GiftsService::GiftsService(Services services) : s_(std::move(services)) {
    accept_ = server::ResultHandler([this](const server::Result& r) {
        const auto* gift = r.get<std::shared_ptr<UserGiftItemModel>>();
        // Three things can be absent here: the expected type, the model inside the pointer, and
        // the callback, which is empty until subscribeOnAcceptGift has run.
        if (gift != nullptr && *gift && onAccept_) {
            onAccept_(*gift);
        }
    });
    acceptProcessor_ = std::make_shared<SubscribeAcceptGiftProcessor>(*this);
}

void GiftsService::loadGiftsConfig(double timeOut, std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getPresentsConfig().setResultClassType<GiftsConfigVectorContract>().timeOut(timeOut);
    });
}

void GiftsService::setGiftsConfig(const std::vector<GiftItemContract>& list) {
    // A rerun replaces the catalogue, so no gift is listed twice.
    gifts_.clear();
    categories_.clear();
    for (const auto& record : list) {
        if (!record.visible) {
            continue;
        }
        // The try block sits inside the loop, so a record that fails costs only its own entry and
        // the rest of the catalogue is still built.
        try {
            // Without a currency service the gift is still listed, with a null price.
            auto price = s_.currencies
                             ? s_.currencies->getCurrency(record.purchaseCurrency, record.purchaseCost)
                             : nullptr;
            gifts_.push_back(std::make_shared<GiftItemModel>(
                record.presentId, record.category, record.caption, record.iconUrl, record.displayDurationH,
                std::move(price), record.vip));
        } catch (const std::exception& e) {
            s_.logger->error("error create gift model, contract: {0}, error: {1}", record.presentId,
                             e.what());
        }
    }
    // Set even when the list was empty or no record was kept, so ready means that a configuration
    // was applied, not that there are gifts.
    configReady_ = true;
    // Categories are collected from the gifts that were kept, so a category with only hidden or
    // failed records does not appear. Gifts in categories 3, 1, 3 give the list 1, 3.
    for (const auto& gift : gifts_) {
        if (std::find(categories_.begin(), categories_.end(), gift->category()) == categories_.end()) {
            categories_.push_back(gift->category());
        }
    }
    std::sort(categories_.begin(), categories_.end());
}

GiftsService::Gifts GiftsService::getGiftsByCategory(std::int32_t category) const {
    Gifts out;
    for (const auto& gift : gifts_) {
        if (gift->category() == category) {
            out.push_back(gift);
        }
    }
    return out;
}

// Searches in catalogue order, so if two entries share an id the first one is returned. Null means
// an unknown id or a catalogue not yet set.
std::shared_ptr<const GiftItemModel> GiftsService::getGiftById(std::int32_t presentId) const {
    for (const auto& gift : gifts_) {
        if (gift->presentId() == presentId) {
            return gift;
        }
    }
    return nullptr;
}

// Filters the sorted list without changing its order: 0, 2, 7, 9 becomes 2, 7. giftsCategory still
// returns all four.
std::vector<std::int32_t> GiftsService::validGiftsCategory() const {
    std::vector<std::int32_t> out;
    for (const auto category : categories_) {
        if (category >= 1 && category <= 7) {
            out.push_back(category);
        }
    }
    return out;
}

void GiftsService::getUserGifts(const std::string& globalUserId,
                                std::shared_ptr<server::IResponder> responder) {
    // The lambda captures the arguments by reference, as in the other requests here, so it must
    // run before this method returns.
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getUserPresents(globalUserId)
            .setResultClassType<UserGiftsContract>()
            .setResultProcessor(std::make_shared<GetUserGiftsResultProcessor>(*this, s_.logger))
            .timeOut(5);
    });
}

void GiftsService::deleteUserGift(const std::vector<std::int64_t>& ids,
                                  std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder,
                [&](server::IPokerUserProvider& p) { return p.deletePresent(ids).timeOut(5); });
}

// Only the present id, message and visibility of the model are sent; its caption, icon and sender
// fields stay on the client.
void GiftsService::sendUserGift(const std::string& receiverId, const UserGiftItemModel& gift,
                                std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.sendPresent(receiverId, gift.presentId(), gift.message, gift.visibility)
            .setResultClassType<GiftSendContract>()
            .timeOut(5);
    });
}

void GiftsService::sendGiftsPlayersAtTable(std::int32_t tableId, std::int32_t presentId,
                                           const std::string& message, std::int32_t visibility,
                                           std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.sendSeveralPresent(tableId, presentId, message, visibility)
            .setResultClassType<GiftsSendPlayersAtTableContract>();
    });
}

void GiftsService::subscribeOnAcceptGift(
    std::function<void(const std::shared_ptr<UserGiftItemModel>&)> onAccept) {
    // The callback is stored before the listener is started, so the first push already finds it. A
    // later call replaces it.
    onAccept_ = std::move(onAccept);
    giftAdded_.listen(*s_.me, UserEvent::ON_GIFT_ADDED, [this](events::Event& e) {
        if (const auto* data = dataOf<GiftData>(e)) {
            onGiftAdded(data->gift);
        }
    });
    // Without a server the local ON_GIFT_ADDED listener above is still active; only the server
    // push is left out.
    if (!s_.provider) {
        return;
    }
    s_.provider->acceptGiftListener()
        .addResultHandler(accept_)
        .setResultClassType<UserGiftItemContract>()
        .setResultProcessor(acceptProcessor_)
        .execute();
}

void GiftsService::onGiftAdded(const std::shared_ptr<UserGiftItemModel>& gift) {
    // Gifts the player sent are skipped, so only those from other users lead to a notification.
    if (!gift || s_.users->isApplicationGlobalUserId(gift->senderId)) {
        return;
    }
    auto sender = s_.users->getOrCreateUserBaseModel(gift->senderId);
    if (!sender) {
        s_.logger->error("fail to create sender user model: {0}", gift->senderId);
        return;
    }
    if (s_.notifications) {
        s_.notifications->addGiftReceived(sender, gift);
    }
}

std::shared_ptr<UserGiftItemModel> GiftsService::userGiftModelFromContractFactory(
    const UserGiftItemContract& record) const {
    // The record carries only the present id, so the look of the gift comes from the catalogue.
    // Until setGiftsConfig has run, every record gives null here.
    const auto catalogue = getGiftById(record.presentId);
    if (!catalogue) {
        return nullptr;
    }
    auto gift = std::make_shared<UserGiftItemModel>(record.presentId, catalogue->caption(),
                                                    catalogue->iconUrl(), catalogue->displayDurationHours());
    gift->setId(record.id);
    gift->visibility = record.visibility;
    gift->senderId = record.senderId;
    gift->nickname = record.nickname;
    gift->message = record.message;
    // Without a formatter both date texts keep the model's initial values.
    if (s_.shortDate) {
        gift->creationDate = s_.shortDate(record.creationDate);
        gift->displayTill = s_.shortDate(record.displayTill);
    }
    return gift;
}

// Builds a gift as given by the signed-in player, for instance to pass to sendUserGift. No id or
// dates are set, unlike in a model made from a server record.
std::shared_ptr<UserGiftItemModel> GiftsService::getUserGiftItemModelFactory(
    const GiftItemModel& gift, std::int32_t visibility, const std::string& message) const {
    auto out = std::make_shared<UserGiftItemModel>(gift.presentId(), gift.caption(), gift.iconUrl(),
                                                   gift.displayDurationHours());
    out->visibility = visibility;
    out->message = message;
    out->senderId = s_.me->globalUserId();
    out->nickname = s_.me->nickName();
    return out;
}

}  // namespace qx::rewards
