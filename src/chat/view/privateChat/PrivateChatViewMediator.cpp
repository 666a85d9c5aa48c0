/*
 * Connects the private chat page with the chat service and the event bus. initialize first
 * registers the listeners, then loads the partners and picks a topic; from there on a switch goes
 * through choose, which sets topic_ and either shows the messages held or requests the history.
 * topic_ is the state the listeners share: new messages and loaded histories are compared with it,
 * so that news of another conversation does not reach the message list. destroy lets it go.
 */
#include "chat/view/privateChat/PrivateChatViewMediator.h"

#include "chat/ChatNeighbours.h"
#include "chat/model/ChatUserRecords.h"
#include "chat/model/PrivateChatEventData.h"
#include "chat/model/PrivateTopic.h"
#include "chat/model/UserChatModel.h"
#include "chat/service/BoardChatService.h"
#include "chat/service/IPrivateChatService.h"
#include "chat/view/ChatViewServices.h"
#include "chat/view/privateChat/PrivateChatMessageRendererDataProvider.h"
#include "core/events/EventDataOf.h"
#include "users/IUserModel.h"
#include "users/UserEvent.h"
#include "users/profile/UserBaseModel.h"

namespace qx::chat {

PrivateChatViewMediator::PrivateChatViewMediator(inject::Injector& injector) : ChatPageMediator(injector) {}

PrivateChatViewMediator::~PrivateChatViewMediator() = default;

void PrivateChatViewMediator::initialize() {
    page_.start(view(), *this);
    addViewListener(view(), PrivateChatView::SEND_BUTTON_TRIGGERED, [this](events::Event&) {
        if (topic_ && services_->privateChat) {
            services_->privateChat->sendPrivateMessage(view().inputText(), *topic_->user(),
                                                       page_.responder());
        }
    });
    addViewListener(view(), PrivateChatView::BUTTON_SMILE_PANEL_TRIGGERED,
                    [this](events::Event& e) { page_.onSmileButton(e); });
    addViewListener(view(), PrivateChatView::TRIGGERED_USER, [this](events::Event& e) {
        e.stopPropagation();
        const auto* user = dataOf<UserChatModelPtr>(e);
        if (!user || !*user || !services_->privateChat) {
            return;
        }
        view().setSelectedUserItem(*user);
        // No scrolling, as the tapped row is in view already. The partner is then stored in the
        // shared services, where initialize looks for it when the page opens next.
        choose(services_->privateChat->getTopicByReceiverGlobalId((*user)->globalUserId()), false);
        *services_->lastActivePartner = (*user)->globalUserId();
    });
    addContextListener(ChatEvent::SET_PRIVATE_MESSAGES_COMPLETE, [this](events::Event& e) {
        const auto* data = dataOf<PrivateMessagesCompleteData>(e);
        // A history that arrives after the user has moved to another topic is not shown.
        if (data && data->topic && topic_ && data->topic->id() == topic_->id()) {
            view().removeAllMessages();
            view().showMessages(topic_->messages());
        }
        view().hideLoadingBarMessages();
    });
    addContextListener(ChatEvent::ON_NEW_PRIVATE_MESSAGE, [this](events::Event& e) {
        const auto* data = dataOf<PrivateMessageData>(e);
        if (data && data->topic && topic_ && data->topic->id() == topic_->id()) {
            view().addNewMessage(data->message);
        }
    });
    addContextListener(ChatEvent::ON_PRIVATE_USER_ACTIVITY, [this](events::Event& e) {
        if (const auto* update = dataOf<ChatUserUpdate>(e); update && update->user) {
            view().updateUserTopic(update->user->globalUserId.value_or(std::string()));
        }
    });
    addContextListener(UserEvent::ON_GET_USERS_ONLINE_RESULT,
                       [this](events::Event&) { view().updateUsers(); });
    addContextListener(ChatEvent::ON_ADD_USER_TO_BLACKLIST, [this](events::Event&) {
        if (topic_) {
            topic_->clearAllMessages();
            view().removeAllMessages();
        }
    });
    addContextListener(ChatEvent::ON_DELETE_PRIVATE_MESSAGES, [this](events::Event& e) {
        const auto* message = dataOf<ChatMessagePtr>(e);
        if (!message || !*message || !topic_) {
            return;
        }
        const auto& held = topic_->messages();
        // The pointers are compared, so only the message object held by the open topic is removed,
        // not an equal copy.
        if (std::find(held.begin(), held.end(), *message) != held.end()) {
            view().removeMessage(*message);
            topic_->removeMessage(*message);
        }
    });

    // The second arm is a temporary, so the conditional yields a new vector, which the reference
    // keeps alive. The loop below runs over this copy, whatever happens to the service's own list
    // meanwhile.
    const auto& topics = services_->privateChat ? services_->privateChat->topics()
                                                : std::vector<std::shared_ptr<PrivateTopic>>{};
    view().setTopics(topics);
    std::shared_ptr<PrivateTopic> chosen;
    const auto* data = view().data().get<PrivateChatPageData>();
    // Order of choice: the topic the page was opened with, the last active partner's, the first in
    // the list. With no topics and no topicId, chosen stays null and choose returns at once.
    if (data && !data->topicId.empty()) {
        chosen = services_->privateChat->getTopicByReceiverGlobalId(data->topicId);
    } else if (!topics.empty()) {
        chosen = services_->lastActivePartner->empty()
                     ? nullptr
                     : services_->privateChat->getTopicByReceiverGlobalId(*services_->lastActivePartner);
        if (!chosen) {
            chosen = topics.front();
        }
    }
    choose(chosen, true);
    std::vector<std::shared_ptr<IUserModel>> partners;
    for (const auto& topic : topics) {
        partners.push_back(topic->user()->userModel());
    }
    // Sent after the listeners are in place, so a result that comes back during the dispatch still
    // refreshes the partner rows.
    services_->bus->dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USERS_ONLINE, partners);
    services_->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::PRIVATE_CHAT_MESSAGES_VIEWED);
}

