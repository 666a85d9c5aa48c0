#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/utils/StringUtil.h"

namespace qx {
class UserGiftItemModel;  // a gift item of the users' models
}

namespace qx::table {

// The shared user behind a player at the table (the user cache owns it).
class IUserBaseModel {
public:
    virtual ~IUserBaseModel() = default;
    virtual const std::string& globalUserId() const = 0;
    virtual const std::string& nickName() const = 0;
    // Throws Error "Gift already added" for a gift the user holds.
    virtual void addGift(const std::shared_ptr<UserGiftItemModel>& gift) = 0;
};

// What the table's players need of the user services.
class IPokerUserService {
public:
    virtual ~IPokerUserService() = default;

    static bool isGlobalUserIdValid(std::string_view globalUserId) {
        return StringUtil::isTextValid(globalUserId);
    }

    // The signed-in user's model for the own id, else the cached (or a new) user model.
    virtual std::shared_ptr<IUserBaseModel> getOrCreateUserModel(const std::string& globalUserId) = 0;
    virtual bool isApplicationGlobalUserId(std::string_view globalUserId) const = 0;
    // The signed-in user's global user id.
    virtual std::string applicationGlobalUserId() const = 0;
};

}  // namespace qx::table
