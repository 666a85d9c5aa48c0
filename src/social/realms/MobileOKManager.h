#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "platform/inject/ScopedConnection.h"
#include "social/realms/INetworkManager.h"

namespace qx {
class CurrentDateTimeUtil;
}
namespace qx::net {
class IHttpClient;
}

namespace qx::social {

class OdnoklassnikiManager;
class OKAPIConnector;
struct OdnoklassnikiEvent;

// Odnoklassniki on Android: the sign-in through our extension, the REST API as on
// the web. The extension is initialised again before every sign-in.
class MobileOKManager final : public INetworkManager {
public:
    struct Settings {
        std::string appId;
        std::string publicKey;
        std::string scope;
        std::string restEndpoint;
    };

    MobileOKManager(Settings settings, std::shared_ptr<OdnoklassnikiManager> extension,
                    net::IHttpClient& http, CurrentDateTimeUtil& clock, logging::LoggerPtr logger);
    ~MobileOKManager() override;

    void init() override;
    void initFromStoredData(const AuthSocialData& record) override;
    void login() override;
    void logout() override;
    void getProfileAsync(const std::string& fields, Handler<nlohmann::json> handler) override;
    void getFriendsAsync(Handler<nlohmann::json> handler) override;
    void groupsIsMemberAsync(const std::string& groupId, const std::string& userId,
                             Handler<nlohmann::json> handler) override;

private:
    enum class Waiting { None, Init, Login, Logout };

    void onExtension(const OdnoklassnikiEvent& event);
    void onLoginSuccess(const std::string& data);
    void send(const std::string& extensionType, const std::string& data);
    void makeConnector(const AuthSocialData& record);

    Settings settings_;
    std::shared_ptr<OdnoklassnikiManager> extension_;
    net::IHttpClient& http_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
    Waiting waiting_ = Waiting::None;
    std::unique_ptr<OKAPIConnector> connector_;
    inject::ScopedConnection events_;
};

}  // namespace qx::social
