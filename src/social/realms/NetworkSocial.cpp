#include "social/realms/NetworkSocial.h"

#include "core/events/QXEvent.h"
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
      clock_(injector.getInstance<CurrentDateTimeUtil>()) {}

NetworkSocial::~NetworkSocial() = default;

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

void NetworkSocial::listen(std::initializer_list<ManagerAnswer> answers, Answered answered) {
    stopListening();
    for (const ManagerAnswer answer : answers) {
        listening_.emplace_back(*manager_, texts_.typeOf(answer), [answer, answered](events::Event& event) {
            answered(answer, dynamic_cast<const QXEvent*>(&event));
        });
    }
}

std::string NetworkSocial::dataText(const QXEvent* event) {
    return event && event->data().hasValue() ? event->data().toString() : std::string();
}

void NetworkSocial::auth(ISocialAuthListener& listener) {
    authListener_ = &listener;
    // Before the call: the desktop manager answers inside it.
    listen({ManagerAnswer::InitSuccess, ManagerAnswer::InitError},
           [this](ManagerAnswer answer, const QXEvent* event) {
               stopListening();
               if (answer == ManagerAnswer::InitError) {
                   authListener_->onAuthErrorHandler(*this, {texts_.initError + dataText(event)});
                   return;
               }
               if (texts_.initLog) {
                   logger().debug(texts_.initLog);
               }
               listen({ManagerAnswer::LoginSuccess, ManagerAnswer::LoginError, ManagerAnswer::LoginCanceled},
                      [this](ManagerAnswer login, const QXEvent* outcome) {
                          stopListening();
                          onLogin(login, outcome);
                      });
               manager_->login();
           });
    manager_->init();
}

void NetworkSocial::onLogin(ManagerAnswer answer, const QXEvent* event) {
    if (answer == ManagerAnswer::LoginCanceled) {
        if (texts_.canceledLog) {
            logger().warn(texts_.canceledLog, dataText(event));
        }
        authListener_->onAuthCancelHandler(*this);
        return;
    }
    if (answer == ManagerAnswer::LoginError) {
        authListener_->onAuthErrorHandler(*this, {texts_.loginError + dataText(event)});
        return;
    }
    const AuthSocialData* given = event ? event->dataAs<AuthSocialData>() : nullptr;
    if (!given) {
        authListener_->onAuthErrorHandler(*this, {"On auth error: " + dataText(event)});
        return;
    }
    AuthSocialData record = *given;
    record.realm = realm();
    record.storedTimeSeconds = clock_->getClientUTCDateTimeSeconds();
    if (!isValidAuthSocialData(record)) {
        // The record's kind only: its text would hold the token.
        authListener_->onAuthErrorHandler(*this, {"On auth error: " + record.describe()});
        return;
    }
    setSocialAuthData(record);
    authListener_->onAuthCompleteHandler(*this, record);
}

void NetworkSocial::authFromStoredData(const AuthSocialData& record,
                                       ISocialAuthFromStoredListener& listener) {
    storedListener_ = &listener;
    if (!isValidAuthSocialData(record)) {
        listener.onUserAuthFromStoredErrorHandler(*this, {"Invalid auth data"});
        return;
    }
    setSocialAuthData(record);
    listen({ManagerAnswer::InitSuccess, ManagerAnswer::InitError},
           [this](ManagerAnswer answer, const QXEvent* event) {
               stopListening();
               if (answer == ManagerAnswer::InitSuccess) {
                   storedListener_->onUserAuthFromStoredCompleteHandler(*this, *authSocialData());
               } else {
                   storedListener_->onUserAuthFromStoredErrorHandler(
                       *this, {texts_.storedInitError + dataText(event)});
               }
           });
    manager_->initFromStoredData(*authSocialData());
}

void NetworkSocial::logout() {
    SocialBase::logout();
    if (loggedOut_) {
        return;
    }
    loggedOut_ = true;
    // The phones' kits confirm later; the manager is not asked anything again. It stays
    // with the adapter rather than going inside its own answer.
    listen({ManagerAnswer::LogoutSuccess, ManagerAnswer::LogoutError},
           [this](ManagerAnswer answer, const QXEvent* event) {
               stopListening();
               if (answer == ManagerAnswer::LogoutSuccess) {
                   logger().debug("logout successful");
               } else {
                   logger().error("logout error: {0}", dataText(event));
               }
           });
    manager_->logout();
}

}  // namespace qx::social
