#pragma once

#include <memory>
#include <string>

#include "platform/inject/ScopedConnection.h"
#include "social/network/OKAPIConnector.h"
#include "social/realms/ConnectedManager.h"
#include "social/realms/MobileManager.h"

namespace qx::social {

class OdnoklassnikiManager;
struct OdnoklassnikiEvent;

// Odnoklassniki on Android: the sign-in through our extension, the REST API as on
// the web. The extension is initialised again before every sign-in.
class MobileOKManager final : public ConnectedManager<MobileManager<OdnoklassnikiManager>, OKReads> {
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

private:
    enum class Waiting { None, Init, Login, Logout };

    void onExtension(const OdnoklassnikiEvent& event);
    void onLoginSuccess(const std::string& data);
    void send(const std::string& extensionType, const std::string& data);
    void makeConnector(const AuthSocialData& record);

    Settings settings_;
    Waiting waiting_ = Waiting::None;
    inject::ScopedConnection events_;
};

}  // namespace qx::social
