/*
 * Signs in through the Google manager and turns its asynchronous replies into listener calls. A
 * sign-in, fresh or from stored data, passes through complete(), which stamps and checks the
 * record before the base adopts it. The profile request relies on that adopted record for the user
 * id, so it reports an error when there has been no sign-in. Replies that arrive after the realm
 * is destroyed are dropped by testing a weak copy of alive_. Friends and group questions are
 * answered at once, without the manager.
 */
#include "social/realms/SocialGoogleMobile.h"

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"

namespace qx::social {

SocialGoogleMobile::SocialGoogleMobile(inject::Injector& injector, std::unique_ptr<IGoogleManager> manager)
    : NamedRealm(injector),
      manager_(std::move(manager)),
      clock_(injector.getInstance<CurrentDateTimeUtil>()) {}

SocialGoogleMobile::~SocialGoogleMobile() = default;

// Rethrowing is how the concrete type is recovered from the exception pointer. GoogleIdentityError
// is tried first so that its own toString() text is used; an exception of neither listed type ends
// as "unknown".
std::string SocialGoogleMobile::textOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const GoogleIdentityError& e) {
        return e.toString();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown";
}

bool SocialGoogleMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    // Both the user id and the token must be present and pass the text check. Each optional is
    // tested before it is dereferenced, so the order of the conditions matters.
    return SocialBase::isValidAuthSocialData(record) && record->userId &&
           StringUtil::isTextValid(*record->userId) && record->token &&
           StringUtil::isTextValid(*record->token);
}

bool SocialGoogleMobile::complete(AuthSocialData& record) {
    // Realm and time are written first so that the test sees the finished record. On failure the
    // caller's copy stays changed, but the adopted record is left alone.
    record.realm = REALM;
    record.storedTimeSeconds = clock_->getClientUTCDateTimeSeconds();
    if (!isValidAuthSocialData(record)) {
        return false;
    }
    setSocialAuthData(record);
    return true;
}

void SocialGoogleMobile::auth(ISocialAuthListener& listener) {
    // The handlers capture this and the listener by reference, so the weak pointer has to be
    // tested before either is used. It covers only the realm; the listener must itself outlive the
    // reply. alive_ is the last member declared and therefore destroyed first, so a handler run
    // while manager_ is being destroyed already finds it expired.
    std::weak_ptr<bool> alive = alive_;
    manager_->login(Handler<AuthSocialData>(
        [this, alive, &listener](const AuthSocialData& signedIn) {
            if (alive.expired()) {
                return;
            }
            // The reply is const and complete() writes to the record, so a copy is taken; the
            // listener gets the stamped copy.
            AuthSocialData record = signedIn;
            if (complete(record)) {
                listener.onAuthCompleteHandler(*this, record);
            } else {
                listener.onAuthErrorHandler(*this, {INVALID_AUTH_DATA});
            }
        },
        [this, alive, &listener](const async::Error& error) {
            if (alive.expired()) {
                return;
            }
            // Closing the sign-in arrives as an error too. The rethrow separates CloseError,
            // reported as a cancel, from the failures that carry a text.
            try {
                std::rethrow_exception(error);
            } catch (const CloseError&) {
                listener.onAuthCancelHandler(*this);
            } catch (...) {
                listener.onAuthErrorHandler(*this, {textOf(error)});
            }
        }));
}

void SocialGoogleMobile::authFromStoredData(const AuthSocialData&, ISocialAuthFromStoredListener& listener) {
    // The stored record only chose the realm: the device's account signs in afresh.
    std::weak_ptr<bool> alive = alive_;
    manager_->loginFromStoredData(Handler<AuthSocialData>(
        [this, alive, &listener](const AuthSocialData& signedIn) {
            if (alive.expired()) {
                return;
            }
            AuthSocialData record = signedIn;
            if (complete(record)) {
                listener.onUserAuthFromStoredCompleteHandler(*this, record);
            } else {
                listener.onUserAuthFromStoredErrorHandler(*this, {INVALID_AUTH_DATA});
            }
        },
        [this, alive, &listener](const async::Error& error) {
            // This path has no cancel branch, so a CloseError also reaches the error handler, with
            // its text.
            if (!alive.expired()) {
                listener.onUserAuthFromStoredErrorHandler(*this, {textOf(error)});
            }
        }));
}

UserSocialModel SocialGoogleMobile::profileFrom(const sdk::GoogleUser& user) const {
    // The exception is caught in getMyUserModel and becomes the listener's error text.
    if (!authSocialData()) {
        throw SocialDataError("No sign-in record");
    }
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.nickName = user.displayName.value_or("");
    profile.firstName = user.givenName.value_or("");
    profile.lastName = user.familyName.value_or("");
    profile.photoOriginal = user.photoUrl;
    profile.photoSmall = user.photoUrl;
    profile.photoBig = user.photoUrl;
    profile.gender = 0;
    // The id comes from the sign-in record, not from the user object, so the profile and the
    // record agree; the link is built from the same id.
    profile.userIdSocial = authSocialData()->userId;
    profile.link = std::string(PREFIX_LINK) + profile.userIdSocial.value_or("");
    return profile;
}

void SocialGoogleMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    std::weak_ptr<bool> alive = alive_;
    manager_->getProfile(Handler<sdk::GoogleUser>(
        [this, alive, &listener](const sdk::GoogleUser& user) {
            if (alive.expired()) {
                return;
            }
            // Only the mapping sits inside the try. The result handler is called after it, so an
            // exception thrown by the listener is not mistaken for an unreadable profile.
            try {
                setUserModel(profileFrom(user));
            } catch (const std::exception& error) {
                listener.onGetMyUserSocialModelErrorHandler(*this, {error.what()});
                return;
            }
            listener.onGetMyUserSocialModelResultHandler(*this, *mutableUserSocialModel());
        },
        [this, alive, &listener](const async::Error& error) {
            if (!alive.expired()) {
                listener.onGetMyUserSocialModelErrorHandler(*this, {textOf(error)});
            }
        }));
}

void SocialGoogleMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    // The empty list is stored before it is reported, so friendsIds() has a value to hand over and
    // the listener sees a success with no friends.
    setFriendsIds(std::vector<std::string>{});
    listener.onGetMyFriendsSocialModelResultHandler(*this, friendsIds());
}

void SocialGoogleMobile::groupIsMember(const std::string&, IIsGroupMemberSocialListener& listener) {
    listener.isGroupMemberSocialListener(false);
}

void SocialGoogleMobile::logout() {
    SocialBase::logout();
    manager_->logout();
}

}  // namespace qx::social
