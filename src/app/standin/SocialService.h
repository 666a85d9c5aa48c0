#pragma once

#include <memory>
#include <string>

#include "app/base/ApplicationProperties.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-in of the social sign-in: the local test sign-in of the development build,
// always on the realm "LOCAL_MOBILE" with the nickname of the property "localNickName".
class SocialService {
public:
    static constexpr const char* LOCAL_REALM = "LOCAL_MOBILE";
    static constexpr const char* LOCAL_TYPE = "LOCAL";

    explicit SocialService(inject::Injector& injector)
        : properties_(injector.getInstance<ApplicationProperties>()),
          logger_(injector.getInstance<logging::ILogger>()) {}

    void signInLocal() {
        logger_->warn("stand-in: {0}", std::string("SocialService"));
        const std::string nick = properties_->hasProperty("localNickName")
                                     ? properties_->getProperty("localNickName")
                                     : std::string("DevGuest");
        realm_ = LOCAL_REALM;
        type_ = LOCAL_TYPE;
        socialId_ = nick;
        nickName_ = nick;
        // The key of the local test sign-in, when the development properties give one.
        authKey_ = properties_->hasProperty("localAuthKey") ? properties_->getProperty("localAuthKey")
                                                            : std::string();
    }
    void logout() { realm_.clear(), type_.clear(), socialId_.clear(), nickName_.clear(), authKey_.clear(); }

    bool isAuth() const { return !realm_.empty(); }
    const std::string& realm() const { return realm_; }
    const std::string& type() const { return type_; }
    const std::string& socialId() const { return socialId_; }
    const std::string& nickName() const { return nickName_; }
    const std::string& authKey() const { return authKey_; }

private:
    std::shared_ptr<ApplicationProperties> properties_;
    logging::LoggerPtr logger_;
    std::string realm_, type_, socialId_, nickName_, authKey_;
};

}  // namespace qx::app
