/*
 * Presents VK sign-in, profile, friends and group membership as one social realm, driving a
 * network manager that the adapter owns. A single waiting state decides how the manager's next
 * event is read, so only one sign-in or logout can be pending at a time.
 */
#pragma once

#include <memory>
#include <string>

#include "social/INetworkManager.h"
#include "social/SocialBase.h"

namespace qx::social {

// The VK realm over its manager (the web dialog on the desktop).
class SocialVKMobile final : public SocialBase {
public:
    static constexpr const char* REALM = "VK_MOBILE";
    static constexpr const char* SOCIAL_NET_TYPE = "VK";
    static constexpr const char* GROUP_ID = "98174723";
    // profileFrom() looks these up by name: without first_name it throws, while another field it
    // reads is simply left unset or blank.
    static constexpr const char* PROFILE_FIELDS =
        "id,first_name,last_name,photo_50,photo_200_orig,sex,domain,bdate";
    // The nickname includes the last name for first names shorter than this: 3 characters do, 4 do
    // not.
    static constexpr std::size_t FULL_NAME_BELOW = 4;

    SocialVKMobile(inject::Injector& injector, std::unique_ptr<INetworkManager> manager);
    ~SocialVKMobile() override;

    void auth(ISocialAuthListener& listener) override;
    void authFromStoredData(const AuthSocialData& record, ISocialAuthFromStoredListener& listener) override;
    void logout() override;
    void getMyUserModel(IGetMyUserSocialModelListener& listener) override;
    void getMyFriends(IGetMyFriendsSocialModelListener& listener) override;
    void groupIsMember(const std::string& userId, IIsGroupMemberSocialListener& listener) override;
    std::string realm() const override { return REALM; }
    std::string socialNetType() const override { return SOCIAL_NET_TYPE; }

    bool isValidAuthSocialData(const std::optional<AuthSocialData>& record) override;

    // VK's profile record by the mapping of the realm; throws when it cannot be read.
    UserSocialModel profileFrom(const nlohmann::json& response) const;

private:
    void onManager(const NetworkEvent& event);

    // The step whose answer is awaited; in None, onManager() ignores events.
    enum class Waiting { None, Init, Login, Stored, Logout };

    std::unique_ptr<INetworkManager> manager_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    Waiting waiting_ = Waiting::None;
    // Both listeners are borrowed and stay set after their answer; waiting_ decides whether they
    // are still called.
    ISocialAuthListener* authListener_ = nullptr;
    ISocialAuthFromStoredListener* storedListener_ = nullptr;
    std::optional<AuthSocialData> storedRecord_;
    // Request handlers keep only weak pointers to this, so it expires with the adapter. Its value
    // is not read.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::social
