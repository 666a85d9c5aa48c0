#include "social/realms/MobileOKManager.h"

#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"
#include "social/accounts/OdnoklassnikiManager.h"
#include "social/network/ResponseReading.h"
#include "social/realms/OKEvent.h"

namespace qx::social {

namespace {

constexpr double kNeverExpires = -1;

}  // namespace

MobileOKManager::MobileOKManager(Settings settings, std::shared_ptr<OdnoklassnikiManager> extension,
                                 net::IHttpClient& http, CurrentDateTimeUtil& clock,
                                 logging::LoggerPtr logger)
    : ConnectedManager(std::move(extension), http, clock, std::move(logger)), settings_(std::move(settings)) {
    events_ = kit_->events().connect([this](const OdnoklassnikiEvent& event) { onExtension(event); });
}

MobileOKManager::~MobileOKManager() = default;

// The extension's notices and the realm's events share their type texts.
void MobileOKManager::send(const std::string& extensionType, const std::string& data) {
    static constexpr std::pair<const char*, ManagerAnswer> kAnswers[] = {
        {OdnoklassnikiEvent::INIT_SUCCESS, ManagerAnswer::InitSuccess},
        {OdnoklassnikiEvent::INIT_ERROR, ManagerAnswer::InitError},
        {OdnoklassnikiEvent::ON_LOGIN_ERROR, ManagerAnswer::LoginError},
        {OdnoklassnikiEvent::ON_LOGIN_CANCELED, ManagerAnswer::LoginCanceled},
        {OdnoklassnikiEvent::LOGOUT_SUCCESS, ManagerAnswer::LogoutSuccess},
        {OdnoklassnikiEvent::LOGOUT_ERROR, ManagerAnswer::LogoutError},
    };
    for (const auto& [type, answer] : kAnswers) {
        if (extensionType == type) {
            raise<OKEvent>(answer, data.empty() ? EventData() : EventData(data));
            return;
        }
    }
}

void MobileOKManager::makeConnector(const AuthSocialData& record) {
    connector_ = std::make_unique<OKAPIConnector>(http_, settings_.restEndpoint, settings_.publicKey,
                                                  record.token.value_or(""),
                                                  record.sessionSecretKey.value_or(""), logger_);
}

void MobileOKManager::init() {
    waiting_ = Waiting::Init;
    kit_->init(settings_.appId, settings_.publicKey);
}

void MobileOKManager::initFromStoredData(const AuthSocialData& record) {
    makeConnector(record);
    init();
}

void MobileOKManager::login() {
    waiting_ = Waiting::Login;
    kit_->login(settings_.scope, OKAuthType::ANY);
}

void MobileOKManager::logout() {
    waiting_ = Waiting::Logout;
    connector_.reset();
    kit_->logout();
}

void MobileOKManager::onExtension(const OdnoklassnikiEvent& event) {
    const Waiting waiting = waiting_;
    if (waiting == Waiting::Init &&
        (event.type == OdnoklassnikiEvent::INIT_SUCCESS || event.type == OdnoklassnikiEvent::INIT_ERROR)) {
        waiting_ = Waiting::None;
        send(event.type, event.type == OdnoklassnikiEvent::INIT_ERROR ? event.data : std::string());
    } else if (waiting == Waiting::Login) {
        if (event.type == OdnoklassnikiEvent::ON_LOGIN_SUCCESS) {
            waiting_ = Waiting::None;
            onLoginSuccess(event.data);
        } else if (event.type == OdnoklassnikiEvent::ON_LOGIN_ERROR ||
                   event.type == OdnoklassnikiEvent::ON_LOGIN_CANCELED) {
            waiting_ = Waiting::None;
            send(event.type, event.data);
        }
    } else if (waiting == Waiting::Logout && (event.type == OdnoklassnikiEvent::LOGOUT_SUCCESS ||
                                              event.type == OdnoklassnikiEvent::LOGOUT_ERROR)) {
        waiting_ = Waiting::None;
        // The manager is not used again.
        events_ = {};
        send(event.type, event.data);
    }
}

void MobileOKManager::onLoginSuccess(const std::string& data) {
    AuthSocialData record;
    try {
        const nlohmann::json reply = nlohmann::json::parse(data);
        record.token = reading::textOf(reply, "access_token");
        record.sessionSecretKey = reading::textOf(reply, "session_secret_key");
        const auto expires = reply.find("expires_in");
        record.expiresInSeconds = expires == reply.end() ? kNeverExpires
                                  : expires->is_number() ? expires->get<double>()
                                                         : std::stod(expires->get<std::string>());
    } catch (const std::exception&) {
        // A reading fault quotes the text it stopped at, and the text holds the token.
        raise<OKEvent>(ManagerAnswer::LoginError, "unreadable sign-in response");
        return;
    }
    record.storedTimeSeconds = clock_.getClientUTCDateTimeSeconds();
    makeConnector(record);
    raise<OKEvent>(ManagerAnswer::LoginSuccess, record);
}

}  // namespace qx::social
