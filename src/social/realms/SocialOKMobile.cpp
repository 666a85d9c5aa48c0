/*
 * Maps Odnoklassniki replies onto the shared model and adds the session secret key to the data
 * given to the server. The sign-in record is judged by that key and its token, so it can be valid
 * without a user id, which the profile request fills in later. Profile and friends replies are
 * read by callbacks handed to readProfile and readFriends, while the group question goes straight
 * to the manager and always ends in a yes or no.
 */
#include "social/realms/SocialOKMobile.h"

#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"
#include "social/network/ResponseReading.h"
#include "social/realms/OKEvent.h"

namespace qx::social {

namespace {

// Gives 1 for "female", 2 for "male" and 0 for any other or missing value.
std::int32_t genderOf(const nlohmann::json& user) {
    const std::string gender = reading::textOf(user, "gender").value_or("");
    if (gender == "female") {
        return 1;
    }
    return gender == "male" ? 2 : 0;
}

}  // namespace

SocialOKMobile::SocialOKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager,
                               std::string webHost)
    : NamedRealm(injector, std::move(manager),
                 {.typeOf = &OKEvent::typeOf,
                  .initError = "Init auth error",
                  .loginError = "Login error",
                  .storedInitError = "Init OK error: ",
                  .profileUnreadable = "Invalid user social data ",
                  .profileUnreadableNamesFault = true,
                  .profileError = "Get profile error: "}),
      webHost_(std::move(webHost)) {}

bool SocialOKMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    // The base test runs first and the key is checked for presence before it is dereferenced;
    // isValidToken gets a record known to exist.
    return SocialBase::isValidAuthSocialData(record) && record->sessionSecretKey &&
           StringUtil::isTextValid(*record->sessionSecretKey) && isValidToken(*record);
}

server::AuthData SocialOKMobile::authData() const {
    server::AuthData data = SocialBase::authData();
    // Without a sign-in record the base data is returned unchanged; with a record that lacks the
    // key, the session key becomes an empty string.
    if (authSocialData()) {
        data.sessionKey = authSocialData()->sessionSecretKey.value_or("");
    }
    return data;
}

UserSocialModel SocialOKMobile::profileFrom(const nlohmann::json& user) const {
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = reading::textOf(user, "uid");
    // first_name is the one field read with at(), so a reply without it throws; the others fall
    // back to an empty or absent value.
    profile.firstName = user.at("first_name").get<std::string>();
    profile.lastName = reading::textOf(user, "last_name").value_or("");
    profile.photoSmall = reading::textOf(user, "pic_1");
    profile.photoBig = reading::textOf(user, "pic_3");
    profile.photoOriginal = reading::textOf(user, "pic_4");
    profile.gender = genderOf(user);
    profile.nickName = nicknameOf(profile.firstName, profile.lastName);
    profile.birthDate = reading::textOf(user, "birthday");
    // The link is made only when there is an id, so a profile without one has no link instead of
    // one that ends at the path.
    if (profile.userIdSocial) {
        profile.link = webHost_ + PROFILE_PATH + *profile.userIdSocial;
    }
    return profile;
}

bool SocialOKMobile::isMemberStatus(const nlohmann::json& reply) {
    // The checks run in this order because indexing an empty const array is undefined. Only the
    // first element counts: [{"status":"ADMIN"}] is a member, while [] or an unlisted status is
    // not.
    if (!reply.is_array() || reply.empty() || !reply[0].is_object()) {
        return false;
    }
    const std::string status = reading::textOf(reply[0], "status").value_or("");
    return status == "ACTIVE" || status == "ADMIN" || status == "MODERATOR";
}

void SocialOKMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    readProfile(
        listener, PROFILE_FIELDS, [this](const nlohmann::json& user) { return profileFrom(user); },
        [this](const UserSocialModel& profile) {
            // With no record yet, this starts from an empty one. The validity test then keeps a
            // record holding nothing but a user id from being adopted as a sign-in.
            AuthSocialData record = authSocialData().value_or(AuthSocialData{});
            record.userId = profile.userIdSocial;
            if (isValidAuthSocialData(record)) {
                setSocialAuthData(record);
            }
        });
}

void SocialOKMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    readFriends(listener, [](const nlohmann::json& reply) -> std::optional<std::vector<std::string>> {
        // The key is tested with contains() before it is indexed, because operator[] on a const
        // object must not be given a missing key.
        if (!reply.is_object() || !reply.contains("uids") || !reply["uids"].is_array()) {
            return std::nullopt;
        }
        std::vector<std::string> ids;
        for (const auto& id : reply["uids"]) {
            // Ids may be strings or numbers: the number 123 is dumped as "123". A string is taken
            // with get(), since dump() would leave the quotes around it.
            ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
        }
        return ids;
    });
}

void SocialOKMobile::groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) {
    // The token is tested in both handlers before the listener or this is used, so a reply that
    // comes after the realm is gone is dropped. The listener is held by reference and must still
    // exist when the reply arrives.
    std::weak_ptr<bool> alive = aliveToken();
    manager().groupsIsMemberAsync(GROUP_ID, userId,
                                  Handler<nlohmann::json>(
                                      [alive, &listener](const nlohmann::json& reply) {
                                          if (!alive.expired()) {
                                              listener.isGroupMemberSocialListener(isMemberStatus(reply));
                                          }
                                      },
                                      [this, alive, &listener](const async::Error& error) {
                                          if (!alive.expired()) {
                                              // A failed request is reported as "not a member", so
                                              // the listener cannot tell the two apart; only this
                                              // debug line shows the cause.
                                              logger().debug("groupIsMember error: {0}", errorText(error));
                                              listener.isGroupMemberSocialListener(false);
                                          }
                                      }));
}

}  // namespace qx::social
