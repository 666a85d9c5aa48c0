#pragma once

#include <memory>
#include <optional>
#include <string>

#include "chat/service/ISendMessageResponder.h"
#include "chat/view/components/ChatPageSupport.h"
#include "platform/inject/Mediator.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx::chat {

struct ChatViewServices;

// What the logic of both chat pages is alike: the chat's view services, the page support,
// and the send check's answers passed on to it. Each page makes the data of its own rows.
template <class V>
class ChatPageMediator : public inject::ViewMediator<V>,
                         public theme::IItemRendererDataProviderFactory,
                         public ISendMessageResponder {
public:
    // Made where ChatViewServices is whole.
    explicit ChatPageMediator(inject::Injector& injector)
        : inject::ViewMediator<V>(injector),
          services_(injector.getInstance<ChatViewServices>()),
          page_(services_) {}

    void messageSendSuccess() override { page_.messageSendSuccess(); }
    void messageSendFailed(const std::string& message,
                           const std::optional<UserBasicContract>& receiver) override {
        page_.messageSendFailed(message, receiver);
    }

protected:
    std::shared_ptr<const ChatViewServices> services_;
    ChatPageSupport page_;
};

}  // namespace qx::chat
