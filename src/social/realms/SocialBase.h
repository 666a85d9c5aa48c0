#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "social/realms/ISocial.h"

namespace qx {
class Random;
class CurrentDateTimeUtil;
namespace inject {
class Injector;
}
namespace runtime {
class IRuntime;
}
}  // namespace qx

namespace qx::social {

// A refused record, profile or friends list; the adapters turn it into the
// listener's error answer.
class SocialDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every adapter shares: adopting the record, the profile and the friends,
// the nickname rule and the token lifetime test.
class SocialBase : public ISocial {
public:
    static constexpr const char* INVALID_AUTH_SOCIAL_DATA = "Invalid auth social data";
    static constexpr const char* INVALID_USER_MODEL = "Invalid user model";
    static constexpr const char* INVALID_FRIENDS_DATA = "Invalid friends data";
    static constexpr const char* GAMER = "Gamer";
    static constexpr int GAMER_MIN = 100;
    static constexpr int GAMER_MAX = 1000;
    static constexpr std::size_t SHORT_NICKNAME = 3;

    // Takes the logger, the runtime (the device's language), the clock and the random source.
    explicit SocialBase(inject::Injector& injector);
    ~SocialBase() override;

    bool isAuthorized() override { return isValidAuthSocialData(authSocialData_); }
    void logout() override { friendsIds_.clear(); }

    const std::optional<AuthSocialData>& authSocialData() const override { return authSocialData_; }
    server::AuthData authData() const override;
    const std::optional<UserSocialModel>& userSocialModel() const override { return userSocialModel_; }
    UserSocialModel* mutableUserSocialModel() override {
        return userSocialModel_ ? &*userSocialModel_ : nullptr;
    }
    std::vector<std::string>& friendsIds() override { return friendsIds_; }

    virtual bool isValidAuthSocialData(const std::optional<AuthSocialData>& record);
    bool isValidUserModel(const std::optional<UserSocialModel>& profile) const;

    std::string getDeviceLanguage() const;

    // "Gamer" and a number from 100 to 1000 for a name of at most 3 characters.
    static bool isShortNickname(const std::string& nickName);
    std::string gamerNickname();

protected:
    void setSocialAuthData(const AuthSocialData& record);
    void setUserModel(UserSocialModel profile);
    void setFriendsIds(const std::optional<std::vector<std::string>>& ids);
    UserSocialModel createBaseSocialUserModel(const std::string& socialNetType) const;

    bool isValidToken(const AuthSocialData& record) const;
    double tokenSecondsTimeLeft(const AuthSocialData& record) const;

    logging::ILogger& logger() const { return *logger_; }

private:
    logging::LoggerPtr logger_;
    std::shared_ptr<runtime::IRuntime> runtime_;
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    std::shared_ptr<Random> random_;
    std::optional<AuthSocialData> authSocialData_;
    std::optional<UserSocialModel> userSocialModel_;
    std::vector<std::string> friendsIds_;
};

}  // namespace qx::social
