#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/time/Date.h"

namespace qx {
class UserBaseModel;
class UserService;
struct UserBasicContract;
namespace locale {
class ILocaleUtil;
}
}  // namespace qx

namespace qx::chat {

struct ChatUserContract;

// The chat's view of a user: his role and his current chat ban. Several of them may
// stand for one user: compare them by globalUserId.
class UserChatModel {
public:
    static constexpr const char* REASON_KEY = "view.chat.reasonsViolation.";

    explicit UserChatModel(std::shared_ptr<UserBaseModel> user);

    std::uint32_t role() const { return role_; }
    void setRole(std::uint32_t role) { role_ = role; }
    const std::optional<std::string>& banDate() const { return banDate_; }
    const std::optional<std::string>& banReasonTag() const { return banReasonTag_; }

    // The parsed end of the ban; none without a ban date or for one that is no ISO 8601 text.
    std::optional<Date> endBanDate() const;
    // Ban data is held; whether it still runs is for the own-ban check.
    bool isBanned() const { return endBanDate().has_value(); }
    // The free text when the tag is empty, else the tag's locale text.
    std::string banReason(const locale::ILocaleUtil& texts) const;

    void setBanData(std::string banDate, std::string banReasonTag, std::string banReason);
    void unban();

    const std::string& globalUserId() const;
    const std::string& nickName() const;
    bool isOnline() const;
    void setIsOnline(bool value);
    const std::shared_ptr<UserBaseModel>& userModel() const { return user_; }

private:
    std::shared_ptr<UserBaseModel> user_;
    std::uint32_t role_ = 0;
    std::optional<std::string> banDate_;
    std::optional<std::string> banReasonTag_;
    std::optional<std::string> banReasonText_;
};

// The reason text of a tag, or the free text when the tag is empty.
std::string reasonText(const locale::ILocaleUtil& texts, const std::string& tag, const std::string& freeText);

// A new chat model over the registry's one user of the record's id, the record's
// nickname taken into his profile (and the role, when given); none for an invalid id
// and without a registry (a run without a server).
std::shared_ptr<UserChatModel> getOrCreateUserChatModelByContract(UserService* users,
                                                                  const UserBasicContract& record,
                                                                  std::optional<std::uint32_t> role);
std::shared_ptr<UserChatModel> getOrCreateUserChatModelByContract(UserService* users,
                                                                  const ChatUserContract& record);

}  // namespace qx::chat
