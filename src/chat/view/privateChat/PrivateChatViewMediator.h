#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chat/service/ISendMessageResponder.h"
#include "chat/view/components/ChatPageSupport.h"
#include "chat/view/privateChat/PrivateChatView.h"
#include "platform/inject/Mediator.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

struct ChatViewServices;

// The private chat page's logic while it shows: the partners, the chosen conversation
// with its history asked once, new messages, sending and smileys.
class PrivateChatViewMediator final : public inject::ViewMediator<PrivateChatView>,
                                      public theme::IItemRendererDataProviderFactory,
                                      public ISendMessageResponder {
public:
    explicit PrivateChatViewMediator(inject::Injector& injector);
    ~PrivateChatViewMediator() override;

    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;
    void messageSendSuccess() override;
    void messageSendFailed(const std::string& message,
                           const std::optional<UserBasicContract>& receiver) override;

    const std::shared_ptr<PrivateTopic>& currentTopic() const { return topic_; }

private:
    void choose(const std::shared_ptr<PrivateTopic>& topic, bool scroll);

    std::shared_ptr<const ChatViewServices> services_;
    ChatPageSupport page_;
    std::shared_ptr<PrivateTopic> topic_;
};

}  // namespace qx::chat
