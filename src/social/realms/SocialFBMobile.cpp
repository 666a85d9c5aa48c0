#include "social/realms/SocialFBMobile.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"

namespace qx::social {

namespace {

std::optional<std::string> textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

}  // namespace

SocialFBMobile::SocialFBMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager)
    : NetworkSocial(injector, std::move(manager), {"Init FB error", "Login error:", "Init FB error: "}) {}

bool SocialFBMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    return SocialBase::isValidAuthSocialData(record) && record->token &&
           StringUtil::isTextValid(*record->token);
}

UserSocialModel SocialFBMobile::profileFrom(const nlohmann::json& me) const {
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = textOf(me, "id");
    profile.firstName = me.at("first_name").get<std::string>();
    profile.lastName = textOf(me, "last_name").value_or("");
    const std::string picture = me.at("picture").at("data").at("url").get<std::string>();
    profile.photoSmall = picture;
    profile.photoOriginal = picture;
    profile.photoBig = picture;
    const std::string gender = textOf(me, "gender").value_or("");
    profile.gender = gender == "female" ? 1 : gender == "male" ? 2 : 0;
    profile.link = textOf(me, "link");
    profile.email = textOf(me, "email");
    profile.birthDate = textOf(me, "birthday");
    profile.nickName = nicknameOf(profile.firstName, profile.lastName);
    return profile;
}

void SocialFBMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    readProfile(
        listener, PROFILE_FIELDS, [this](const nlohmann::json& me) { return profileFrom(me); },
        [this](const UserSocialModel& profile) {
            // The desktop sign-in learns its user id here; the store is not rewritten.
            if (authSocialData()) {
                AuthSocialData record = *authSocialData();
                record.userId = profile.userIdSocial;
                setSocialAuthData(record);
            }
        });
}

void SocialFBMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    readFriends(listener, [](const nlohmann::json& reply) -> std::optional<std::vector<std::string>> {
        const auto data = reply.find("data");
        if (data == reply.end() || !data->is_array()) {
            return std::nullopt;
        }
        std::vector<std::string> ids;
        for (const auto& entry : *data) {
            if (const auto id = entry.is_object() ? textOf(entry, "id") : std::nullopt) {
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
