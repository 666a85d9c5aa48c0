/*
 * Runs the gift requests of the client: loading the catalogue, loading a user's gifts, sending,
 * deleting and listening for arrivals. The commands take their input from the triggering event in
 * the constructor and pass the work to GiftsService. Sending is the longest path: execute() checks
 * the input and registers the closing callback, executeInternal() sends the request, and onSent()
 * completes the gift from the reply before the listener sees it.
 */
#include "rewards/service/gifts/GiftCommands.h"

#include "core/locale/ILocaleUtil.h"
#include "core/utils/StringUtil.h"
#include "device/Analytics.h"
#include "rewards/model/gifts/GiftSendRecords.h"
#include "rewards/service/gifts/GiftsService.h"
#include "theme/popups/IPromptManager.h"
#include "users/UserEvent.h"
#include "users/UserListeners.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"
#include "users/rewards/UserRewardsModels.h"

namespace qx::rewards {

GetGiftsConfigCommand::GetGiftsConfigCommand(inject::Injector& injector)
    : ConfigLoadCommand(
          injector,
          {"invalid contract: {0}", "get gifts config error: {0}", "get gifts config time out: {0}"},
          TIME_OUT_SECONDS),
      service_(injector.getInstance<GiftsService>()) {}

void GetGiftsConfigCommand::load(double timeOutSeconds, std::shared_ptr<server::IResponder> responder) {
    service_->loadGiftsConfig(timeOutSeconds, std::move(responder));
}

// Refuses a missing or empty list; apply() depends on this, as it dereferences the list without a
// test.
bool GetGiftsConfigCommand::isValid(const GiftsConfigVectorContract& record) const {
    return record.presentsList && !record.presentsList->empty();
}

void GetGiftsConfigCommand::apply(const GiftsConfigVectorContract& record) {
    service_->setGiftsConfig(*record.presentsList);
}

GetUserGiftsCommand::GetUserGiftsCommand(inject::Injector& injector)
    : UserListCommand(injector, {&IGetUserGiftsListener::onGetUserGiftsComplete,
                                 &IGetUserGiftsListener::onGetUserGiftsError, "Fail to get user gifts"}),
      service_(injector.getInstance<GiftsService>()) {}

void GetUserGiftsCommand::load(const std::string& globalUserId,
                               std::shared_ptr<server::IResponder> responder) {
    service_->getUserGifts(globalUserId, std::move(responder));
}

SendGiftCommand::SendGiftCommand(inject::Injector& injector)
    : UserCommand(injector),
      service_(injector.getInstance<GiftsService>()),
      users_(injector.getInstance<UserService>()),
      me_(injector.getInstance<UserApplicationModel>()),
      prompts_(injector.getInstance<theme::IPromptManager>()),
      texts_(injector.getInstance<locale::ILocaleUtil>()),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()) {
    // If the event carries no SendGiftData, receiver_ and gift_ stay null and execute() completes
    // with false.
    if (const auto* data = eventData<SendGiftData>()) {
        receiver_ = data->user;
        gift_ = data->gift;
        listener_ = data->listener;
    }
}

void SendGiftCommand::execute() {
    setLimit(3);
    // Must come before the callback is registered, since the callback and the request both
    // dereference receiver_.
    if (!receiver_ || !gift_) {
        dispatchComplete(false);
        return;
    }
    // Shows the outcome to the player and then releases the event's objects. A gift to oneself
    // gives no prompt, whether it succeeded or failed.
    registerCompleteCallback([this](const inject::CommandOutcome& outcome) {
        if (!users_->isApplicationUser(receiver_.get())) {
            // The name is shortened with a limit of 20 so that a long one does not swell the
            // prompt.
            const std::string nick = truncate(receiver_->nickName(), 20);
            if (outcome.success) {
                prompts_->showPrompt(texts_->getPhrase("prompt.gifts.sendComplete", nick),
                                     theme::PromptIcon::ICON_CONFIRM);
            } else {
                prompts_->showPrompt(texts_->getPhrase("prompt.gifts.sendFail", nick),
                                     theme::PromptIcon::ICON_ERROR);
            }
        }
        listener_.reset();
        receiver_.reset();
        gift_.reset();
    });
    executeInternal();
}

