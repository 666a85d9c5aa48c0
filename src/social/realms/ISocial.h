/*
 * Declares how game code talks to a social network without knowing which one it is: calls go in
 * through one adapter interface, and answers come back through small listener interfaces, one for
 * each kind of request. Sign-in answers carry the record, which the adapter also exposes
 * afterwards, next to the profile and the friends' ids. Most listener methods receive the adapter
 * itself, so one listener can serve several networks and tell them apart.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/providers/AuthData.h"
#include "social/model/AuthSocialData.h"
#include "social/model/UserSocialModel.h"

namespace qx::social {

// Declared ahead because the listeners take an ISocial and ISocial takes the listeners.
class ISocial;

// What an adapter reports: a text for the log only, never a token or key.
struct SocialFailure {
    std::string message;
    int id = 0;
};

class ISocialAuthListener {
public:
    virtual ~ISocialAuthListener() = default;
    virtual void onAuthCompleteHandler(ISocial& social, const AuthSocialData& record) = 0;
    virtual void onAuthErrorHandler(ISocial& social, const SocialFailure& error) = 0;
    virtual void onAuthCancelHandler(ISocial& social) = 0;
};

class ISocialAuthFromStoredListener {
public:
    virtual ~ISocialAuthFromStoredListener() = default;
    virtual void onUserAuthFromStoredCompleteHandler(ISocial& social, const AuthSocialData& record) = 0;
    virtual void onUserAuthFromStoredErrorHandler(ISocial& social, const SocialFailure& error) = 0;
};

class IGetMyUserSocialModelListener {
public:
    virtual ~IGetMyUserSocialModelListener() = default;
    // The profile comes by non-const reference, so a change made here is made to the object the
    // caller passed.
    virtual void onGetMyUserSocialModelResultHandler(ISocial& social, UserSocialModel& profile) = 0;
    virtual void onGetMyUserSocialModelErrorHandler(ISocial& social, const SocialFailure& error) = 0;
};

class IGetMyFriendsSocialModelListener {
public:
    virtual ~IGetMyFriendsSocialModelListener() = default;
    virtual void onGetMyFriendsSocialModelResultHandler(ISocial& social,
                                                        const std::vector<std::string>& ids) = 0;
    virtual void onGetMyFriendsSocialModelErrorHandler(ISocial& social, const SocialFailure& error) = 0;
};

class IIsGroupMemberSocialListener {
public:
    virtual ~IIsGroupMemberSocialListener() = default;
    // The one answer without an adapter or an error: a check that fails can only be told as true
    // or false.
    virtual void isGroupMemberSocialListener(bool result) = 0;
};

// The contract of every realm's adapter. Exactly one answer reaches the listener of
// each call, possibly inside the call itself: register handlers before calling.
class ISocial {
public:
    virtual ~ISocial() = default;

    // The listener is passed by reference and the answer may come after the call returns, so the
    // listener must live until then.
    virtual void auth(ISocialAuthListener& listener) = 0;
    virtual void authFromStoredData(const AuthSocialData& record,
                                    ISocialAuthFromStoredListener& listener) = 0;
    virtual bool isAuthorized() = 0;
    virtual void logout() = 0;
    virtual void getMyUserModel(IGetMyUserSocialModelListener& listener) = 0;
    virtual void getMyFriends(IGetMyFriendsSocialModelListener& listener) = 0;
    virtual void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) = 0;

    // An empty optional stands for no record; test it before reading.
    virtual const std::optional<AuthSocialData>& authSocialData() const = 0;
    // A new record on each read.
    virtual server::AuthData authData() const = 0;
    virtual std::string realm() const = 0;
    virtual std::string socialNetType() const = 0;
    virtual const std::optional<UserSocialModel>& userSocialModel() const = 0;
    virtual UserSocialModel* mutableUserSocialModel() = 0;
    // Gives the list itself, not a copy: what the caller adds or clears changes the adapter's own
    // list.
    virtual std::vector<std::string>& friendsIds() = 0;
};

}  // namespace qx::social
