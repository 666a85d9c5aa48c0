/*
 * Declares the service that holds the player's own chat user, with its collaborators passed in as
 * one struct. The held user is replaced by setChatUserModel, altered by the push handlers and
 * checkOwnBan, and dropped by clear.
 */
#pragma once

#include <memory>

#include "chat/service/ChatServices.h"
#include "chat/service/IChatUserService.h"
#include "core/logging/ILogger.h"
#include "server/Result.h"

namespace qx {
class CurrentDateTimeUtil;
class UserApplicationModel;
class UserService;
namespace locale {
class ILocaleUtil;
}
namespace theme {
class IPromptManager;
}
}  // namespace qx

namespace qx::chat {

class ChatUserService final : public IChatUserService {
public:
    static constexpr double GET_CHAT_USER_TIMEOUT = 5;
    static constexpr const char* BAN_TITLE = "view.chat.banTitle";
    static constexpr const char* WARNING_TITLE = "view.chat.warningTitle";
    static constexpr const char* UNBANNED_TITLE = "view.chat.unbannedTitle";

    struct Services {
        ChatProviderSource chat;
        std::shared_ptr<UserService> users;  // none in a run without a server
        std::shared_ptr<locale::ILocaleUtil> texts;
        std::shared_ptr<theme::IPromptManager> prompts;
        std::shared_ptr<CurrentDateTimeUtil> clock;
        // May be empty; the ban toast then gets an empty end date.
        ShortDateTime shortDateTime;
        logging::LoggerPtr log;
    };

    explicit ChatUserService(Services services);

    void getChatUser(std::shared_ptr<server::IResponder> responder) override;
    void setChatUserModel(const ChatUserContract& response) override;
    void addViolationsUserListener() override;
    void addUserUnbannedListener() override;
    std::shared_ptr<UserChatModel> myUserChatModel() const override { return my_; }
    bool checkOwnBan() override;
    // Drops the user but not the subscriptions, so a ban pushed afterwards finds no user and is
    // logged, not stored.
    void clear() override { my_.reset(); }
    // Without a loaded chat user the role reads as 0.
    int myUserChatRole() const override { return my_ ? static_cast<int>(my_->role()) : 0; }

private:
    void onUserViolation(const server::Result& data);
    void onUserUnbanned();
    void showBan();
    std::string endBanDateString() const;

    Services s_;
    // Null until setChatUserModel succeeds, and again after clear.
    std::shared_ptr<UserChatModel> my_;
    // Filled in the constructor and handed to the provider's listeners.
    server::ResultHandler violation_;
    server::ResultHandler unbanned_;
    server::ResultHandler roomActivity_;
};

}  // namespace qx::chat
