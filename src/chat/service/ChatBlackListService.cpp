/*
 * Keeps the user's chat black list and the reasons offered for a complaint. Both are fetched
 * through a caller's responder, and the caller hands the parsed reply back to the matching set
 * method. Adding or removing a user sends a request and changes the local list at once, without
 * waiting for an answer.
 */
#include "chat/service/ChatBlackListService.h"

#include <algorithm>
#include <functional>

#include "chat/model/ChatUserRecords.h"
#include "server/providers/IChatProvider.h"
#include "users/profile/UserService.h"

namespace qx::chat {

namespace {

// Not offered for a chat complaint.
bool notForChat(const std::string& tag) {
    return tag == "gestures" || tag == "porn" || tag == "video";
}

// Answers within the call, so a request without a provider still ends in the caller's error path.
void notConnected(const std::shared_ptr<server::IResponder>& responder) {
    responder->errorHandler(server::OperationError(server::OperationError::NOT_CONNECTED,
                                                   server::OperationError::SERVICE_NOT_CONNECTED));
}

}  // namespace

ChatBlackListService::ChatBlackListService(Services services) : s_(std::move(services)), model_(s_.bus) {}

void ChatBlackListService::getBanReasons(std::shared_ptr<server::IResponder> responder) {
    const auto chat = s_.chat();
    if (!chat) {
        notConnected(responder);
        return;
    }
    chat->getBanReasons()
        .addResponder(std::move(responder))
        .setResultClassType<ReasonsViolationChatContract>()
        .timeOut(GET_BAN_REASONS_TIMEOUT)
        .execute();
}

void ChatBlackListService::setBanReasons(const ReasonsViolationChatContract& contract) {
    // Cleared before the contract is examined, so a reply of another shape leaves no reasons
    // rather than the old ones.
    banReasons_.clear();
    // An object is walked by its values, so its keys play no part. The check is needed because a
    // bare JSON string would also iterate, as one element.
    if (contract.banReasons.is_object() || contract.banReasons.is_array()) {
        for (const auto& value : contract.banReasons) {
            if (value.is_string() && !notForChat(value.get<std::string>())) {
                banReasons_.push_back(value.get<std::string>());
            }
        }
    }
    // Descending order: "flood", "porn", "spam" end up as "spam", "flood".
    std::sort(banReasons_.begin(), banReasons_.end(), std::greater<>());
}

void ChatBlackListService::getUserBlackList(std::shared_ptr<server::IResponder> responder) {
    const auto chat = s_.chat();
    if (!chat) {
        notConnected(responder);
        return;
    }
    chat->getUserBlackList()
        .addResponder(std::move(responder))
        .setResultClassType<ChatUsersVectorContract>()
        .execute();
}

// Merges rather than replaces: with A held and A, B received, the held A stays and B is added. A
// missing list changes nothing.
void ChatBlackListService::setUserBlackList(const ChatUsersVectorContract& contract) {
    if (!contract.users) {
        return;
    }
    for (const auto& record : *contract.users) {
        if (model_.getUserById(record.globalUserId.value_or(std::string()))) {
            continue;
        }
        if (auto user = getOrCreateUserChatModelByContract(s_.users.get(), record)) {
            model_.addUser(user);
        }
    }
}

void ChatBlackListService::addUserToBlackList(const std::shared_ptr<UserChatModel>& user) {
    // A user already listed causes no second request.
    if (!user || model_.isUserInBlackList(*user)) {
        return;
    }
    if (const auto chat = s_.chat()) {
        chat->addUserToBlackList(user->globalUserId()).execute();
    }
    // Runs without a provider too; the black list then holds him locally.
    model_.addUser(user);
}

void ChatBlackListService::removeUserFromBlackList(const UserChatModel& user) {
    if (!model_.isUserInBlackList(user)) {
        return;
    }
    if (const auto chat = s_.chat()) {
        // Sent before the local removal because the caller may pass an entry of the list itself,
        // and its id is still needed here.
        chat->removeUserFromBlackList(user.globalUserId()).execute();
    }
    model_.removeUser(user);
}

}  // namespace qx::chat
