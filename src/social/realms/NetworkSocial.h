#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "social/realms/INetworkManager.h"
#include "social/realms/SocialBase.h"

namespace qx {
class QXEvent;
}

namespace qx::social {

// A network realm over its manager: the sign-in and the stored sign-in go through
// the manager's init and login answers; the API reads are the realm's own. The
// adapter listens on the manager only while it waits for an answer, and the first
// answer of a group removes the listeners of that group.
class NetworkSocial : public SocialBase {
public:
    using TypeOf = const char* (*)(ManagerAnswer);

    // The realm's event types and the prefixes of its error texts.
    struct Texts {
        TypeOf typeOf;                // the realm's event class names the answers
        std::string initError;        // interactive sign-in, init failed
        std::string loginError;       // the login failed
        std::string storedInitError;  // stored sign-in, init failed
        std::string profileUnreadable = "Error invalid user social model";
        bool profileUnreadableNamesFault = false;               // the reader's fault follows the text
        std::string profileError = "Get user profile error: ";  // the request's error follows
        const char* initLog = nullptr;                          // debug line once init succeeded
        const char* canceledLog = nullptr;                      // warning of a cancel, with the event's data
    };

    NetworkSocial(inject::Injector& injector, std::unique_ptr<INetworkManager> manager, Texts texts);
    ~NetworkSocial() override;

    void auth(ISocialAuthListener& listener) override;
    void authFromStoredData(const AuthSocialData& record, ISocialAuthFromStoredListener& listener) override;
    void logout() override;

protected:
    using ProfileReader = std::function<UserSocialModel(const nlohmann::json&)>;
    using FriendsReader = std::function<std::optional<std::vector<std::string>>(const nlohmann::json&)>;

    // Asks the manager for the profile and answers the listener: the reader builds it
    // (throwing when it cannot), the adopted hook sees it before it is adopted.
    void readProfile(IGetMyUserSocialModelListener& listener, const char* fields, ProfileReader reader,
                     std::function<void(const UserSocialModel&)> adopted = {});
    // Asks the manager for the friends; a reader that gives none answers an error.
    void readFriends(IGetMyFriendsSocialModelListener& listener, FriendsReader reader);

    INetworkManager& manager() const { return *manager_; }
    // Guards the callbacks of API reads: none runs once the adapter is gone.
    std::weak_ptr<bool> aliveToken() const { return alive_; }
    static std::string errorText(const async::Error& error);
    // The first name when it has 4 or more units, else first name, a blank and last name.
    static std::string nicknameOf(const std::string& firstName, const std::string& lastName);

private:
    using Answered = std::function<void(ManagerAnswer, const QXEvent*)>;

    // Listens for one group of answers, in place of any group listened for before.
    void listen(std::initializer_list<ManagerAnswer> answers, Answered answered);
    void stopListening() { listening_.clear(); }
    void onLogin(ManagerAnswer answer, const QXEvent* event);
    // The event's data as text; none gives the empty text.
    static std::string dataText(const QXEvent* event);

    std::unique_ptr<INetworkManager> manager_;
    Texts texts_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    ISocialAuthListener* authListener_ = nullptr;
    ISocialAuthFromStoredListener* storedListener_ = nullptr;
    bool loggedOut_ = false;
    std::vector<events::ScopedListener> listening_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::social
