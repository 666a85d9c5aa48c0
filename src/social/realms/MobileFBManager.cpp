/*
 * Signs in to Facebook through the device's kit and turns the kit's signals into the manager's
 * events. Login and logout each connect their handlers, ask the kit, and on the first signal
 * disconnect them all before raising one event. An opened session yields a token, from which come
 * both the record sent to listeners and the connector that serves Graph API reads. A stored record
 * skips the session and gives the connector directly.
 */
#include "social/realms/MobileFBManager.h"

#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"
#include "core/utils/StringUtil.h"
#include "platform/sdk/FacebookKit.h"
#include "social/realms/FacebookEvent.h"

namespace qx::social {

MobileFBManager::MobileFBManager(Settings settings, std::shared_ptr<sdk::IFacebookKit> kit,
                                 net::IHttpClient& http, CurrentDateTimeUtil& clock,
                                 logging::LoggerPtr logger)
    : ConnectedManager(std::move(kit), http, clock, std::move(logger)), settings_(std::move(settings)) {
    missing_ = API_NOT_CONNECTED;
}

MobileFBManager::~MobileFBManager() = default;

void MobileFBManager::makeConnector(const std::string& token) {
    try {
        connector_ = std::make_unique<FacebookAPIConnector>(http_, settings_.graphRoot, token, logger_);
    } catch (const std::invalid_argument&) {
        connector_.reset();
    }
}

void MobileFBManager::init() {
    bool supported = false;
    try {
        kit_->initialize();
        supported = kit_->isSupported();
        if (supported) {
            kit_->setApplicationId(settings_.appId);
        }
    } catch (const std::exception& error) {
        logger_->error("init error: {0}", error.what());
        // Needed when setApplicationId throws: supported is already true by then, and without this
        // line the failure would be raised as a success.
        supported = false;
    }
    raise<FacebookEvent>(supported ? ManagerAnswer::InitSuccess : ManagerAnswer::InitError);
}

void MobileFBManager::initFromStoredData(const AuthSocialData& record) {
    // The connector comes first because init raises its answer inside the call, and a listener may
    // start reading at once.
    makeConnector(record.token.value_or(""));
    init();
}

void MobileFBManager::login() {
    // Connected before the session is asked for, so an answer given inside the call below is heard
    // too.
    opened_ = kit_->sessionOpened.connect([this] { onOpening(Opening::Opened); });
    openFailed_ = kit_->sessionOpenFailed.connect([this] { onOpening(Opening::Failed); });
    openDisabled_ = kit_->sessionOpenDisabled.connect([this] { onOpening(Opening::Disabled); });
    openCancelled_ = kit_->sessionOpenCancelled.connect([this] { onOpening(Opening::Cancelled); });
    kit_->openSessionWithReadPermissions(settings_.readPermissions, true);
}

void MobileFBManager::stopOpening() {
    opened_.disconnect();
    openFailed_.disconnect();
    openDisabled_.disconnect();
    openCancelled_.disconnect();
}

void MobileFBManager::onOpening(Opening outcome) {
    // Ends the wait before any event is raised: later signals of this opening are ignored, and a
    // listener that calls login again from its handler keeps its new connections.
    stopOpening();
    switch (outcome) {
        case Opening::Opened:
            onSessionOpened();
            break;
        case Opening::Failed:
        // A disabled login is reported as an error; only the user's cancel has an event of its
        // own.
        case Opening::Disabled:
            raise<FacebookEvent>(ManagerAnswer::LoginError);
            break;
        case Opening::Cancelled:
            raise<FacebookEvent>(ManagerAnswer::LoginCanceled);
            break;
    }
}

void MobileFBManager::onSessionOpened() {
    std::optional<sdk::FacebookAccessToken> token;
    try {
        // If this throws, token stays empty and the check below turns it into a login error.
        token = kit_->accessToken();
    } catch (const std::exception& error) {
        logger_->error("access token unreadable: {0}", error.what());
    }
    // The connector refuses a blank token, so the sign-in ends here without one.
    if (!token || !StringUtil::isTextValid(token->token)) {
        raise<FacebookEvent>(ManagerAnswer::LoginError);
        return;
    }
    AuthSocialData record;
    record.userId = token->userId;
    record.token = token->token;
    // A fixed lifetime of 5256000 seconds, or 365 * 86400 / 6, counted from the client's clock
    // reading stored beside it.
    record.expiresInSeconds = TOKEN_LIFETIME_SECONDS;
    record.storedTimeSeconds = clock_.getClientUTCDateTimeSeconds();
    // Made before the event, so that a listener can read the profile from inside its handler.
    makeConnector(token->token);
    raise<FacebookEvent>(ManagerAnswer::LoginSuccess, record);
}

void MobileFBManager::logout() {
    // An opening still under way is abandoned, so its late signal can't bring a connector back
    // after the logout.
    stopOpening();
    // Dropped before the kit is asked, so API reads stop even if the session then fails to close.
    connector_.reset();
    if (!kit_->isSupported()) {
        return;
    }
    closed_ = kit_->sessionClosed.connect([this] { onClosing(true); });
    closeFailed_ = kit_->sessionCloseFailed.connect([this] { onClosing(false); });
    kit_->closeSession();
}

void MobileFBManager::onClosing(bool closed) {
    // Both go whichever signal came, so one closing raises one event, and a logout started from
    // the handler keeps its own connections.
    closed_.disconnect();
    closeFailed_.disconnect();
    raise<FacebookEvent>(closed ? ManagerAnswer::LogoutSuccess : ManagerAnswer::LogoutError);
}

}  // namespace qx::social
