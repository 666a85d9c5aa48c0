#pragma once

#include <memory>
#include <string>

// The parts of other features that user data calls, each under the name its
// feature gives it; the shell's wiring maps the real classes, tests recording fakes.
namespace qx::server {
class IRequest;
class IResponder;
}  // namespace qx::server

namespace qx {

class UserBaseModel;
class UserFriendModel;
struct Currency;

// The in-app notification queue, with the kinds user data adds.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // The user who opened the player's social profile; shown once his avatar loaded.
    virtual void addOurSocialProfileUnlocked(const std::shared_ptr<UserBaseModel>& user) = 0;
    // The visit bonus, with its currency or none.
    virtual void addVisitBonus(const std::shared_ptr<Currency>& currency) = 0;
    virtual void addMobileInstall(const std::shared_ptr<Currency>& currency) = 0;
    // The user whose social profile the player opened; shown once his avatar loaded.
    virtual void addOnOpenUserSocial(const std::shared_ptr<UserBaseModel>& user) = 0;
    // An incoming friendship request; its buttons accept or decline.
    virtual void addAskOurFriendship(const std::shared_ptr<UserFriendModel>& entry) = 0;
    // Removes the first request notification of that user, shown or being prepared.
    virtual bool removeAskOurFriendship(const std::string& globalUserId) = 0;
    // The other side accepted the player's request.
    virtual void addApplicationConfirmed(const std::shared_ptr<UserFriendModel>& entry) = 0;
};

// The popups user data opens (the popup frame is another feature's).
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    // The gift shop for that user, the popups beneath hidden while it is open.
    virtual void showPopupGiftsShop(const std::shared_ptr<UserBaseModel>& user) = 0;
    // The profile popup of that user, over the others.
    virtual void showPopupUserProfile(const std::shared_ptr<UserBaseModel>& user) = 0;
    virtual void closePopupTop() = 0;
};

// The table service's look-up of the friends' tables (the table session's service backs it).
class IFriendsTableService {
public:
    virtual ~IFriendsTableService() = default;
    // "getTablesByListGUID"; globalUserIds: the ids joined by commas. The reply is a
    // UsersListTableWrapperContract.
    virtual std::shared_ptr<server::IRequest> getTablesByListGUID(
        const std::string& globalUserIds, std::shared_ptr<server::IResponder> responder, double timeOut) = 0;
};

// The full-screen market.
class IMarketView {
public:
    virtual ~IMarketView() = default;
    // The exchange page, preset to the currency bought (6: respects).
    virtual void showExchange(int currencyId) = 0;
};

}  // namespace qx
