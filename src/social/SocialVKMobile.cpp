/*
 * Turns the events of one network manager into answers for the sign-in listeners, and its JSON
 * replies into profile, friend and group results. waiting_ records the pending step, and
 * onManager() reads the next event by it. Profile, friend and group requests bypass waiting_: each
 * carries its own handlers, which drop a reply that comes after the adapter is gone. Listeners are
 * borrowed and have to live until they are answered.
 */
#include "social/SocialVKMobile.h"

#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"

namespace qx::social {

namespace {

// The text of an exception pointer can be read only by rethrowing it, so the pointer must not be
// null. Anything not derived from std::exception gives "unknown".
std::string errorText(const async::Error& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown";
}

// A missing key and a JSON null both give no value. A number is turned into its text, so an id of
// 12345 becomes "12345"; strings take the other path because dump() would put quotes around them.
std::optional<std::string> textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return std::nullopt;
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

SocialVKMobile::SocialVKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager)
    : SocialBase(injector),
      manager_(std::move(manager)),
      clock_(injector.getInstance<CurrentDateTimeUtil>()) {
    manager_->setListener([this](const NetworkEvent& event) { onManager(event); });
}

// The listener captures this, so it is removed before the fields go: manager_ is destroyed after
// the later-declared fields that onManager() uses.
SocialVKMobile::~SocialVKMobile() {
    if (manager_) {
        manager_->setListener(nullptr);
    }
}

// The base check runs first and has to reject an empty optional, because the record is
// dereferenced right after it. VK additionally needs a user id with text in it.
bool SocialVKMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    return SocialBase::isValidAuthSocialData(record) && record->userId &&
           StringUtil::isTextValid(*record->userId);
}

void SocialVKMobile::auth(ISocialAuthListener& listener) {
    authListener_ = &listener;
    // Set before init() because the manager may answer inside that call, as LocalVKManager does;
    // an answer that finds None is ignored.
    waiting_ = Waiting::Init;
    manager_->init();
}

void SocialVKMobile::authFromStoredData(const AuthSocialData& record,
                                        ISocialAuthFromStoredListener& listener) {
    storedListener_ = &listener;
    // A bad record is answered at once, without touching the manager or the pending step.
    if (!isValidAuthSocialData(record)) {
        listener.onUserAuthFromStoredErrorHandler(*this, {"Invalid auth data"});
        return;
    }
    // Stored ahead of the manager's answer, since the Stored branch of onManager() hands out
    // authSocialData() by dereferencing it.
    setSocialAuthData(record);
    waiting_ = Waiting::Stored;
    manager_->initFromStoredData(record);
}

