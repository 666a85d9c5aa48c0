#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventData.h"
#include "server/IResponder.h"
#include "server/providers/AuthData.h"

// What the session asks of the subsystems built above the server layer, each under
// the name its owner gives it. The application wires the real ones; tests record.
namespace qx::server {

// The social sign-in service, as the session and the user data read it.
class ISocialService {
public:
    virtual ~ISocialService() = default;
    // Throws "Social must be non null" when no network is chosen.
    virtual AuthData authData() const = 0;
    virtual bool isAuthorized() const = 0;
    // The sign-in realm: "LOCAL_MOBILE", "VK_MOBILE", "GUEST", ...; asked while signed in.
    virtual std::string realm() const = 0;
    // "GUEST", "LOCAL", "VK", "OK", "FB" or "GOOGLE_PLAY".
    virtual std::string socialNetType() const = 0;
    virtual std::string userIdSocial() const = 0;
    // The own social profile as the server's "user" object.
    virtual nlohmann::json userSocialModel() const = 0;
    // The link where there is one, else the address of the user's page built from the
    // type and the id; empty for a type that has no pages.
    virtual std::string composeSocialURL(const std::string& socialId, const std::string& socialType,
                                         const std::optional<std::string>& link) const = 0;
    // The social ids of the player's friends on the network, as last loaded; none while
    // nobody is signed in.
    virtual std::vector<std::string> friendsIds() const = 0;
    // Loads the friends; exactly one of the callbacks runs.
    virtual void getMyFriends(std::function<void()> onComplete,
                              std::function<void(const std::string&)> onError) = 0;
};

// The signed-in user.
class IUserApplicationModel {
public:
    virtual ~IUserApplicationModel() = default;
    virtual std::string globalUserId() const = 0;
    virtual void setGlobalUserId(const std::string& id) = 0;
    virtual void setIsFirstGameSession(bool value) = 0;
};

// The requests about users. Every failure goes to the caller's responder; the callers
// decide on retries.
class IUserInfoService {
public:
    virtual ~IUserInfoService() = default;
    // "createUser" on the user provider with {user, anonymous}; user: the player's social
    // profile record as its JSON object.
    virtual void createUser(std::shared_ptr<IResponder> responder, double timeOutSeconds,
                            const nlohmann::json& user, bool anonymous) = 0;
    // The reply is a GetMyUserInfoContract with isPaid completed.
    virtual void getMyUserInfo(std::shared_ptr<IResponder> responder, const std::string& realm,
                               const std::string& mobileOS, const std::optional<std::string>& email,
                               double timeOut) = 0;
    virtual void updateTutorialStep() = 0;
    virtual void getUserAvatar(std::shared_ptr<IResponder> responder, const std::string& globalUserId,
                               double timeOut) = 0;
    virtual void getUserProfile(std::shared_ptr<IResponder> responder, const std::string& globalUserId,
                                double timeOut) = 0;
    virtual void getUserStatistics(std::shared_ptr<IResponder> responder, double timeOut) = 0;
    // The reply is true when the list was there and has been applied to the users.
    virtual void getUsersAvatarList(std::shared_ptr<IResponder> responder, const std::string& joinedIds,
                                    double timeOut) = 0;
    virtual void unlockUserSocial(std::shared_ptr<IResponder> responder, const std::string& globalUserId,
                                  double timeOut) = 0;
    virtual void getUsersOnlineList(std::shared_ptr<IResponder> responder, const std::string& joinedIds,
                                    double timeOut) = 0;
    // "updateSocialProfile" with {user}.
    virtual void updateSocialProfile(std::shared_ptr<IResponder> responder, const nlohmann::json& user,
                                     double timeOut) = 0;
    // "joinSocialGroup" with an empty body; nothing awaited.
    virtual void joinSocialGroup() = 0;
};

// The device's network state; the watch raises "network_state_connected" and
// "network_state_not_connected" on the application dispatcher.
class IMobileStatusService {
public:
    virtual ~IMobileStatusService() = default;
    virtual bool isNetworkConnected() = 0;
    virtual void subscribeOnNetworkState() = 0;
    virtual void unSubscribeOnNetworkState() = 0;
};

// The public IP, then the geo-IP service's "countryCode" into the location data.
// Never reports: a failure keeps the stored code.
class ICountryLookup {
public:
    virtual ~ICountryLookup() = default;
    virtual void start() = 0;
};

// Analytics and crash reporter, told who signed in: the user id and the user
// properties (stage_version, social_net_type, realm, social_id), then "login".
class ISignInTracker {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;
    virtual ~ISignInTracker() = default;
    virtual void signedIn(const std::string& globalUserId, const Properties& properties) = 0;
};

class ISoundService {
public:
    virtual ~ISoundService() = default;
    virtual void stopAll() = 0;
};

class ITableVideoService {
public:
    virtual ~ITableVideoService() = default;
    virtual void destroy() = 0;
};

class IVideoBanService {
public:
    virtual ~IVideoBanService() = default;
    virtual void start() = 0;
    // Leaves the seat when the own player sits at the current table.
    virtual void bannedForGame() = 0;
};

class IWarningVideoBanService {
public:
    virtual ~IWarningVideoBanService() = default;
    virtual void start() = 0;
};

class ISnGTourneyGameService {
public:
    virtual ~ISnGTourneyGameService() = default;
    virtual void subscribeTourneyListeners() = 0;
};

class IPrivateChatService {
public:
    virtual ~IPrivateChatService() = default;
    virtual void subscribe() = 0;
};

class IFriendsService {
public:
    virtual ~IFriendsService() = default;
    // The friends' pushes.
    virtual void subscribe() = 0;
};

// Opens a popup of the popup manager by its view class name, with its data.
class IPopupOpener {
public:
    virtual ~IPopupOpener() = default;
    virtual void openPopup(const std::string& viewClass, EventData data = {}) = 0;
};

}  // namespace qx::server
