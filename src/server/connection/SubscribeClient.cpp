/*
 * Binds the reply queue to the exchange for one topic and reports the outcome to whichever
 * operation is held at that moment. The bind goes out from onChannelOpen, reached by the channel's
 * opened signal or straight from subscribe when the channel is already open. Success comes back
 * through the bind and unbind callbacks, while a refusal arrives as the broker closing the
 * channel.
 */
#include "server/connection/SubscribeClient.h"

#include "platform/amqp/Methods.h"
#include "server/OperationError.h"
#include "server/connection/RabbitClient.h"

namespace qx::server {

SubscribeClient::SubscribeClient(amqp::Connection& connection, std::string replyQueue, std::string exchange)
    : AbstractClient(connection, std::move(exchange), "direct"), replyQueue_(std::move(replyQueue)) {
    channel_->opened().connect([this] { onChannelOpen(); });
    channel_->closed().connect([this](const amqp::ChannelCloseInfo& info) { onChannelClosed(info); });
}

void SubscribeClient::subscribe(std::shared_ptr<ISubscribe> subscription) {
    // Kept apart from the subscription, which unSubscribe drops while the unbind still needs the
    // routing key.
    destination_ = subscription->destination();
    subscription_ = std::move(subscription);
    subscribed_ = true;
    if (channel_->isOpen()) {
        onChannelOpen();
    }
}

void SubscribeClient::onChannelOpen() {
    if (!subscribed_ || !subscription_) {
        return;  // unsubscribed before the channel opened: no bind
    }
    channel_->queueBind(replyQueue_, exchange_, destination_, [this] {
        // The answer may come after unSubscribe has cleared both; completion is then not reported.
        if (subscribed_ && subscription_) {
            subscription_->onSubscribeComplete();
        }
    });
}

void SubscribeClient::unSubscribe(std::shared_ptr<IUnSubscribe> unSubscription) {
    unSubscription_ = std::move(unSubscription);
    subscribed_ = false;
    subscription_.reset();
    channel_->queueUnbind(replyQueue_, exchange_, destination_, [this] {
        // Moving out empties the member, so a later close by the broker finds no unsubscription
        // pending.
        if (auto done = std::move(unSubscription_)) {
            done->onUnSubscribeComplete();
        }
    });
}

void SubscribeClient::onChannelClosed(const amqp::ChannelCloseInfo& info) {
    if (info.initiator != amqp::ChannelCloseInfo::Initiator::Broker) {
        return;
    }
    if (auto pending = std::move(unSubscription_)) {
        const int id = RabbitClient::isQueueUnBindError(info) ? OperationError::ERROR_STATUS
                                                              : OperationError::UNKNOWN_ERROR;
        pending->onUnSubscribeError(OperationError(id, info.replyText));
        return;
    }
    if (subscribed_ && subscription_) {
        // A second reference keeps the subscription alive should its error callback lead to
        // unSubscribe, which resets the member.
        auto held = subscription_;
        const int id = RabbitClient::isQueueBindError(info) ? OperationError::ERROR_SUBSCRIBE
                                                            : OperationError::UNKNOWN_ERROR;
        held->onSubscribeError(OperationError(id, info.replyText));
    }
}

}  // namespace qx::server
