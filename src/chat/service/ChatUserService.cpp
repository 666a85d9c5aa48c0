/*
 * Keeps the player's own chat user and decides whether a running ban blocks that user. A loaded
 * record sets the user, pushes then ban, warn or unban, and checkOwnBan reads the result and lifts
 * a ban that has run out. They share my_, which is null before the first load and after clear. The
 * provider is looked up on each call, so a subscription made without one is silently skipped.
 */
#include "chat/service/ChatUserService.h"

#include "chat/model/ChatUserRecords.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/CurrentDateTimeUtil.h"
#include "server/providers/IChatProvider.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PromptIcon.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

// The handlers are members, so repeated subscription calls pass the same ones. Two of them capture
// this, so the service must live as long as pushes can reach it.
ChatUserService::ChatUserService(Services services) : s_(std::move(services)) {
    violation_ = server::ResultHandler([this](const server::Result& r) { onUserViolation(r); });
    unbanned_ = server::ResultHandler([this](const server::Result&) { onUserUnbanned(); });
    // Room activity is taken and ignored.
    roomActivity_ = server::ResultHandler([](const server::Result&) {});
}

void ChatUserService::getChatUser(std::shared_ptr<server::IResponder> responder) {
    const auto chat = s_.chat();
    if (!chat) {
        s_.log->error("getChatUser: no chat provider");
        // The responder is answered here too, so a caller waiting on it gets an error and not
        // silence.
        responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                       server::OperationError::SERVICE_NOT_CONNECTED));
        return;
    }
    chat->userRoomActivityListener().addResultHandler(roomActivity_).execute();
    chat->getChatUser()
        .addResponder(std::move(responder))
        .setResultClassType<ChatUserContract>()
        .timeOut(GET_CHAT_USER_TIMEOUT)
        .execute();
}

void ChatUserService::setChatUserModel(const ChatUserContract& response) {
    auto user = getOrCreateUserChatModelByContract(s_.users.get(), response);
    // A failed lookup returns before my_ is touched, so an earlier chat user stays in place.
    if (!user) {
        s_.log->error("setChatUserModel: no user for {0}", response.globalUserId.value_or(std::string()));
        return;
    }
    if (!response.banDate.empty()) {
        user->setBanData(response.banDate, response.banReasonTag, response.banReason);
    }
    my_ = std::move(user);
}

void ChatUserService::addViolationsUserListener() {
    if (const auto chat = s_.chat()) {
        chat->chatViolationsUserListener()
            .addResultHandler(violation_)
            .setResultClassType<UserBannedContract>()
            .execute();
    }
}

void ChatUserService::addUserUnbannedListener() {
    if (const auto chat = s_.chat()) {
        chat->userUnbannedListener().addResultHandler(unbanned_).execute();
    }
}

void ChatUserService::onUserViolation(const server::Result& data) {
    const auto* record = data.get<UserBannedContract>();
    if (record == nullptr) {
        s_.log->error("onUserViolation invalid data: {0}", data.toString());
        return;
    }
    // The date decides the case: a record with a banDate is a ban, stored on my_ and shown, while
    // one without is a warning, which is shown and changes no state.
    if (!record->banDate.empty()) {
        if (!my_) {
            s_.log->error("onUserViolation: no chat user");
            return;
        }
        my_->setBanData(record->banDate, record->banReasonTag, record->banReason);
        showBan();
        return;
    }
    const std::string reason = reasonText(*s_.texts, record->banReasonTag, record->banReason);
    s_.prompts->showPrompt(s_.texts->getPhrase(WARNING_TITLE, reason), theme::PromptIcon::ICON_WARNING);
}

void ChatUserService::onUserUnbanned() {
    // The toast below appears even when no chat user is loaded.
    if (my_) {
        my_->unban();
    }
    s_.prompts->showPrompt(s_.texts->getPhrase(UNBANNED_TITLE), theme::PromptIcon::ICON_INFO);
}

bool ChatUserService::checkOwnBan() {
    // With no chat user loaded, nothing is held back.
    if (!my_ || !my_->isBanned()) {
        return true;
    }
    // isBanned has to imply an end date, since the date is dereferenced here.
    const double end = static_cast<double>(toMilliseconds(*my_->endBanDate()));
    // Before the first synchronisation the server's now is unknown: the ban is taken as running.
    const bool running = !s_.clock->isSynchronized() || end > s_.clock->getServerDateTime();
    // With a synchronised clock, the end itself counts as over: an end of 5000 ms blocks at a
    // server time of 4999 but not at 5000.
    if (running) {
        showBan();
        return false;
    }
    my_->unban();
    return true;
}

// Needs my_ to be set, as the ban's reason is read from it; both callers check that first.
void ChatUserService::showBan() {
    s_.prompts->showPrompt(s_.texts->getPhrase(BAN_TITLE, endBanDateString(), my_->banReason(*s_.texts)),
                           theme::PromptIcon::ICON_WARNING);
}

std::string ChatUserService::endBanDateString() const {
    const auto end = my_ ? my_->endBanDate() : std::nullopt;
    // The text is empty when there is no end date or no formatting function was supplied.
    return end && s_.shortDateTime ? s_.shortDateTime(*end) : std::string();
}

}  // namespace qx::chat
