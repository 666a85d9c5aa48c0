#include "social/realms/NetworkSocial.h"

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"

namespace qx::social {

namespace {

constexpr std::size_t kFullNameBelow = 4;

}  // namespace

NetworkSocial::NetworkSocial(inject::Injector& injector, std::unique_ptr<INetworkManager> manager,
                             Texts texts)
    : SocialBase(injector),
      manager_(std::move(manager)),
      texts_(std::move(texts)),
      clock_(injector.getInstance<CurrentDateTimeUtil>()) {
    manager_->setListener([this](const NetworkEvent& event) { onManager(event); });
}

NetworkSocial::~NetworkSocial() {
    if (manager_) {
        manager_->setListener(nullptr);
    }
}

std::string NetworkSocial::errorText(const async::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown";
}

std::string NetworkSocial::nicknameOf(const std::string& firstName, const std::string& lastName) {
    return StringUtil::length(firstName) >= kFullNameBelow ? firstName : firstName + " " + lastName;
}

void NetworkSocial::readProfile(IGetMyUserSocialModelListener& listener, const char* fields,
                                ProfileReader reader, std::function<void(const UserSocialModel&)> adopted) {
    std::weak_ptr<bool> alive = alive_;
    manager_->getProfileAsync(
        fields, Handler<nlohmann::json>(
                    [this, alive, &listener, reader = std::move(reader),
                     adopted = std::move(adopted)](const nlohmann::json& reply) {
                        if (alive.expired()) {
                            return;
                        }
                        UserSocialModel profile;
                        try {
                            profile = reader(reply);
                        } catch (const std::exception& fault) {
                            listener.onGetMyUserSocialModelErrorHandler(
                                *this, {texts_.profileUnreadable +
                                        (texts_.profileUnreadableNamesFault ? fault.what() : "")});
                            return;
                        }
                        if (!isValidUserModel(profile)) {
                            listener.onGetMyUserSocialModelErrorHandler(*this, {"Invalid user social model"});
                            return;
                        }
                        if (adopted) {
                            adopted(profile);
                        }
                        setUserModel(profile);
                        listener.onGetMyUserSocialModelResultHandler(*this, *mutableUserSocialModel());
                    },
                    [this, alive, &listener](const async::Error& error) {
                        if (!alive.expired()) {
                            listener.onGetMyUserSocialModelErrorHandler(
                                *this, {texts_.profileError + errorText(error)});
                        }
                    }));
}

void NetworkSocial::readFriends(IGetMyFriendsSocialModelListener& listener, FriendsReader reader) {
    std::weak_ptr<bool> alive = alive_;
    manager_->getFriendsAsync(Handler<nlohmann::json>(
        [this, alive, &listener, reader = std::move(reader)](const nlohmann::json& reply) {
            if (alive.expired()) {
                return;
            }
            const std::optional<std::vector<std::string>> ids = reader(reply);
            if (!ids) {
                listener.onGetMyFriendsSocialModelErrorHandler(*this, {"Get friends error: unreadable list"});
                return;
            }
            setFriendsIds(ids);
            listener.onGetMyFriendsSocialModelResultHandler(*this, friendsIds());
        },
        [this, alive, &listener](const async::Error& error) {
            if (!alive.expired()) {
                listener.onGetMyFriendsSocialModelErrorHandler(*this,
                                                               {"Get friends error: " + errorText(error)});
            }
        }));
}

void NetworkSocial::auth(ISocialAuthListener& listener) {
    authListener_ = &listener;
    waiting_ = Waiting::Init;
    manager_->init();
}

void NetworkSocial::authFromStoredData(const AuthSocialData& record,
                                       ISocialAuthFromStoredListener& listener) {
    storedListener_ = &listener;
    if (!isValidAuthSocialData(record)) {
        listener.onUserAuthFromStoredErrorHandler(*this, {"Invalid auth data"});
        return;
    }
    setSocialAuthData(record);
    waiting_ = Waiting::Stored;
    manager_->initFromStoredData(record);
}

void NetworkSocial::onManager(const NetworkEvent& event) {
    const Waiting waiting = waiting_;
    if (waiting == Waiting::Init && authListener_) {
        if (event.type == NetworkEvent::INIT_SUCCESS) {
            waiting_ = Waiting::Login;
            manager_->login();
        } else if (event.type == NetworkEvent::INIT_ERROR) {
            waiting_ = Waiting::None;
            authListener_->onAuthErrorHandler(*this, {texts_.initError + event.data});
        }
    } else if (waiting == Waiting::Login && authListener_) {
        waiting_ = Waiting::None;
        if (event.type == NetworkEvent::ON_LOGIN_SUCCESS && event.record) {
            AuthSocialData record = *event.record;
            record.realm = realm();
            record.storedTimeSeconds = clock_->getClientUTCDateTimeSeconds();
            if (isValidAuthSocialData(record)) {
                setSocialAuthData(record);
                authListener_->onAuthCompleteHandler(*this, record);
            } else {
                authListener_->onAuthErrorHandler(*this, {"On auth error: " + record.describe()});
            }
        } else if (event.type == NetworkEvent::ON_LOGIN_CANCELED) {
            authListener_->onAuthCancelHandler(*this);
        } else {
            authListener_->onAuthErrorHandler(*this, {texts_.loginError + event.data});
        }
    } else if (waiting == Waiting::Stored && storedListener_) {
        waiting_ = Waiting::None;
        if (event.type == NetworkEvent::INIT_SUCCESS) {
            storedListener_->onUserAuthFromStoredCompleteHandler(*this, *authSocialData());
        } else {
            storedListener_->onUserAuthFromStoredErrorHandler(*this, {texts_.storedInitError + event.data});
        }
    } else if (waiting == Waiting::Logout) {
        waiting_ = Waiting::None;
        if (event.type == NetworkEvent::LOGOUT_SUCCESS) {
            logger().debug("logout successful");
        } else {
            logger().error("logout error: {0}", event.data);
        }
    }
}

void NetworkSocial::logout() {
    SocialBase::logout();
    if (!manager_) {
        return;
    }
    waiting_ = Waiting::Logout;
    manager_->logout();
    // Answered within the call on the desktop; nothing is heard from it after.
    manager_->setListener(nullptr);
}

}  // namespace qx::social
