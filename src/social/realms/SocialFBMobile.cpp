/*
 * Maps Facebook's JSON replies onto the shared social model, while NamedRealm gets the manager and
 * the texts and event type given in the constructor. Profile and friends requests go through
 * readProfile and readFriends, which take callbacks that turn a reply into a result. The profile
 * request also fills in the sign-in record, which can be valid before its user id is known.
 */
#include "social/realms/SocialFBMobile.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "social/network/ResponseReading.h"
#include "social/realms/FacebookEvent.h"

namespace qx::social {

SocialFBMobile::SocialFBMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager)
    : NamedRealm(injector, std::move(manager),
                 {.typeOf = &FacebookEvent::typeOf,
                  .initError = "Init FB error",
                  .loginError = "Login error:",
                  .storedInitError = "Init FB error: ",
                  .initLog = "init successful",
                  .canceledLog = "Login canceled: {0}"}) {}

bool SocialFBMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    return SocialBase::isValidAuthSocialData(record) && record->token &&
           StringUtil::isTextValid(*record->token);
}

UserSocialModel SocialFBMobile::profileFrom(const nlohmann::json& me) const {
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = reading::stringOf(me, "id");
    // Optional fields go through stringOf, while first_name and the nested picture URL use at(),
    // so a reply lacking either of those two throws.
    profile.firstName = me.at("first_name").get<std::string>();
    profile.lastName = reading::stringOf(me, "last_name").value_or("");
    const std::string picture = me.at("picture").at("data").at("url").get<std::string>();
    profile.photoSmall = picture;
    profile.photoOriginal = picture;
    profile.photoBig = picture;
    const std::string gender = reading::stringOf(me, "gender").value_or("");
    // The codes are 1 for "female", 2 for "male" and 0 for anything else, a missing gender
    // included.
    profile.gender = gender == "female" ? 1 : gender == "male" ? 2 : 0;
    profile.link = reading::stringOf(me, "link");
    profile.email = reading::stringOf(me, "email");
    profile.birthDate = reading::stringOf(me, "birthday");
    profile.nickName = nicknameOf(profile.firstName, profile.lastName);
    return profile;
}

void SocialFBMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    readProfile(
        listener, PROFILE_FIELDS, [this](const nlohmann::json& me) { return profileFrom(me); },
        [this](const UserSocialModel& profile) {
            // The desktop sign-in learns its user id here; the store is not rewritten.
            if (authSocialData()) {
                // The record is copied and only its user id changed, so the token and the other
                // fields survive the update.
                AuthSocialData record = *authSocialData();
                record.userId = profile.userIdSocial;
                setSocialAuthData(record);
            }
        });
}

void SocialFBMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    readFriends(listener, [](const nlohmann::json& reply) -> std::optional<std::vector<std::string>> {
        // An absent or non-array "data" gives nullopt, which stays distinct from the empty list of
        // a user without friends.
        const auto data = reply.find("data");
        if (data == reply.end() || !data->is_array()) {
            return std::nullopt;
        }
        std::vector<std::string> ids;
        for (const auto& entry : *data) {
            // Entries without a readable id are skipped rather than failing the list: [{"id":"7"},
            // 3, {}] gives just "7".
            if (const auto id = entry.is_object() ? reading::stringOf(entry, "id") : std::nullopt) {
                ids.push_back(*id);
            }
        }
        return ids;
    });
}

void SocialFBMobile::groupIsMember(const std::string& /*userId*/, IIsGroupMemberSocialListener& listener) {
    listener.isGroupMemberSocialListener(false);
}

}  // namespace qx::social
