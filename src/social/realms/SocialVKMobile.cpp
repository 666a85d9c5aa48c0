#include "social/realms/SocialVKMobile.h"

#include <stdexcept>

#include "core/utils/StringUtil.h"
#include "platform/inject/Injector.h"
#include "social/network/ResponseReading.h"
#include "social/realms/VKEvent.h"

namespace qx::social {

SocialVKMobile::SocialVKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager)
    : NamedRealm(injector, std::move(manager),
                 {.typeOf = &VKEvent::typeOf,
                  .initError = "Init VK error: ",
                  .loginError = "Login error: ",
                  .storedInitError = "Init VK error: "}) {}

bool SocialVKMobile::isValidAuthSocialData(const std::optional<AuthSocialData>& record) {
    return SocialBase::isValidAuthSocialData(record) && record->userId &&
           StringUtil::isTextValid(*record->userId);
}

UserSocialModel SocialVKMobile::profileFrom(const nlohmann::json& response) const {
    const nlohmann::json& user = response.at(0);
    UserSocialModel profile = createBaseSocialUserModel(SOCIAL_NET_TYPE);
    profile.userIdSocial = reading::textOf(user, "id");
    profile.firstName = user.at("first_name").get<std::string>();
    profile.lastName = reading::textOf(user, "last_name").value_or("");
    profile.photoSmall = reading::textOf(user, "photo_50");
    profile.photoBig = reading::textOf(user, "photo_200_orig");
    profile.photoOriginal = profile.photoBig;
    if (const auto sex = user.find("sex"); sex != user.end() && sex->is_number_integer()) {
        profile.gender = sex->get<std::int32_t>();
    }
    profile.birthDate = reading::textOf(user, "bdate");
    profile.nickName = nicknameOf(profile.firstName, profile.lastName);
    return profile;
}

void SocialVKMobile::getMyUserModel(IGetMyUserSocialModelListener& listener) {
    readProfile(listener, PROFILE_FIELDS,
                [this](const nlohmann::json& response) { return profileFrom(response); });
}

void SocialVKMobile::getMyFriends(IGetMyFriendsSocialModelListener& listener) {
    readFriends(listener, [](const nlohmann::json& response) -> std::optional<std::vector<std::string>> {
        std::vector<std::string> ids;
        if (response.is_array()) {
            for (const auto& id : response) {
                ids.push_back(id.is_string() ? id.get<std::string>() : id.dump());
            }
        }
        return ids;
    });
}

void SocialVKMobile::groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) {
    std::weak_ptr<bool> alive = aliveToken();
    manager().groupsIsMemberAsync(GROUP_ID, userId,
                                  Handler<nlohmann::json>(
                                      [this, alive, &listener](const nlohmann::json& response) {
                                          if (alive.expired()) {
                                              return;
                                          }
                                          const bool member = response == 1 || response == "1";
                                          logger().debug("groupIsMember: {0}", member);
                                          listener.isGroupMemberSocialListener(member);
                                      },
                                      [this, alive, &listener](const async::Error& error) {
                                          if (!alive.expired()) {
                                              logger().debug("groupIsMember error: {0}", errorText(error));
                                              listener.isGroupMemberSocialListener(false);
                                          }
                                      }));
}

}  // namespace qx::social
