#pragma once

#include <memory>
#include <string_view>

#include "chat/view/components/ChatPageMediator.h"
#include "chat/view/privateChat/PrivateChatView.h"

namespace qx::chat {

// The private chat page's logic while it shows: the partners, the chosen conversation
// with its history asked once, new messages, sending and smileys.
class PrivateChatViewMediator final : public ChatPageMediator<PrivateChatView> {
public:
    explicit PrivateChatViewMediator(inject::Injector& injector);
    ~PrivateChatViewMediator() override;

    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;

    const std::shared_ptr<PrivateTopic>& currentTopic() const { return topic_; }

private:
    void choose(const std::shared_ptr<PrivateTopic>& topic, bool scroll);

    std::shared_ptr<PrivateTopic> topic_;
};

}  // namespace qx::chat