// A full sign-in runs Init, INIT_SUCCESS, Login, ON_LOGIN_SUCCESS, None. Events that arrive in
// None, or in a sign-in step whose listener is not set, are dropped.
void SocialVKMobile::onManager(const NetworkEvent& event) {
    const Waiting waiting = waiting_;
    if (waiting == Waiting::Init && authListener_) {
        if (event.type == NetworkEvent::INIT_SUCCESS) {
            waiting_ = Waiting::Login;
            manager_->login();
        } else if (event.type == NetworkEvent::INIT_ERROR) {
            waiting_ = Waiting::None;
            authListener_->onAuthErrorHandler(*this, {"Init VK error: " + event.data});
        }
    } else if (waiting == Waiting::Login && authListener_) {
        // Reset before the listener is called, so a listener that starts another sign-in from its
        // callback keeps the step it has just set.
        waiting_ = Waiting::None;
        if (event.type == NetworkEvent::ON_LOGIN_SUCCESS && event.record) {
            AuthSocialData record = *event.record;
            // Realm and time are filled in before the check, so the record that is checked is also
            // the one stored and delivered. The time replaces the one the manager gave.
            record.realm = REALM;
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
            // Every other event lands here, including a login success that carries no record.
            authListener_->onAuthErrorHandler(*this, {"Login error: " + event.data});
        }
    } else if (waiting == Waiting::Stored && storedListener_) {
        waiting_ = Waiting::None;
        if (event.type == NetworkEvent::INIT_SUCCESS) {
            storedListener_->onUserAuthFromStoredCompleteHandler(*this, *authSocialData());
        } else {
            storedListener_->onUserAuthFromStoredErrorHandler(*this, {"Init VK error: " + event.data});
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

// The adapter hears nothing more from its manager afterwards, so a new sign-in needs a new
// adapter.
void SocialVKMobile::logout() {
    SocialBase::logout();
    if (!manager_) {
        return;
    }
    waiting_ = Waiting::Logout;
    manager_->logout();
    // Dropped after its answer; the service discards this adapter next.
    manager_->setListener(nullptr);
}

// Expects an array with the user as its first element. An empty array or a missing or non-text
// first_name throws; the other fields are optional.
UserSocialModel SocialVKMobile::profileFrom(const nlohmann::json& response) const {
    const nlohmann::json& user = response.at(0);
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = textOf(user, "id");
    profile.firstName = user.at("first_name").get<std::string>();
    profile.lastName = textOf(user, "last_name").value_or("");
    profile.photoSmall = textOf(user, "photo_50");
    profile.photoBig = textOf(user, "photo_200_orig");
    profile.photoOriginal = profile.photoBig;
    // A sex value that is not an integer, even "2" as text, leaves the gender at its default.
    if (const auto sex = user.find("sex"); sex != user.end() && sex->is_number_integer()) {
        profile.gender = sex->get<std::int32_t>();
    }
    profile.birthDate = textOf(user, "bdate");
    // A first name of 4 or more characters stands alone: "Anna" stays "Anna", while "Ian" with the
    // last name "Smith" becomes "Ian Smith".
    profile.nickName = StringUtil::length(profile.firstName) >= FULL_NAME_BELOW
                           ? profile.firstName
                           : profile.firstName + " " + profile.lastName;
    return profile;
}

void SocialVKMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    // The handlers hold alive_ weakly and test it before they use this. The test says nothing
    // about the listener, which is captured by reference and has to outlive the request itself.
    std::weak_ptr<bool> alive = alive_;
    manager_->getProfileAsync(
        PROFILE_FIELDS,
        Handler<nlohmann::json>(
            [this, alive, &listener](const nlohmann::json& response) {
                if (alive.expired()) {
                    return;
                }
                // Declared outside the try block so that the catch covers only the reading of the
                // reply, not exceptions thrown by the listener.
                UserSocialModel profile;
                try {
                    profile = profileFrom(response);
                } catch (const std::exception&) {
                    listener.onGetMyUserSocialModelErrorHandler(*this, {"Error invalid user social model"});
                    return;
                }
                if (!isValidUserModel(profile)) {
                    listener.onGetMyUserSocialModelErrorHandler(*this, {"Invalid user social model"});
                    return;
                }
                setUserModel(profile);
                // The listener gets the stored model, not the local copy, so changes it makes are
                // made to the adapter's own model.
                listener.onGetMyUserSocialModelResultHandler(*this, *mutableUserSocialModel());
            },
            [this, alive, &listener](const async::Error& error) {
                if (!alive.expired()) {
                    listener.onGetMyUserSocialModelErrorHandler(
                        *this, {"Get user profile error: " + errorText(error)});
                }
            }));
}

void SocialVKMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    std::weak_ptr<bool> alive = alive_;
    manager_->getFriendsAsync(Handler<nlohmann::json>(
        [this, alive, &listener](const nlohmann::json& response) {
            if (alive.expired()) {
                return;
            }
            std::vector<std::string> ids;
            // A reply that is not an array counts as an empty friend list and is still reported as
            // a result. Numeric ids become text, so 42 is kept as "42".
            if (response.is_array()) {
                for (const auto& id : response) {
                    ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
                }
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

void SocialVKMobile::groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) {
    std::weak_ptr<bool> alive = alive_;
    manager_->groupsIsMemberAsync(GROUP_ID, userId,
                                  Handler<nlohmann::json>(
                                      [this, alive, &listener](const nlohmann::json& response) {
                                          if (alive.expired()) {
                                              return;
                                          }
                                          // The number 1 and the text "1" both mean a member;
                                          // anything else, such as 0 or an object, does not.
                                          const bool member = response == 1 || response == "1";
                                          logger().debug("groupIsMember: {0}", member);
                                          listener.isGroupMemberSocialListener(member);
                                      },
                                      [this, alive, &listener](const async::Error& error) {
                                          if (!alive.expired()) {
                                              logger().debug("groupIsMember error: {0}", errorText(error));
                                              // A failed request is answered like a non-member;
                                              // only the log line tells the two apart.
                                              listener.isGroupMemberSocialListener(false);
                                          }
                                      }));
}

}  // namespace qx::social
