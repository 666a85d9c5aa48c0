/*
 * Wraps a UserBaseModel with what the chat adds, such as role and ban data. Id, nickname and
 * online state go through to the wrapped user, which must not be null, while the ban fields live
 * in this object. The free functions build such an object from a wire record through UserService
 * and pick the text of a reason.
 */
#include "chat/model/UserChatModel.h"

#include "chat/model/ChatUserRecords.h"
#include "core/errors/Error.h"
#include "core/locale/ILocaleUtil.h"
#include "core/time/TimeUtil.h"
#include "users/profile/UserBaseModel.h"
#include "users/profile/UserService.h"

namespace qx::chat {

UserChatModel::UserChatModel(std::shared_ptr<UserBaseModel> user) : user_(std::move(user)) {}

std::optional<Date> UserChatModel::endBanDate() const {
    // An empty date counts like one not set, and a date that cannot be parsed gives nothing as
    // well.
    if (!banDate_ || banDate_->empty()) {
        return std::nullopt;
    }
    try {
        return TimeUtil::parseDateFromISO8601(*banDate_);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string UserChatModel::banReason(const locale::ILocaleUtil& texts) const {
    return reasonText(texts, banReasonTag_.value_or(std::string()), banReasonText_.value_or(std::string()));
}

void UserChatModel::setBanData(std::string banDate, std::string banReasonTag, std::string banReason) {
    banDate_ = std::move(banDate);
    banReasonTag_ = std::move(banReasonTag);
    banReasonText_ = std::move(banReason);
}

void UserChatModel::unban() {
    banDate_.reset();
    banReasonTag_.reset();
    banReasonText_.reset();
}

const std::string& UserChatModel::globalUserId() const {
    return user_->globalUserId();
}

const std::string& UserChatModel::nickName() const {
    return user_->nickName();
}

bool UserChatModel::isOnline() const {
    return user_->isOnline();
}

void UserChatModel::setIsOnline(bool value) {
    user_->setIsOnline(value);
}

std::string reasonText(const locale::ILocaleUtil& texts, const std::string& tag,
                       const std::string& freeText) {
    // A tag wins over the free text, which is used only when the tag is empty.
    if (tag.empty()) {
        return freeText;
    }
    return texts.getPhrase(std::string(UserChatModel::REASON_KEY) + tag);
}

// Gives null when there is no service, the id is not valid, no user comes back or the profile
// refuses the record. The chat user is new on each call, so ban data set on an earlier one is not
// carried over.
std::shared_ptr<UserChatModel> getOrCreateUserChatModelByContract(UserService* users,
                                                                  const UserBasicContract& record,
                                                                  std::optional<std::uint32_t> role) {
    const std::string id = record.globalUserId.value_or(std::string());
    if (users == nullptr || !UserService::isGlobalUserIdValid(id)) {
        return nullptr;
    }
    auto user = users->getOrCreateUserBaseModel(id);
    if (!user) {
        return nullptr;
    }
    // An Error means a refused record; an exception of another type goes on to the caller.
    try {
        user->profile().setBasicModel(&record);
    } catch (const Error&) {
        return nullptr;
    }
    auto chatUser = std::make_shared<UserChatModel>(std::move(user));
    // Without a role the chat user keeps the one it was constructed with.
    if (role) {
        chatUser->setRole(*role);
    }
    return chatUser;
}

std::shared_ptr<UserChatModel> getOrCreateUserChatModelByContract(UserService* users,
                                                                  const ChatUserContract& record) {
    // The third argument selects the overload above. A record sent without a role passes 0, which
    // is PLAYER_ROLE.
    return getOrCreateUserChatModelByContract(users, static_cast<const UserBasicContract&>(record),
                                              record.role);
}

}  // namespace qx::chat