// Contains nothing but the request, so running it again neither resets the limit nor registers the
// closing callback a second time.
void SendGiftCommand::executeInternal() {
    service_->sendUserGift(
        receiver_->globalUserId(), *gift_,
        guardedResponder([this](const server::Result& r) { onSent(r.get<GiftSendContract>()); },
                         [this](const server::OperationError& e) {
                             log_->error("errorHandler error: {0}, gift: {1}, targetUserId: {2}", e.what(),
                                         gift_->presentId(), receiver_->globalUserId());
                             // Only the server's refusal is sure to have paid nothing.
                             if (e.errorID() == server::OperationError::ERROR_STATUS) {
                                 dispatchFail();
                             } else {
                                 dispatchComplete(false);
                             }
                         },
                         [this] {
                             log_->error("timeOutHandler gift: {0}, targetUserId: {1}", gift_->presentId(),
                                         receiver_->globalUserId());
                             dispatchComplete(false);
                         }));
}

// Runs on a success reply, even one that holds no GiftSendContract. In that case record is null:
// the gift keeps its earlier id and dates and no reputation is added, but the listener, the
// analytics and the successful completion still follow.
void SendGiftCommand::onSent(const GiftSendContract* record) {
    if (record != nullptr) {
        // These values go into the gift object that came with the event, so other holders of the
        // pointer see them too. They are set before the listener is called, which therefore
        // receives the gift with its server id.
        gift_->setId(record->id);
        gift_->creationDate = record->creationDate;
        gift_->displayTill = record->displayTill;
        me_->addReputation(record->reputationGain);
    } else {
        log_->error("addReputation error: {0}, contract: {1}", "no reply record", gift_->presentId());
    }
    // The listener hears only of gifts to other users; one sent to oneself is not reported here.
    if (!users_->isApplicationUser(receiver_.get()) && listener_) {
        // The gift is already sent at this point, so a std::exception from the listener is only
        // logged; otherwise it would skip the analytics and the completion.
        try {
            listener_->onSendGiftComplete(gift_);
        } catch (const std::exception& e) {
            log_->error("add sent gift error: {0}, gift: {1}", e.what(), gift_->presentId());
        }
    }
    if (analytics_) {
        analytics_->logEventWith("send_gift", {{"item_name", gift_->caption()}});
    }
    // Comes last because the closing callback resets gift_, which the lines above still use.
    dispatchComplete(true);
}

DeleteUserGiftCommand::DeleteUserGiftCommand(inject::Injector& injector)
    : UserCommand(injector), service_(injector.getInstance<GiftsService>()) {
    // The event's data is the gift pointer itself, not a structure around it.
    if (const auto* gift = eventData<std::shared_ptr<UserGiftItemModel>>()) {
        gift_ = *gift;
    }
}

void DeleteUserGiftCommand::execute() {
    if (!gift_) {
        dispatchComplete(false);
        return;
    }
    // The outcome is only logged and passed on through completion; neither a listener nor a prompt
    // is involved.
    service_->deleteUserGift({gift_->id()}, guardedResponder(
                                                [this](const server::Result&) {
                                                    log_->debug("result");
                                                    dispatchComplete(true);
                                                },
                                                [this](const server::OperationError& e) {
                                                    log_->error("error, message: {0}", e.what());
                                                    dispatchComplete(false);
                                                },
                                                [this] {
                                                    log_->error("time out");
                                                    dispatchComplete(false);
                                                }));
}

SubscribeOnAcceptGiftCommand::SubscribeOnAcceptGiftCommand(inject::Injector& injector)
    : service_(injector.getInstance<GiftsService>()) {
    // The event is fetched from the injector by hand and may be absent. Without it, or with data
    // of another type, listener_ stays null and execute() subscribes to nothing.
    if (auto event = injector.tryGetInstance<events::Event>()) {
        if (const auto* listener = dataOf<std::shared_ptr<IAcceptGiftListener>>(*event)) {
            listener_ = *listener;
        }
    }
}

void SubscribeOnAcceptGiftCommand::execute() {
    if (!listener_) {
        return;
    }
    // The subscription outlives this command, so it holds the listener weakly: it does not keep
    // the listener alive, and a gift arriving after the listener is gone is ignored.
    std::weak_ptr<IAcceptGiftListener> weak = listener_;
    service_->subscribeOnAcceptGift([weak](const std::shared_ptr<UserGiftItemModel>& gift) {
        if (auto listener = weak.lock()) {
            try {
                listener->onAcceptGift(gift);
            } catch (const std::exception&) {
                // A gift the list holds already (the same push again) changes nothing.
            }
        }
    });
}

}  // namespace qx::rewards
