#pragma once

#include <memory>

#include "users/UserCommand.h"

namespace qx {
class UserApplicationModel;
}
namespace qx::device {
class IAnalyticsTracker;
}
namespace qx::server {
class IChatProvider;
}

namespace qx::chat {

// "send_private_message": "sendPrivateMessage", 5 s, one attempt; {isComplete: false}
// opens the market's exchange for messages.
class SendPrivateMessageCommand final : public UserCommand {
public:
    static constexpr double TIMEOUT = 5;
    static constexpr int MESSAGES_CURRENCY = 5;

    explicit SendPrivateMessageCommand(inject::Injector& injector);
    void execute() override;
    void executeInternal() override;

private:
    std::shared_ptr<server::IChatProvider> chat_;
    std::shared_ptr<UserApplicationModel> me_;
    // The market is mapped after the chat: looked up when it is needed.
    inject::Injector& injector_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
};

}  // namespace qx::chat
