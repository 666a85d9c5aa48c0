/*
 * Answers sign-in, profile, friends and group requests from the device's own identity, calling the
 * listener before each method returns. Both sign-in paths pass through isValidAuthSocialData
 * before a record is stored, and subclasses supply the record, the profile and the error texts.
 */
#include "social/realms/DeviceRealmSocial.h"

#include <exception>

#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"

namespace qx::social {

DeviceRealmSocial::DeviceRealmSocial(inject::Injector& injector)
    : SocialBase(injector), accountManager_(injector.getInstance<IAccountManager>()) {}

bool DeviceRealmSocial::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    // The device id is read only once the record has a usable user id of its own.
    if (!SocialBase::isValidAuthSocialData(record) || !record->userId ||
        !StringUtil::isTextValid(*record->userId)) {
        return false;
    }
    try {
        const std::optional<std::string> deviceId = accountManager_->getDeviceId();
        // A missing device id counts as a mismatch, as does a failed read below, so a record saved
        // under another id is refused.
        return deviceId && *deviceId == *record->userId;
    } catch (const std::exception& error) {
        logger().error("Device id unreadable: {0}", error.what());
        return false;
    }
}

void DeviceRealmSocial::auth(ISocialAuthListener& listener) {
    AuthSocialData record;
    try {
        record = makeRecord();
    } catch (const std::exception& error) {
        logger().error("Device identity unreadable: {0}", error.what());
        listener.onAuthErrorHandler(*this, {authErrorText()});
        return;
    }
    // A freshly made record gets the same test as a stored one, so makeRecord must use the id that
    // getDeviceId returns.
    if (!isValidAuthSocialData(record)) {
        listener.onAuthErrorHandler(*this, {authErrorText()});
        return;
    }
    // Stored before the listener is called, so a listener that asks this realm for its data finds
    // the new record in place.
    setSocialAuthData(record);
    listener.onAuthCompleteHandler(*this, record);
}

void DeviceRealmSocial::authFromStoredData(const AuthSocialData& record,
                                           ISocialAuthFromStoredListener& listener) {
    if (!isValidAuthSocialData(record)) {
        listener.onUserAuthFromStoredErrorHandler(*this, {storedErrorText()});
        return;
    }
    setSocialAuthData(record);
    listener.onUserAuthFromStoredCompleteHandler(*this, record);
}

void DeviceRealmSocial::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    try {
        setUserModel(makeProfile());
    } catch (const std::exception& error) {
        logger().error("getMyUserModel, errorID: 0, message: {0}", error.what());
        listener.onGetMyUserSocialModelErrorHandler(*this, {INVALID_GET_USER_PROFILE});
        return;
    }
    // Hands out the model kept by setUserModel, not the raw makeProfile result.
    listener.onGetMyUserSocialModelResultHandler(*this, *mutableUserSocialModel());
}

void DeviceRealmSocial::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    // An empty list is stored and reported as a success, so callers need no special case for
    // realms without friends.
    setFriendsIds(std::vector<std::string>());
    listener.onGetMyFriendsSocialModelResultHandler(*this, friendsIds());
}

void DeviceRealmSocial::groupIsMember(const std::string& /*userId*/, IIsGroupMemberSocialListener& listener) {
    listener.isGroupMemberSocialListener(false);
}

}  // namespace qx::social