void PrivateChatViewMediator::choose(const std::shared_ptr<PrivateTopic>& topic, bool scroll) {
    // Choosing the open topic again must not clear the page or request anything.
    if (!topic || (topic_ && topic_->id() == topic->id())) {
        return;
    }
    topic_ = topic;
    view().removeAllMessages();
    if (!topic->isMessageLoadExecute()) {
        // The flag, topic_ and the loading bar are set before the request: an answer that comes
        // during the dispatch then finds the right topic and hides a bar already shown.
        topic->setIsMessageLoadExecute(true);
        view().showLoadingBarMessages();
        services_->bus->dispatchEventClassWith<ChatEvent>(ChatEvent::GET_PRIVATE_MESSAGE_HISTORY, topic);
    } else {
        view().showMessages(topic->messages());
    }
    view().setSelectedUserItem(topic->user());
    if (services_->notices) {
        services_->notices->removePrivateMessageNotification(topic->id());
    }
    if (scroll && services_->privateChat) {
        const auto& topics = services_->privateChat->topics();
        const auto at = std::find(topics.begin(), topics.end(), topic);
        // The page has one row per topic in this order, so the third topic scrolls to index 2; a
        // topic not in the list scrolls nowhere.
        if (at != topics.end()) {
            view().scrollToTopicIndex(static_cast<std::size_t>(at - topics.begin()));
        }
    }
}

void PrivateChatViewMediator::destroy() {
    page_.stop();
    view().removeAllMessages();
    topic_.reset();
}

// The string argument is ignored: each call makes a new provider from the same services and the
// view's menu.
std::unique_ptr<theme::IItemRendererDataProvider> PrivateChatViewMediator::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<PrivateChatMessageRendererDataProvider>(services_, view().menu());
}

}  // namespace qx::chat
